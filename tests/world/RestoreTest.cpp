// What an area brings back at start (its saved characters) and on its first activation (its
// starters, the spots its records name, its recycle items).
#include <gtest/gtest.h>

#include "app/GameEvent.h"
#include "characters/human/Human.h"
#include "items/Item.h"
#include "spots/IdleSpot.h"
#include "spots/SitSpot.h"
#include "tests/world/WorldFixture.h"

using game::AreaId;
using game::GameData;
using game::Human;
using worldtest::DraggableSetup;

namespace {

// Takes one area through its start and first activation and checks which characters and items end
// up in it. A test first fills the saved data and adds scene starters while the scene still
// sleeps, since the start reads both. WakeAndListen then wakes the scene and runs one frame, which
// sets up and registers the starters; ShowArea activates the area, which takes them in as its
// children. Saved gives the record that tests write before and read after.
constexpr int kDuchess = 5;  // unlocked from the first run; her template is Human_Duchess
constexpr int kKnight = 2;   // bought first

// Attached to the scene and registered in WakeAndListen; each UpdateBookNotification it hears adds
// one to count.
struct BusCounter : engine::Behaviour {
    int count = 0;
    void OnEvent() { count++; }
};

class RestoreTest : public worldtest::WorldTest {
public:
    game::Area* front = nullptr;
    BusCounter* book = nullptr;

    // The scene as built, before it wakes: the area is inactive, so nothing below it is set up.
    void Build() override {
        WorldTest::Build();
        front = &AreaOf(AreaId::FrontManor);
        book = &Child("Book", *root).AddComponent<BusCounter>();
    }
    // Must run before WakeAndListen. Call order gives the position in starterHumans, and x tells
    // the starters apart later.
    Human& SceneStarter(int id, float x) {
        DraggableSetup setup;
        setup.tag = "Human";
        setup.position = {x, -150, 0};
        Human& h = MakeDraggable<Human>(Objects(), setup, "SceneHuman");
        h.data.humanCharacterId = id;
        front->starterHumans.emplace_back(&h);
        return h;
    }
    // Listening begins before the frame, so events raised in that frame are counted, but anything
    // raised inside SetActive is not.
    void WakeAndListen() {
        root->SetActive(true);
        game::GameManager::StartListening(game::GameEvent::UpdateBookNotification, book,
                                          &BusCounter::OnEvent);
        eng.RunFrame(Step());
    }
    static GameData::WorldData::AreaData& Saved(AreaId id = AreaId::FrontManor) {
        return GameData::World.Areas[static_cast<size_t>(id)];
    }
};

TEST_F(RestoreTest, FirstVisitEverPlacesTheStartersWhereTheSceneHasThemAndMarksThemDiscovered) {
    Human& duchess = SceneStarter(kDuchess, 700);
    Human& knight = SceneStarter(kKnight, 1200);
    // Cleared so that the check after ShowArea proves that the visit sets it.
    GameData::HumanCharacters[kKnight].IsDiscovered = false;
    WakeAndListen();
    // Set up and registered at start, though the area is not shown yet.
    EXPECT_TRUE(duchess.IsInitObject());
    EXPECT_TRUE(game::World::IsAuthentication(&duchess));
    EXPECT_TRUE(front->ChildHumans().empty());
    ShowArea(AreaId::FrontManor);
    EXPECT_TRUE(front->IsInitArea());
    EXPECT_EQ(front->ChildHumans().size(), 2u);
    EXPECT_TRUE(Saved().IsSetStarterHuman);
    EXPECT_TRUE(Saved().IsSetStarterAnimal);
    EXPECT_TRUE(Saved().IsSetStarterSpirit);
    EXPECT_TRUE(GameData::HumanCharacters[kKnight].IsDiscovered);
    // One book notification per kind of starter, nothing new found or not.
    EXPECT_EQ(book->count, 3);
    // Only the unlocked starter is recorded, where the scene stood her.
    ASSERT_EQ(Saved().HumanCharacters.size(), 1u);
    EXPECT_EQ(Saved().HumanCharacters[0].HumanCharacterId, kDuchess);
    EXPECT_FLOAT_EQ(Saved().HumanCharacters[0].AreaPosition.x, 700);
    EXPECT_FLOAT_EQ(duchess.GetTransform().GetPosition().x, 700);
    EXPECT_FLOAT_EQ(knight.GetTransform().GetPosition().x, 1200);
}

TEST_F(RestoreTest, LaterRunBringsAnUnlockedStarterBackFromItsRecordAndKeepsTheOthers) {
    Saved().IsSetStarterHuman = true;
    // The first two numbers after the position are the idle and sit spot indexes; -1 names none.
    Saved().HumanCharacters.emplace_back(kDuchess, engine::Vector3{1600, -120, 0}, -1, -1, -1, -1);
    // A Ref goes empty when its object is destroyed, so it can be tested after the start; a plain
    // reference would dangle.
    const engine::Ref<Human> sceneDuchess(SceneStarter(kDuchess, 700));
    Human& knight = SceneStarter(kKnight, 1200);
    WakeAndListen();
    EXPECT_FALSE(sceneDuchess) << "the scene's copy gives way to the recorded one";
    ASSERT_EQ(front->starterHumans.size(), 2u);
    // The list began as scene duchess, knight. Her scene copy is dropped and the one from the
    // record is appended, which leaves knight, restored duchess: index 1.
    Human* restored = front->starterHumans[1].Get();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->GetSceneObject().GetName(), "Human_Duchess");
    EXPECT_EQ(restored->data.humanCharacterId, kDuchess);
    EXPECT_TRUE(game::World::IsAuthentication(restored));
    ShowArea(AreaId::FrontManor);
    EXPECT_EQ(front->ChildHumans().size(), 2u);
    EXPECT_FLOAT_EQ(restored->GetTransform().GetPosition().x, 1600);
    EXPECT_FLOAT_EQ(knight.GetTransform().GetPosition().x, 1200);
    EXPECT_EQ(book->count, 2) << "the animals and spirits are placed for the first time";
}

TEST_F(RestoreTest, RecordedSpotsTakeTheirCharacterOnlyWhereTheyCan) {
    game::Area& area = *front;
    engine::SceneObject& env = *area.environmentParent;
    for (int i = 0; i < 5; i++)
        area.idleSpots.emplace_back(&Child("Idle", env).AddComponent<game::IdleSpot>());
    auto& takenSeat = Child("Seat", env).AddComponent<game::SitSpot>();
    area.sitSpots.emplace_back(&takenSeat);
    DraggableSetup setup;
    setup.tag = "Human";
    Human& seated = MakeDraggable<Human>(Objects(), setup, "Seated");
    takenSeat.starterHuman = &seated;
    Saved().IsSetStarterHuman = true;
    // Names idle spot 1 and sit spot 0. The idle spot takes her; the seat already has its starter
    // and keeps it.
    Saved().HumanCharacters.emplace_back(kDuchess, engine::Vector3{1600, -120, 0}, 1, 0, -1, -1);
    // A record may name an idle spot the area does not have (it has five).
    Human& knight = SceneStarter(kKnight, 1200);
    // Five spots give indexes 0 to 4, so 7 must not be used to index the list.
    Saved().HumanCharacters.emplace_back(kKnight, engine::Vector3{1200, -120, 0}, 7, -1, -1, -1);
    WakeAndListen();
    ShowArea(AreaId::FrontManor);
    // The records restore in their order; the knight's own template restores him too.
    Human* duchess = nullptr;
    // Searched by id, so the test does not depend on the order of the list; empty Refs are passed
    // over.
    for (const auto& h : front->starterHumans)
        if (h && h->data.humanCharacterId == kDuchess) duchess = h.Get();
    ASSERT_NE(duchess, nullptr);
    ASSERT_EQ(area.idleSpots[1]->starterHumans.size(), 1u);
    EXPECT_EQ(area.idleSpots[1]->starterHumans[0].Get(), duchess);
    EXPECT_EQ(takenSeat.starterHuman.Get(), &seated) << "a sit spot seats one starter";
    for (const auto& spot : area.idleSpots)
        for (const auto& h : spot->starterHumans) EXPECT_NE(h.Get(), &knight);
}

// The bad record comes first, so the restore has to go past it to reach the duchess. With no scene
// starters, the single entry in the list can only be hers.
TEST_F(RestoreTest, SavedIdOutsideTheListsIsSkippedWithALogLineAndTheRestStands) {
    Saved().IsSetStarterHuman = true;
    Saved().HumanCharacters.emplace_back(42, engine::Vector3{1600, -120, 0}, -1, -1, -1, -1);
    Saved().HumanCharacters.emplace_back(kDuchess, engine::Vector3{900, -120, 0}, -1, -1, -1, -1);
    WakeAndListen();
    EXPECT_TRUE(log.Contains("Area : FrontManor: a saved human has id 42"));
    ASSERT_EQ(front->starterHumans.size(), 1u);
    ShowArea(AreaId::FrontManor);
    EXPECT_EQ(front->ChildHumans().size(), 1u);
}

TEST_F(RestoreTest, RecycleItemComesBackWhereItStoodEveryTimeItIsUsedUp) {
    DraggableSetup setup;
    setup.position = {800, -150, 0};
    auto& item = MakeDraggable<game::Item>(front->GetSceneObject().GetTransform(), setup, "Cake");
    // The 5 is the delay in seconds: the item is still away at 4.9 and back at 5.1.
    front->recycleItemsData.push_back({engine::Ref<game::Item>(item), 5, {}});
    WakeAndListen();
    ShowArea(AreaId::FrontManor);
    EXPECT_EQ(item.GetTransform().GetParent(), front->DraggableObjectParent());
    // The second round shows that one return does not use up the entry or lose the first position.
    for (int round = 0; round < 2; round++) {
        // Moved, locked and switched off, so that position, mode and active state each have to be
        // restored.
        item.GetTransform().SetPosition({2000, 300, 0});
        item.LockMode();
        item.GetSceneObject().SetActive(false);
        item.itemEvents.OnRecycle.Raise(item);
        eng.Advance(4.9f);
        EXPECT_FALSE(item.GetSceneObject().ActiveSelf());
        eng.Advance(0.2f);
        ASSERT_TRUE(item.GetSceneObject().ActiveSelf());
        EXPECT_EQ(item.GetDraggableMode(), game::DraggableMode::Normal);
        EXPECT_NEAR(item.GetTransform().GetLocalPosition().x, 800, 0.01f);
        // At 5.1 s the item is still growing back; 0.3 s later it has its full size.
        EXPECT_LT(item.GetTransform().GetLocalScale().x, 1);
        eng.Advance(0.3f);
        EXPECT_FLOAT_EQ(item.GetTransform().GetLocalScale().x, 1);
    }
}

TEST_F(RestoreTest, RecycledItemThatIsNotTheAreasGoesBackToThePools) {
    DraggableSetup setup;
    auto& stranger = MakeDraggable<game::Item>(Objects(), setup, "Stranger");
    WakeAndListen();
    // No entry in recycleItemsData names this item, so the area has no place to bring it back to.
    // The Ref is empty right after the call, with no frame run in between.
    const engine::Ref<game::Item> ref(stranger);
    front->OnItemRecycle(stranger);
    EXPECT_FALSE(ref);
}

}  // namespace
