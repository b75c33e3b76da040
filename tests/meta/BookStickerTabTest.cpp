/*
 * Tests how the sticker tab draws its pages, marks new stickers, plays their effect and turns
 * pages, first on a tab built in code and then on the sample game's own. SetUp replaces the
 * content root with a folder holding three collections, so the saved records have known sizes. A
 * test builds the tab asleep, sets records with Discover, wakes it with Open and turns pages by
 * arrow, SwitchPage or DisplayStickerData. Records are read when a page is drawn, so a discovery
 * made later shows at the next drawing. Marking a new sticker raises UpdateBookNotification, which
 * BookNotices counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/UiSceneFixture.h"
#include "app/GameManager.h"
#include "engine/content/Assets.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "game-data/GameData.h"
#include "game-data/StickerBookConfig.h"
#include "meta/BookPopup_StickerCollectionTab.h"
#include "support/SampleSceneFixture.h"
#include "support/TempDir.h"

using engine::Color;
using engine::SceneObject;
using engine::Vector3;
using game::BookPopup_StickerCollectionTab;
using game::GameData;
using game::StickerCollectionId;
using Page = game::BookPopup_StickerCollectionTab::CollectionPage;

namespace {

// Listens for the book's notices. The tab raises one per sticker it marks, so the count tells how
// many were newly displayed.
struct BookNotices : engine::Behaviour {
    int heard = 0;
    void OnNotice() { heard++; }
    std::string_view TypeName() const override { return "BookNotices"; }
};

// A sprite the tab never touched is white as well, so white alone does not prove that a sticker
// was drawn.
const Color kWhite{1, 1, 1, 1};
// Black at a quarter of full opacity, the tint expected of a sticker not yet found.
const Color kSilhouette{0, 0, 0, 0.25f};

// A sticker book of three collections (three, two and one stickers) and a tab built in code under
// the camera: arrows left and right, one page object per collection page, each with its effect
// point and its sticker sprites in a row.
class BookStickerTabTest : public uiscene::UiSceneTest {
public:
    // A member, so the folder outlasts TearDown, which puts the old content root back before the
    // folder goes.
    testsupport::TempDir content;
    std::string savedRoot;
    BookPopup_StickerCollectionTab* tab = nullptr;
    // The object whose effect component serves as the template for all pages; it sits under an
    // inactive parent.
    SceneObject* sparkle = nullptr;
    BookNotices* notices = nullptr;

    void SetUp() override {
        // The file, the content root and the unloading of the configuration all come before the
        // base SetUp, because that is where the saved lists take their sizes. Done later, the
        // lists would follow other content.
        content.Write("config/StickerBookConfig.json", R"({"$class": "StickerBookConfig", "stickerCollections": [
            {"stickers": [{"name": "Moon", "image": "sticker_moon"}, {"name": "Star", "image": "sticker_star"},
                          {"name": "Sun", "image": "sticker_sun"}]},
            {"stickers": [{"name": "Leaf", "image": "sticker_leaf"}, {"name": "Acorn", "image": "sticker_acorn"}]},
            {"stickers": [{"name": "Crown", "image": "sticker_crown"}]}]})");
        savedRoot = engine::Assets::ContentRoot();
        engine::Assets::SetContentRoot(content.Path());
        // Drops a configuration that may already be loaded from another root, so the next read
        // takes the file written above.
        game::StickerBookConfig::Unload();
        UiSceneTest::SetUp();
        // The tests index the records directly, so a wrong number of collections ends the test
        // here.
        ASSERT_EQ(GameData::StickerCollections.size(), 3u);
        notices = &Child("Notices", *root).AddComponent<BookNotices>();
        game::GameManager::StartListening(game::GameEvent::UpdateBookNotification, notices, &BookNotices::OnNotice);
        // The effect template, under an object that keeps it out of play.
        SceneObject& templates = Child("Templates", *root);
        templates.SetActive(false);
        sparkle = &Child("Sparkle", templates);
        sparkle->AddComponent<engine::ParticleEffect>();
    }
    void TearDown() override {
        // The objects go first, while the content they were made from is still in place; then the
        // root is restored and the cache emptied.
        eng.DestroyAllObjects();
        engine::Assets::SetContentRoot(savedRoot);
        engine::Assets::ClearCache();
        // Whatever configuration was read meanwhile came from this test's content root.
        uiscene::UnloadAllConfigs();
        GameSceneTest::TearDown();
    }

    // Returns the live saved record. The indexes must fit the content above: three, two and one
    // stickers in collections 0, 1 and 2.
    static GameData::StickerData& Record(int collection, int sticker) {
        return GameData::StickerCollections[static_cast<size_t>(collection)].Stickers[static_cast<size_t>(sticker)];
    }
    // By default the sticker is new, found but not yet displayed. Passing true makes one that was
    // already seen.
    static void Discover(int collection, int sticker, bool displayed = false) {
        Record(collection, sticker).IsDiscovered = true;
        Record(collection, sticker).IsDisplayed = displayed;
    }

    // A tab whose page p holds spritesPerPage[p] sprites; it stays asleep (inactive) until Open.
    BookPopup_StickerCollectionTab& Build(const std::vector<int>& spritesPerPage) {
        SceneObject& o = SceneObject::Create("StickerCollectionTab", &camera->GetSceneObject().GetTransform());
        // The tab must not wake before its arrows, pages and effect are set, as it checks them
        // when it does.
        o.SetActive(false);
        tab = &o.AddComponent<BookPopup_StickerCollectionTab>();
        tab->pages.nextUiItem = &Touchable("Next", &o, {300, 0, 0});
        // The arrow's picture is a child of its own, apart from the touch item, so the tests can
        // check that both are switched together.
        tab->pages.nextButton = &Child("Look", tab->pages.nextUiItem->GetSceneObject());
        tab->pages.previousUiItem = &Touchable("Previous", &o, {-300, 0, 0});
        tab->pages.previousButton = &Child("Look", tab->pages.previousUiItem->GetSceneObject());
        tab->newShotEffect = sparkle->GetComponent<engine::ParticleEffect>();
        // The vector's length gives the number of pages, so an empty one builds a tab without
        // pages. The counts need not agree with the collections, which some tests make use of.
        for (size_t p = 0; p < spritesPerPage.size(); p++) {
            Page page;
            page.pageName = "Page " + std::to_string(p);
            SceneObject& pageObject = Child(("Page" + std::to_string(p)).c_str(), o);
            page.pageObject = &pageObject;
            page.effectPoint = &Child("Effects", pageObject);
            for (int i = 0; i < spritesPerPage[p]; i++) {
                SceneObject& s = Child(("Sticker" + std::to_string(i)).c_str(), pageObject);
                // Sprites stand at x = -100, -40, 20 and 80, all different, so the place of an
                // effect tells which sticker it belongs to.
                s.GetTransform().SetLocalPosition({-100.0f + 60 * i, 50, 0});
                page.stickerImages.emplace_back(&s.AddComponent<engine::Sprite>());
            }
            // The page is copied into the tab, so it has to be complete by now.
            tab->collectionsPages.push_back(page);
        }
        return *tab;
    }
    // The first call wakes the tab and draws the current page; after Close it shows the tab again
    // on the page it was on.
    void Open() { tab->GetSceneObject().SetActive(true); }
    void Close() { tab->GetSceneObject().SetActive(false); }

    // The slot must hold a sprite: asking for one that a test has reset would follow a null
    // reference.
    engine::Sprite& Sprite(int page, int i) const {
        return *tab->collectionsPages[static_cast<size_t>(page)].stickerImages[static_cast<size_t>(i)];
    }
    bool PageShown(int page) const {
        return tab->collectionsPages[static_cast<size_t>(page)].pageObject->ActiveSelf();
    }
    // The effects playing under the page's effect point, by world position.
    std::vector<Vector3> Effects(int page) const {
        // Places are listed in the order of the children, so a comparison with several stickers
        // also checks the order in which their effects were made. Destroyed or hidden effects are
        // left out.
        std::vector<Vector3> out;
        for (engine::Transform* c : tab->collectionsPages[static_cast<size_t>(page)].effectPoint->GetTransform().Children())
            if (!c->GetSceneObject().IsDestroyed() && c->GetSceneObject().ActiveSelf())
                out.push_back(c->GetPosition());
        return out;
    }
};

TEST_F(BookStickerTabTest, FoundStickersShowTheirColoursAndTheOthersADarkSilhouette) {
    Build({3, 2, 1});
    // Three states on one page: the first sticker found and seen, the second not found, the third
    // found and new.
    Discover(0, 0, true);
    Discover(0, 2);
    Open();
    EXPECT_TRUE(PageShown(0));
    EXPECT_FALSE(PageShown(1));
    EXPECT_FALSE(PageShown(2));
    const char* images[] = {"sticker_moon", "sticker_star", "sticker_sun"};
    const Color colours[] = {kWhite, kSilhouette, kWhite};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Sprite(0, i).CurrentSpriteName(), images[i]);
        EXPECT_EQ(Sprite(0, i).GetColor(), colours[i]);
    }
    // Only the sticker seen for the first time is marked, with its effect.
    EXPECT_TRUE(Record(0, 2).IsDisplayed);
    EXPECT_FALSE(Record(0, 1).IsDisplayed);
    // The first sticker was displayed before and the second is not found, so a single notice
    // remains, for the third.
    EXPECT_EQ(notices->heard, 1);
    EXPECT_EQ(Effects(0), std::vector<Vector3>{Sprite(0, 2).GetTransform().GetPosition()});
}

TEST_F(BookStickerTabTest, EachNewStickerPlaysOneEffectOnlyOnItsFirstDrawing) {
    Build({3, 2, 1});
    Discover(1, 0);
    Discover(1, 1);
    Open();
    // Both new stickers are on the second page, so drawing the first page raises nothing.
    EXPECT_EQ(notices->heard, 0);
    Tap(*tab->pages.nextUiItem);
    ASSERT_EQ(tab->pages.currentPage, 1);
    EXPECT_EQ(notices->heard, 2);
    EXPECT_EQ(Effects(1), (std::vector<Vector3>{Sprite(1, 0).GetTransform().GetPosition(),
                                                Sprite(1, 1).GetTransform().GetPosition()}));
    EXPECT_TRUE(Record(1, 0).IsDisplayed);
    EXPECT_TRUE(Record(1, 1).IsDisplayed);

    // Away and back, and the book closed and opened again on this page: colour, no effect.
    Tap(*tab->pages.previousUiItem);
    EXPECT_EQ(tab->pages.currentPage, 0);
    Tap(*tab->pages.nextUiItem);
    // The tab goes to sleep on the second page and wakes there, which draws the page once more.
    // The stickers are marked by now, so no notice and no effect is added, and those of the first
    // drawing are gone.
    Close();
    Open();
    EXPECT_EQ(tab->pages.currentPage, 1);
    EXPECT_EQ(notices->heard, 2);
    EXPECT_TRUE(Effects(1).empty());
    EXPECT_EQ(Sprite(1, 0).GetColor(), kWhite);
    EXPECT_EQ(Sprite(1, 1).GetColor(), kWhite);
}

TEST_F(BookStickerTabTest, DisplayStickerDataTurnsToTheCollectionsPage) {
    Build({3, 2, 1});
    Open();
    // The current page: nothing drawn again, so a sticker found since stays dark.
    Discover(0, 1);
    // The zero value is collection 0, whose page is already open.
    tab->DisplayStickerData(StickerCollectionId{});
    EXPECT_EQ(Sprite(0, 1).GetColor(), kSilhouette);
    EXPECT_FALSE(Record(0, 1).IsDisplayed);

    struct Case {
        int collection;
        int page;
    };
    // A collection past the pages shows the first page.
    for (const Case c : {Case{2, 2}, Case{1, 1}, Case{13, 0}}) {
        SCOPED_TRACE(c.collection);
        // The order 2, 1, 13 makes each step a real change of page. Collection 13 has no page
        // among the three and falls back to page 0, coming from page 1.
        tab->DisplayStickerData(static_cast<StickerCollectionId>(c.collection));
        EXPECT_EQ(tab->pages.currentPage, c.page);
        for (int p = 0; p < 3; p++) EXPECT_EQ(PageShown(p), p == c.page) << p;
    }
    // The last step drew the first page again, so the sticker found in the meantime gets its
    // colour and its mark.
    EXPECT_EQ(Sprite(0, 1).GetColor(), kWhite);
    EXPECT_TRUE(Record(0, 1).IsDisplayed);
}

TEST_F(BookStickerTabTest, ArrowsShowOnlyWhereThereIsAPage) {
    struct Case {
        int pages;
        int page;
        bool next;
        bool previous;
    };
    // Of three pages, the first has just a next arrow, the middle one both and the last just a
    // previous one. A single page has neither.
    const Case cases[] = {{3, 0, true, false}, {3, 1, true, true}, {3, 2, false, true}, {1, 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pages) + " pages, page " + std::to_string(c.page));
        // Round brackets matter here: (3, 1) gives three pages of one sprite, while braces would
        // give two pages, of three and one sprites.
        Build(std::vector<int>(static_cast<size_t>(c.pages), 1));
        Open();
        tab->SwitchPage(c.page);
        EXPECT_EQ(tab->pages.nextUiItem->IsEnabled(), c.next);
        EXPECT_EQ(tab->pages.nextButton->ActiveSelf(), c.next);
        EXPECT_EQ(tab->pages.previousUiItem->IsEnabled(), c.previous);
        EXPECT_EQ(tab->pages.previousButton->ActiveSelf(), c.previous);
        // The frame lets the destruction finish before the next tab is built. From here until
        // Build sets it again, `tab` must not be used.
        engine::Destroy(tab->GetSceneObject());
        eng.RunFrame(0);
    }
}

TEST_F(BookStickerTabTest, WithoutPagesTheTabStaysInert) {
    Build({});
    Discover(0, 0);
    Open();
    EXPECT_FALSE(tab->isInitialized);
    EXPECT_EQ(log.Count("StickerCollectionTab: BookPopup_StickerCollectionTab has no collectionsPages"), 1);
    // Page turn, Display and arrow are all ignored: the page stays 0 and the found sticker stays
    // unmarked.
    tab->SwitchPage(1);
    tab->DisplayStickerData(StickerCollectionId{2});
    Tap(*tab->pages.nextUiItem);
    EXPECT_EQ(tab->pages.currentPage, 0);
    EXPECT_FALSE(Record(0, 0).IsDisplayed);
    EXPECT_EQ(notices->heard, 0);
}

TEST_F(BookStickerTabTest, SpritesPastTheCollectionsStickersAreSkipped) {
    // Page 1 has two stickers but four sprites; page 3 has no collection at all.
    Build({3, 4, 1, 2});
    for (int i = 0; i < 2; i++) Discover(1, i);
    Open();
    tab->SwitchPage(1);
    EXPECT_EQ(Sprite(1, 0).CurrentSpriteName(), "sticker_leaf");
    EXPECT_EQ(Sprite(1, 1).CurrentSpriteName(), "sticker_acorn");
    // The two sprites without a sticker are left as they were made, with no picture and in plain
    // white, not as a silhouette.
    for (int i = 2; i < 4; i++) {
        EXPECT_EQ(Sprite(1, i).CurrentSpriteName(), "") << i;
        EXPECT_EQ(Sprite(1, i).GetColor(), kWhite) << i;
    }
    // Two stickers were marked, so there are two notices and two effects, although the page has
    // four sprites.
    EXPECT_EQ(notices->heard, 2);
    EXPECT_EQ(Effects(1).size(), 2u);
    EXPECT_EQ(log.Count("collectionsPages[1].stickerImages holds 4 sprites, but collection "
                                 "ManorOfSurprise has 2 stickers"),
              1);

    // The page still opens when no collection belongs to it; its sprites stay empty and the
    // difference is logged with 0 stickers.
    tab->SwitchPage(3);
    EXPECT_TRUE(PageShown(3));
    EXPECT_EQ(Sprite(3, 0).CurrentSpriteName(), "");
    EXPECT_EQ(log.Count("StickerCollectionTab: collectionsPages[3].stickerImages holds 2 sprites, but "
                                 "collection PuzzleHall has 0 stickers"),
              1);
}

TEST_F(BookStickerTabTest, AStickerWithoutSpriteOrPageIsNeitherDrawnNorMarked) {
    Build({3, 2, 1});
    // Both references are emptied after Build and before Open, so the tab meets the gaps at its
    // first drawing.
    tab->collectionsPages[0].stickerImages[1].Reset();
    tab->collectionsPages[1].pageObject.Reset();
    Discover(0, 1);
    Discover(1, 0);
    Open();
    EXPECT_FALSE(Record(0, 1).IsDisplayed);
    tab->SwitchPage(1);
    // The sprite for this sticker exists, but its page has no object, so the sticker is not marked
    // as seen.
    EXPECT_FALSE(Record(1, 0).IsDisplayed);
    EXPECT_EQ(notices->heard, 0);
    // The book's sticker icon therefore stays on for both.
    EXPECT_TRUE(Effects(0).empty());
}

}  // namespace

namespace {

// The sample game's book: its sticker tab as the content lays it out.
class BookStickerTabSampleTest : public testsupport::SampleSceneTest {};

TEST_F(BookStickerTabSampleTest, ThePagesOfTheFirstCollectionsHoldASpritePerSticker) {
    StartInPlayScreen();
    game::Popup* book = game::GameManager::GetPopup(game::GamePopupId::Book);
    ASSERT_NE(book, nullptr);
    // The argument includes inactive objects in the search, which is needed as the book has not
    // been opened yet.
    auto* tab = book->GetSceneObject().GetComponentInChildren<BookPopup_StickerCollectionTab>(true);
    ASSERT_NE(tab, nullptr);
    // Set before the book opens, so the first drawing meets one new sticker.
    GameData::StickerCollections[0].Stickers[4].IsDiscovered = true;
    book->SetActivate(true);
    // The tab is switched on directly, so the test does not depend on the tab the book opens with.
    tab->GetSceneObject().SetActive(true);
    ASSERT_TRUE(tab->isInitialized);
    ASSERT_EQ(tab->collectionsPages.size(), 3u);
    const auto& collections = game::StickerBookConfig::StickerCollections();
    for (size_t p = 0; p < 3; p++) {
        SCOPED_TRACE(p);
        const Page& page = tab->collectionsPages[p];
        // The loop over the first collection further down uses one index for both lists, so their
        // lengths must agree before it runs.
        ASSERT_EQ(page.stickerImages.size(), collections[p].Stickers().size());
        EXPECT_EQ(page.pageObject->ActiveSelf(), p == 0);
        for (const auto& sprite : page.stickerImages) EXPECT_NE(sprite.Get(), nullptr);
    }
    const Page& forest = tab->collectionsPages[0];
    for (size_t i = 0; i < forest.stickerImages.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(forest.stickerImages[i]->CurrentSpriteName(), collections[0].Stickers()[i].Image().Name());
        // Relies on no other sticker of the first collection being found at the start of the
        // sample game.
        EXPECT_EQ(forest.stickerImages[i]->GetColor(), i == 4 ? kWhite : kSilhouette);
    }
    EXPECT_TRUE(GameData::StickerCollections[0].Stickers[4].IsDisplayed);
    // Counted by the start of the name, so other children of the effect point do not disturb the
    // result.
    int sparkles = 0;
    for (engine::Transform* c : forest.effectPoint->GetTransform().Children())
        if (c->GetSceneObject().GetName().starts_with("Effect_StickerSparkle")) sparkles++;
    EXPECT_EQ(sparkles, 1);
}

}  // namespace
