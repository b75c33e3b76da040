#pragma once

// The configuration asset of the sticker book: its collections (position = StickerCollectionId)
// and in each its stickers (position = sticker id in the save data). Stickers are only ever
// added at the end of a collection, so saved flags stay with their stickers.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game-data/ConfigAsset.h"
#include "game-data/ConfigRecords.h"

namespace game {

class StickerBookConfig : public ConfigAsset<StickerBookConfig> {
public:
    static constexpr std::string_view ConfigAssetName = "StickerBookConfig";

    struct StickerConfig {
        std::string name = "???";
        Texture2dString image;

        const std::string& Name() const { return name; }
        const Texture2dString& Image() const { return image; }
        void VisitFields(engine::FieldVisitor& v);
    };

    struct StickerCollectionConfig {
        std::vector<StickerConfig> stickers;

        const std::vector<StickerConfig>& Stickers() const { return stickers; }
        void VisitFields(engine::FieldVisitor& v);
    };

    std::vector<StickerCollectionConfig> stickerCollections;

    static const std::vector<StickerCollectionConfig>& StickerCollections() {
        return Instance().stickerCollections;
    }

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
