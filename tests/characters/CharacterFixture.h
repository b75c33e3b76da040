#pragma once

// Animals and spirits built in code as their templates build them, in the world fixture's game
// scene: a body animator (the axis) holding the body sprite and its visibility sensor, a face
// animator, a shadow, and the body-point detectors.

#include <functional>
#include <string>
#include <type_traits>

#include "characters/animal/Animal.h"
#include "characters/animal/AnimalKinds.h"
#include "characters/spirit/Fairies.h"
#include "characters/spirit/Spirit.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SpotParts.h"
#include "world/Detector.h"
#include "world/WorldFixture.h"

namespace charactertest {

using engine::SceneObject;

class CharacterTest : public worldtest::WorldTest {
public:
    void SetUp() override {
        WorldTest::SetUp();
        Wake();
        ShowArea(game::AreaId::FrontManor);
    }

    // A trigger detector on a child of `parent`.
    static engine::Ref<game::Detector> MakeDetector(SceneObject& parent, const char* name) {
        SceneObject& o = Child(name, parent);
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.SetSize({40, 40});
        box.SetTrigger(true);
        auto& d = o.AddComponent<game::Detector>();
        d.detectorCollider = &box;
        return &d;
    }

    // The parts both kinds have: the body animator with the sprite and its sensor, and a shadow.
    template <class C>
    static void AddLook(C& c) {
        SceneObject& object = c.GetSceneObject();
        SceneObject& axis = Child("Anim", object);
        c.anim = &axis.AddComponent<engine::Animator>();
        SceneObject& body = Child("Body", axis);
        auto& sprite = body.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite("template_sprite");
        c.sprite = &sprite;
        c.rendererDetector = &body.AddComponent<game::RendererDetector>();
        c.shadow = &Child("Shadow", object).AddComponent<engine::SpriteRenderer>();
    }

    // An animal of kind T; without `detectors` it has no body-point detectors.
    template <class T = game::Animal_Cat>
    T& MakeAnimal(worldtest::DraggableSetup setup = {}, bool detectors = true,
                  const std::type_identity_t<std::function<void(T&)>>& prepare = {}) {
        setup.tag = "Animal";
        return MakeDraggable<T>(Objects(), setup, "Kitten", [&](T& a) {
            AddLook(a);
            engine::Animator* body = a.anim.Get();
            a.faceAnim = &Child("Face", body->GetSceneObject()).AddComponent<engine::Animator>();
            if (detectors) {
                SceneObject& o = a.GetSceneObject();
                a.specialDetectors.head = MakeDetector(o, "HeadDetector");
                a.specialDetectors.eye = MakeDetector(o, "EyeDetector");
                a.specialDetectors.mouth = MakeDetector(o, "MouthDetector");
                a.specialDetectors.body = MakeDetector(o, "BodyDetector");
            }
            if (prepare) prepare(a);
        });
    }

    template <class T = game::Spirit_General>
    T& MakeSpirit(worldtest::DraggableSetup setup = {},
                  const std::type_identity_t<std::function<void(T&)>>& prepare = {}) {
        setup.tag = "Spirit";
        return MakeDraggable<T>(Objects(), setup, "Spirit", [&](T& s) {
            AddLook(s);
            s.specialDetector = MakeDetector(s.GetSceneObject(), "SpecialDetector");
            if (prepare) prepare(s);
        });
    }

    // An environment object of kind T in the area; a holding spot comes with the scene
    // references it needs, so that it is ready when it wakes.
    template <class T>
    T& MakeSpot(engine::Vector3 position, const char* name = "Spot", engine::Transform* parent = nullptr) {
        SceneObject& o = SceneObject::Create(name, parent ? parent : &Objects());
        o.SetActive(false);
        o.GetTransform().SetPosition(position);
        T& spot = o.AddComponent<T>();
        if constexpr (std::is_base_of_v<game::HoldingSpot, T>) spottest::BuildSpotParts(o, spot);
        o.SetActive(true);
        return spot;
    }

    // Runs frames of one fixed step for `seconds` of game time.
    void RunFor(float seconds) {
        const int steps = static_cast<int>(seconds / Step() + 0.5f);
        StepOnce(steps);
    }
};

}  // namespace charactertest
