/*
 * Builds complete, playable humans, items and ability tips, so that a test can set one up in a
 * single call and then drive it by calling its methods directly. Each build goes through
 * MakeDraggable with a callback that fills in the parts, and the caller's own prepare step runs at
 * the end of that callback. Everything built here is placed under Objects(), the root that the
 * base fixture supplies. The ColliderOf helpers turn a tip or a draggable into the collider that a
 * detector handler takes, which lets tests report a contact without moving anything.
 */
#pragma once

// Humans and items built in code as their templates build them, in the character fixture's game
// scene: a human with its three animators, its body points, nine body-point detectors and a mind
// bubble; items with an axis, a shadow and a special detector; ability points for the tools.

#include <string>

#include "characters/CharacterFixture.h"
#include "characters/human/Human.h"
#include "engine/ui/TouchItem.h"
#include "game-data/GameData_Money.h"
#include "items/Item.h"
#include "items/Item_Food.h"
#include "world/Detector.h"

namespace humantest {

using engine::SceneObject;

class HumanTest : public charactertest::CharacterTest {
public:
    // The type_identity_t keeps prepare out of template deduction, so a plain lambda converts to
    // the std::function and T stays game::Human unless it is named.
    template <class T = game::Human>
    T& MakeHuman(worldtest::DraggableSetup setup = {},
                 const std::type_identity_t<std::function<void(T&)>>& prepare = {}) {
        // Written over whatever tag the caller put in the setup.
        setup.tag = "Human";
        return MakeDraggable<T>(Objects(), setup, "Human", [&](T& h) {
            AddLook(h);
            engine::Animator* body = h.anim.Get();
            h.hairAnim = &Child("Hair", body->GetSceneObject()).AddComponent<engine::Animator>();
            h.faceAnim = &Child("Face", body->GetSceneObject()).AddComponent<engine::Animator>();
            SceneObject& o = h.GetSceneObject();
// Expands once per entry of GAME_HUMAN_DETECTORS, so a detector added to that list is built here
// too.
#define HUMANTEST_DETECTOR(f, F) h.specialDetectors.f = MakeDetector(o, #F "Detector");
            GAME_HUMAN_DETECTORS(HUMANTEST_DETECTOR)
#undef HUMANTEST_DETECTOR
            h.points.head = &Child("HeadPoint", body->GetSceneObject());
            h.points.mouth = &Child("MouthPoint", body->GetSceneObject());
            h.points.body = &Child("BodyPoint", body->GetSceneObject());
            h.points.ass = &Child("AssPoint", body->GetSceneObject());
            SceneObject& mind = Child("Mind", o);
            h.mindDialog = &mind;
            h.mindIcon = &Child("Icon", mind).AddComponent<engine::SpriteRenderer>();
            h.mindPoint = &Child("Point", mind);
            // Runs after every part is set, so a test can take one away again, for example by
            // setting hairAnim to null.
            if (prepare) prepare(h);
        });
    }

    template <class T = game::Item>
    T& MakeItem(worldtest::DraggableSetup setup = {},
                const std::type_identity_t<std::function<void(T&)>>& prepare = {}) {
        setup.tag = "Item";
        return MakeDraggable<T>(Objects(), setup, "Item", [&](T& i) {
            SceneObject& o = i.GetSceneObject();
            SceneObject& axis = Child("Axis", o);
            i.axis = &axis;
            auto& sprite = axis.AddComponent<engine::SpriteRenderer>();
            sprite.SetSprite("template_sprite");
            i.sprite = &sprite;
            i.shadow = &Child("Shadow", o).AddComponent<engine::SpriteRenderer>();
            i.specialDetector = MakeDetector(o, "SpecialDetector");
            if (prepare) prepare(i);
        });
    }

    // Gravity is off so the food stays where it was put while a test lets time pass.
    game::Item_Food& MakeFood(int prefabId, engine::Vector3 at = {1000, 0, 0}) {
        return MakeItem<game::Item_Food>({.position = at, .gravityScale = 0}, [prefabId](game::Item_Food& f) {
            f.data.typeId = 1;
            f.data.prefabId = prefabId;
        });
    }

    // A tool's working tip: a trigger on an object tagged "Ability".
    game::AbilityPoint& MakeAbility(game::Ability ability, engine::Vector3 at = {0, 1000, 0}) {
        SceneObject& o = SceneObject::Create("Tip", &Objects());
        o.SetTag("Ability");
        o.GetTransform().SetPosition(at);
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.SetTrigger(true);
        box.SetSize({10, 10});
        auto& p = o.AddComponent<game::AbilityPoint>();
        p.ability = ability;
        p.abilityCollider = &box;
        return p;
    }

    static engine::Collider2D& ColliderOf(game::AbilityPoint& p) {
        return *p.abilityCollider.Get();
    }
    static engine::Collider2D& ColliderOf(game::DraggableObject& d) {
        return *d.objectCollider.Get();
    }

    static int Money(game::CurrencyType c) {
        return game::GameMoney::Amount(c);
    }
};

}  // namespace humantest
