/*
 * Adds the plant stand to the holders an Item can have, and supplies the look worn there. The
 * parent overrides run Item's version first and then deal with keepPlantSpotParent, so a change to
 * how the stand is tracked has to be carried through all of them. KeepPlantState enters the Custom
 * state, which the picture overrides test, while the GetCustom getters answer from
 * keepPlantSettings.
 */
#include "items/Item_Plant.h"

#include "characters/CharacterLook.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "spots/KeepPlantSpot.h"
#include "world/Area.h"

namespace game {

void Item_Plant::KeepPlantSettings::VisitFields(engine::FieldVisitor& v) {
    game::Visit(v, "plantingImage", plantingImage);
    engine::Visit(v, "plantingOffset", plantingOffset);
    engine::Visit(v, "plantingRotation", plantingRotation);
    engine::Visit(v, "plantingScale", plantingScale);
    engine::Visit(v, "plantingActivateObject", plantingActivateObject);
    engine::Visit(v, "plantingLoopEffect", plantingLoopEffect);
    engine::Visit(v, "plantingLoopSound", plantingLoopSound);
}

void Item_Plant::VisitFields(engine::FieldVisitor& v) {
    Item::VisitFields(v);
    engine::Visit(v, "crop", crop);
    engine::Visit(v, "keepPlantSettings", keepPlantSettings);
}

KeepPlantSpot* Item_Plant::KeepPlantSpotParent() const {
    return keepPlantSpotParent.Get();
}

void Item_Plant::KeepPlantState(bool animate) {
    previousState = currentState;
    // Set before the visuals are applied, because ApplyImage and GetTouchingImage choose the
    // planting picture by this state. The event is raised last, so listeners find the new look
    // already applied.
    currentState = ItemState::Custom;
    DisableSelfAction();
    EnableInteraction();
    ApplyStateVisuals(animate);
    OnItemStateChange(animate);
    itemEvents.OnStateChange.Raise(*this, animate);
}

void Item_Plant::Plant(CropSpot* /*plot*/) {
    itemEvents.ClearOnRecycle();
    Remove();
}

// ---- parents ----

void Item_Plant::SetParent(KeepPlantSpot* spot) {
    SetParentTo(keepPlantSpotParent, spot);
}

void Item_Plant::ReleaseParent() {
    Item::ReleaseParent();
    // Looked up after Item's own release, and skipped when the plant is on no stand.
    if (KeepPlantSpot* stand = keepPlantSpotParent.Get()) stand->RemoveChildPlant(true);
}

void Item_Plant::ClearParents() {
    Item::ClearParents();
    keepPlantSpotParent = nullptr;
}

bool Item_Plant::IsHasParent() {
    return Item::IsHasParent() || keepPlantSpotParent;
}

void Item_Plant::RecordParents(World::WorldCacheData::ItemCacheData& record) {
    Item::RecordParents(record);
    // For an item of another type the record's stand field is left as it was, not cleared.
    if (data.typeId == static_cast<int>(ItemType::Plant)) record.keepPlantSpotParent = keepPlantSpotParent;
}

void Item_Plant::ReattachParents(const World::WorldCacheData::ItemCacheData& record, Area& area) {
    Item::ReattachParents(record, area);
    area.ReturnTo(record.keepPlantSpotParent, &KeepPlantSpot::AddChildPlant, this);
}

// ---- the planting look ----

// The planting picture shows on the stand even for a plant without state pictures.
void Item_Plant::ApplyImage() {
    if (HasStateImage() || currentState == ItemState::Custom) SetImage(GetDisplayImage());
}

std::string Item_Plant::GetTouchingImage() {
    return currentState == ItemState::Custom ? GetCustomImage() : Item::GetTouchingImage();
}

std::string Item_Plant::GetCustomImage() {
    return keepPlantSettings.plantingImage.Name();
}
engine::Vector2 Item_Plant::GetCustomOffset() {
    return keepPlantSettings.plantingOffset;
}
float Item_Plant::GetCustomRotation(bool ignoreFlip) {
    // The second argument is true only for a mirrored plant whose flip counts; with ignoreFlip set
    // it is false whichever way the plant faces.
    return character_look::FacingRotation(keepPlantSettings.plantingRotation, !ignoreFlip && IsMirrored());
}
float Item_Plant::GetCustomScale() {
    return keepPlantSettings.plantingScale;
}
std::vector<engine::Ref<engine::SceneObject>> Item_Plant::GetCustomActivateObjects() {
    return keepPlantSettings.plantingActivateObject;
}
engine::ParticleEffect* Item_Plant::GetCustomLoopEffect() {
    return keepPlantSettings.plantingLoopEffect.Get();
}
engine::AssetName Item_Plant::GetCustomLoopSound() {
    return keepPlantSettings.plantingLoopSound;
}

}  // namespace game
