#pragma once

// The discovery book's special item and special food tabs, one box per entry of ItemConfig's
// special items and FoodConfig's special foods. A discovered entry shows as a live preview with
// its name, description and stars; an item box adds its lock state, its rarity and a tutorial
// button for an item that has a tutorial.

#include <vector>

#include "game-data/GameData.h"
#include "meta/BookInfoTab.h"

namespace game {

class Item;
class ItemConfig;

// A box of a special item or food: what every box shows, the description and the placeholder
// picture (KindIcon names its field).
template <class KindIcon>
struct BookDescribedBox : BookBoxLook, KindIcon {
    engine::Ref<engine::TextMesh> descriptionText;
    void VisitFields(engine::FieldVisitor& v);
};

struct ItemBookKind {
    GAME_BOOK_PLACEHOLDER_ICON(Icon, itemIcon)
    struct InfoBox : BookDescribedBox<Icon> {
        engine::Ref<engine::SceneObject> lockIcon;
        engine::Ref<engine::SceneObject> unlockIcon;
        engine::Ref<engine::Sprite> rarityLevelIcon;
        engine::Ref<engine::Sprite> rarityLevelBadge;
        engine::Ref<engine::TouchItem> tutorialUiItem;
        engine::Ref<engine::SceneObject> tutorialButton;
        void VisitFields(engine::FieldVisitor& v);
    };
    using Shown = Item;
    using Config = ItemConfig;
    static std::vector<GameData::SpecialItemData>& Records() { return GameData::SpecialItems; }
    static engine::SceneObject* Template(int entry);
};

struct FoodBookKind {
    GAME_BOOK_PLACEHOLDER_ICON(Icon, foodIcon)
    using InfoBox = BookDescribedBox<Icon>;
    using Shown = Item;
    using Config = ItemConfig;
    static std::vector<GameData::SpecialFoodData>& Records() { return GameData::SpecialFoods; }
    static engine::SceneObject* Template(int entry);
};

class BookPopup_ItemInfoTab : public BookInfoTabOf<ItemBookKind> {
public:
    // Which special item a box shows, for its tutorial button.
    struct ItemEntry {
        // Index in ItemConfig's special items of the entry last drawn in the box.
        int specialItemId = -1;
        int boxIndex = 0;
        explicit ItemEntry(int box) : boxIndex(box) {}
        // Writes the box, the special item and the name of its template's tutorial to the debug
        // log.
        void OnTutorialClick() const;
    };
    // One per box, made on creation; their tutorial buttons stay subscribed for the tab's life.
    std::vector<ItemEntry> entries;

    // Turns to the page of the special item with that config index.
    void DisplayItemData(int index) { DisplayEntry(index); }
    std::string_view TypeName() const override { return "BookPopup_ItemInfoTab"; }

protected:
    void PrepareBoxes() override;
    void NoteDrawn(int box, int entry) override;
};

class BookPopup_FoodInfoTab : public BookInfoTabOf<FoodBookKind> {
public:
    // Turns to the page of the special food with that config index.
    void DisplayFoodData(int index) { DisplayEntry(index); }
    std::string_view TypeName() const override { return "BookPopup_FoodInfoTab"; }
};

}  // namespace game
