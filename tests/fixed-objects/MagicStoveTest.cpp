// The magic stove and juicer: a tap shuts the door on what is kept, and five seconds of real time
// later the recipe's dish (or the waste) stands in the spot; the lock, the refused taps, the
// first find of a special food, the stacked ingredients, and a recipe whose dish or waste has no
// template, which still leaves the machine open and free.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "environment/Door_Swing.h"
#include "game-data/FoodConfig.h"
#include "game-data/GameData.h"
#include "game-data/ItemConfig.h"
#include "items/Item.h"
#include "spots/KeepSpot.h"
#include "support/TempDir.h"
#include "tests/fixed-objects/CookingMachineFixture.h"

namespace {

using namespace cooktest;
using game::MagicJuicer;
using game::MagicStove;
using game::MiscItemPrefab;

const ItemData kApple = Food(FoodPrefab::Apple);
const ItemData kOrange = Food(FoodPrefab::Orange);
const ItemData kEgg = Food(FoodPrefab::Egg);
const ItemData kFlour = Misc(MiscItemPrefab::BreadFlour);
constexpr int kApplePieFood = 3;  // ApplePie's place in FoodConfig.specialFoods

struct BookNotices : engine::Behaviour {
    int heard = 0;
    void OnNotice() { heard++; }
    std::string_view TypeName() const override { return "BookNotices"; }
};

class MagicStoveTest : public CookingMachineTest {
public:
    void SetUp() override {
        CookingMachineTest::SetUp();
        notices = &Child("Notices", *root).AddComponent<BookNotices>();
        game::GameManager::StartListening(game::GameEvent::UpdateBookNotification, notices, &BookNotices::OnNotice);
        ASSERT_GT(game::GameData::SpecialFoods.size(), static_cast<size_t>(kApplePieFood));
        game::GameData::SpecialFoods[kApplePieFood].IsDiscovered = false;
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        CookingMachineTest::TearDown();
    }
    // Idle: door open and unlocked, click area on, not baking, no loop.
    std::string State() const {
        const bool baking = machine->IsCooking();
        const bool shut = !door->IsOn() && door->IsLocked();
        const bool open = door->IsOn() && !door->IsLocked();
        const bool click = machine->uiItem->IsEnabled();
        const bool looping = loop->IsPlaying() && machine->AudioSource()->IsPlaying() &&
                             machine->AudioSource()->GetLoop();
        if (baking && shut && !click && looping && machine->animator->GetBool(Bool())) return "cooking";
        if (!baking && open && click && !looping && !machine->animator->GetBool(Bool())) return "idle";
        return "mixed";
    }
    std::string_view Bool() const { return machine->TypeName() == "MagicStove" ? "isBake" : "isCrush"; }

    BookNotices* notices = nullptr;
};

// Apple and flour: the door shuts and locks at the tap, the ingredients go, and five seconds of
// real time later (the game running at half speed) the pie stands in the spot, the door opens.
TEST_F(MagicStoveTest, AppleAndFlourBakeAPieFiveRealSecondsAfterTheTap) {
    MagicStove& stove = MakeStove();
    StepOnce();
    ASSERT_TRUE(stove.IsInitialized());
    EXPECT_EQ(State(), "idle");
    Item& apple = Put(kApple);
    Item& flour = Put(kFlour);
    engine::Time::SetTimeScale(0.5f);

    TapMachine();
    EXPECT_TRUE(stove.IsBaking());
    EXPECT_EQ(State(), "cooking");
    EXPECT_EQ(spot->GetControlSpotMode(), game::ControlSpotMode::Lock) << "the shut door locks its spot";
    EXPECT_TRUE(apple.isRemoving);
    EXPECT_TRUE(flour.isRemoving);
    EXPECT_FALSE(apple.GetSceneObject().ActiveSelf());
    EXPECT_EQ(Kinds(stove.Materials()), Kinds({kApple, kFlour}));
    EXPECT_TRUE(engine::Tweens::IsTweening(engine::TweenId::Text(stove.GetInstanceID(), "_delayed-call")));

    RunFor(4.9f);
    EXPECT_EQ(State(), "cooking");
    EXPECT_TRUE(KeptPrefabs().empty());
    RunFor(0.15f);
    EXPECT_EQ(State(), "idle");
    ASSERT_EQ(KeptPrefabs(), (std::vector<int>{static_cast<int>(FoodPrefab::ApplePie)}));
    Item& pie = *spot->ChildItems().front();
    EXPECT_EQ(pie.CurrentState(), game::ItemState::Keep);
    EXPECT_EQ(spot->GetControlSpotMode(), game::ControlSpotMode::Normal);
    EXPECT_EQ(stove.animator->GetCurrentStateName(0), "bake-success");
    EXPECT_TRUE(success->IsPlaying());
    EXPECT_FALSE(fail->IsPlaying());
    EXPECT_EQ(Heard("Success"), 1);
    EXPECT_FALSE(pie.axis->GetComponentsInChildren<engine::ParticleEffect>(false).empty())
        << "light smoke over the pie";
    EXPECT_EQ(LastEvent("World_UseMagicStove"), "Area=FrontManor;Result=ApplePie;CookResult=Success;");
}

// The first pie is a find: recorded, the book told, the dialog a second later. The second is not.
TEST_F(MagicStoveTest, OnlyTheFirstSpecialFoodIsAnnounced) {
    MakeStove();
    StepOnce();
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        Put(kApple);
        Put(kFlour);
        engine::Random::Shared().Seed(1);
        TapMachine();
        RunFor(5.05f);
        ASSERT_EQ(KeptPrefabs(), (std::vector<int>{static_cast<int>(FoodPrefab::ApplePie)}));
        EXPECT_TRUE(game::GameData::SpecialFoods[kApplePieFood].IsDiscovered);
        EXPECT_EQ(notices->heard, 1);
        EXPECT_EQ(engine::Tweens::IsTweening(engine::TweenId("delayed-discovery")), round == 0);
        spot->ChildItems().front().Get()->Remove();
        RunFor(1.5f);
    }
}

// Over many seeds: one ingredient too many keeps a one-material recipe about three times in four;
// three ingredients that leave two over fit nothing; items stacked on a kept item are cooked too.
TEST_F(MagicStoveTest, CookOutcomesOverSeeds) {
    MagicJuicer& juicer = MakeMachine<MagicJuicer>();
    StepOnce();
    int juice = 0;
    constexpr int kRuns = 40;
    for (int seed = 0; seed < kRuns; seed++) {
        Put(kApple);
        Put(kEgg);
        engine::Random::Shared().Seed(static_cast<uint64_t>(seed) + 100);
        TapMachine();
        RunFor(5.05f);
        ASSERT_EQ(KeptPrefabs().size(), 1u);
        const int made = KeptPrefabs().front();
        if (made == static_cast<int>(FoodPrefab::AppleJuice))
            juice++;
        else
            EXPECT_EQ(made, static_cast<int>(FoodPrefab::WasteDrink));
        spot->ChildItems().front().Get()->Remove();
        StepOnce();
    }
    EXPECT_GE(juice, kRuns * 6 / 10);
    EXPECT_LE(juice, kRuns * 9 / 10);
    EXPECT_EQ(juicer.animator->GetCurrentStateName(0).substr(0, 6), "crush-");

    // An egg with two eggs stacked on it: three ingredients, two over for every recipe.
    Item& bottom = Ingredient(kEgg);
    Item& middle = Ingredient(kEgg);
    Item& top = Ingredient(kEgg);
    for (Item* i : {&bottom, &middle, &top}) {
        i->allowStackParent = i->allowStackChild = true;
        i->stackSpot.maxItemSize = {300, 300};
    }
    middle.AddItemToStack(&top, false);
    bottom.AddItemToStack(&middle, false);
    ASSERT_EQ(bottom.GetStackItems().size(), 2u);
    spot->AddChildItem(&bottom, false);
    TapMachine();
    EXPECT_EQ(Kinds(juicer.Materials()), Kinds({kEgg, kEgg, kEgg}));
    RunFor(5.05f);
    EXPECT_EQ(KeptPrefabs(), (std::vector<int>{static_cast<int>(FoodPrefab::WasteDrink)}));
    EXPECT_EQ(LastEvent("World_UseMagicJuicer"), "Area=FrontManor;Result=WasteDrink;CookResult=Fail;");
    EXPECT_EQ(juicer.animator->GetCurrentStateName(0), "crush-fail");
    EXPECT_TRUE(fail->IsPlaying());
    EXPECT_EQ(Heard("Fail"), kRuns - juice + 1) << "one fail sound for each waste";
    EXPECT_EQ(Heard("Success"), juice);
}

// Taps that start nothing: an empty spot, a machine already cooking, a locked one. Locking during
// a run lets it finish; the lock only stops the next.
TEST_F(MagicStoveTest, RefusedTapsAndTheLock) {
    MagicStove& stove = MakeStove();
    StepOnce();
    TapMachine();
    EXPECT_EQ(State(), "idle") << "an empty spot";
    EXPECT_TRUE(analytics->EventsNamed("World_UseMagicStove").empty());

    Put(kEgg);
    TapMachine();
    RunFor(2);
    stove.Bake();
    stove.Lock();
    EXPECT_TRUE(stove.IsLocked());
    RunFor(3.05f);
    EXPECT_EQ(State(), "idle");
    EXPECT_EQ(analytics->EventsNamed("World_UseMagicStove").size(), 1u) << "one run, not two";

    TapMachine();
    EXPECT_EQ(State(), "idle") << "locked";
    stove.Unlock();
    TapMachine();
    EXPECT_EQ(State(), "cooking");
}

// Lock before the machine is ready only sets where it starts; IsLocked reads true from
// initialisation on. A machine missing a reference stays inert and says which.
TEST_F(MagicStoveTest, TheStarterLockAndAnIncompleteMachine) {
    MagicStove* seen = nullptr;
    MagicStove& stove = MakeStove([&](MagicStove& s) {
        s.Lock();
        EXPECT_TRUE(s.starterLockState);
        EXPECT_FALSE(s.IsLocked());
        seen = &s;
    });
    ASSERT_EQ(seen, &stove);
    EXPECT_TRUE(stove.IsLocked());
    Put(kEgg);
    TapMachine();
    EXPECT_FALSE(stove.IsBaking());
    stove.Unlock();
    TapMachine();
    EXPECT_TRUE(stove.IsBaking());
    RunFor(5.05f);

    MagicStove& doorless = MakeStove([](MagicStove& s) { s.door = nullptr; });
    EXPECT_FALSE(doorless.IsInitialized());
    EXPECT_EQ(doorless.MissingReferences(), (std::vector<std::string_view>{"door"}));
    doorless.Lock();
    EXPECT_FALSE(doorless.IsLocked());
    EXPECT_TRUE(doorless.starterLockState);
    Put(kEgg);
    TapMachine();
    doorless.Bake();
    EXPECT_FALSE(doorless.IsBaking());
    EXPECT_EQ(KeptPrefabs().size(), 1u) << "nothing consumed";
}

// Destroying the machine mid-run drops its finish: nothing comes out later.
TEST_F(MagicStoveTest, ADestroyedMachineNeverFinishes) {
    MagicStove& stove = MakeStove();
    StepOnce();
    Put(kEgg);
    TapMachine();
    engine::Destroy(stove.GetSceneObject());
    RunFor(6);
    EXPECT_TRUE(KeptPrefabs().empty());
    EXPECT_TRUE(analytics->EventsNamed("World_UseMagicStove").empty());
}

// A content copy whose stove recipes name a dish without a template, and optionally whose waste
// has none either.
class MagicStoveMissingTemplateTest : public MagicStoveTest {
public:
    void UseContent(bool withoutWasteTemplate) {
        std::filesystem::copy(GAME_CONTENT_DIR, dir.File("content"), std::filesystem::copy_options::recursive);
        const auto edit = [this](const std::string& file, const std::string& from, const std::string& to) {
            const std::string path = dir.File("content/config/" + file);
            std::string text = testsupport::ReadFileBytes(path);
            const size_t at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
            testsupport::WriteFileBytes(path, text);
        };
        // An omelet, which has no template, from two eggs.
        edit("FoodConfig.json", R"({"materialsData": ["FoodPrefab:Egg"], "resultData": "FoodPrefab:FriedEgg"},)",
             R"({"materialsData": ["FoodPrefab:Egg", "FoodPrefab:Egg"], "resultData": "FoodPrefab:Omelet"},)");
        if (withoutWasteTemplate) edit("ItemConfig.json", R"("WasteFood": "Food_WasteFood",)", "");
        previousRoot = engine::Assets::ContentRoot();
        engine::Assets::SetContentRoot(dir.File("content"));
        game::FoodConfig::Unload();
        game::ItemConfig::Unload();
    }
    void TearDown() override {
        if (!previousRoot.empty()) engine::Assets::SetContentRoot(previousRoot);
        game::FoodConfig::Unload();
        game::ItemConfig::Unload();
        MagicStoveTest::TearDown();
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : log.Lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    testsupport::TempDir dir;
    std::string previousRoot;
};

// The dish has no template: the waste comes out, as a failure, and the log names the stove.
TEST_F(MagicStoveMissingTemplateTest, ADishWithoutATemplateGivesTheWaste) {
    UseContent(false);
    MakeStove();
    StepOnce();
    Put(kEgg);
    Put(kEgg);
    TapMachine();
    RunFor(5.05f);
    EXPECT_EQ(KeptPrefabs(), (std::vector<int>{static_cast<int>(FoodPrefab::WasteFood)}));
    EXPECT_EQ(State(), "idle");
    EXPECT_EQ(LastEvent("World_UseMagicStove"), "Area=FrontManor;Result=WasteFood;CookResult=Fail;");
    EXPECT_TRUE(Logged("\"MagicStove\" FoodConfig.Cook recipe resultData")) << Joined();
}

// Neither the dish nor the waste has a template: the spot stays empty, but the door opens, the
// machine is free, and the next run works.
TEST_F(MagicStoveMissingTemplateTest, NoTemplateAtAllLeavesTheSpotEmptyAndTheMachineOpen) {
    UseContent(true);
    MagicStove& stove = MakeStove();
    StepOnce();
    Put(kEgg);
    Put(kEgg);
    TapMachine();
    RunFor(5.05f);
    EXPECT_TRUE(KeptPrefabs().empty());
    EXPECT_EQ(State(), "idle");
    EXPECT_FALSE(stove.IsBaking());
    EXPECT_TRUE(Logged("\"MagicStove\" FoodConfig.Cook wasteData")) << Joined();
    EXPECT_EQ(LastEvent("World_UseMagicStove"), "Area=FrontManor;Result=WasteFood;CookResult=Fail;");

    Put(kApple);
    Put(kFlour);
    engine::Random::Shared().Seed(1);
    TapMachine();
    RunFor(5.05f);
    EXPECT_EQ(KeptPrefabs(), (std::vector<int>{static_cast<int>(FoodPrefab::ApplePie)}));
}

}  // namespace
