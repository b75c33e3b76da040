#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "spots/ControlSpot.h"

namespace game {

class ClingSpot;
class CropSpot;
class Hanger;
class HangSpot;
class IdleSpot;
class KeepBookSpot;
class KeepPlantSpot;
class KeepSpot;
class Mannequin;
class SitSpot;
class SleepSpot;
class WaterArea;

// The content whose mode a door, curtain or lock zone switches: the spots of every kind, water
// areas, crop plots, hangers and costume stands. Each owner lists them under its own field names;
// the switching and its order are one.
struct ModeTargets {
    std::vector<engine::Ref<IdleSpot>> idleSpots;
    std::vector<engine::Ref<HangSpot>> hangSpots;
    std::vector<engine::Ref<KeepSpot>> keepSpots;
    std::vector<engine::Ref<KeepBookSpot>> keepBookSpots;
    std::vector<engine::Ref<KeepPlantSpot>> keepPlantSpots;
    std::vector<engine::Ref<ClingSpot>> clingSpots;
    std::vector<engine::Ref<SitSpot>> sitSpots;
    std::vector<engine::Ref<SleepSpot>> sleepSpots;
    std::vector<engine::Ref<WaterArea>> waterAreas;
    std::vector<engine::Ref<CropSpot>> cropSpots;
    std::vector<engine::Ref<Hanger>> hangers;
    std::vector<engine::Ref<Mannequin>> mannequins;

    // The field names of the twelve lists, in the order above (which is also the switching order).
    using FieldNames = std::array<std::string_view, 12>;
    static constexpr FieldNames kChildFieldNames{
        "childIdleSpots",      "childHangSpots",  "childKeepSpots", "childKeepBookSpots",
        "childKeepPlantSpots", "childClingSpots", "childSitSpots",  "childSleepSpots",
        "childWaterAreas",     "childCropSpots",  "childHangers",   "childMannequins"};
    static constexpr FieldNames kLockFieldNames{"lockIdleSpots",     "lockHangSpots",      "lockKeepSpots",
                                                "lockKeepBookSpots", "lockKeepPlantSpots", "lockClingSpots",
                                                "lockSitSpots",      "lockSleepSpots",     "childWaterAreas",
                                                "lockCropSpots",     "lockHangers",        "lockMannequins"};

    void VisitFields(engine::FieldVisitor& v, const FieldNames& names);

    // Every spot and water area gets the spot mode (idle, hang, keep, keep-book, keep-plant,
    // cling, sit, sleep, water), then every crop plot, hanger and costume stand the mode of the
    // same name, in that order. Empty entries are skipped.
    void SwitchModes(ControlSpotMode mode) const;
};

}  // namespace game
