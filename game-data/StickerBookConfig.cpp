/*
 * Lists the fields of the sticker book, its collections and their stickers under the key names by
 * which a field visitor knows them.
 */
#include "game-data/StickerBookConfig.h"

namespace game {

void StickerBookConfig::StickerConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "name", name);
    Visit(v, "image", image);
}

void StickerBookConfig::StickerCollectionConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "stickers", stickers);
}

void StickerBookConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "stickerCollections", stickerCollections);
}

}  // namespace game
