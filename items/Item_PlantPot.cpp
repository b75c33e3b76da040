/*
 * Shakes a pot on a click and hands the pot's mode on to its crop plots through CropPlotService.
 * The shared base knows the plots only through PlotFields, which builds its list from the current
 * references on each call. An unset plot is a null entry there: the loops skip it and
 * MissingReferences reports its name.
 */
#include "items/Item_PlantPot.h"

#include "characters/CharacterLook.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "items/CarrierRules.h"
#include "items/CropPlotService.h"
#include "items/HandledStates.h"
#include "world/EnvironmentObject.h"

namespace game {

// One roll serves every plot of the pot: all drop produce, or none.
void PlantPotBase::Shake() {
    character_look::Play(anim.Get(), "jelly_soft");
    // The roll must fall below the chance: at 50, a roll of 49.9 drops produce and 50 does not,
    // and a chance of 0 never does.
    if (engine::Random::Shared().Range(0.0f, 100.0f) >= dropProduceOnClickChance) return;
    const CropPlotService* plots = CropPlotService::Get();
    if (!plots) return;
    for (const PlotField& f : PlotFields())
        if (f.plot) plots->RandomDropProduce(*f.plot, true);
}

void PlantPotBase::OnItemClick() {
    if (IsHandledState(currentState)) Shake();
}

void PlantPotBase::RefreshChildMode() {
    // The base call looks after a stacked item; the plots are switched separately below.
    Item_Misc::RefreshChildMode();
    const CropPlotService* plots = CropPlotService::Get();
    if (!plots) return;
    const ControlSpotMode mode = CarrierSpotMode(IsTouching(), draggableMode);
    for (const PlotField& f : PlotFields())
        if (f.plot) plots->SwitchCropSpotMode(*f.plot, mode);
}

std::vector<std::string_view> PlantPotBase::MissingReferences() {
    std::vector<std::string_view> missing;
    for (const PlotField& f : PlotFields())
        if (!f.plot) missing.push_back(f.name);
    return missing;
}

std::vector<PlantPotBase::PlotField> Item_PlantPot::PlotFields() {
    return {{"cropSpot", cropSpot.Get()}};
}

void Item_PlantPot::VisitFields(engine::FieldVisitor& v) {
    PlantPotBase::VisitFields(v);
    engine::Visit(v, "cropSpot", cropSpot);
    // A field of the base class, visited by each pot itself after its plots.
    engine::Visit(v, "dropProduceOnClickChance", dropProduceOnClickChance);
}

std::vector<PlantPotBase::PlotField> Item_LongPlatPot::PlotFields() {
    return {{"leftCropSpot", leftCropSpot.Get()}, {"rightCropSpot", rightCropSpot.Get()}};
}

void Item_LongPlatPot::VisitFields(engine::FieldVisitor& v) {
    PlantPotBase::VisitFields(v);
    engine::Visit(v, "leftCropSpot", leftCropSpot);
    engine::Visit(v, "rightCropSpot", rightCropSpot);
    engine::Visit(v, "dropProduceOnClickChance", dropProduceOnClickChance);
}

}  // namespace game
