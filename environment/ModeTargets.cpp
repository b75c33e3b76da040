/*
 * Passes one mode change on to twelve lists of mixed content and visits those lists under names
 * the owner supplies. The spot and water lists take the mode as it is; crop plots, hangers and
 * costume stands have enumerations of their own, so the mode is converted by number first. That
 * conversion holds only while the enumerations agree, which a compile-time check guards for Lock
 * and Normal.
 */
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
// Calls f on each entry that resolves to an object, in list order; the null test is what lets
// owners leave entries empty.
template <class T, class F>
void ForEach(const std::vector<engine::Ref<T>>& list, F&& f) {
    for (const auto& r : list) {
        if (T* t = r.Get()) f(*t);
    }
}

template <class T>
void SwitchSpots(const std::vector<engine::Ref<T>>& list, ControlSpotMode mode) {
    ForEach(list, [mode](T& spot) { spot.SwitchControlSpotMode(mode); });
}

// The mode enumerations name the same modes in the same order.
static_assert(static_cast<int>(CropSpotMode::Lock) == static_cast<int>(ControlSpotMode::Lock) &&
              static_cast<int>(HangerMode::Lock) == static_cast<int>(ControlSpotMode::Lock) &&
              static_cast<int>(MannequinMode::Lock) == static_cast<int>(ControlSpotMode::Lock) &&
              static_cast<int>(CropSpotMode::Normal) == static_cast<int>(ControlSpotMode::Normal) &&
              static_cast<int>(HangerMode::Normal) == static_cast<int>(ControlSpotMode::Normal) &&
              static_cast<int>(MannequinMode::Normal) == static_cast<int>(ControlSpotMode::Normal));
// Converts by number through int, so a mode inserted or moved in one enumeration has to be matched
// in the other three.
template <class Mode>
Mode SameMode(ControlSpotMode mode) {
    return static_cast<Mode>(static_cast<int>(mode));
}
}  // namespace

// Names pair with lists by position: with kLockFieldNames, names[8] ties waterAreas to
// childWaterAreas. Reordering one side alone would tie a name to the wrong list.
void ModeTargets::VisitFields(engine::FieldVisitor& v, const FieldNames& names) {
    engine::Visit(v, names[0], idleSpots);
    engine::Visit(v, names[1], hangSpots);
    engine::Visit(v, names[2], keepSpots);
    engine::Visit(v, names[3], keepBookSpots);
    engine::Visit(v, names[4], keepPlantSpots);
    engine::Visit(v, names[5], clingSpots);
    engine::Visit(v, names[6], sitSpots);
    engine::Visit(v, names[7], sleepSpots);
    engine::Visit(v, names[8], waterAreas);
    engine::Visit(v, names[9], cropSpots);
    engine::Visit(v, names[10], hangers);
    engine::Visit(v, names[11], mannequins);
}

// Const because the lists themselves stay as they are; only the objects they refer to change.
void ModeTargets::SwitchModes(ControlSpotMode mode) const {
    SwitchSpots(idleSpots, mode);
    SwitchSpots(hangSpots, mode);
    SwitchSpots(keepSpots, mode);
    SwitchSpots(keepBookSpots, mode);
    SwitchSpots(keepPlantSpots, mode);
    SwitchSpots(clingSpots, mode);
    SwitchSpots(sitSpots, mode);
    SwitchSpots(sleepSpots, mode);
    SwitchSpots(waterAreas, mode);
    ForEach(cropSpots, [mode](CropSpot& c) { c.SwitchCropSpotMode(SameMode<CropSpotMode>(mode)); });
    ForEach(hangers, [mode](Hanger& h) { h.SwitchHangerMode(SameMode<HangerMode>(mode)); });
    ForEach(mannequins, [mode](Mannequin& m) { m.SwitchMannequinMode(SameMode<MannequinMode>(mode)); });
}

}  // namespace game
