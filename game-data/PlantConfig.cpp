/*
 * Looks up crops and their growth stages by using the enum values as list positions, and lists the
 * fields a visitor reads or writes. The order of crops and stages in content must therefore follow
 * CropType and CropState.
 */
#include "game-data/PlantConfig.h"

namespace game {

void PlantConfig::CropConfig::StateConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "image", image);
    Visit(v, "requireWaterTimes", requireWaterTimes);
    Visit(v, "allowAnimate", allowAnimate);
    Visit(v, "animateFromScale", animateFromScale);
}

void PlantConfig::CropConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "stages", stages);
    Visit(v, "produceData", produceData);
    Visit(v, "produceRotation", produceRotation);
    Visit(v, "produceScale", produceScale);
    Visit(v, "continueToProduce", continueToProduce);
}

const PlantConfig::CropConfig* PlantConfig::GetCrop(CropType crop) {
    return ElementAt(Crops(), static_cast<int>(crop), "PlantConfig.Crops");
}

const PlantConfig::CropConfig::StateConfig* PlantConfig::GetStage(CropType crop, CropState state) {
    // A missing crop is already logged by GetCrop, so the stage lookup is skipped.
    const CropConfig* c = GetCrop(crop);
    return c != nullptr ? ElementAt(c->stages, static_cast<int>(state), "PlantConfig.Crops.stages") : nullptr;
}

void PlantConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "crops", crops);
}

}  // namespace game
