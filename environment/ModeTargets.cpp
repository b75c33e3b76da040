#include "environment/ModeTargets.h"

#include "environment/CropSpot.h"
#include "fixed-objects/Hanger.h"
#include "fixed-objects/Mannequin.h"
#include "spots/ClingSpot.h"
#include "spots/HangSpot.h"
#include "spots/IdleSpot.h"
#include "spots/KeepBookSpot.h"
#include "spots/KeepPlantSpot.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"

namespace game {

namespace {

template <class T, class Switch>
void EachOf(const std::vector<engine::Ref<T>>& list, Switch&& switchOne) {
    for (const engine::Ref<T>& entry : list)
        if (T* target = entry.Get()) switchOne(*target);
}

template <class T>
void Spots(const std::vector<engine::Ref<T>>& list, ControlSpotMode mode) {
    EachOf(list, [mode](T& spot) { spot.SwitchControlSpotMode(mode); });
}

// The three mode enumerations share the names and numbers of the spot modes.
template <class Mode>
Mode SameName(ControlSpotMode mode) {
    switch (mode) {
        case ControlSpotMode::Normal: return Mode::Normal;
        case ControlSpotMode::Collect: return Mode::Collect;
        case ControlSpotMode::Lock: break;
    }
    return Mode::Lock;
}

}  // namespace

void SwitchModeTargets(const ModeTargets& targets, ControlSpotMode mode) {
    Spots(targets.idleSpots, mode);
    Spots(targets.hangSpots, mode);
    Spots(targets.keepSpots, mode);
    Spots(targets.keepBookSpots, mode);
    Spots(targets.keepPlantSpots, mode);
    Spots(targets.clingSpots, mode);
    Spots(targets.sitSpots, mode);
    Spots(targets.sleepSpots, mode);
    Spots(targets.waterAreas, mode);
    EachOf(targets.cropSpots, [mode](CropSpot& c) { c.SwitchCropSpotMode(SameName<CropSpotMode>(mode)); });
    EachOf(targets.hangers, [mode](Hanger& h) { h.SwitchHangerMode(SameName<HangerMode>(mode)); });
    EachOf(targets.mannequins,
           [mode](Mannequin& m) { m.SwitchMannequinMode(SameName<MannequinMode>(mode)); });
}

}  // namespace game
