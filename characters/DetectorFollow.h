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

// The steps over a kind's body-point detectors (its `specialDetectors` record), for an
// X(field, Handler part) list in the kind's order: inside a function of `kind` (of type `Kind`),
// each detector followed (`follow`) with the kind's On<Part>DetectorEnter and
// On<Part>DetectorExit, or switched on or off (`on`).
#define GAME_FOLLOW_BODY_DETECTOR(f, F)                                                  \
    FollowDetector(kind.specialDetectors.f, &kind, follow, &Kind::On##F##DetectorEnter, \
                   &Kind::On##F##DetectorExit);
#define GAME_SWITCH_BODY_DETECTOR(f, F) SetDetectorOn(kind.specialDetectors.f, on);

// A kind with one special detector (a spirit, an item) follows it with its
// HandleSpecialTriggerEnter and HandleSpecialTriggerExit pair.
template <class Kind>
void FollowSpecialDetector(Kind& kind, bool follow) {
    FollowDetector(kind.specialDetector, &kind, follow, &Kind::HandleSpecialTriggerEnter,
                   &Kind::HandleSpecialTriggerExit);
}

// The detector's collider on or off; nothing without either.
inline void SetDetectorOn(const engine::Ref<Detector>& detector, bool on) {
    if (Detector* d = detector.Get())
        if (engine::Collider2D* c = d->detectorCollider.Get()) c->SetEnabled(on);
}

}  // namespace game
