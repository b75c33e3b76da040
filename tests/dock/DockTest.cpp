// The dock on the sample game scene: the geometry of a list, the start-up passes over the save
// record, the saved lists, a box's modes and taps, and what a stale save or a bad record does.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "dock/DockPanel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ScrollableArea.h"
#include "game-data/GameConfig.h"
#include "game-data/GameData.h"
#include "meta/MetaDialogs.h"
#include "meta/ShopDialog.h"
#include "support/SampleSceneFixture.h"
#include "world/Area.h"
#include "world/World.h"
#include "support/QuestsDone.h"

namespace game {
// Whether a saved dock list holds the id.
inline bool Holds(const std::vector<GameData::DockData::HumanCharacterData>& list, int id) {
    for (const auto& d : list)
        if (d.HumanCharacterId == id) return true;
    return false;
}
}  // namespace game

namespace {

using game::DockBoxMode;
using game::DockGeometry;
using game::DockPanel;
using game::GameData;

TEST(DockGeometryTest, ListLengthsAndPlaces) {
    struct Case {
        std::vector<float> widths;
        float camera, content, visible, scrollX, lastSlot;
    };
    const Case cases[] = {
        {{}, 1024, 0, 50, -25, 0},
        {{170, 170, 170}, 1024, 510, 410, -205, 425},
        {{170, 300}, 1024, 470, 370, -185, 320},
        {std::vector<float>(10, 170), 1024, 1700, 1024, -512, 1615},
    };
    for (const Case& c : cases) {
        const float content = DockGeometry::ContentLength(c.widths);
        const float visible = DockGeometry::VisibleLength(content, c.camera);
        EXPECT_FLOAT_EQ(content, c.content);
        EXPECT_FLOAT_EQ(visible, c.visible);
        EXPECT_FLOAT_EQ(-visible / 2, c.scrollX);
        EXPECT_FLOAT_EQ(DockGeometry::SlotX(c.widths, static_cast<int>(c.widths.size()) - 1), c.lastSlot);
        // Past either end a slot is the end box's.
        EXPECT_FLOAT_EQ(DockGeometry::SlotX(c.widths, 99), c.lastSlot);
        const std::vector<float> slots = DockGeometry::Slots(c.widths);
        ASSERT_EQ(slots.size(), c.widths.size());
        for (size_t i = 0; i < slots.size(); i++) EXPECT_EQ(slots[i], DockGeometry::SlotX(c.widths, static_cast<int>(i)));
    }
    // The kept scroll value moves by half the change of the scroll range's share.
    EXPECT_FLOAT_EQ(DockGeometry::KeptScrollValue(0.25f, 500, 400, 700, 400), 0.25f + (1 - 100.0f / 300) * 0.5f);
    EXPECT_FLOAT_EQ(DockGeometry::KeptScrollValue(0.25f, 500, 400, 300, 400), 0.25f);
}

class DockSceneTest : public testsupport::SampleSceneTest {
protected:
    DockPanel* dock = nullptr;

    // The save store loaded as start-up loads it; `prepare` then edits the record as an earlier
    // run would have left it, before the game scene loads.
    template <class F>
    void Load(F&& prepare) {
        GameData::Init(false);
        testsupport::CompleteAllQuests();
        prepare();
        ASSERT_TRUE(engine::Assets::LoadSceneNow("Game"));
        game::PlayScreen* play = game::GameManager::GetPlayScreen();
        ASSERT_NE(play, nullptr);
        dock = dynamic_cast<DockPanel*>(play->DockPanel());
        ASSERT_NE(dock, nullptr);
    }
    void Load() {
        Load([] {});
    }
    std::vector<std::string> HumanNames() const {
        std::vector<std::string> names;
        for (const auto& b : dock->ChildHumanBoxes()) {
            const game::Human* h = b ? b->CollectHuman() : nullptr;
            names.push_back(h ? h->data.name : "-");
        }
        return names;
    }
    // On to the Play screen with the menu up: the dock wakes on its starter tab.
    void OpenMenu() {
        eng.Advance(1.1f);
        game::GameManager::SwitchScreen(game::ScreenType::Play, false);
        eng.Advance(1.1f);
        game::GameManager::GetPlayScreen()->SwitchUiMode(game::UiMode::Menu, false);
        eng.Advance(0.5f);
    }
    // The first object of kind T standing in the starter area.
    template <class T>
    static T* InArea() {
        game::Area* area = game::World::CurrentArea();
        for (T* o : area->DraggableObjectParent()->GetSceneObject().GetComponentsInChildren<T>(false))
            if (!dynamic_cast<game::Item_Food*>(o) || std::is_same_v<T, game::Item_Food>) return o;
        return nullptr;
    }
    static std::vector<int> SavedHumans() {
        std::vector<int> ids;
        for (const auto& d : GameData::Dock.HumanCharacters) ids.push_back(d.HumanCharacterId);
        return ids;
    }
};

// A first run: the jester is the docked starter; the princess and the duchess stand in the scene
// and are not docked again; the knight waits for sale at 30 stars, the maid for a free unlock and
// the witch, a secret, in a narrow secret box at 5 diamonds. Only the jester is saved.
TEST_F(DockSceneTest, FirstRunDocksTheStarterThenTheLockedOnes) {
    Load();
    EXPECT_EQ(HumanNames(), (std::vector<std::string>{"Jester", "Knight", "Maid", "Witch"}));
    const auto& boxes = dock->ChildHumanBoxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0]->GetBoxMode(), DockBoxMode::Normal);
    EXPECT_EQ(boxes[1]->GetBoxMode(), DockBoxMode::Shop);
    EXPECT_EQ(boxes[1]->priceText->GetText(), "30");
    EXPECT_EQ(boxes[1]->currencyIcon->CurrentSpriteName(), "icon_star");
    EXPECT_TRUE(boxes[1]->shopObject->ActiveSelf());
    EXPECT_EQ(boxes[2]->GetBoxMode(), DockBoxMode::ViedoUnlock);
    EXPECT_TRUE(boxes[2]->freeUnlockObject->ActiveSelf());
    EXPECT_EQ(boxes[3]->GetBoxMode(), DockBoxMode::Shop);
    EXPECT_TRUE(boxes[3]->secretShopObject->ActiveSelf());
    EXPECT_FALSE(boxes[3]->collectPoint->ActiveSelf()) << "a secret box does not show whom it holds";
    EXPECT_EQ(boxes[3]->priceText->GetText(), "5");
    EXPECT_EQ(boxes[3]->currencyIcon->CurrentSpriteName(), "icon_diamond");
    EXPECT_TRUE(GameData::Dock.IsSetStarterHuman);
    EXPECT_EQ(SavedHumans(), std::vector<int>{6});
    // The boxes are named by index and stand edge to edge.
    for (size_t i = 0; i < boxes.size(); i++) {
        EXPECT_EQ(boxes[i]->GetSceneObject().GetName(), "Box" + std::to_string(i));
        EXPECT_FLOAT_EQ(boxes[i]->GetTransform().GetLocalPosition().x, dock->BoxPosition<game::Human>(static_cast<int>(i)));
    }
}

// The lists are built with the scene; the dock itself wakes with the first menu and shows its
// starter tab then, the others' lists and selected looks hidden.
TEST_F(DockSceneTest, TheMenuRaisesTheDockOnItsStarterTab) {
    Load();
    EXPECT_EQ(dock->CurrentTab(), game::DockTab::Idle);
    eng.Advance(1.1f);
    game::GameManager::SwitchScreen(game::ScreenType::Play, false);
    eng.Advance(1.1f);
    game::GameManager::GetPlayScreen()->SwitchUiMode(game::UiMode::Menu, false);
    eng.Advance(0.5f);
    EXPECT_EQ(dock->CurrentTab(), game::DockTab::Human);
    EXPECT_TRUE(dock->dockObject->ActiveInHierarchy());
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(dock->tabs[i].object->ActiveSelf(), i == 0) << i;
        EXPECT_EQ(dock->tabs[i].button->ActiveSelf(), i == 0) << i;
    }
    dock->OnFoodTabClick();
    EXPECT_EQ(dock->CurrentTab(), game::DockTab::Food);
    EXPECT_TRUE(dock->tabs[4].object->ActiveSelf());
    EXPECT_FALSE(dock->tabs[0].object->ActiveSelf());
    // A value past the tabs is kept and changes nothing; Idle shows no list.
    dock->SwitchTab(static_cast<game::DockTab>(9));
    EXPECT_TRUE(dock->tabs[4].object->ActiveSelf());
    dock->SwitchTab(game::DockTab::Idle);
    for (int i = 0; i < 5; i++) EXPECT_FALSE(dock->tabs[i].object->ActiveSelf() || dock->tabs[i].button->ActiveSelf());
    // Scroll sections are clamped to the list's ends.
    dock->SetAllDockScrollSection(2);
    EXPECT_FLOAT_EQ(dock->HumanDockScrollArea()->GetValue(), 1);
    dock->SetAllDockScrollSection(-1);
    EXPECT_FLOAT_EQ(dock->HumanDockScrollArea()->GetValue(), 0);
    EXPECT_EQ(dock->ChildFoodBoxes().size(), 4u) << "the starter foods that have templates";
}

// The saved list decides the order on a later run; a saved id past the configuration (a stale
// save) is skipped with a line naming the list and the id, and the others still load.
TEST_F(DockSceneTest, SavedListKeepsItsOrderAndSkipsStaleIds) {
    Load([] {
        GameData::Dock.IsSetStarterHuman = true;
        GameData::Dock.HumanCharacters = {GameData::DockData::HumanCharacterData(99),
                                          GameData::DockData::HumanCharacterData(6),
                                          GameData::DockData::HumanCharacterData(-1)};
    });
    EXPECT_EQ(HumanNames(), (std::vector<std::string>{"Jester", "Knight", "Maid", "Witch"}));
    EXPECT_TRUE(log.Contains("GameData.Dock.HumanCharacters names human id 99"));
    EXPECT_EQ(SavedHumans(), std::vector<int>{6});
}

// On a later run the missing-character pass brings back an unlocked, discovered character that
// is neither in the saved dock nor in an area's record nor standing in a scene (the prince stands
// in the top deck's): the jester, unless an area's record has him.
TEST_F(DockSceneTest, MissingCharactersComeBackUnlessTheWorldHasThem) {
    struct Case {
        const char* what;
        bool jesterInArea;
        std::vector<std::string> names;
    };
    const Case cases[] = {{"the jester nowhere", false, {"Jester", "Knight", "Maid", "Witch"}},
                          {"the jester in an area", true, {"Knight", "Maid", "Witch"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Load([&c] {
            GameData::Dock.IsSetStarterHuman = true;
            GameData::HumanCharacters[1].IsUnlocked = true;
            GameData::HumanCharacters[1].IsDiscovered = true;
            if (c.jesterInArea)
                GameData::World.Areas[0].HumanCharacters.emplace_back(6, engine::Vector3{900, -120, 0}, -1, -1, -1, -1);
        });
        EXPECT_EQ(HumanNames(), c.names);
    }
}

// An animal line A -> B counts as one animal: with B recorded in an area, A is not brought back;
// with neither anywhere, A comes back once and B is not brought back beside it.
TEST_F(DockSceneTest, AnEvolutionLineIsBroughtBackAsOneAnimal) {
    static constexpr int kBunny = 7, kBigBunny = 10;
    struct Case {
        const char* what;
        bool bigBunnyInArea;
        std::vector<int> saved;
    };
    const Case cases[] = {{"B in an area", true, {}}, {"neither anywhere", false, {kBunny}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Load([&c] {
            GameData::Dock.IsSetStarterAnimal = true;
            for (int id : {kBunny, kBigBunny}) {
                GameData::AnimalCharacters[id].IsUnlocked = true;
                GameData::AnimalCharacters[id].IsDiscovered = true;
            }
            if (c.bigBunnyInArea)
                GameData::World.Areas[3].AnimalCharacters.emplace_back(kBigBunny, engine::Vector3{500, -120, 0}, -1, -1,
                                                                      -1, -1, -1);
        });
        std::vector<int> saved;
        for (const auto& d : GameData::Dock.AnimalCharacters) saved.push_back(d.AnimalCharacterId);
        EXPECT_EQ(saved, c.saved);
        std::vector<int> boxed;
        for (const auto& b : dock->ChildAnimalBoxes())
            if (b && b->CollectAnimal()) boxed.push_back(b->CollectAnimal()->data.animalCharacterId);
        EXPECT_EQ(boxed, c.saved);
    }
}

// A first run puts the unlocked starters of every kind that stand in no scene into the dock: the
// bunny and the pink fairy.
TEST_F(DockSceneTest, FirstRunDocksTheUnplacedStarters) {
    Load();
    ASSERT_EQ(dock->ChildAnimalBoxes().size(), 1u);
    EXPECT_EQ(dock->ChildAnimalBoxes()[0]->CollectAnimal()->data.name, "Bunny");
    ASSERT_EQ(dock->ChildSpiritBoxes().size(), 1u);
    EXPECT_EQ(dock->ChildSpiritBoxes()[0]->CollectSpirit()->data.name, "Pink Fairy");
    EXPECT_EQ(GameData::Dock.AnimalCharacters.size(), 1u);
    EXPECT_EQ(GameData::Dock.SpiritCharacters.size(), 1u);
}

// Memo writes only the unlocked, registered, non-cache boxes: [A, locked B, C] saves [A, C].
TEST_F(DockSceneTest, MemoSkipsLockedAndCacheBoxes) {
    Load();
    game::Human* knight = dock->ChildHumanBoxes()[1]->CollectHuman();
    ASSERT_NE(knight, nullptr);
    dock->AddHumanCharacter(1);  // the prince, unlocked, goes first
    EXPECT_EQ(SavedHumans(), (std::vector<int>{1, 6}));
    // A cache box is the area's, not the dock's.
    game::Human* prince = dock->ChildHumanBoxes()[0]->CollectHuman();
    dock->RemoveHuman(prince, false);
    dock->AddHumanAtIndex(prince, 0, true, false);
    EXPECT_TRUE(dock->ChildHumanBoxes()[0]->CacheMode());
    EXPECT_EQ(SavedHumans(), std::vector<int>{6});
    // Unlocking the knight saves him in box order.
    GameData::HumanCharacters[2].IsUnlocked = true;
    dock->ChildHumanBoxes()[2]->RefreshBoxMode();
    dock->MemoHumanBoxes();
    EXPECT_EQ(SavedHumans(), (std::vector<int>{6, 2}));
}

// A box's mode follows its object's record: free once unlocked (for good or for this run),
// locked with the badge of its unlock method otherwise, a gift only while the gift flag is set;
// a cache box is always free.
TEST_F(DockSceneTest, ModePerRecord) {
    Load();
    constexpr int kJunior = 3;  // the young dragon, a gift
    // The baby dragon of its line stands in the royal hall; without it the world registers the
    // young one the dock makes.
    game::World::instance->authenticationData.AnimalCharacters.clear();
    dock->AddAnimalCharacter(kJunior);
    ASSERT_TRUE(game::World::IsAuthentication(dock->ChildAnimalBoxes()[0]->CollectObject()));
    auto* knight = dock->ChildHumanBoxes()[1].Get();
    auto* junior = dock->ChildAnimalBoxes()[0].Get();
    ASSERT_EQ(junior->CollectAnimal()->data.animalCharacterId, kJunior);
    struct Case {
        const char* what;
        std::function<void()> set;
        game::DockBox<game::Human>* humanBox;
        game::DockBox<game::Animal>* animalBox;
        DockBoxMode mode;
    };
    auto& knightRecord = GameData::HumanCharacters[2];
    auto& juniorRecord = GameData::AnimalCharacters[kJunior];
    const Case cases[] = {
        {"for sale", [] {}, knight, nullptr, DockBoxMode::Shop},
        {"unlocked for this run", [&] { knightRecord.IsTemporaryUnlocked = true; }, knight, nullptr,
         DockBoxMode::Normal},
        {"unlocked", [&] { knightRecord = {}; knightRecord.IsUnlocked = true; }, knight, nullptr, DockBoxMode::Normal},
        {"a cache box", [&] { knightRecord = {}; knight->cacheMode = true; }, knight, nullptr, DockBoxMode::Normal},
        {"a gift not given", [&] { juniorRecord.IsUnlocked = false; }, nullptr, junior, DockBoxMode::Normal},
        {"a gift given", [&] { juniorRecord.IsGiftUnlocked = true; }, nullptr, junior, DockBoxMode::UnboxingGift},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        if (c.humanBox) {
            c.humanBox->RefreshBoxMode();
            EXPECT_EQ(c.humanBox->GetBoxMode(), c.mode);
            EXPECT_EQ(c.humanBox->uiItem->GetSceneObject().ActiveSelf(), c.mode != DockBoxMode::Normal);
        } else {
            c.animalBox->RefreshBoxMode();
            EXPECT_EQ(c.animalBox->GetBoxMode(), c.mode);
            const bool gift = c.mode == DockBoxMode::UnboxingGift;
            EXPECT_EQ(c.animalBox->unboxingGiftObject->ActiveSelf(), gift);
            EXPECT_EQ(c.animalBox->collectPoint->ActiveSelf(), !gift) << "a gift hides what it holds";
            if (gift) {
                EXPECT_FLOAT_EQ(c.animalBox->BoxSize().x, 170);
            }
            EXPECT_EQ(c.animalBox->CollectObject()->GetDraggableMode(),
                      gift ? game::DraggableMode::Lock : game::DraggableMode::Collect);
        }
    }
}

// A box whose record index lies outside the save's records shows as Normal and says so, naming
// the box and the id, instead of reading past the list.
TEST_F(DockSceneTest, OutOfRangeRecordGivesANormalBoxAndALogLine) {
    Load();
    auto* box = dock->ChildHumanBoxes()[1].Get();
    ASSERT_EQ(box->GetBoxMode(), DockBoxMode::Shop);
    box->characterId = static_cast<int>(GameData::HumanCharacters.size()) + 3;
    box->RefreshBoxMode();
    EXPECT_EQ(box->GetBoxMode(), DockBoxMode::Normal);
    EXPECT_TRUE(log.Contains("Box1 holds"));
    EXPECT_TRUE(log.Contains("human id " + std::to_string(box->characterId)));

    // A price in a currency that the icon list does not reach: the same.
    box->characterId = 2;
    auto& icons = const_cast<std::vector<game::Texture2dString>&>(game::GameConfig::Currency().icons);
    const auto kept = icons;
    icons.clear();
    box->RefreshBoxMode();
    icons = kept;
    EXPECT_EQ(box->GetBoxMode(), DockBoxMode::Normal);
    EXPECT_TRUE(log.Contains("Box1 sells human id 2 in currency 0, which GameConfig.Currency.icons does not list"));
    box->RefreshBoxMode();
    EXPECT_EQ(box->GetBoxMode(), DockBoxMode::Shop);
}

// Taps: a free box does nothing; the shop box opens the shop for its id and, on a completed
// unlock, hides its UI item at once and becomes Normal 2 s later; a shown daily reward blocks it.
TEST_F(DockSceneTest, LockedBoxOpensItsDialogAndUnlocks) {
    Load();
    OpenMenu();  // the shop wakes with the Play screen
    game::PlayScreen* play = game::GameManager::GetPlayScreen();
    auto* shop = dynamic_cast<game::ShopDialog*>(play->ShopDialog());
    auto* daily = play->DailyRewardDialog();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->isInitialized);
    ASSERT_NE(daily, nullptr);
    auto* free = dock->ChildHumanBoxes()[0].Get();
    auto* knight = dock->ChildHumanBoxes()[1].Get();
    free->HandleClick();
    EXPECT_EQ(shop->targetIndex, -1);

    daily->Show(false);
    knight->HandleClick();
    EXPECT_EQ(shop->targetIndex, -1) << "the daily reward is up";
    daily->Hide(false);
    shop->isForced = true;
    knight->HandleClick();
    EXPECT_EQ(shop->targetIndex, -1) << "the shop is busy";
    shop->isForced = false;

    knight->HandleClick();
    EXPECT_EQ(shop->shopKind, game::ShopDialog::ShopKind::Human);
    EXPECT_EQ(shop->targetIndex, 2);
    EXPECT_TRUE(shop->IsDisplaying());
    GameData::HumanCharacters[2].IsUnlocked = true;
    shop->OnComplete.Raise(true);
    EXPECT_FALSE(knight->uiItem->GetSceneObject().ActiveSelf());
    EXPECT_EQ(knight->GetBoxMode(), DockBoxMode::Shop);
    eng.Advance(1.9f);
    EXPECT_EQ(knight->GetBoxMode(), DockBoxMode::Shop);
    eng.Advance(0.2f);
    EXPECT_EQ(knight->GetBoxMode(), DockBoxMode::Normal);
    // The handler let go of the dialog: a later result does not reach the box.
    EXPECT_FALSE(shop->OnComplete.HasListeners());
}

// The gift boxes stay in front: an add at 0 after two gift boxes lands third; an add past the end
// lands last.
TEST_F(DockSceneTest, AddsClampAfterTheGiftBoxes) {
    Load();
    auto& boxes = dock->childHumanBoxes;
    boxes[1]->SwitchBoxMode(DockBoxMode::UnboxingGift);
    boxes[2]->SwitchBoxMode(DockBoxMode::UnboxingGift);
    // Reorder so the two gift boxes are first.
    std::rotate(boxes.begin(), boxes.begin() + 1, boxes.end());
    dock->AddHumanCharacter(1);
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[2]->CollectHuman()->data.name, "Prince");
    game::Human* prince = boxes[2]->CollectHuman();
    dock->RemoveHuman(prince, false);
    dock->AddHumanAtIndex(prince, 99, false);
    EXPECT_EQ(boxes[4]->CollectHuman(), prince);
}

// A box template without one of its badges makes no box: what would have gone in stays where it
// was, and a copy made for the dock is given back rather than left standing under it.
TEST_F(DockSceneTest, ABoxTemplateWithoutABadgeStaysInert) {
    Load();
    OpenMenu();
    dock->humanBoxPrefab->unboxingGiftObject = nullptr;
    game::Human* duchess = InArea<game::Human>();
    ASSERT_NE(duchess, nullptr);
    dock->AddHumanAtIndex(duchess, 0, false);
    EXPECT_EQ(dock->FindBoxIndex(duchess), -1);
    EXPECT_FALSE(dock->IsInParent(duchess->GetTransform()));
    dock->AddHumanCharacter(1);
    EXPECT_EQ(dock->ChildHumanBoxes().size(), 4u);
    for (engine::Transform* t : dock->GetTransform().Children())
        EXPECT_EQ(t->GetSceneObject().GetComponent<game::Human>(), nullptr) << t->GetSceneObject().GetName();
    EXPECT_TRUE(log.Contains("DockPanel : "));
}

// Removing the only box of a list leaves the empty geometry; the scroll area is centred on it.
TEST_F(DockSceneTest, EmptyListTakesTheEmptyGeometry) {
    Load();
    while (!dock->ChildHumanBoxes().empty()) dock->RemoveHumanAtIndex(0, false);
    engine::ScrollableArea* area = dock->HumanDockScrollArea();
    EXPECT_FLOAT_EQ(area->GetContentLength(), 0);
    EXPECT_FLOAT_EQ(area->GetVisibleAreaLength(), 50);
    EXPECT_FLOAT_EQ(area->GetTransform().GetLocalPosition().x, -25);
}

// What the player lets go over the dock goes into its kind's list: at once when its tab shows,
// else after a 0.5 s flight to its tab's button, which then shows. A food goes to the food list.
TEST_F(DockSceneTest, ReleasedOverTheDockPerKindAndTab) {
    Load();
    OpenMenu();
    struct Case {
        const char* what;
        game::DraggableObject* object;
        game::DockTab tab, shownBefore;
        std::function<bool()> boxed;
    };
    game::Human* duchess = InArea<game::Human>();
    game::Item_Food* food = InArea<game::Item_Food>();
    game::Spirit* spirit = InArea<game::Spirit>();
    ASSERT_NE(duchess, nullptr);
    ASSERT_NE(food, nullptr);
    ASSERT_NE(spirit, nullptr);
    // A food that may be collected goes in; one that may not (and the world does not have) is
    // lifted back.
    food->allowCollect = true;
    game::Item_Food* refused = nullptr;
    for (auto* f : game::World::CurrentArea()->DraggableObjectParent()->GetSceneObject().GetComponentsInChildren<game::Item_Food>(false))
        if (f != food && !f->allowCollect && !game::World::IsAuthentication(f)) refused = f;
    ASSERT_NE(refused, nullptr);
    const Case cases[] = {
        {"human on its tab", duchess, game::DockTab::Human, game::DockTab::Human,
         [&] { return dock->FindBoxIndex(duchess) >= 0; }},
        {"food from the item tab", food, game::DockTab::Food, game::DockTab::Item,
         [&] { return dock->FindBoxIndex(food) >= 0; }},
        {"spirit from the human tab", spirit, game::DockTab::Spirit, game::DockTab::Human,
         [&] { return dock->FindBoxIndex(spirit) >= 0; }},
        {"food that may not be collected", refused, game::DockTab::Idle, game::DockTab::Food,
         [&] { return dock->FindBoxIndex(refused) >= 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dock->SwitchTab(c.shownBefore);
        c.object->isTouching = true;
        dock->OnDetectorEnter(*c.object->objectCollider);
        c.object->isTouching = false;
        if (auto* h = dynamic_cast<game::Human*>(c.object)) h->humanEvents.OnTouchEnd.Raise(*h);
        if (auto* i = dynamic_cast<game::Item*>(c.object)) i->itemEvents.OnTouchEnd.Raise(*i);
        if (auto* x = dynamic_cast<game::Spirit*>(c.object)) x->spiritEvents.OnTouchEnd.Raise(*x);
        if (c.tab == game::DockTab::Idle) {
            eng.Advance(0.6f);
            EXPECT_FALSE(c.boxed());
            EXPECT_EQ(dock->CurrentTab(), c.shownBefore);
            continue;
        }
        if (c.tab == c.shownBefore) {
            EXPECT_TRUE(c.boxed());
            continue;
        }
        EXPECT_FALSE(c.boxed());
        EXPECT_EQ(c.object->GetDraggableMode(), game::DraggableMode::Lock) << "not to be grabbed on the way";
        eng.Advance(0.45f);
        EXPECT_FALSE(c.boxed());
        eng.Advance(0.1f);
        EXPECT_TRUE(c.boxed());
        EXPECT_EQ(dock->CurrentTab(), c.tab);
    }
    EXPECT_TRUE(dock->watchedHumans.empty());
    EXPECT_TRUE(dock->watchedItems.empty());
    EXPECT_TRUE(dock->watchedSpirits.empty());
    EXPECT_TRUE(game::Holds(GameData::Dock.HumanCharacters, duchess->data.humanCharacterId));
}

// Something that slides onto the dock without a finger on it is lifted back out; something
// dragged over and away again is not watched any more and keeps its depth.
TEST_F(DockSceneTest, OnlyAHeldObjectIsWatched) {
    Load();
    OpenMenu();
    game::Human* duchess = InArea<game::Human>();
    ASSERT_NE(duchess, nullptr);
    dock->OnDetectorEnter(*duchess->objectCollider);
    EXPECT_TRUE(dock->watchedHumans.empty());
    duchess->isTouching = true;
    dock->OnDetectorEnter(*duchess->objectCollider);
    EXPECT_EQ(dock->watchedHumans.size(), 1u);
    EXPECT_TRUE(duchess->isFocusZPosition);
    dock->OnDetectorExit(*duchess->objectCollider);
    EXPECT_TRUE(dock->watchedHumans.empty());
    EXPECT_FALSE(duchess->isFocusZPosition);
    // Switching the area while one is held over the dock lets it go.
    dock->OnDetectorEnter(*duchess->objectCollider);
    dock->HandleSwitchArea();
    EXPECT_TRUE(dock->watchedHumans.empty());
    duchess->isTouching = false;
    duchess->humanEvents.OnTouchEnd.Raise(*duchess);
    EXPECT_EQ(dock->FindBoxIndex(duchess), -1);
}

// Lifting a docked character leaves its box only above 50 units over the collect point, while
// the press is a drag; the list closes the gap and keeps the scroll steady.
TEST_F(DockSceneTest, DragOutNeedsMoreThanFiftyUnits) {
    Load();
    OpenMenu();
    auto* box = dock->ChildHumanBoxes()[0].Get();
    game::Human* jester = box->CollectHuman();
    ASSERT_NE(jester, nullptr);
    const float pointY = box->collectPoint->GetTransform().GetPosition().y;
    jester->isTouching = true;
    box->OnCollectTouchStart(*jester);
    jester->isDragging = true;
    struct Step {
        float lift;
        bool out;
    };
    for (const Step s : {Step{30, false}, Step{50, false}, Step{51, true}}) {
        engine::Vector3 p = jester->GetTransform().GetPosition();
        jester->GetTransform().SetPosition({p.x + 200, pointY + s.lift, p.z});
        eng.RunFrame(eng.GetTimeState().fixedDeltaTime);
        EXPECT_EQ(dock->FindBoxIndex(jester) < 0, s.out) << s.lift;
        if (!s.out) {
            EXPECT_FLOAT_EQ(jester->GetTransform().GetPosition().x, box->collectPoint->GetTransform().GetPosition().x)
                << "held to the box's x";
        }
    }
    EXPECT_EQ(jester->GetDraggableMode(), game::DraggableMode::Normal);
    EXPECT_EQ(dock->ChildHumanBoxes().size(), 3u);
    EXPECT_EQ(box->collectPointSortingGroup->GetSortingLayerName(), "Default") << "pooled at rest";
    EXPECT_TRUE(GameData::Dock.HumanCharacters.empty());
}

// A drop exactly at the x of box 2 goes in after it, at index 3.
TEST_F(DockSceneTest, DropAtABoxGoesAfterIt) {
    Load();
    OpenMenu();
    dock->AddHumanCharacter(1);
    ASSERT_EQ(dock->ChildHumanBoxes().size(), 5u);
    game::Human* duchess = InArea<game::Human>();
    const float x = dock->ChildHumanBoxes()[2]->GetTransform().GetPosition().x;
    const engine::Vector3 p = duchess->GetTransform().GetPosition();
    duchess->GetTransform().SetPosition({x, p.y, p.z});
    EXPECT_EQ(dock->GetDropIndex(duchess), 3);
    duchess->GetTransform().SetPosition({x - 1000, p.y, p.z});
    EXPECT_EQ(dock->GetDropIndex(duchess), 0);
    duchess->GetTransform().SetPosition({x + 1000, p.y, p.z});
    EXPECT_EQ(dock->GetDropIndex(duchess), 5);
}

}  // namespace
