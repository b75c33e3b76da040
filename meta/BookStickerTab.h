#pragma once

// What the discovery book asks of its sticker collection tab: turning to a collection's page.

#include "game-data/GameEnums.h"
#include "ui/UiObject.h"

namespace game {

class BookStickerTab : public UiObject {
public:
    virtual void DisplayStickerData(StickerCollectionId collection) = 0;
};

}  // namespace game
