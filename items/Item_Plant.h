#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game-data/ConfigRecords.h"
#include "game-data/GameEnums.h"
#include "items/Item.h"

namespace engine {
class ParticleEffect;
class SceneObject;
}  // namespace engine

namespace game {

class CropSpot;
class KeepPlantSpot;

// A potted plant of one crop kind. It stands on a plant stand (a keep-plant spot) in its planting
// look, its Custom state, and can be planted into a crop plot, which grows its crop there at
// once and uses the plant up.
class Item_Plant : public Item {
public:
    // The look while the plant stands on a plant stand; its picture is also the touched one there.
    struct KeepPlantSettings {
        Texture2dString plantingImage;
        engine::Vector2 plantingOffset;
        float plantingRotation = 0;
        float plantingScale = 1;
        std::vector<engine::Ref<engine::SceneObject>> plantingActivateObject;
        engine::Ref<engine::ParticleEffect> plantingLoopEffect;
        engine::AssetName plantingLoopSound;
        void VisitFields(engine::FieldVisitor& v);
    };

    // ---- set on the template ----
    CropType crop = CropType::None;
    KeepPlantSettings keepPlantSettings;

    // ---- run time ----
    engine::Ref<KeepPlantSpot> keepPlantSpotParent;

    CropType Crop() const { return crop; }
    KeepPlantSpot* KeepPlantSpotParent() const;

    // Standing on a plant stand: Custom, its own click actions off, still taken by spots, hands
    // and plots.
    virtual void KeepPlantState(bool animate);
    // The plot has grown this plant's crop after the planting move: the item is used up for good
    // (whoever waited for it to come back is forgotten first).
    virtual void Plant(CropSpot* plot);

    using Item::SetParent;
    virtual void SetParent(KeepPlantSpot* spot);
    void ReleaseParent() override;
    void ClearParents() override;
    bool IsHasParent() override;
    // The plant stand too, for a plant (type 5).
    void RecordParents(World::WorldCacheData::ItemCacheData& record) override;
    void ReattachParents(const World::WorldCacheData::ItemCacheData& record, Area& area) override;

    void ApplyImage() override;
    std::string GetTouchingImage() override;
    std::string GetCustomImage() override;
    engine::Vector2 GetCustomOffset() override;
    float GetCustomRotation(bool ignoreFlip) override;
    float GetCustomScale() override;
    std::vector<engine::Ref<engine::SceneObject>> GetCustomActivateObjects() override;
    engine::ParticleEffect* GetCustomLoopEffect() override;
    engine::AssetName GetCustomLoopSound() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_Plant"; }
};

}  // namespace game
