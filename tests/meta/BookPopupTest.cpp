// The discovery book: switching tabs by their buttons, the new-entry icons of the six kinds and
// HasNotification, the starter tab, opening at an entry through the Display operations, and a
// book missing one of its references.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BookPopupFixture.h"
#include "ui/NotificationPanels.h"

namespace {

using booktest::BookTest;
using engine::SceneObject;
using game::GameData;
using Tab = game::BookPopup::BookTab;

// Lays the seven tabs of the book out as a table, so a test can treat them alike in a loop. The
// table is built anew on each call and so follows changes made to the book in between.
class BookPopupTest : public BookTest {
public:
    // Plain pointers into the scene, good as long as the book exists. The icon may be null; the
    // helpers use the button and the content without a check.
    struct Parts {
        Tab tab;
        engine::TouchItem* uiItem;
        SceneObject* button;
        SceneObject* content;
        SceneObject* icon;
    };
    // Needs MakeBook to have run, and all the tab references to be set. ShownContents and
    // ShownIcons return their results in this order, so expected lists in the tests must follow it
    // too.
    std::vector<Parts> AllParts() const {
        const game::BookPopup& b = *book;
        return {
            {Tab::HumanInfo, b.humanInfoUiItem.Get(), b.humanInfoButton.Get(), &b.humanInfoTab->GetSceneObject(),
             b.humanInfoNotificationIcon.Get()},
            {Tab::AnimalInfo, b.animalInfoUiItem.Get(), b.animalInfoButton.Get(), &b.animalInfoTab->GetSceneObject(),
             b.animalInfoNotificationIcon.Get()},
            {Tab::SpiritInfo, b.spiritInfoUiItem.Get(), b.spiritInfoButton.Get(), &b.spiritInfoTab->GetSceneObject(),
             b.spiritInfoNotificationIcon.Get()},
            {Tab::ItemInfo, b.itemInfoUiItem.Get(), b.itemInfoButton.Get(), &b.itemInfoTab->GetSceneObject(),
             b.itemInfoNotificationIcon.Get()},
            {Tab::FoodInfo, b.foodInfoUiItem.Get(), b.foodInfoButton.Get(), &b.foodInfoTab->GetSceneObject(),
             b.foodInfoNotificationIcon.Get()},
            {Tab::StickerCollection, b.stickerCollectionUiItem.Get(), b.stickerCollectionButton.Get(),
             &b.stickerCollectionTab->GetSceneObject(), b.stickerCollectionNotificationIcon.Get()},
            {Tab::GameGuide, b.gameGuideUiItem.Get(), b.gameGuideButton.Get(), b.gameGuideTab.Get(),
             b.gameGuideNotificationIcon.Get()},
        };
    }
    // The tabs whose content shows.
    std::vector<Tab> ShownContents() const {
        // Also checks, while it collects, that a tab's selected mark is on exactly when its
        // content is. Each call is therefore a test in itself, even where the result is compared
        // with an empty list.
        std::vector<Tab> out;
        for (const Parts& p : AllParts())
            if (p.content->ActiveSelf()) {
                out.push_back(p.tab);
                EXPECT_TRUE(p.button->ActiveSelf());
            } else {
                EXPECT_FALSE(p.button->ActiveSelf());
            }
        return out;
    }
    std::vector<Tab> ShownIcons() const {
        // The null check is there for the test that takes the guide's icon away.
        std::vector<Tab> out;
        for (const Parts& p : AllParts())
            if (p.icon && p.icon->ActiveSelf()) out.push_back(p.tab);
        return out;
    }
};

TEST_F(BookPopupTest, EachTabButtonShowsItsTabAlone) {
    SeeAll();
    MakeBook(Tab::HumanInfo).SetActivate(true);
    EXPECT_EQ(ShownContents(), std::vector<Tab>{Tab::HumanInfo});
    // The first round taps the tab that is already open, the later ones make a real change.
    for (const Parts& p : AllParts()) {
        SCOPED_TRACE(static_cast<int>(p.tab));
        Tap(*p.uiItem);
        EXPECT_EQ(book->currentTab, p.tab);
        EXPECT_EQ(ShownContents(), std::vector<Tab>{p.tab});
    }
    // The button of the current tab changes nothing: its content is not drawn again.
    Tap(*book->stickerCollectionUiItem);
    // Read after the tap above and not before it: the loop ended on the guide, so that tap woke
    // the sticker tab once more.
    const int enables = stickers->enables;
    Tap(*book->stickerCollectionUiItem);
    EXPECT_EQ(stickers->enables, enables);
    EXPECT_EQ(ShownContents(), std::vector<Tab>{Tab::StickerCollection});

    // Closed, the buttons answer nothing; the tab survives and opens again with the book.
    Tap(*book->closeUiItem);
    EXPECT_FALSE(book->IsActivate());
    // Raising the event by hand goes past the hit test, so this covers the handler and not just
    // the touch.
    book->humanInfoUiItem->OnClick.Raise();
    EXPECT_EQ(book->currentTab, Tab::StickerCollection);
    book->SetActivate(true);
    // Opening the book again wakes the remembered tab one time, without a new choice of tab.
    EXPECT_EQ(stickers->enables, enables + 1);
    EXPECT_EQ(ShownContents(), std::vector<Tab>{Tab::StickerCollection});
}

TEST_F(BookPopupTest, EachKindsNewEntryShowsOnItsOwnTabIcon) {
    // `discover` is stored as a function because it has to run later, after SeeAll and after the
    // book was closed. `test` points to the one query of the book that belongs to the kind.
    struct Case {
        const char* kind;
        std::function<void()> discover;
        Tab tab;
        bool (game::BookPopup::*test)() const;
    };
    const Case cases[] = {
        {"human", [] { Discover(GameData::HumanCharacters[8]); }, Tab::HumanInfo,
         &game::BookPopup::HasHumanNotification},
        {"animal", [] { Discover(GameData::AnimalCharacters[0]); }, Tab::AnimalInfo,
         &game::BookPopup::HasAnimalNotification},
        {"spirit", [] { Discover(GameData::SpiritCharacters[1]); }, Tab::SpiritInfo,
         &game::BookPopup::HasSpiritNotification},
        {"item", [] { Discover(GameData::SpecialItems[3]); }, Tab::ItemInfo, &game::BookPopup::HasItemNotification},
        {"food", [] { Discover(GameData::SpecialFoods[5]); }, Tab::FoodInfo, &game::BookPopup::HasFoodNotification},
        {"sticker", [] { Discover(GameData::StickerCollections.at(1).Stickers.at(0)); }, Tab::StickerCollection,
         &game::BookPopup::HasStickerNotification},
    };
    // The guide has no entries to draw, so opening the book here marks nothing as displayed.
    MakeBook(Tab::GameGuide);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Clears what the previous round left. The human of the first case, for instance, is still
        // new after its round, because the human tab was never opened.
        SeeAll();
        book->SetActivate(true);
        EXPECT_TRUE(ShownIcons().empty());
        EXPECT_FALSE(book->HasNotification());
        book->SetActivate(false);
        // Found while the book is closed: the icon shows at the next opening.
        c.discover();
        EXPECT_TRUE(book->HasNotification());
        EXPECT_TRUE((book->*c.test)());
        book->SetActivate(true);
        EXPECT_EQ(ShownIcons(), std::vector<Tab>{c.tab});
        book->SetActivate(false);
    }
    // A discovered entry already displayed is not new; one displayed but not discovered neither.
    SeeAll();
    // SeeAll has set IsDisplayed for this human, so the record is found and seen.
    GameData::HumanCharacters[0].IsDiscovered = true;
    GameData::AnimalCharacters[0].IsDiscovered = false;
    GameData::AnimalCharacters[0].IsDisplayed = false;
    EXPECT_FALSE(book->HasNotification());
}

TEST_F(BookPopupTest, DrawingTheLastNewEntryClearsTheTabIconAndTheHeadsUpBadgeAtOnce) {
    SeeAll();
    Discover(GameData::AnimalCharacters[5]);  // on the animal tab's second page
    Discover(GameData::SpecialItems[0]);
    // The badge below is made under playScreen, so the play screen is opened first.
    OpenHome();
    OpenPlay();
    MakeBook(Tab::GameGuide);
    auto& badge = Make<game::BookNotificationPanel>(
        "BookBadge", [this](auto& p) { p.notificationIcon = &Child("Icon", p.GetSceneObject()); }, playScreen);
    EXPECT_TRUE(badge.notificationIcon->ActiveSelf());
    book->SetActivate(true);
    EXPECT_EQ(ShownIcons(), (std::vector<Tab>{Tab::AnimalInfo, Tab::ItemInfo}));
    Tap(*book->animalInfoUiItem);  // page 1 holds nothing new
    EXPECT_EQ(ShownIcons(), (std::vector<Tab>{Tab::AnimalInfo, Tab::ItemInfo}));
    // The second page holds animal 5, so drawing it marks the last new animal and leaves the item
    // as the one icon.
    book->animalInfoTab->pages.nextUiItem->OnClick.Raise();
    EXPECT_EQ(ShownIcons(), std::vector<Tab>{Tab::ItemInfo});
    EXPECT_TRUE(badge.notificationIcon->ActiveSelf());
    Tap(*book->itemInfoUiItem);
    EXPECT_TRUE(ShownIcons().empty());
    EXPECT_FALSE(book->HasNotification());
    EXPECT_FALSE(badge.notificationIcon->ActiveSelf());
    // One notice for the animal and one for the item. The count is checked before the event is
    // triggered by hand below, which would add a third.
    EXPECT_EQ(bookEvents.size(), 2u);

    // Closed, the book does not listen: its icons wait for the next opening.
    book->SetActivate(false);
    Discover(GameData::SpecialFoods[0]);
    game::GameManager::TriggerEvent(game::GameEvent::UpdateBookNotification);
    EXPECT_FALSE(book->foodInfoNotificationIcon->ActiveSelf());
    EXPECT_TRUE(badge.notificationIcon->ActiveSelf());
}

TEST_F(BookPopupTest, WithoutAStarterTabTheFirstTabComesFromAButtonOrADisplay) {
    SeeAll();
    // With Idle as the starter the book opens with no content at all.
    MakeBook(Tab::Idle).SetActivate(true);
    EXPECT_EQ(book->currentTab, Tab::Idle);
    EXPECT_TRUE(ShownContents().empty());
    // Switches to the sticker tab first and then hands the collection on to it.
    book->DisplayStickerData(static_cast<game::StickerCollectionId>(1));
    EXPECT_EQ(ShownContents(), std::vector<Tab>{Tab::StickerCollection});
    EXPECT_EQ(stickers->displayed, std::vector<int>{1});

    // Idle again changes nothing on screen, but the next Display switches.
    book->SwitchTab(Tab::Idle);
    EXPECT_EQ(ShownContents(), std::vector<Tab>{Tab::StickerCollection});
    // The current tab is Idle while the sticker content still shows, so this goes through the
    // switch again before the tab gets its collection.
    book->DisplayStickerData(static_cast<game::StickerCollectionId>(0));
    EXPECT_EQ(book->currentTab, Tab::StickerCollection);
    EXPECT_EQ(stickers->displayed, (std::vector<int>{1, 0}));
    // A value without a tab of its own is stored as the current tab all the same, and the content
    // on screen stays, just as with Idle.
    book->SwitchTab(static_cast<Tab>(9));
    EXPECT_EQ(book->currentTab, static_cast<Tab>(9));
    EXPECT_EQ(ShownContents(), std::vector<Tab>{Tab::StickerCollection});
}

// As the discoveries dialog's view button opens it: activated, then the kind's Display.
TEST_F(BookPopupTest, OpeningAtADiscoveryTurnsToTheEntrysPageAndMarksIt) {
    SeeAll();
    Discover(GameData::HumanCharacters[0]);
    Discover(GameData::SpecialItems[5]);
    MakeBook(Tab::HumanInfo);
    book->SetActivate(true);
    // At four entries per page, index 5 is on the second page (5 / 4 = 1) in box 1 (5 % 4 = 1).
    // Six items fill two pages, hence "2 / 2".
    book->DisplayItemData(5);
    EXPECT_EQ(ShownContents(), std::vector<Tab>{Tab::ItemInfo});
    EXPECT_EQ(book->itemInfoTab->pages.pageText->GetText(), "2 / 2");
    EXPECT_TRUE(book->itemInfoTab->infoBoxes[1].newIcon->ActiveSelf());
    // The starter tab drew its page on the way.
    EXPECT_TRUE(GameData::HumanCharacters[0].IsDisplayed);
    EXPECT_TRUE(GameData::SpecialItems[5].IsDisplayed);
    EXPECT_TRUE(ShownIcons().empty());

    // On the current tab only the tab's Display runs.
    book->DisplayItemData(0);
    EXPECT_EQ(book->itemInfoTab->pages.pageText->GetText(), "1 / 2");
    EXPECT_EQ(book->currentTab, Tab::ItemInfo);
}

TEST_F(BookPopupTest, ABookMissingAReferenceOnlyOpensAndCloses) {
    SeeAll();
    Discover(GameData::HumanCharacters[0]);
    MakeBook(Tab::HumanInfo);
    // Cleared while the book is still asleep, because the references are checked when it wakes.
    // The human tab itself is complete; one missing icon of another tab is enough to stop the
    // book.
    book->gameGuideNotificationIcon = nullptr;
    book->SetActivate(true);
    EXPECT_FALSE(book->isInitialized);
    EXPECT_TRUE(ShownContents().empty());
    Tap(*book->humanInfoUiItem);
    // Neither the button nor the Display operation has an effect, so the human is not drawn and
    // stays new.
    book->DisplayHumanData(0);
    EXPECT_TRUE(ShownContents().empty());
    EXPECT_TRUE(ShownIcons().empty());  // as the scene made them
    EXPECT_FALSE(GameData::HumanCharacters[0].IsDisplayed);
    // The query still answers true, because it depends on the saved records and not on the book
    // having been set up.
    EXPECT_TRUE(book->HasNotification());
    Tap(*book->closeUiItem);
    EXPECT_FALSE(book->IsActivate());
}

}  // namespace
