#include "meta/BookPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "game-data/GameData.h"

namespace game {

namespace {
template <class List>
bool AnyUnseen(const List& list) {
    for (const auto& entry : list)
        if (entry.IsDiscovered && !entry.IsDisplayed) return true;
    return false;
}
}  // namespace

bool BookPopup::HasNotification() const {
    if (AnyUnseen(GameData::HumanCharacters) || AnyUnseen(GameData::AnimalCharacters) ||
        AnyUnseen(GameData::SpiritCharacters) || AnyUnseen(GameData::SpecialItems) ||
        AnyUnseen(GameData::SpecialFoods))
        return true;
    for (const auto& collection : GameData::StickerCollections)
        if (AnyUnseen(collection.Stickers)) return true;
    return false;
}

void BookPopup::Display(Tab tab, int index) {
    displayedTab = tab;
    displayedIndex = index;
}

}  // namespace game
