#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "environment/ModeTargets.h"
#include "world/EnvironmentObject.h"

namespace engine {
class ParticleEffect;
class SceneObject;
class TouchItem;
}  // namespace engine

namespace game {

// A part of an area (a fenced garden corner, a chained cupboard) whose content starts locked and
// is unlocked for the player with a short show when the zone is first enabled: its padlocks go,
// the unlock effect and sound play, and 2 s later its barriers go and every spot, water area,
// crop plot, hanger and costume stand it covers becomes usable. Nothing is saved: the show runs
// again at every load of the game scene.
class LockZone : public EnvironmentObject {
public:
    // Shown while the zone is locked (the padlocks).
    std::vector<engine::Ref<engine::TouchItem>> uiItems;
    // Shown until the targets are freed (fences, chains, covers).
    std::vector<engine::Ref<engine::SceneObject>> lockObjects;
    // The spots, water areas, crop plots, hangers and costume stands it covers, read from
    // lockIdleSpots … childWaterAreas … lockMannequins.
    ModeTargets targets;
    // A template, spawned in the zone 1 unit towards the viewer.
    engine::Ref<engine::ParticleEffect> unlockShotEffect;
    engine::AssetName unlockShotSound;

    // How long after the padlocks go the targets are freed (unscaled seconds).
    static constexpr float kReleaseDelay = 2;

    bool IsLocked() const { return isLocked; }

    void AwakeHook() override;
    void EnableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "LockZone"; }

private:
    void LockTargets();
    void UnlockZone();
    void ReleaseTargets();

    bool isLocked = false;
    bool isReady = false;
};

}  // namespace game
