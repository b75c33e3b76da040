#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game-data/EnumNames.h"
#include "ui/UiObject.h"

namespace engine {
class Collider2D;
}

namespace game {
class Detector;
class DraggableObject;
}  // namespace game

// clang-format off
#define GAME_AUTO_SCROLL_MODE_NAMES(X) \
    X(Left) X(Right)
// clang-format on

namespace game {

// An invisible zone at a screen edge: while the player holds a dragged character or item in it,
// the camera scrolls that way, each physics step a little faster (0.1 more per step up to 10
// world units a step), twice as fast while the object is beyond the zone's own x.
class AutoScrollDetector : public UiObject {
public:
    enum class ScrollMode : int32_t { GAME_AUTO_SCROLL_MODE_NAMES(GAME_ENUM_ENUMERATOR) };

    engine::Ref<Detector> detector;
    ScrollMode scrollMode = ScrollMode::Left;
    engine::Ref<DraggableObject> trackedObject;
    bool isValid = false;

    void HandleDetectorEnter(engine::Collider2D& collider);
    void HandleDetectorExit(engine::Collider2D& collider);
    void HandleTrackedTouchEnd(DraggableObject& object);

    void AwakeHook() override { isValid = detector.Get() != nullptr; }
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "AutoScrollDetector"; }

private:
    void Track(DraggableObject& object);
    void ReleaseTrackedObject();
    // Scrolls while the tracking it was started for lasts.
    engine::Routine ScrollRoutine(uint64_t tracking);

    // Moves on with every new tracking, so a scroll of an earlier one never runs beside it.
    uint64_t trackingSerial = 0;
};

}  // namespace game

namespace engine {
GAME_NESTED_ENUM_TRAITS(AutoScrollDetector::ScrollMode, ScrollMode)
}
