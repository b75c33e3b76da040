#pragma once

// What characters and items do with their detectors: follow a detector's triggers with a pair
// of handlers, and switch its collider on or off.

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "world/Detector.h"

namespace game {

// Subscribes (or unsubscribes) the owner's handler pair to the detector's trigger enter and exit;
// nothing without a detector.
template <class Owner>
void FollowDetector(const engine::Ref<Detector>& detector, Owner* owner, bool follow,
                    void (Owner::*enter)(engine::Collider2D&), void (Owner::*exit)(engine::Collider2D&)) {
    Detector* d = detector.Get();
    if (!d) return;
    if (follow) {
        d->OnDetectorTriggerEnter.Add(owner, enter);
        d->OnDetectorTriggerExit.Add(owner, exit);
    } else {
        d->OnDetectorTriggerEnter.Remove(owner, enter);
        d->OnDetectorTriggerExit.Remove(owner, exit);
    }
}

// The detector's collider on or off; nothing without either.
inline void SetDetectorOn(const engine::Ref<Detector>& detector, bool on) {
    if (Detector* d = detector.Get())
        if (engine::Collider2D* c = d->detectorCollider.Get()) c->SetEnabled(on);
}

}  // namespace game
