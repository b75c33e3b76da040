#pragma once

// The configuration asset of the crops that grow in crop plots: for each CropType the picture
// and watering need of every growth stage and the produce of the grown crop.

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game-data/ConfigAsset.h"
#include "game-data/ConfigRecords.h"
#include "game-data/GameEnums.h"
#include "game-data/IdentityRecords.h"

namespace game {

class PlantConfig : public ConfigAsset<PlantConfig> {
public:
    static constexpr std::string_view ConfigAssetName = "PlantConfig";

    struct CropConfig {
        // One growth stage (indexed by CropState).
        struct StateConfig {
            Texture2dString image;
            int requireWaterTimes = 1;
            bool allowAnimate = true;
            float animateFromScale = 0.75f;

            const Texture2dString& Image() const { return image; }
            int RequireWaterTimes() const { return requireWaterTimes; }
            bool AllowAnimate() const { return allowAnimate; }
            float AnimateFromScale() const { return animateFromScale; }
            void VisitFields(engine::FieldVisitor& v);
        };

        std::vector<StateConfig> stages;
        ItemData produceData;
        float produceRotation = 0;
        float produceScale = 1;
        bool continueToProduce = false;

        const std::vector<StateConfig>& Stages() const { return stages; }
        const ItemData& ProduceData() const { return produceData; }
        float ProduceRotation() const { return produceRotation; }
        float ProduceScale() const { return produceScale; }
        bool ContinueToProduce() const { return continueToProduce; }
        void VisitFields(engine::FieldVisitor& v);
    };

    // Indexed by CropType; entry 0 stands for no crop.
    std::vector<CropConfig> crops;

    static const std::vector<CropConfig>& Crops() { return Instance().crops; }

    // The crop of a CropType and one of its stages; null (logged) when the asset lacks it.
    static const CropConfig* GetCrop(CropType crop);
    static const CropConfig::StateConfig* GetStage(CropType crop, CropState state);

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
