#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "environment/ReadyProp.h"
#include "game-data/GameData.h"
#include "game-data/IdentityRecords.h"

namespace engine {
class ParticleEffect;
class SceneObject;
class TouchItem;
}  // namespace engine

namespace game {

// A hidden sticker in an area: shown until its sticker is found (here or anywhere else); a press
// on it records the sticker in the sticker book and opens the discoveries dialog, and the spot
// never shows again, also after reloads, since the sticker's record is saved.
class StickerSpot : public ReadyProp {
public:
    enum class StickerSpotState { Idle, Spawn };

    engine::Ref<engine::TouchItem> uiItem;
    engine::Ref<engine::SceneObject> stickerObject;
    engine::Ref<engine::ParticleEffect> collectEffect;
    engine::AssetName collectShotSound;
    StickerData stickerData;

    StickerSpotState State() const { return state; }

    // A first find of the sticker; a sticker found elsewhere meanwhile only hides the spot.
    void ClaimSticker();
    // Spawn while the sticker is not yet found, else Idle.
    void RefreshState();
    void SetState(StickerSpotState next);

    std::vector<std::string_view> MissingReferences() const override;

    void EnableHook() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "StickerSpot"; }

protected:
    void ApplyStarterState() override {}
    void BindTaps(bool bind) override { BindPress(uiItem.Get(), bind, this, &StickerSpot::ClaimSticker); }

private:
    // The saved record of the sticker; null (logged) when the sticker book has no such sticker.
    GameData::StickerData* StickerRecord() const;

    StickerSpotState state = StickerSpotState::Idle;
};

}  // namespace game
