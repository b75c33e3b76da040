#pragma once

// The discovery book: the popup registered as Book, in which the player looks through everything
// found so far. Seven tabs: humans, animals, spirits, special items, special foods (paged lists
// of info boxes), sticker collections (a page per collection) and a fixed game guide page. Each
// tab has its button, the selected look of that button, its content and a new-entry icon, shown
// while some entry of the kind is discovered but not yet displayed. The book is opened by the
// heads-up book button, and by the discoveries dialog's view button at the entry just found.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"
#include "game-data/EnumNames.h"
#include "game-data/GameEnums.h"
#include "meta/BookPopup_CharacterInfoTabs.h"
#include "meta/BookPopup_ItemInfoTabs.h"
#include "meta/BookStickerTab.h"
#include "ui/MetaServices.h"

namespace engine {
class SceneObject;
class TouchItem;
}  // namespace engine

// clang-format off
#define GAME_BOOK_TAB_NAMES(X) \
    X(Idle) X(HumanInfo) X(AnimalInfo) X(SpiritInfo) X(ItemInfo) X(FoodInfo) X(StickerCollection) X(GameGuide)
// clang-format on

namespace game {

class BookPopup : public BookService {
public:
    enum class BookTab : int32_t { GAME_BOOK_TAB_NAMES(GAME_ENUM_ENUMERATOR) };

    engine::Ref<engine::TouchItem> humanInfoUiItem;
    engine::Ref<engine::SceneObject> humanInfoButton;
    engine::Ref<BookPopup_HumanInfoTab> humanInfoTab;
    engine::Ref<engine::SceneObject> humanInfoNotificationIcon;
    engine::Ref<engine::TouchItem> animalInfoUiItem;
    engine::Ref<engine::SceneObject> animalInfoButton;
    engine::Ref<BookPopup_AnimalInfoTab> animalInfoTab;
    engine::Ref<engine::SceneObject> animalInfoNotificationIcon;
    engine::Ref<engine::TouchItem> spiritInfoUiItem;
    engine::Ref<engine::SceneObject> spiritInfoButton;
    engine::Ref<BookPopup_SpiritInfoTab> spiritInfoTab;
    engine::Ref<engine::SceneObject> spiritInfoNotificationIcon;
    engine::Ref<engine::TouchItem> itemInfoUiItem;
    engine::Ref<engine::SceneObject> itemInfoButton;
    engine::Ref<BookPopup_ItemInfoTab> itemInfoTab;
    engine::Ref<engine::SceneObject> itemInfoNotificationIcon;
    engine::Ref<engine::TouchItem> foodInfoUiItem;
    engine::Ref<engine::SceneObject> foodInfoButton;
    engine::Ref<BookPopup_FoodInfoTab> foodInfoTab;
    engine::Ref<engine::SceneObject> foodInfoNotificationIcon;
    engine::Ref<engine::TouchItem> stickerCollectionUiItem;
    engine::Ref<engine::SceneObject> stickerCollectionButton;
    engine::Ref<BookStickerTab> stickerCollectionTab;
    engine::Ref<engine::SceneObject> stickerCollectionNotificationIcon;
    engine::Ref<engine::TouchItem> gameGuideUiItem;
    engine::Ref<engine::SceneObject> gameGuideButton;
    // A fixed page: only shown and hidden.
    engine::Ref<engine::SceneObject> gameGuideTab;
    engine::Ref<engine::SceneObject> gameGuideNotificationIcon;

    // The tab shown when the book is opened for the first time.
    BookTab starterTab = BookTab::Idle;
    // The tab last asked for.
    BookTab currentTab = BookTab::Idle;
    // All 28 references are set (decided on creation); while false the book only opens and closes.
    bool isInitialized = false;

    // Makes the tab current: its selected look and content show, the others' hide. Idle or a value
    // outside the seven tabs is recorded and changes nothing on screen.
    void SwitchTab(BookTab tab);

    // Each switches to the kind's tab (unless it is current) and hands the entry to it.
    void DisplayHumanData(int index) override;
    void DisplayAnimalData(int index) override;
    void DisplaySpiritData(int index) override;
    void DisplayItemData(int index) override;
    void DisplayFoodData(int index) override;
    void DisplayStickerData(StickerCollectionId collection) override;

    // Whether any of the six kinds has a discovered entry not yet displayed.
    bool HasNotification() const override;
    bool HasHumanNotification() const;
    bool HasAnimalNotification() const;
    bool HasSpiritNotification() const;
    bool HasItemNotification() const;
    bool HasFoodNotification() const;
    bool HasStickerNotification() const;
    // Shows or hides the seven new-entry icons.
    void RefreshNotification();

    void OnHumanInfoClick() { SwitchTab(BookTab::HumanInfo); }
    void OnAnimalInfoClick() { SwitchTab(BookTab::AnimalInfo); }
    void OnSpiritInfoClick() { SwitchTab(BookTab::SpiritInfo); }
    void OnItemInfoClick() { SwitchTab(BookTab::ItemInfo); }
    void OnFoodInfoClick() { SwitchTab(BookTab::FoodInfo); }
    void OnStickerCollectionClick() { SwitchTab(BookTab::StickerCollection); }
    void OnGameGuideClick() { SwitchTab(BookTab::GameGuide); }
    void OnBookNotificationUpdate() { RefreshNotification(); }

    void EnableHook() override;
    void DisableHook() override;
    void AwakeHook() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "BookPopup"; }

private:
    // One tab's four references, its click handler and its new-entry test, in tab order.
    struct TabParts {
        BookTab tab;
        engine::TouchItem* uiItem;
        engine::SceneObject* button;
        engine::SceneObject* content;
        engine::SceneObject* notificationIcon;
        void (BookPopup::*onClick)();
        bool (BookPopup::*hasNotification)() const;  // null: never
    };
    std::array<TabParts, 7> Tabs() const;
    // The Display operations: the kind's tab made current unless it is, then its own Display.
    template <class Tab, class Arg>
    void Display(BookTab tab, const engine::Ref<Tab>& content, void (Tab::*display)(Arg), Arg arg);
};

}  // namespace game

namespace engine {
GAME_NESTED_ENUM_TRAITS(BookPopup::BookTab, BookTab)
}
