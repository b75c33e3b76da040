#pragma once

#include <vector>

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

// What a door's child set and a lock zone both switch between usable (Normal) and shut (Lock):
// the lists of spots and water areas, crop plots, hangers and costume stands, as the owner names
// them.
struct ModeTargets {
    const std::vector<engine::Ref<IdleSpot>>& idleSpots;
    const std::vector<engine::Ref<HangSpot>>& hangSpots;
    const std::vector<engine::Ref<KeepSpot>>& keepSpots;
    const std::vector<engine::Ref<KeepBookSpot>>& keepBookSpots;
    const std::vector<engine::Ref<KeepPlantSpot>>& keepPlantSpots;
    const std::vector<engine::Ref<ClingSpot>>& clingSpots;
    const std::vector<engine::Ref<SitSpot>>& sitSpots;
    const std::vector<engine::Ref<SleepSpot>>& sleepSpots;
    const std::vector<engine::Ref<WaterArea>>& waterAreas;
    const std::vector<engine::Ref<CropSpot>>& cropSpots;
    const std::vector<engine::Ref<Hanger>>& hangers;
    const std::vector<engine::Ref<Mannequin>>& mannequins;
};

// The idle, hang, keep, keep-book, keep-plant, cling, sit and sleep spots and the water areas get
// `mode`, in that order; then the crop plots, the hangers and the costume stands get their mode
// of the same name. Each list goes in its own order and empty entries are skipped; a target not
// set up yet keeps the mode as its starter mode.
void SwitchModeTargets(const ModeTargets& targets, ControlSpotMode mode);

}  // namespace game
