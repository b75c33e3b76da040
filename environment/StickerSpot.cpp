/*
 * Shows a sticker and its touch item while the save has not marked it discovered, and gives it
 * once when claimed. EnableHook derives the state from the record through RefreshState, and
 * SetState applies it to both objects. ClaimSticker marks the record, queues the dialog and turns
 * the spot Idle, so the find is remembered by the record, not by the spot.
 */
#include "environment/StickerSpot.h"

#include <string>

#include "characters/Discovery.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/TouchItem.h"
#include "ui/DiscoveriesDialog.h"

namespace game {

namespace {

// A found sticker is shown in the discoveries dialog after this many seconds.
constexpr float kDiscoveryDelay = 1;

}  // namespace

std::vector<std::string_view> StickerSpot::MissingReferences() const {
    return Missing(
        {{"uiItem", static_cast<bool>(uiItem)}, {"stickerObject", static_cast<bool>(stickerObject)}});
}

GameData::StickerData* StickerSpot::StickerRecord() const {
    return GameData::FindSticker(stickerData.stickerCollection, stickerData.stickerId,
                                 "StickerSpot : \"" + GetSceneObject().GetName() + "\" stickerData");
}

void StickerSpot::EnableHook() {
    if (IsReady()) RefreshState();
    ReadyProp::EnableHook();
}

void StickerSpot::RefreshState() {
    const GameData::StickerData* record = StickerRecord();
    // A sticker the book does not hold can never be found: the spot stays hidden.
    SetState(record && !record->IsDiscovered ? StickerSpotState::Spawn : StickerSpotState::Idle);
}

void StickerSpot::SetState(StickerSpotState next) {
    state = next;
    const bool shown = next == StickerSpotState::Spawn;
    if (engine::TouchItem* item = uiItem.Get()) item->SetEnabled(shown);
    SetUiItemActive(uiItem.Get(), shown);
    if (engine::SceneObject* look = stickerObject.Get()) look->SetActive(shown);
}

void StickerSpot::ClaimSticker() {
    // A second tap after a claim finds the spot Idle and stops here, so effect and dialog do not
    // repeat.
    if (!IsReady() || state != StickerSpotState::Spawn) return;
    GameData::StickerData* record = StickerRecord();
    // Tested again because the sticker may have been found elsewhere since the last refresh; the
    // spot then only hides.
    if (record && !record->IsDiscovered) {
        PlayEffect(collectEffect.Get(), false);
        PlayShotSound(collectShotSound);
        record->IsDiscovered = true;
        // The dialog opens a second later, so the lambda takes a copy instead of reading the
        // spot's field.
        const StickerData found = stickerData;
        AnnounceDiscovery(engine::Ref<engine::Object>(&GetSceneObject()), kDiscoveryDelay,
                          [found](DiscoveriesDialog& dialog) {
                              dialog.DiscoverySticker(found.stickerCollection, found.stickerId);
                          });
    }
    SetState(StickerSpotState::Idle);
}

void StickerSpot::VisitFields(engine::FieldVisitor& v) {
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "stickerObject", stickerObject);
    engine::Visit(v, "collectEffect", collectEffect);
    engine::VisitAsset(v, "collectShotSound", collectShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "stickerData", stickerData);
}

}  // namespace game
