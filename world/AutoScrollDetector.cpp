/*
 * Scrolls the play screen's camera step by step while one dragged object stays in a detector's
 * zone. The detector's enter event picks the object and starts a routine for it; leaving the zone,
 * the end of the touch or disabling the component clears trackedObject. Nothing here stops the
 * routine from outside: on each fixed step it checks trackedObject and trackingSerial and ends
 * itself when they no longer fit.
 */
#include "world/AutoScrollDetector.h"

#include <algorithm>
#include <array>

#include "app/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "world/Detector.h"
#include "world/DraggableObject.h"

GAME_NESTED_ENUM_DEFINE_ENTRIES(AutoScrollDetector::ScrollMode, ScrollMode, GAME_AUTO_SCROLL_MODE_NAMES)

namespace game {

namespace {
// Characters and items are what the player drags.
bool IsDraggedKind(const engine::SceneObject& o) {
    static constexpr std::array<std::string_view, 4> kTags{"Human", "Animal", "Spirit", "Item"};
    return std::find(kTags.begin(), kTags.end(), o.GetTag()) != kTags.end();
}
}  // namespace

void AutoScrollDetector::VisitFields(engine::FieldVisitor& v) {
    UiObject::VisitFields(v);
    engine::Visit(v, "detector", detector);
    engine::Visit(v, "scrollMode", scrollMode);
}

void AutoScrollDetector::EnableHook() {
    if (!isValid) return;
    if (Detector* d = detector.Get()) {
        d->OnDetectorTriggerEnter.Add(this, &AutoScrollDetector::HandleDetectorEnter);
        d->OnDetectorTriggerExit.Add(this, &AutoScrollDetector::HandleDetectorExit);
    }
}

void AutoScrollDetector::DisableHook() {
    if (!isValid) return;
    // Clearing the tracked object takes the touch-end listener off it and lets a running scroll
    // end at its next check.
    ReleaseTrackedObject();
    if (Detector* d = detector.Get()) {
        d->OnDetectorTriggerEnter.Remove(this, &AutoScrollDetector::HandleDetectorEnter);
        d->OnDetectorTriggerExit.Remove(this, &AutoScrollDetector::HandleDetectorExit);
    }
}

void AutoScrollDetector::HandleDetectorEnter(engine::Collider2D& collider) {
    engine::SceneObject& o = collider.GetSceneObject();
    // One object at a time: a second one that enters during a scroll is ignored and has to enter
    // again after the release to be taken up.
    if (!IsDraggedKind(o) || trackedObject) return;
    DraggableObject* object = o.GetComponent<DraggableObject>();
    if (!object || !object->IsTouching() || !object->IsDragging()) return;
    Track(*object);
}

void AutoScrollDetector::HandleDetectorExit(engine::Collider2D& collider) {
    engine::SceneObject& o = collider.GetSceneObject();
    const DraggableObject* tracked = trackedObject.Get();
    // Once the finger has lifted, the touch-end handler does the release, so the exit of an
    // untouched object is left alone.
    if (!IsDraggedKind(o) || !tracked || !tracked->IsTouching()) return;
    if (&tracked->GetSceneObject() == &o) ReleaseTrackedObject();
}

void AutoScrollDetector::HandleTrackedTouchEnd(DraggableObject& /*object*/) {
    ReleaseTrackedObject();
}

void AutoScrollDetector::Track(DraggableObject& object) {
    trackedObject = &object;
    object.AddOnTouchEnd(this, &AutoScrollDetector::HandleTrackedTouchEnd);
    // trackedObject is set before this, because the routine ends as soon as it finds none. If
    // tracking 4 is released and 5 begins before the old routine wakes, it compares 4 with 5 and
    // ends.
    StartRoutine(ScrollRoutine(++trackingSerial));
}

void AutoScrollDetector::ReleaseTrackedObject() {
    if (DraggableObject* tracked = trackedObject.Get())
        tracked->RemoveOnTouchEnd(this, &AutoScrollDetector::HandleTrackedTouchEnd);
    trackedObject.Reset();
}

engine::Routine AutoScrollDetector::ScrollRoutine(uint64_t tracking) {
    float speed = 0;
    while (true) {
        // Read anew after each wait, since the object may have been released or destroyed in
        // between.
        const DraggableObject* tracked = trackedObject.Get();
        if (!tracked || tracking != trackingSerial) co_return;
        // 0.1 faster each step until 10, which it reaches after 100 steps and keeps.
        if (speed < 10) speed = std::min(speed + 0.1f, 10.0f);
        const engine::Camera* camera = GameManager::GetMainCamera();
        PlayScreen* play = GameManager::GetPlayScreen();
        if (camera && play) {
            const float c = camera->GetTransform().GetPosition().x;
            const float o = tracked->GetTransform().GetPosition().x;
            const float d = GetTransform().GetPosition().x;
            if (scrollMode == ScrollMode::Left) {
                // With the camera at 500 and speed 3 this goes to 497, or to 494 while the object
                // is left of the zone's x.
                play->SetCameraPosition(o < d ? c - 2 * speed : c - speed);
            } else {
                play->SetCameraPosition(o > d ? c + 2 * speed : c + speed);
            }
        }
        co_await engine::NextFixedStep();
    }
}

}  // namespace game
