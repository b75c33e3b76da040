/*
 * Opens a door when its key is dragged onto a detector. AwakeHook closes and locks the door, the
 * enable and disable hooks attach and detach the detector's listener, and
 * HandleDetectorTriggerEnter passes a held item on to UnlockDoor, which checks it, gives feedback,
 * opens the door and reports.
 */
#include "fixed-objects/LockDoor.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "environment/Door.h"
#include "items/Item.h"
#include "world/Detector.h"

namespace game {

namespace {

// In seconds of unscaled time, because UnlockDoor sets SetIgnoreTimeScale: a slowed or paused time
// scale does not hold the door back.
constexpr float kOpenDelay = 1;

}  // namespace

std::vector<std::string_view> LockDoor::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!door) missing.emplace_back("door");
    if (!keyDetector) missing.emplace_back("keyDetector");
    return missing;
}

void LockDoor::AwakeHook() {
    isReady = MissingReferences().empty();
    if (isReady) ResetDoor();
}

void LockDoor::EnableHook() {
    if (!isReady) return;
    if (Detector* d = keyDetector.Get()) d->OnDetectorTriggerEnter.Add(this, &LockDoor::HandleDetectorTriggerEnter);
}

void LockDoor::DisableHook() {
    if (!isReady) return;
    if (Detector* d = keyDetector.Get())
        d->OnDetectorTriggerEnter.Remove(this, &LockDoor::HandleDetectorTriggerEnter);
}

void LockDoor::HandleDetectorTriggerEnter(engine::Collider2D& other) {
    engine::SceneObject& o = other.GetSceneObject();
    if (!o.CompareTag("Item")) return;
    Item* item = o.GetComponent<Item>();
    // A tagged object may still lack an Item component, so the pointer is tested before the touch
    // and drag state.
    if (item && item->IsTouching() && item->IsDragging()) UnlockDoor(item, true);
}

void LockDoor::UnlockDoor(Item* item, bool animate) {
    if (!isReady) return;
    // A wrong item ends here in either case; without animation it leaves no trace at all.
    if (!VerifyKey(item)) {
        if (animate) PlayUnlockFail();
        return;
    }
    if (animate) {
        PlayUnlockSuccess();
        // This call has no id, so nothing kills it: it holds the lock door by a handle and opens
        // nothing once the lock door (or its door) has gone.
        engine::Tweens::DelayedCall(kOpenDelay,
                                    [self = engine::Ref<LockDoor>(this)] {
                                        if (LockDoor* s = self.Get()) s->OpenDoor(true);
                                    })
            .SetIgnoreTimeScale(true);
    } else {
        OpenDoor(false);
    }
    // Sent at once, not when the door opens a second later. The report goes out only once, so
    // bringing the key again repeats the feedback and the opening but not the event.
    ReportSolve("LockDoor");
}

void LockDoor::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "keyDetector", keyDetector);
    VisitKeyFields(v);
}

}  // namespace game
