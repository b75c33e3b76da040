#pragma once

// A costume stand standing on the front manor's ground at x = 1500 (its middle 150 above it), built with
// every scene reference (support/MannequinParts.h), beside the dressing fixture's accessories, items and
// costume items; and the player's moves on it reduced to what the stand hears: an object dragged
// into a detector, and let go with its axis at a point.

#include <functional>

#include "characters/human/HumanDressFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "fixed-objects/Mannequin.h"
#include "support/MannequinParts.h"

namespace mannequintest {

using engine::SceneObject;
using engine::Vector3;
using game::Item;
using game::Item_Accessory;
using game::Mannequin;

class MannequinTest : public humantest::HumanDressTest {
public:
    static constexpr Vector3 kStandAt{1500, -50, 0};

    // The push-out and the ground casts find the layers by the project's names.
    void SetUp() override {
        HumanDressTest::SetUp();
        engine::PhysicsWorld& physics = *engine::PhysicsWorld::Current();
        physics.SetLayerName(8, "PhysicalObject");
        physics.SetLayerName(9, "Environment");
        physics.SetLayerName(11, "SpecialObject");
        physics.SetLayerName(12, "Extent");
    }

    // `prepare` runs before the stand wakes (to leave a reference out, set starters...).
    Mannequin& MakeStand(const std::function<void(Mannequin&)>& prepare = {}, bool wake = true) {
        SceneObject& o =
            SceneObject::Create("Mannequin", AreaOf(game::AreaId::FrontManor).EnvironmentParent());
        o.SetActive(false);
        o.GetTransform().SetPosition(kStandAt);
        Mannequin& m = o.AddComponent<Mannequin>();
        spottest::BuildMannequinParts(o, m);
        engine::AudioClip::Register("wear", 0.3f);
        engine::AudioClip::Register("hold", 0.3f);
        m.wearAccessoryShotSound = {"wear"};
        m.holdItemShotSound = {"hold"};
        m.wearAccessoryShotEffect = &Effect(o, "WearEffect");
        m.holdItemShotEffect = &Effect(o, "HoldEffect");
        // As the deck's stand: what it refuses goes off to its left or right.
        m.blockMode = game::BlockDirection::Horizontal;
        if (prepare) prepare(m);
        if (wake) o.SetActive(true);
        return m;
    }
    static engine::ParticleEffect& Effect(SceneObject& parent, const char* name) {
        SceneObject& e = Child(name, parent);
        e.SetActive(false);
        return e.AddComponent<engine::ParticleEffect>();
    }

    game::Item_Human_Costume& MakeCostume() {
        return MakeItem<game::Item_Human_Costume>("Shirt", [](game::Item_Human_Costume& c) {
            c.data.typeId = static_cast<int>(game::ItemType::Human_Costume);
            c.data.subtype2Id = 1;
            c.data.prefabId = 1;
        });
    }

    // The object pressed and dragged into the detector (its enter raised as the physics raises it).
    static void DragInto(game::DraggableObject& o, const engine::Ref<game::Detector>& d) {
        Grab(o);
        d->OnDetectorTriggerEnter.Raise(ColliderOf(o));
    }
    // Let go with its axis `dx` to the right of the detector's position and `dy` above it.
    static void ReleaseOver(Item& item, const engine::Ref<game::Detector>& d, float dx = 0, float dy = 0) {
        const Vector3 offset = item.GetAxisPosition() - item.GetTransform().GetPosition();
        LetGoAt(item, At(d, dx) + Vector3{-offset.x, dy - offset.y, 0});
    }
    // Dragged over the detector and let go there, as a player drops it on the point.
    static void DropOn(Item& item, const engine::Ref<game::Detector>& d, float dx = 0, float dy = 0) {
        DragInto(item, d);
        ReleaseOver(item, d, dx, dy);
    }
    // Whether the push-out is moving the object: its 0.25 s move under its move id, in Lock mode
    // (a point's own move onto it leaves it in Child mode).
    static bool Pushed(const game::DraggableObject& o) {
        return o.GetDraggableMode() == game::DraggableMode::Lock &&
               engine::Tweens::IsTweening(o.MoveTweenId());
    }
    static bool DetectorsOn(const Mannequin& m) {
        const auto& d = m.specialDetectors;
        bool all = true;
        for (const auto* det :
             {&d.head, &d.eye, &d.leftEar, &d.rightEar, &d.back, &d.body, &d.leftHand, &d.rightHand})
            all = all && (*det)->detectorCollider->IsEnabled();
        return all;
    }
    static bool DetectorsOff(const Mannequin& m) {
        const auto& d = m.specialDetectors;
        bool none = true;
        for (const auto* det :
             {&d.head, &d.eye, &d.leftEar, &d.rightEar, &d.back, &d.body, &d.leftHand, &d.rightHand})
            none = none && !(*det)->detectorCollider->IsEnabled();
        return none;
    }
    // Whether the object sits on the point's transform (parented there, at local zero).
    static bool OnPoint(const game::DraggableObject& o, const engine::Ref<SceneObject>& point) {
        return o.GetTransform().GetParent() == &point->GetTransform() &&
               o.GetTransform().GetLocalPosition().x == 0 && o.GetTransform().GetLocalPosition().y == 0;
    }
    int Heard(const char* clip) { return Mixer().Count(engine::AudioRecord::Kind::OneShot, clip); }
    void Run(float seconds) { StepOnce(static_cast<int>(seconds / Step() + 0.5f)); }
};

}  // namespace mannequintest
