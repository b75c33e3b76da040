#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/RadiusEmotion.h"

namespace engine {
class Animator;
class ParticleEffect;
class TouchItem;
}  // namespace engine

namespace game {

// A toy cannon: a click plays its firing animation, and a moment later it goes off with a
// flash and a bang that frighten every human and animal within its radius; it then cools down.
class Cannon : public RadiusEmotion {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::TouchItem> uiItem;
    engine::Ref<engine::ParticleEffect> fireEffect;
    engine::AssetName fireShotSound;
    float fireDelay = 0.5f;
    float fireCooldown = 2;
    float frightenedRadius = 150;

    // Serves a touch.
    void Fire();
    // From the click until the cooldown after the shot ends.
    bool IsFiring() const { return IsBusy(); }
    // The references the cannon cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;

    void HandleClick();

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Cannon"; }

protected:
    float Delay() const override { return fireDelay; }
    float BusyTime() const override { return fireCooldown; }
    float Radius() const override { return frightenedRadius; }
    Emotion Shown() const override { return Emotion::Frightened; }
    void AtTouch(bool animate) override;
    void BeforeSearch() override;
};

}  // namespace game
