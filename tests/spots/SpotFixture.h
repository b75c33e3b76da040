#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/human/Human.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "items/Item.h"
#include "items/Item_Book.h"
#include "support/SpotParts.h"
#include "tests/characters/CharacterFixture.h"
#include "world/Detector.h"

namespace spottest {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Names parameterised cases after their `name`.
struct ByName {
    template <class P>
    std::string operator()(const testing::TestParamInfo<P>& p) const {
        return p.param.name;
    }
};

// The starter area of the character fixture (ground line at y = -200) with spots built as the
// scene builds them (SpotParts). Objects are 100 x 100 and stand still (no gravity) where they
// are made.
class SpotTest : public charactertest::CharacterTest {
public:
    using Parts = SpotParts;

    // A spot of kind T at `at` with its scene references (SpotParts); `prepare` sets the rest
    // before it wakes.
    template <class T>
    T& MakeSpotOf(Vector3 at, const std::function<void(T&, Parts&)>& prepare = {}, bool activate = true,
                  const char* name = "Spot") {
        SceneObject& o = SceneObject::Create(name, &Objects());
        o.SetActive(false);
        o.GetTransform().SetPosition(at);
        T& spot = o.template AddComponent<T>();
        Parts p = BuildSpotParts(o, spot);
        last = p;
        if (prepare) prepare(spot, p);
        if (activate) o.SetActive(true);
        return spot;
    }

    // A still object of kind T with the tag of its kind, standing at `at`.
    template <class T>
    T& Object(Vector3 at, const char* tag) {
        worldtest::DraggableSetup setup;
        setup.position = at;
        setup.tag = tag;
        setup.gravityScale = 0;
        return MakeDraggable<T>(Objects(), setup, tag);
    }
    game::Human& MakeHuman(Vector3 at) { return Object<game::Human>(at, "Human"); }
    // An item that every item spot may take: it may be kept, hung and float.
    game::Item& MakeItem(Vector3 at) { return Allowed(Object<game::Item>(at, "Item")); }
    game::Item_Book& MakeBook(Vector3 at, float thickness) {
        game::Item_Book& b = Allowed(Object<game::Item_Book>(at, "Item"));
        b.bookThickness = thickness;
        return b;
    }
    template <class T>
    static T& Allowed(T& item) {
        item.allowKeep = true;
        item.allowHang = true;
        item.allowFloat = true;
        return item;
    }
    game::Animal_Cat& MakeKitten(Vector3 at) {
        worldtest::DraggableSetup setup;
        setup.position = at;
        setup.gravityScale = 0;
        return MakeAnimal(setup);
    }

    static Vector3 LocalOf(const game::DraggableObject& d) { return d.GetTransform().GetLocalPosition(); }
    static Vector3 WorldOf(const game::DraggableObject& d) { return d.GetTransform().GetPosition(); }
    static bool UnderParent(const game::DraggableObject& d, const SceneObject& parent) {
        return d.GetTransform().GetParent() == &parent.GetTransform();
    }

    // Records every call of an event with its flag, as "name:flag".
    template <class T>
    void Journal(engine::Event<T&, bool>& e, const std::string& name) {
        e.AddFunction(nullptr, [this, name](T&, bool animate) {
            journal.push_back(name + ":" + (animate ? "1" : "0"));
        });
    }

    Parts last;
    std::vector<std::string> journal;
};

}  // namespace spottest
