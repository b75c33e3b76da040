#pragma once

// The discovery book's sticker collection tab: one page per sticker collection.

#include "meta/BookStickerTab.h"

namespace game {

class BookPopup_StickerCollectionTab : public BookStickerTab {
public:
    void DisplayStickerData(StickerCollectionId /*collection*/) override {}
    std::string_view TypeName() const override { return "BookPopup_StickerCollectionTab"; }
};

}  // namespace game
