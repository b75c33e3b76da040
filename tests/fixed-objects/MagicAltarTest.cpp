// The magic altar: the number of the sky marble on its spot selects an action, which starts after
// actionDelay (1 s) while the altar is busy; taking the marble away undoes the light, the
// animation, the shown object and the summoned animal, but not the day or night.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "characters/animal/Animal.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEffect.h"
#include "fixed-objects/MagicAltar.h"
#include "game-data/GameData.h"
#include "items/Item_Kinds.h"
#include "spots/KeepSpot.h"
#include "tests/fixed-objects/AltarsFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::AnimalData;
using game::Item;
using game::Item_MarbleOfSky;
using game::ItemData;
using game::KeepSpot;
using game::MagicAltar;

// The fireball marble's kind; the shiba dog of the sample catalogue (character 1).
const ItemData kMarble(11, 0, 0, 31);
const AnimalData kDog(2, 0, 0, 6);
constexpr int kDogId = 1;

constexpr Vector3 kStand{1000, -100, 0};
constexpr Vector3 kLying{700, -100, 0};
constexpr Vector3 kSummonAt{1200, -200, 0};
// A light of the area that belongs to no altar: a wrong add shows above it.
constexpr float kOtherLight = 0.5f;

class MagicAltarTest : public altarstest::AltarTest {
public:
    void SetUp() override {
        AltarTest::SetUp();
        game::GameData::AnimalCharacters.at(kDogId).IsDiscovered = false;
        AreaOf(game::AreaId::FrontManor).InitPropLight(kOtherLight);
    }

    // The altar with the given entries (prepared by `prepare` before it wakes).
    MagicAltar& MakeAltar(std::vector<MagicAltar::ActionData> entries,
                          const std::function<void(MagicAltar&)>& prepare = {}) {
        stand = &MakeSpotOf<KeepSpot>(kStand, [](KeepSpot& s, Parts&) {
            s.maxChildItem = 1;
            s.itemRule.maxSize = {300, 300};
        }, true, "Stand");
        SceneObject& o = SceneObject::Create("MagicAltar", &Objects());
        o.SetActive(false);
        o.GetTransform().SetPosition({1000, -150, 0});
        MagicAltar& a = o.AddComponent<MagicAltar>();
        a.keepSpot = stand;
        a.putMarbleEffect = &Loop(Child("PutMarble", o));
        a.putMarbleShotSound = {"PutMarble"};
        a.actionEffect = &Loop(Child("ActionEffect", o));
        a.actionShotSound = {"Action"};
        a.analyticsEvent = true;
        a.actions = std::move(entries);
        if (prepare) prepare(a);
        o.SetActive(true);
        altar = &a;
        return a;
    }

    // An entry with its loops and sounds.
    MagicAltar::ActionData Entry() {
        MagicAltar::ActionData e;
        SceneObject& fx = Child("EntryEffects", Objects().GetSceneObject());
        e.altarLoopEffect = &Loop(Child("AltarLoop", fx));
        e.actionLoopEffect = &Loop(Child("ActionLoop", fx));
        e.actionEffect = &Loop(Child("EntryAction", fx));
        e.actionLoopSound = {"Loop"};
        e.actionShotSound = {"EntryAction"};
        return e;
    }
    MagicAltar::ActionData LightEntry(float intensity) {
        MagicAltar::ActionData e = Entry();
        e.removeAreaLight = true;
        e.lightIntensity = intensity;
        return e;
    }
    MagicAltar::ActionData SummonEntry(float delay) {
        MagicAltar::ActionData e = Entry();
        e.summonAnimal = true;
        e.summonAnimalDelay = delay;
        e.summonAnimalData = kDog;
        SceneObject& point = Child("SummonPoint", Objects().GetSceneObject());
        point.GetTransform().SetPosition(kSummonAt);
        e.summonPoint = &point;
        e.startSummonShotSound = {"Arrive"};
        e.stopSummonShotSound = {"Leave"};
        return e;
    }
    MagicAltar::ActionData ShowEntry(float delay) {
        MagicAltar::ActionData e = Entry();
        e.activateObject = true;
        e.activateObjectDelay = delay;
        SceneObject& shown = Child("Rainbow", Objects().GetSceneObject());
        shown.SetActive(false);
        e.targetObject = &shown;
        return e;
    }

    Item_MarbleOfSky& MakeMarble(int number) {
        auto& m = MakeKind<Item_MarbleOfSky>(kLying, kMarble, "Marble");
        m.marbleId = number;
        return m;
    }
    // Lays the marble as the player does and runs until the spot has placed it.
    void Lay(Item& marble) {
        stand->AddChildItem(&marble, true);
        for (int i = 0; i < 100 && altar->CurrentActionIndex() != MagicAltar::GetMarbleId(&marble); i++)
            StepOnce();
        ASSERT_EQ(altar->CurrentActionIndex(), MagicAltar::GetMarbleId(&marble)) << "the marble was never taken up";
    }
    void TakeAway(Item& marble) { stand->RemoveChildItem(&marble, true); }

    float Lit() { return AreaOf(game::AreaId::FrontManor).litPropLightIntensity; }
    bool LoopsPlaying(const MagicAltar::ActionData& e) const {
        const engine::AudioSource& own = *altar->AudioSource();
        return e.altarLoopEffect->IsPlaying() && e.actionLoopEffect->IsPlaying() && own.IsPlaying() &&
               own.GetClip() == "Loop";
    }
    std::vector<engine::AnalyticsEvent> Uses() const { return analytics->EventsNamed("World_UseMagicAltar"); }
    static std::string Param(const engine::AnalyticsEvent& e, const char* name) {
        const engine::AnalyticsValue* v = e.Find(name);
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "";
    }
    std::vector<game::Animal*> Dogs() {
        std::vector<game::Animal*> dogs;
        for (game::Animal* a : Objects().GetSceneObject().GetComponentsInChildren<game::Animal>(false))
            if (a->data.animalCharacterId == kDogId && !a->IsRemoving()) dogs.push_back(a);
        return dogs;
    }

    KeepSpot* stand = nullptr;
    MagicAltar* altar = nullptr;
};

// Laying, taking away and laying again runs the action twice and undoes it once in between: the
// altar's own light goes out after a second each time and comes back at each undo, never more.
TEST_F(MagicAltarTest, LayRemoveLayAgainRunsTwiceAndBringsTheLightBackOnce) {
    MakeAltar({LightEntry(0.2f)});
    EXPECT_FLOAT_EQ(Lit(), 0.2f) << "the altar's light is registered and on";
    EXPECT_FLOAT_EQ(AreaOf(game::AreaId::FrontManor).totalPropLightIntensity, kOtherLight + 0.2f);
    Item_MarbleOfSky& marble = MakeMarble(0);
    Lay(marble);
    EXPECT_EQ(altar->CurrentActionIndex(), 0);
    EXPECT_TRUE(altar->IsBusy());
    EXPECT_EQ(Heard("Action"), 1);
    EXPECT_EQ(Heard("PutMarble"), 1);
    RunFor(0.9f);
    EXPECT_FLOAT_EQ(Lit(), 0.2f);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(Lit(), 0.0f);
    EXPECT_TRUE(LoopsPlaying(altar->actions[0]));
    EXPECT_EQ(Heard("EntryAction"), 1);
    EXPECT_FALSE(altar->IsBusy()) << "free one fixed step after the start";

    TakeAway(marble);
    EXPECT_EQ(altar->CurrentActionIndex(), -1);
    EXPECT_FLOAT_EQ(Lit(), 0.2f);
    EXPECT_FALSE(altar->actions[0].altarLoopEffect->IsPlaying());
    EXPECT_FALSE(altar->AudioSource()->IsPlaying());

    Lay(marble);
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(Lit(), 0.0f);
    EXPECT_EQ(Heard("EntryAction"), 2);
    TakeAway(marble);
    EXPECT_FLOAT_EQ(Lit(), 0.2f);
    ASSERT_EQ(Uses().size(), 2u);
    EXPECT_EQ(Param(Uses()[0], "Area"), "FrontManor");
    EXPECT_EQ(Param(Uses()[0], "Marble"), kMarble.GetPrefabName());
}

// Taken away within actionDelay: nothing runs, no loop plays, the light is not added twice; the
// change is picked up by the 0.1 s retries once the start has given up.
TEST_F(MagicAltarTest, AMarbleTakenAwayDuringTheDelayRunsNothing) {
    MakeAltar({LightEntry(0.2f)});
    Item_MarbleOfSky& marble = MakeMarble(0);
    Lay(marble);
    RunFor(0.5f);
    TakeAway(marble);
    EXPECT_EQ(altar->CurrentActionIndex(), 0) << "busy: looked at again later";
    RunFor(0.6f);
    EXPECT_FALSE(altar->IsBusy());
    RunFor(0.2f);
    EXPECT_EQ(altar->CurrentActionIndex(), -1);
    EXPECT_FLOAT_EQ(Lit(), 0.2f);
    EXPECT_FALSE(LoopsPlaying(altar->actions[0]));
    EXPECT_EQ(Heard("EntryAction"), 0);
}

struct BusyCase {
    const char* name;
    bool show;
    bool summon;
    // Seconds after the start of the action at which the altar is free again.
    float freeAfter;
};

class MagicAltarBusy : public MagicAltarTest, public testing::WithParamInterface<BusyCase> {};

// The altar stays busy until its delayed parts are due: the later of the two, the one it has, or
// one fixed step.
TEST_P(MagicAltarBusy, TheBusyFlagClearsWhenTheDelayedPartsAreDue) {
    const BusyCase& c = GetParam();
    MagicAltar::ActionData e = c.summon ? SummonEntry(1.5f) : Entry();
    if (c.show) {
        MagicAltar::ActionData shown = ShowEntry(0.5f);
        e.activateObject = true;
        e.activateObjectDelay = shown.activateObjectDelay;
        e.targetObject = shown.targetObject;
    }
    MakeAltar({e});
    Item_MarbleOfSky& marble = MakeMarble(0);
    Lay(marble);
    const float start = 1.0f;
    RunFor(start + c.freeAfter - 0.05f);
    EXPECT_TRUE(altar->IsBusy());
    RunFor(0.1f);
    EXPECT_FALSE(altar->IsBusy());
    if (c.show) {
        EXPECT_TRUE(altar->actions[0].targetObject->ActiveSelf());
    }
    if (c.summon) {
        EXPECT_NE(altar->SummonedAnimal(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, MagicAltarBusy,
                         testing::Values(BusyCase{"ShowAndSummon", true, true, 1.5f},
                                         BusyCase{"ShowOnly", true, false, 0.5f},
                                         BusyCase{"SummonOnly", false, true, 1.5f},
                                         BusyCase{"Neither", false, false, 0.02f}),
                         spottest::ByName());

// The summoned animal: grown in at the summon point, its evolution blocked, its first find
// announced once; taken back when the marble goes, and forgotten when removed otherwise.
TEST_F(MagicAltarTest, TheSummonedAnimalComesWithTheMarbleAndGoesWithIt) {
    MakeAltar({SummonEntry(0.5f)});
    Item_MarbleOfSky& marble = MakeMarble(0);
    Lay(marble);
    RunFor(1.45f);
    EXPECT_EQ(altar->SummonedAnimal(), nullptr);
    RunFor(0.1f);
    game::Animal* dog = altar->SummonedAnimal();
    ASSERT_NE(dog, nullptr);
    EXPECT_TRUE(dog->isForceStopEvolution);
    EXPECT_NEAR(dog->GetBasePosition().x, kSummonAt.x, 1);
    EXPECT_EQ(Heard("Arrive"), 1);
    EXPECT_TRUE(game::GameData::AnimalCharacters[kDogId].IsDiscovered);
    EXPECT_EQ(notices->heard, 1);
    EXPECT_TRUE(DiscoveryPending());

    TakeAway(marble);
    EXPECT_EQ(altar->SummonedAnimal(), nullptr);
    EXPECT_TRUE(dog->IsRemoving());
    EXPECT_EQ(Heard("Leave"), 1);

    Lay(marble);
    RunFor(1.6f);
    game::Animal* again = altar->SummonedAnimal();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(notices->heard, 1) << "a kind found before is not announced again";
    again->Remove();
    EXPECT_EQ(altar->SummonedAnimal(), nullptr);
    EXPECT_EQ(Heard("Leave"), 2);
}

// A marble whose number is outside the list selects nothing (undoing the current action) and is
// reported at every check; a non-marble item counts as no marble.
TEST_F(MagicAltarTest, AnOutOfRangeMarbleSelectsNothingAndIsReportedAtEachCheck) {
    MakeAltar({LightEntry(0.2f)});
    Item_MarbleOfSky& first = MakeMarble(0);
    Lay(first);
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(Lit(), 0.0f);
    TakeAway(first);
    Item_MarbleOfSky& stray = MakeMarble(5);
    stand->AddChildItem(&stray, true);
    RunFor(1.0f);
    EXPECT_EQ(altar->CurrentActionIndex(), -1);
    EXPECT_FLOAT_EQ(Lit(), 0.2f);
    altar->CheckMarble();
    EXPECT_EQ(Uses().size(), 3u) << "the first marble once, the stray one at each check";
    TakeAway(stray);
    Item& plain = MakeKind(kLying, kMarble, "NotAMarble");
    stand->AddChildItem(&plain, true);
    RunFor(1.1f);
    EXPECT_EQ(altar->CurrentActionIndex(), -1);
    EXPECT_EQ(Uses().size(), 3u);
}

// Scroll, animation and day/night: the view glides to the section, the animator plays the start
// state and the end state at the undo; night stays after the marble has gone.
TEST_F(MagicAltarTest, TheScrollTheAnimationAndTheNightOfAnEntry) {
    SceneObject& door = Child("Door", Objects().GetSceneObject());
    auto& anim = door.AddComponent<engine::Animator>();
    anim.SetController("test/altar");
    MagicAltar::ActionData e = Entry();
    e.scrollArea = true;
    e.targetAreaSection = 0.5f;
    e.playAnimation = true;
    e.targetAnimator = &anim;
    e.startAnimationState = "open";
    e.endAnimationState = "close";
    e.setTimeCycle = true;
    e.targetTimeCycle = game::TimeCycle::Night;
    MakeAltar({e});
    Item_MarbleOfSky& marble = MakeMarble(0);
    Lay(marble);
    RunFor(1.1f);
    EXPECT_NE(anim.GetCurrentStateName(0), "open") << "after the scroll";
    RunFor(0.5f);
    EXPECT_NEAR(camera->GetTransform().GetPosition().x, 0.5f * kAreaLength, 1);
    EXPECT_EQ(anim.GetCurrentStateName(0), "open");
    const game::TimeCycle night = game::GameData::World.Cycle;
    TakeAway(marble);
    EXPECT_EQ(anim.GetCurrentStateName(0), "close");
    EXPECT_EQ(game::GameData::World.Cycle, night) << "the day or night is not undone";
}

// Without its keep spot or its action list the altar is inert and registers no light.
TEST_F(MagicAltarTest, AnAltarWithoutActionsIsInert) {
    MakeAltar({});
    EXPECT_FALSE(altar->IsReady());
    Item_MarbleOfSky& marble = MakeMarble(0);
    stand->AddChildItem(&marble, true);
    RunFor(1.5f);
    EXPECT_EQ(altar->CurrentActionIndex(), -1);
    EXPECT_TRUE(Uses().empty());
}

}  // namespace
