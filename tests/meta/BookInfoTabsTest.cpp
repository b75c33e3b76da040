// The book's five info tabs: paging (page count, clamp, arrows, page text, the page search of the
// Display operations), what a box shows of a discovered and an undiscovered entry, the first
// drawing that marks an entry displayed, the favourite food and tutorial parts, the pools the
// previews come from, and a tab whose content cannot page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BookPopupFixture.h"
#include "app/PoolManager.h"
#include "engine/core/Engine.h"

namespace {

using booktest::BookTest;
using engine::SceneObject;
using game::BookPopup_AnimalInfoTab;
using game::BookPopup_FoodInfoTab;
using game::BookPopup_HumanInfoTab;
using game::BookPopup_ItemInfoTab;
using game::BookPopup_SpiritInfoTab;
using game::GameData;

// Adds nothing to the shared book fixture; it only gives these tests a suite name of their own.
// OpenTab, MakeTab, Discover, the log and the record of book events are all inherited, so a change
// to the fixture's default records or page size shifts the numbers expected below.
class BookInfoTabsTest : public BookTest {};

// The page count is the records divided by the page size, rounded up: 9 records at 4 a page give 3
// pages, the last holding 1. A page outside the range, on either side, lands on the first page and
// not on the nearest one, so both 3 and -1 show page 0.
TEST_F(BookInfoTabsTest, PagesFollowTheRecordsAndThePageSize) {
    // The first three fields are the input, the rest what the tab must show. Pages count from 0 in
    // the code and from 1 in the text, so page 1 of three reads "2 / 3".
    struct Case {
        int records, perPage, page;
        int shownPage, boxesShown;
        bool next, previous;
        const char* text;
    };
    // The rows at the edges matter most: 8 records at 4 a page must give 2 pages and no empty
    // third, and an empty list keeps page 0 with a count of 0, hence "1 / 0".
    const Case cases[] = {
        {9, 4, 0, 0, 4, true, false, "1 / 3"},   {9, 4, 1, 1, 4, true, true, "2 / 3"},
        {9, 4, 2, 2, 1, false, true, "3 / 3"},   {9, 4, 3, 0, 4, true, false, "1 / 3"},  // past the last
        {9, 4, -1, 0, 4, true, false, "1 / 3"},  {8, 4, 1, 1, 4, false, true, "2 / 2"},
        {4, 4, 0, 0, 4, false, false, "1 / 1"},  {1, 4, 0, 0, 1, false, false, "1 / 1"},
        {0, 4, 0, 0, 0, false, false, "1 / 0"},  {9, 3, 2, 2, 3, false, true, "3 / 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.records) + " records, " + std::to_string(c.perPage) + " a page, page " +
                     std::to_string(c.page));
        // The list is replaced before the tab opens, because opening already draws the first page
        // from it.
        GameData::HumanCharacters.assign(static_cast<size_t>(c.records), {});
        // The first argument is how many boxes the tab gets, the second its page size. Here they
        // are equal, so a full page fills every box.
        auto& tab = OpenTab<BookPopup_HumanInfoTab>(c.perPage, c.perPage);
        tab.SwitchPage(c.page);
        EXPECT_EQ(tab.CurrentPage(), c.shownPage);
        EXPECT_EQ(BoxesShown(tab.infoBoxes), c.boxesShown);
        // Each arrow is checked twice, as a visible button and as an enabled UI item, so that a
        // hidden arrow cannot still answer a click.
        EXPECT_EQ(Shown(tab.pages.nextButton), c.next);
        EXPECT_EQ(tab.pages.nextUiItem->IsEnabled(), c.next);
        EXPECT_EQ(Shown(tab.pages.previousButton), c.previous);
        EXPECT_EQ(tab.pages.previousUiItem->IsEnabled(), c.previous);
        EXPECT_EQ(tab.pages.pageText->GetText(), c.text);
        // The Display operation does nothing for an index no page holds.
        for (int none : {-1, 3 * c.perPage}) {
            // No row has more than three pages, so 3 * perPage is always past the end: at 4 a
            // page, index 12 would need page 3 while the last is 2.
            tab.DisplayHumanData(none);
            EXPECT_EQ(tab.CurrentPage(), c.shownPage) << none;
        }
        // Each row opens a tab of its own, so the old one is destroyed and a frame run before the
        // next row replaces the records.
        engine::Destroy(tab.GetSceneObject());
        eng.RunFrames(1);
    }
}

// With the default four boxes a page, an entry's page is its index divided by 4: entry 4 stands on
// page 1 and entry 8 on page 2.
TEST_F(BookInfoTabsTest, ArrowsTurnThePagesAndTheDisplayOperationFindsAnEntrysPage) {
    auto& tab = OpenTab<BookPopup_HumanInfoTab>();
    tab.pages.nextUiItem->OnClick.Raise();
    tab.pages.nextUiItem->OnClick.Raise();
    EXPECT_EQ(tab.pages.pageText->GetText(), "3 / 3");
    tab.pages.previousUiItem->OnClick.Raise();
    EXPECT_EQ(tab.CurrentPage(), 1);

    // An entry on the current page draws nothing: the page was drawn when the tab opened.
    Discover(GameData::HumanCharacters[4]);
    tab.DisplayHumanData(4);
    // IsDisplayed serves as the trace of a drawing: a page drawn now would have marked the newly
    // discovered entry 4.
    EXPECT_FALSE(GameData::HumanCharacters[4].IsDisplayed);
    // Leaving page 1 first makes the next call for entry 4 a real page change, which does draw.
    tab.DisplayHumanData(8);
    EXPECT_EQ(tab.CurrentPage(), 2);
    tab.DisplayHumanData(4);  // another page: drawn, so marked
    EXPECT_EQ(tab.CurrentPage(), 1);
    EXPECT_TRUE(GameData::HumanCharacters[4].IsDisplayed);
    for (int none : {-1, 12}) {
        tab.DisplayHumanData(none);
        EXPECT_EQ(tab.CurrentPage(), 1) << none;
    }

    // Closed, the arrows answer nothing; the page survives and is drawn again on opening.
    tab.GetSceneObject().SetActive(false);
    tab.pages.nextUiItem->OnClick.Raise();
    EXPECT_EQ(tab.CurrentPage(), 1);
    tab.GetSceneObject().SetActive(true);
    EXPECT_EQ(tab.pages.pageText->GetText(), "2 / 3");
}

// The new icon belongs to the one drawing that turns IsDisplayed on, and that same drawing raises
// the one book event. Entry 0 is undiscovered and adds neither.
TEST_F(BookInfoTabsTest, TheFirstDrawingOfADiscoveredEntryMarksItOnce) {
    Discover(GameData::HumanCharacters[1]);
    auto& tab = OpenTab<BookPopup_HumanInfoTab>();
    const auto& box = tab.infoBoxes[1];
    EXPECT_TRUE(Shown(box.newIcon));
    EXPECT_TRUE(GameData::HumanCharacters[1].IsDisplayed);
    EXPECT_EQ(bookEvents.size(), 1u);
    EXPECT_FALSE(Shown(tab.infoBoxes[0].newIcon));

    // Closing and opening again draws the box without the mark and tells nobody.
    tab.GetSceneObject().SetActive(false);
    tab.GetSceneObject().SetActive(true);
    EXPECT_FALSE(Shown(box.newIcon));
    // One preview and not two: the copy from the first opening has to leave the display point
    // before the second is placed there.
    EXPECT_EQ(Under(box.displayPoint).size(), 1u);
    EXPECT_EQ(bookEvents.size(), 1u);
}

TEST_F(BookInfoTabsTest, ADiscoveredHumanShowsItsPreviewAndLooksTheUndiscoveredOnesShowQuestionMarks) {
    Discover(GameData::HumanCharacters[0]);
    // Discovering does not unlock: human 1 below is discovered only and must show the closed lock.
    GameData::HumanCharacters[0].IsUnlocked = true;
    Discover(GameData::HumanCharacters[1]);
    auto& tab = OpenTab<BookPopup_HumanInfoTab>();

    // On the first page the box number is also the record's index, so one number serves for both.
    struct Case {
        int box;
        bool discovered, unlocked;
    };
    for (const Case c : {Case{0, true, true}, Case{1, true, false}, Case{2, false, false}}) {
        SCOPED_TRACE(c.box);
        const auto& box = tab.infoBoxes[static_cast<size_t>(c.box)];
        const auto previews = Under(box.displayPoint);
        // An assertion that stops the test, since previews[0] is read further down.
        ASSERT_EQ(previews.size(), c.discovered ? 1u : 0u);
        EXPECT_TRUE(Shown(box.boxObject));
        EXPECT_EQ(Shown(box.humanIcon), !c.discovered);
        // An undiscovered entry shows neither lock icon; the two exclude each other only once it
        // is discovered.
        EXPECT_EQ(Shown(box.lockIcon), c.discovered && !c.unlocked);
        EXPECT_EQ(Shown(box.unlockIcon), c.discovered && c.unlocked);
        EXPECT_EQ(StarsShown(box), c.discovered ? 3 : 0);
        EXPECT_EQ(box.nameText->GetText(), c.discovered ? "HUMAN " + std::to_string(c.box) : "?????");
        EXPECT_EQ(box.strengthsText->GetText(), c.discovered ? "SUPERSTAR" : "????????");
        // Undiscovered boxes are set to the "blank" sprite and not left as they were, because the
        // same box shows other entries as pages turn.
        EXPECT_EQ(box.genderIcon->CurrentSpriteName(), c.discovered ? "icon_female" : "blank");
        EXPECT_EQ(box.rarityLevelIcon->CurrentSpriteName(), c.discovered ? "rarity_3" : "blank");
        EXPECT_EQ(box.rarityLevelBadge->CurrentSpriteName(), c.discovered ? "label_3" : "blank");
        if (c.discovered) {
            const auto* human = previews[0]->GetComponent<game::Human>();
            ASSERT_NE(human, nullptr);
            EXPECT_EQ(human->CurrentState(), game::HumanState::Preview);
            EXPECT_EQ(human->GetTransform().GetLocalPosition(), engine::Vector3(0, 0, 0));
        }
    }
}

// The animal and spirit tabs draw the same boxes from their own lists and configurations.
TEST_F(BookInfoTabsTest, AnimalsAndSpiritsShowTheirOwnLooks) {
    Discover(GameData::AnimalCharacters[5]);
    Discover(GameData::SpiritCharacters[0]);
    Discover(GameData::SpiritCharacters[1]);  // no template
    auto& animals = OpenTab<BookPopup_AnimalInfoTab>();
    // Entry 5 at four a page is page 1, box 1 (5 = 1 * 4 + 1), which is why the kitten is read
    // from infoBoxes[1].
    animals.DisplayAnimalData(5);
    EXPECT_EQ(animals.pages.pageText->GetText(), "2 / 2");
    const auto& kitten = animals.infoBoxes[1];
    EXPECT_EQ(kitten.nameText->GetText(), "KITTEN 5");
    EXPECT_EQ(kitten.strengthsText->GetText(), "SMART");
    EXPECT_EQ(kitten.genderIcon->CurrentSpriteName(), "icon_male");
    EXPECT_EQ(StarsShown(kitten), 1);
    EXPECT_TRUE(Shown(kitten.newIcon));
    EXPECT_FALSE(Shown(animals.infoBoxes[2].boxObject));
    ASSERT_EQ(Under(kitten.displayPoint).size(), 1u);
    EXPECT_NE(Under(kitten.displayPoint)[0]->GetComponent<game::Animal>(), nullptr);

    auto& spirits = OpenTab<BookPopup_SpiritInfoTab>();
    const auto& wisp = spirits.infoBoxes[0];
    EXPECT_EQ(wisp.nameText->GetText(), "WISP");
    EXPECT_EQ(wisp.strengthsText->GetText(), "MAGIC");
    EXPECT_EQ(wisp.rarityLevelBadge->CurrentSpriteName(), "label_4");
    // Stars and rarity are separate values: this spirit has five stars with the badge label_4.
    EXPECT_EQ(StarsShown(wisp), 5);
    // The second spirit is discovered but has no template, so it keeps its placeholder icon and
    // stays unmarked.
    EXPECT_TRUE(Shown(spirits.infoBoxes[1].spiritIcon));
    EXPECT_FALSE(GameData::SpiritCharacters[1].IsDisplayed);
}

// Naming no template and naming one that does not exist must end alike: the box is visible with
// its placeholder, nothing is marked displayed and no event is raised, even though the entry is
// discovered.
TEST_F(BookInfoTabsTest, ADiscoveredEntryWithoutATemplateKeepsThePlaceholderAndStaysNew) {
    Discover(GameData::HumanCharacters[2]);  // no template named
    Discover(GameData::HumanCharacters[3]);  // a template that does not exist
    auto& tab = OpenTab<BookPopup_HumanInfoTab>();
    for (int b : {2, 3}) {
        SCOPED_TRACE(b);
        const auto& box = tab.infoBoxes[static_cast<size_t>(b)];
        EXPECT_TRUE(Shown(box.boxObject));
        EXPECT_TRUE(Shown(box.humanIcon));
        EXPECT_FALSE(Shown(box.newIcon));
        EXPECT_EQ(box.nameText->GetText(), "?????");
        EXPECT_FALSE(GameData::HumanCharacters[static_cast<size_t>(b)].IsDisplayed);
    }
    EXPECT_TRUE(bookEvents.empty());
}

TEST_F(BookInfoTabsTest, FavouriteFoodsShowWhereBothListsReachAndATemplateExists) {
    Discover(GameData::HumanCharacters[0]);
    Discover(GameData::AnimalCharacters[0]);
    auto& humans = OpenTab<BookPopup_HumanInfoTab>();
    auto& animals = OpenTab<BookPopup_AnimalInfoTab>();
    // The points member is a reference into a tab's box, so a case is valid only while that tab
    // lives. The numbers in shown are the previews expected under each point.
    struct Case {
        const char* who;
        const std::vector<engine::Ref<SceneObject>>& points;
        std::vector<size_t> shown;
    };
    // The human eats the three global foods: the apple, one of template index 0 and one without
    // a template; the kitten lists the apple alone.
    const Case cases[] = {
        {"human", humans.infoBoxes[0].favFoodPoints, {1, 0, 0}},
        {"animal", animals.infoBoxes[0].favFoodPoints, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        ASSERT_EQ(c.points.size(), 3u);
        for (size_t i = 0; i < 3; i++) EXPECT_EQ(Under(c.points[i]).size(), c.shown[i]) << i;
        const auto apple = Under(c.points[0]);
        // Stops the test if the apple is missing, before apple[0] is read.
        ASSERT_EQ(apple.size(), 1u);
        const auto* item = apple[0]->GetComponent<game::Item>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->data.name, "Apple");
        EXPECT_EQ(item->GetTransform().GetLocalPosition(), engine::Vector3(0, 0, 0));
    }
    // The next drawing gives the old previews back first.
    humans.GetSceneObject().SetActive(false);
    humans.GetSceneObject().SetActive(true);
    EXPECT_EQ(Under(humans.infoBoxes[0].favFoodPoints[0]).size(), 1u);
    EXPECT_EQ(Under(humans.infoBoxes[0].displayPoint).size(), 1u);
}

TEST_F(BookInfoTabsTest, AnItemWithATutorialHasAButtonThatWritesTheDebugLine) {
    // All items are discovered so that the boxes differ only in what is under test: the unlocking
    // and the tutorial.
    for (auto& item : GameData::SpecialItems) Discover(item);
    GameData::SpecialItems[1].IsUnlocked = true;
    auto& tab = OpenTab<BookPopup_ItemInfoTab>();
    // One entry per box of the page, not one per special item.
    ASSERT_EQ(tab.entries.size(), 4u);
    const auto& plain = tab.infoBoxes[0];
    const auto& taught = tab.infoBoxes[1];
    EXPECT_FALSE(Shown(plain.tutorialButton));
    EXPECT_FALSE(plain.tutorialUiItem->IsEnabled());
    EXPECT_TRUE(Shown(taught.tutorialButton));
    EXPECT_TRUE(taught.tutorialUiItem->IsEnabled());
    EXPECT_TRUE(Shown(plain.lockIcon));
    EXPECT_TRUE(Shown(taught.unlockIcon));
    EXPECT_EQ(taught.nameText->GetText(), "WAND 1");
    EXPECT_EQ(taught.descriptionText->GetText(), "A wand to wave");
    EXPECT_EQ(StarsShown(taught), 2);
    EXPECT_EQ(taught.rarityLevelIcon->CurrentSpriteName(), "rarity_2");

    taught.tutorialUiItem->OnClick.Raise();
    // The text is matched letter for letter, so it has to change together with the code that
    // writes it.
    EXPECT_TRUE(log.Contains("index : 1 / sepcialItemId : 1 -> tutorial = Tutorial_001"));
    EXPECT_EQ(tab.entries[1].specialItemId, 1);
    // The entries follow the page: on page 2, box 1 shows special item 5.
    tab.SwitchPage(1);
    // Page 1, box 1 gives 1 * 4 + 1 = 5. A click handler that kept the old entry would still name
    // item 1.
    EXPECT_EQ(tab.entries[1].specialItemId, 5);
    EXPECT_FALSE(Shown(taught.tutorialButton));
    EXPECT_FALSE(Shown(tab.infoBoxes[2].boxObject));
    // The box is hidden as no item 6 exists, and its button is disabled too, though item 2 stood
    // there a page earlier.
    EXPECT_FALSE(tab.infoBoxes[2].tutorialUiItem->IsEnabled());
}

// At four a page, foods 0 to 3 fill the first page and foods 4 and 5 the first two boxes of the
// second.
TEST_F(BookInfoTabsTest, SixFoodsFillTwoPages) {
    for (auto& food : GameData::SpecialFoods) Discover(food);
    auto& tab = OpenTab<BookPopup_FoodInfoTab>();
    EXPECT_EQ(tab.pages.pageText->GetText(), "1 / 2");
    tab.DisplayFoodData(5);
    EXPECT_EQ(tab.pages.pageText->GetText(), "2 / 2");
    tab.DisplayFoodData(6);  // a seventh food would stand on this page: nothing is drawn again
    EXPECT_EQ(tab.CurrentPage(), 1);
    EXPECT_EQ(BoxesShown(tab.infoBoxes), 2);
    EXPECT_EQ(tab.infoBoxes[0].nameText->GetText(), "PIE 4");
    EXPECT_EQ(tab.infoBoxes[1].descriptionText->GetText(), "Sweet");
    EXPECT_EQ(StarsShown(tab.infoBoxes[1]), 2);
    EXPECT_FALSE(Shown(tab.infoBoxes[0].foodIcon));
    // Boxes 2 and 3 are past the last food. They are put back to their placeholders as well as
    // hidden, so nothing of foods 2 and 3 from the first page remains in them.
    EXPECT_TRUE(Shown(tab.infoBoxes[2].foodIcon));
    EXPECT_EQ(tab.infoBoxes[3].nameText->GetText(), "?????");
    // All six are marked because both pages were drawn: four foods on opening, two on the page
    // change.
    for (const auto& food : GameData::SpecialFoods) EXPECT_TRUE(food.IsDisplayed);
}

TEST_F(BookInfoTabsTest, TurningPagesTakesThePreviewsFromThePoolsAndGivesThemBack) {
    for (auto& human : GameData::HumanCharacters) Discover(human);
    SceneObject* princess = engine::Assets::GetTemplate("Book_Human_0");
    SceneObject* apple = engine::Assets::GetTemplate("Book_Apple");
    ASSERT_NE(princess, nullptr);
    ASSERT_NE(apple, nullptr);
    // Copies waiting in the pool plus copies in use give the number ever made for a template, as
    // long as none is destroyed.
    const auto made = [](SceneObject* t) {
        return game::PoolManager::CountPooled(t) + game::PoolManager::CountSpawned(t);
    };
    // Page 1 shows two humans (the others have no template), each with an apple; page 2 four.
    auto& tab = OpenTab<BookPopup_HumanInfoTab>();
    EXPECT_EQ(game::PoolManager::CountSpawned(princess), 1);
    EXPECT_EQ(game::PoolManager::CountSpawned(apple), 2);
    tab.SwitchPage(1);
    // Human 0 is not on the second page, so its preview has gone back to the pool and waits there.
    EXPECT_EQ(game::PoolManager::CountPooled(princess), 1);
    EXPECT_EQ(game::PoolManager::CountSpawned(apple), 4);
    // From then on the same copies come and go.
    for (int turn = 0; turn < 6; turn++) tab.SwitchPage(turn % 2);
    EXPECT_EQ(made(princess), 1);
    // The total stays at 4 only if a page returns its previews before the next takes its own: the
    // first page's two apples are used again and two more made. Taking first would make six.
    EXPECT_EQ(made(apple), 4);
    EXPECT_EQ(game::PoolManager::CountSpawned(apple), 4);  // on page 2 again
}

// Both halves use a discovered human with a template, which a working tab would draw and mark. An
// empty display point and an unmarked record therefore show that the tab drew nothing.
TEST_F(BookInfoTabsTest, ATabThatCannotPageStaysInert) {
    // No boxes a page: a content error, named with the object and the field.
    Discover(GameData::HumanCharacters[0]);
    // Four boxes but a page size of 0, from which no page count can be worked out.
    auto& zero = OpenTab<BookPopup_HumanInfoTab>(4, 0);
    EXPECT_TRUE(log.Contains("BookPopup_HumanInfoTab Game/Tab: boxAmountPerPage is 0"));
    EXPECT_FALSE(zero.isInitialized);
    EXPECT_EQ(zero.pages.pageText->GetText(), "");
    EXPECT_TRUE(Under(zero.infoBoxes[0].displayPoint).empty());
    EXPECT_FALSE(GameData::HumanCharacters[0].IsDisplayed);
    // Direct calls and arrow clicks must also be harmless on a tab that was never initialised.
    zero.DisplayHumanData(0);
    zero.pages.nextUiItem->OnClick.Raise();
    EXPECT_EQ(zero.CurrentPage(), 0);

    // A missing arrow: inert without a word.
    auto& tab = MakeTab<BookPopup_HumanInfoTab>("NoArrow", *root);
    // The arrow is removed while the tab is still inactive, because the check for missing parts
    // comes when it is switched on.
    tab.pages.previousButton = nullptr;
    tab.GetSceneObject().SetActive(true);
    EXPECT_FALSE(tab.isInitialized);
    EXPECT_TRUE(Under(tab.infoBoxes[0].displayPoint).empty());
    EXPECT_FALSE(GameData::HumanCharacters[0].IsDisplayed);
}

}  // namespace
