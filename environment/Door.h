#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "environment/ModeTargets.h"
#include "environment/ReadyProp.h"

namespace engine {
class ParticleEffect;
class SceneObject;
}  // namespace engine

namespace game {

class Door;
class Drawer;

// What a door or curtain guards besides its own objects: further doors and drawers, which it
// closes, and the spots, crop plots, hangers and costume stands whose mode it switches.
struct DoorChildSet {
    std::vector<engine::Ref<Door>> childDoors;
    std::vector<engine::Ref<Drawer>> childDrawers;
    ModeTargets targets;

    // childDoors, childDrawers, then the twelve mode lists.
    void VisitFields(engine::FieldVisitor& v);
    // Child doors and drawers are not opened; the mode lists go to Normal.
    void Open() const;
    // Every child door and drawer is closed without animation (a locked one stays as it is), then
    // the mode lists go to Lock, or to Normal when `locks` is false (a double door whose other
    // leaf stands open).
    void Close(bool locks) const;
};

// The contract every door shares with its outside users (machines, the toilet's lid, puzzle
// doors, warp gates, tutorials): a state, a lock, and an event after every accepted change.
// Opening activates the child objects and frees the child set; closing hides the child objects,
// closes child doors and drawers and locks the rest. Nothing is saved: every door starts from its
// starter fields.
class Door : public LockableProp {
public:
    // (isOn, animate), after the child set has been switched.
    engine::Event<bool, bool> OnSetDoorState;

    engine::Ref<engine::ParticleEffect> doorOpenEffect;
    engine::AssetName doorOpenShotSound;
    engine::Ref<engine::ParticleEffect> doorCloseEffect;
    engine::AssetName doorCloseShotSound;
    engine::Ref<engine::ParticleEffect> doorLockEffect;
    engine::AssetName doorLockShotSound;

    virtual bool IsOn() const = 0;
    virtual void Open(bool animate) { SetDoorState(true, animate); }
    virtual void Close(bool animate) { SetDoorState(false, animate); }
    // Before the door is ready only the starter state changes; a locked door refuses (an
    // animated request plays the lock effect when closed and the lock sound); otherwise the state
    // is applied, also when it is the current one.
    virtual void SetDoorState(bool isOn, bool animate) = 0;

    void RaiseSetDoorState(bool isOn, bool animate);

    const std::vector<engine::Ref<Door>>& ChildDoors() const { return childSet.childDoors; }
    const std::vector<engine::Ref<Drawer>>& ChildDrawers() const { return childSet.childDrawers; }
    const std::vector<engine::Ref<IdleSpot>>& ChildIdleSpots() const { return childSet.targets.idleSpots; }
    const std::vector<engine::Ref<HangSpot>>& ChildHangSpots() const { return childSet.targets.hangSpots; }
    const std::vector<engine::Ref<KeepSpot>>& ChildKeepSpots() const { return childSet.targets.keepSpots; }
    const std::vector<engine::Ref<KeepBookSpot>>& ChildKeepBookSpots() const {
        return childSet.targets.keepBookSpots;
    }
    const std::vector<engine::Ref<KeepPlantSpot>>& ChildKeepPlantSpots() const {
        return childSet.targets.keepPlantSpots;
    }
    const std::vector<engine::Ref<ClingSpot>>& ChildClingSpots() const { return childSet.targets.clingSpots; }
    const std::vector<engine::Ref<SitSpot>>& ChildSitSpots() const { return childSet.targets.sitSpots; }
    const std::vector<engine::Ref<SleepSpot>>& ChildSleepSpots() const { return childSet.targets.sleepSpots; }
    const std::vector<engine::Ref<WaterArea>>& ChildWaterAreas() const { return childSet.targets.waterAreas; }
    const std::vector<engine::Ref<CropSpot>>& ChildCropSpots() const { return childSet.targets.cropSpots; }
    const std::vector<engine::Ref<Hanger>>& ChildHangers() const { return childSet.targets.hangers; }
    const std::vector<engine::Ref<Mannequin>>& ChildMannequins() const { return childSet.targets.mannequins; }

    // The shared lists as the editor sets them (the double doors' leaves share them).
    DoorChildSet childSet;

    std::string_view TypeName() const override { return "Door"; }

protected:
    // The six effect and sound fields, in the doors' order (open, close, lock).
    void VisitEffectFields(engine::FieldVisitor& v);
    // The lock rule with the door's lock effect and sound.
    bool RefuseWhileLocked(bool animate, bool closed);
    // The open or close effect and sound of an animated change.
    void PlayStateFeedback(bool isOn, bool animate);
};

}  // namespace game
