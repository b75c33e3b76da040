#pragma once

// Stands in for the discovery book of the discovery book, rewards and shop subsystem, with the
// least the discoveries dialog and the book notification panel use: the popup registered as
// Book, whether it has unseen entries, and opening it at an entry (recorded here; the book's
// tabs come with the book).

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game-data/GameEnums.h"
#include "ui/MetaServices.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace game {

class BookPopup : public BookService {
public:
    enum class Tab { None, Human, Animal, Spirit, Item, Food, Sticker };

    // The entry the book was last asked to show.
    Tab displayedTab = Tab::None;
    int displayedIndex = -1;

    // Whether any kind has an entry that is discovered but not yet displayed, in the order
    // humans, animals, spirits, special items, special foods, stickers.
    bool HasNotification() const override;

    void DisplayHumanData(int index) override { Display(Tab::Human, index); }
    void DisplayAnimalData(int index) override { Display(Tab::Animal, index); }
    void DisplaySpiritData(int index) override { Display(Tab::Spirit, index); }
    void DisplayItemData(int index) override { Display(Tab::Item, index); }
    void DisplayFoodData(int index) override { Display(Tab::Food, index); }
    void DisplayStickerData(StickerCollectionId collection) override {
        Display(Tab::Sticker, static_cast<int>(collection));
    }

    std::string_view TypeName() const override { return "BookPopup"; }

private:
    void Display(Tab tab, int index);
};

}  // namespace game
