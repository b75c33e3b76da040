/*
 * Runs the book's tab bar: one content is shown at a time, and each kind's icon follows the saved
 * discovery lists. Tabs() gathers the parts of every tab into one table, and the hooks, SwitchTab
 * and RefreshNotification loop over it instead of naming tabs. AwakeHook decides isInitialized,
 * which gates those steps. Showing a content makes its tab draw, drawing marks entries as
 * displayed and raises UpdateBookNotification, and that event comes back here to refresh the
 * icons.
 */
#include "meta/BookPopup.h"

#include "app/GameManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TouchItem.h"
#include "game-data/GameData.h"

GAME_NESTED_ENUM_DEFINE_ENTRIES(BookPopup::BookTab, BookTab, GAME_BOOK_TAB_NAMES)

namespace game {

namespace {

// The first record discovered and not yet displayed, walking from the first.
template <class List>
bool AnyUnseen(const List& list) {
    // An empty list has nothing unseen. Both flags matter, since an undiscovered entry must not
    // light the icon.
    for (const auto& entry : list)
        if (entry.IsDiscovered && !entry.IsDisplayed) return true;
    return false;
}

// The contents are referenced as components but shown and hidden as scene objects. An unset
// reference stays null, so AwakeHook's check still catches it.
template <class T>
engine::SceneObject* ObjectOf(const engine::Ref<T>& component) {
    T* c = component.Get();
    return c ? &c->GetSceneObject() : nullptr;
}

void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// currentTab and isInitialized are not visited, because they are worked out at run time from the
// references and starterTab.
void BookPopup::VisitFields(engine::FieldVisitor& v) {
    Popup::VisitFields(v);
    engine::Visit(v, "humanInfoUiItem", humanInfoUiItem);
    engine::Visit(v, "humanInfoButton", humanInfoButton);
    engine::Visit(v, "humanInfoTab", humanInfoTab);
    engine::Visit(v, "humanInfoNotificationIcon", humanInfoNotificationIcon);
    engine::Visit(v, "animalInfoUiItem", animalInfoUiItem);
    engine::Visit(v, "animalInfoButton", animalInfoButton);
    engine::Visit(v, "animalInfoTab", animalInfoTab);
    engine::Visit(v, "animalInfoNotificationIcon", animalInfoNotificationIcon);
    engine::Visit(v, "spiritInfoUiItem", spiritInfoUiItem);
    engine::Visit(v, "spiritInfoButton", spiritInfoButton);
    engine::Visit(v, "spiritInfoTab", spiritInfoTab);
    engine::Visit(v, "spiritInfoNotificationIcon", spiritInfoNotificationIcon);
    engine::Visit(v, "itemInfoUiItem", itemInfoUiItem);
    engine::Visit(v, "itemInfoButton", itemInfoButton);
    engine::Visit(v, "itemInfoTab", itemInfoTab);
    engine::Visit(v, "itemInfoNotificationIcon", itemInfoNotificationIcon);
    engine::Visit(v, "foodInfoUiItem", foodInfoUiItem);
    engine::Visit(v, "foodInfoButton", foodInfoButton);
    engine::Visit(v, "foodInfoTab", foodInfoTab);
    engine::Visit(v, "foodInfoNotificationIcon", foodInfoNotificationIcon);
    engine::Visit(v, "stickerCollectionUiItem", stickerCollectionUiItem);
    engine::Visit(v, "stickerCollectionButton", stickerCollectionButton);
    engine::Visit(v, "stickerCollectionTab", stickerCollectionTab);
    engine::Visit(v, "stickerCollectionNotificationIcon", stickerCollectionNotificationIcon);
    engine::Visit(v, "gameGuideUiItem", gameGuideUiItem);
    engine::Visit(v, "gameGuideButton", gameGuideButton);
    engine::Visit(v, "gameGuideTab", gameGuideTab);
    engine::Visit(v, "gameGuideNotificationIcon", gameGuideNotificationIcon);
    engine::Visit(v, "starterTab", starterTab);
}

// Built anew from the references on each call, so the raw pointers are meant for immediate use and
// not for keeping. The game guide content is already a scene object and needs no ObjectOf. It has
// no entries to discover, hence its null test.
std::array<BookPopup::TabParts, 7> BookPopup::Tabs() const {
    return {{
        {BookTab::HumanInfo, humanInfoUiItem.Get(), humanInfoButton.Get(), ObjectOf(humanInfoTab),
         humanInfoNotificationIcon.Get(), &BookPopup::OnHumanInfoClick, &BookPopup::HasHumanNotification},
        {BookTab::AnimalInfo, animalInfoUiItem.Get(), animalInfoButton.Get(), ObjectOf(animalInfoTab),
         animalInfoNotificationIcon.Get(), &BookPopup::OnAnimalInfoClick, &BookPopup::HasAnimalNotification},
        {BookTab::SpiritInfo, spiritInfoUiItem.Get(), spiritInfoButton.Get(), ObjectOf(spiritInfoTab),
         spiritInfoNotificationIcon.Get(), &BookPopup::OnSpiritInfoClick, &BookPopup::HasSpiritNotification},
        {BookTab::ItemInfo, itemInfoUiItem.Get(), itemInfoButton.Get(), ObjectOf(itemInfoTab),
         itemInfoNotificationIcon.Get(), &BookPopup::OnItemInfoClick, &BookPopup::HasItemNotification},
        {BookTab::FoodInfo, foodInfoUiItem.Get(), foodInfoButton.Get(), ObjectOf(foodInfoTab),
         foodInfoNotificationIcon.Get(), &BookPopup::OnFoodInfoClick, &BookPopup::HasFoodNotification},
        {BookTab::StickerCollection, stickerCollectionUiItem.Get(), stickerCollectionButton.Get(),
         ObjectOf(stickerCollectionTab), stickerCollectionNotificationIcon.Get(),
         &BookPopup::OnStickerCollectionClick, &BookPopup::HasStickerNotification},
        {BookTab::GameGuide, gameGuideUiItem.Get(), gameGuideButton.Get(), gameGuideTab.Get(),
         gameGuideNotificationIcon.Get(), &BookPopup::OnGameGuideClick, nullptr},
    }};
}

// ---- hooks ----

void BookPopup::AwakeHook() {
    // Has to be settled before SwitchTab, which returns at once while it is false. One missing
    // reference in any row clears it for the whole book.
    isInitialized = true;
    for (const TabParts& t : Tabs())
        if (!t.uiItem || !t.button || !t.content || !t.notificationIcon) isInitialized = false;
    if (isInitialized) SwitchTab(starterTab);
}

void BookPopup::EnableHook() {
    if (!isInitialized) return;
    // Updates raised while the book was disabled were not heard, so the icons are brought up to
    // date before listening starts again.
    RefreshNotification();
    for (const TabParts& t : Tabs()) t.uiItem->OnClick.Add(this, t.onClick);
    GameManager::StartListening(GameEvent::UpdateBookNotification, this, &BookPopup::OnBookNotificationUpdate);
}

void BookPopup::DisableHook() {
    if (!isInitialized) return;
    // Removes the same object and handler pairs that EnableHook added, so reopening the book does
    // not make one tap switch twice.
    for (const TabParts& t : Tabs())
        if (t.uiItem) t.uiItem->OnClick.Remove(this, t.onClick);
    GameManager::StopListening(GameEvent::UpdateBookNotification, this, &BookPopup::OnBookNotificationUpdate);
}

// ---- tabs ----

void BookPopup::SwitchTab(BookTab tab) {
    if (!isInitialized) return;
    currentTab = tab;
    // The range test relies on HumanInfo being first and GameGuide last in GAME_BOOK_TAB_NAMES.
    // After Idle, the previous content stays visible although currentTab no longer names it, so
    // the next Display call switches again.
    if (tab < BookTab::HumanInfo || tab > BookTab::GameGuide) return;
    // In tab order; activating a content makes that tab draw its current page.
    for (const TabParts& t : Tabs()) {
        // This is only the selected look. The touch items are left alone, so every tab can still
        // be tapped.
        SetShown(t.button, t.tab == tab);
        SetShown(t.content, t.tab == tab);
    }
}

// The switch comes first so that the content is active when it receives the entry. A tab already
// current is not switched again. For example, with 4 boxes a page, DisplayHumanData(9) from the
// animal tab first shows the human tab at its current page, then turns to page 9 / 4 = 2, counted
// from 0.
template <class Tab, class Arg>
void BookPopup::Display(BookTab tab, const engine::Ref<Tab>& content, void (Tab::*display)(Arg), Arg arg) {
    if (!isInitialized) return;
    if (currentTab != tab) SwitchTab(tab);
    if (Tab* t = content.Get()) (t->*display)(arg);
}

void BookPopup::DisplayHumanData(int index) {
    Display(BookTab::HumanInfo, humanInfoTab, &BookPopup_HumanInfoTab::DisplayHumanData, index);
}
void BookPopup::DisplayAnimalData(int index) {
    Display(BookTab::AnimalInfo, animalInfoTab, &BookPopup_AnimalInfoTab::DisplayAnimalData, index);
}
void BookPopup::DisplaySpiritData(int index) {
    Display(BookTab::SpiritInfo, spiritInfoTab, &BookPopup_SpiritInfoTab::DisplaySpiritData, index);
}
void BookPopup::DisplayItemData(int index) {
    Display(BookTab::ItemInfo, itemInfoTab, &BookPopup_ItemInfoTab::DisplayItemData, index);
}
void BookPopup::DisplayFoodData(int index) {
    Display(BookTab::FoodInfo, foodInfoTab, &BookPopup_FoodInfoTab::DisplayFoodData, index);
}
// Takes a collection id where the other kinds take a list index, which is why Display is a
// template over the argument type.
void BookPopup::DisplayStickerData(StickerCollectionId collection) {
    Display(BookTab::StickerCollection, stickerCollectionTab, &BookStickerTab::DisplayStickerData, collection);
}

// ---- new-entry icons ----

bool BookPopup::HasHumanNotification() const {
    return AnyUnseen(GameData::HumanCharacters);
}
bool BookPopup::HasAnimalNotification() const {
    return AnyUnseen(GameData::AnimalCharacters);
}
bool BookPopup::HasSpiritNotification() const {
    return AnyUnseen(GameData::SpiritCharacters);
}
bool BookPopup::HasItemNotification() const {
    return AnyUnseen(GameData::SpecialItems);
}
bool BookPopup::HasFoodNotification() const {
    return AnyUnseen(GameData::SpecialFoods);
}
// Stickers are nested one level deeper, so a single unseen sticker in any collection is enough.
bool BookPopup::HasStickerNotification() const {
    for (const auto& collection : GameData::StickerCollections)
        if (AnyUnseen(collection.Stickers)) return true;
    return false;
}

// Reads only the saved lists and no references, so the answer does not depend on isInitialized.
bool BookPopup::HasNotification() const {
    return HasHumanNotification() || HasAnimalNotification() || HasSpiritNotification() || HasItemNotification() ||
           HasFoodNotification() || HasStickerNotification();
}

void BookPopup::RefreshNotification() {
    if (!isInitialized) return;
    // A null test counts as nothing new, which keeps the game guide's icon hidden. Each icon is
    // set both ways, so drawing the last unseen human turns off that icon while the others keep
    // their own state.
    for (const TabParts& t : Tabs()) SetShown(t.notificationIcon, t.hasNotification && (this->*t.hasNotification)());
}

}  // namespace game
