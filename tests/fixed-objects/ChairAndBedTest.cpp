// The chair and the bed: their loop effect and sound run from their spot's taking of someone to
// its release, a player's placing (the spot's animated organize) adds the shot effect at the
// seat and the shot sound; the bed tells its occupant that it uses a bed and sends it into deep
// sleep on a player's placing, which the occupant refuses while it has a status.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEffect.h"
#include "fixed-objects/Bed.h"
#include "fixed-objects/Chair.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "tests/spots/SpotFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::Animal;
using game::Human;

namespace {

constexpr Vector3 kAt{1000, -150, 0};

enum class Kind { Chair, Bed };
enum class Who { Human, Animal };

class ChairAndBedTest : public spottest::SpotTest {
public:
    void SetUp() override {
        SpotTest::SetUp();
        engine::AudioClip::Register("Loop", 1);
        engine::AudioClip::Register("Shot", 0.2f);
    }

    // The furniture of `kind` on its own object, dressing up a spot made for it.
    game::FixedObject& Make(Kind kind) {
        SceneObject& o = SceneObject::Create(kind == Kind::Chair ? "Chair" : "Bed", &Objects());
        o.SetActive(false);
        o.GetTransform().SetPosition(kAt);
        engine::ParticleEffect& loop = Child("Loop", o).AddComponent<engine::ParticleEffect>();
        loop.SetPlayOnAwake(false);
        loopEffect = &loop;
        engine::ParticleEffect& shot = Child("Shot", o).AddComponent<engine::ParticleEffect>();
        shot.SetLooping(false);
        game::FixedObject* made = nullptr;
        if (kind == Kind::Chair) {
            spot = &MakeSpotOf<game::SitSpot>(kAt);
            auto& c = o.AddComponent<game::Chair>();
            c.sitSpot = static_cast<game::SitSpot*>(spot);
            c.sittingLoopEffect = &loop;
            c.sittingLoopSound = {"Loop"};
            c.sitShotEffect = &shot;
            c.sitShotSound = {"Shot"};
            made = &c;
        } else {
            spot = &MakeSpotOf<game::SleepSpot>(kAt);
            auto& b = o.AddComponent<game::Bed>();
            b.sleepSpot = static_cast<game::SleepSpot*>(spot);
            b.sleepingLoopEffect = &loop;
            b.sleepingLoopSound = {"Loop"};
            b.sleepShotEffect = &shot;
            b.sleepShotSound = {"Shot"};
            made = &b;
        }
        o.SetActive(true);
        furniture = made;
        return *made;
    }

    game::DraggableObject& Occupant(Who who) {
        if (who == Who::Human) return human = &MakeHuman({900, -150, 0}), *human;
        return animal = &MakeKitten({900, -150, 0}), *animal;
    }
    void Add(Who who, bool animate) {
        if (who == Who::Human)
            spot->AddChildHuman(human, animate);
        else
            spot->AddChildAnimal(animal, animate);
    }
    void Remove(Who who) {
        if (who == Who::Human)
            spot->RemoveChildHuman(true);
        else
            spot->RemoveChildAnimal(true);
    }
    bool UsesBed(Who who) const { return who == Who::Human ? human->isUsingBed : animal->isUsingBed; }
    // The occupant wants a bed: deep sleep is what meets that want.
    void WantBed(Who who) {
        if (who == Who::Human)
            human->SetWant(game::HumanWantType::Bed, false);
        else
            animal->SetWant(game::AnimalWantType::Bed, false);
    }
    bool WantMet(Who who) const {
        return who == Who::Human ? human->CurrentWant() == game::HumanWantType::None
                                 : animal->CurrentWant() == game::AnimalWantType::None;
    }
    bool LoopRuns() const {
        const engine::AudioSource& s = *furniture->AudioSource();
        return loopEffect->IsPlaying() && loopEffect->GetPlayOnAwake() && s.IsPlaying() && s.GetLoop() &&
               s.GetClip() == "Loop";
    }
    bool LoopStopped() const {
        const engine::AudioSource& s = *furniture->AudioSource();
        return !loopEffect->IsPlaying() && !loopEffect->GetPlayOnAwake() && !s.IsPlaying() &&
               s.GetClip().empty();
    }
    size_t ShotEffects() {
        return AreaOf(game::AreaId::FrontManor)
            .EffectParent()
            ->GetSceneObject()
            .GetComponentsInChildren<engine::ParticleEffect>(true)
            .size();
    }
    int ShotSounds() { return Mixer().Count(engine::AudioRecord::Kind::OneShot, "Shot"); }

    game::SeatSpot* spot = nullptr;
    game::FixedObject* furniture = nullptr;
    engine::ParticleEffect* loopEffect = nullptr;
    Human* human = nullptr;
    Animal* animal = nullptr;
};

struct EventCase {
    std::string name;
    Kind kind;
    Who who;
    bool animate;
    friend void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }
};

class ChairAndBedEvents : public ChairAndBedTest, public ::testing::WithParamInterface<EventCase> {};

// Taken, placed, released: the loop from the taking to the release, the shot only after a
// player's placing, and the bed's use and deep sleep (a healthy occupant sleeps when the player
// laid it down, not when the world put it back).
TEST_P(ChairAndBedEvents, LoopFromTakingToReleaseShotAndDeepSleepOnlyAfterAPlayersPlacing) {
    const EventCase& c = GetParam();
    Make(c.kind);
    Occupant(c.who);
    WantBed(c.who);
    ASSERT_FALSE(WantMet(c.who));
    EXPECT_TRUE(LoopStopped());

    Add(c.who, c.animate);
    EXPECT_TRUE(LoopRuns()) << "from the taking on";
    EXPECT_EQ(UsesBed(c.who), c.kind == Kind::Bed);
    EXPECT_EQ(ShotEffects(), 0u) << "not before the occupant is in place";
    RunFor(0.6f);
    const bool shot = c.animate;
    EXPECT_EQ(ShotEffects(), shot ? 1u : 0u);
    EXPECT_EQ(ShotSounds(), shot ? 1 : 0);
    EXPECT_EQ(WantMet(c.who), c.kind == Kind::Bed && c.animate) << "deep sleep on a player's placing only";
    EXPECT_TRUE(LoopRuns());

    Remove(c.who);
    EXPECT_TRUE(LoopStopped());
    EXPECT_FALSE(UsesBed(c.who));
    EXPECT_EQ(ShotSounds(), shot ? 1 : 0) << "a release plays no shot";
}

std::vector<EventCase> EventCases() {
    std::vector<EventCase> cases;
    for (Kind k : {Kind::Chair, Kind::Bed})
        for (Who w : {Who::Human, Who::Animal})
            for (bool animate : {true, false})
                cases.push_back({std::string(k == Kind::Chair ? "Chair" : "Bed") +
                                     (w == Who::Human ? "Human" : "Animal") +
                                     (animate ? "Placed" : "Restored"),
                                 k, w, animate});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(PerEvent, ChairAndBedEvents, ::testing::ValuesIn(EventCases()), spottest::ByName());

// A second character let go on an occupied seat is refused by the spot, which raises nothing:
// the first occupant's loop runs on, not restarted.
TEST_F(ChairAndBedTest, ASecondOccupantIsRefusedAndTheLoopRunsOnUndisturbed) {
    for (Kind k : {Kind::Chair, Kind::Bed}) {
        SCOPED_TRACE(k == Kind::Chair ? "chair" : "bed");
        Make(k);
        Occupant(Who::Human);
        Occupant(Who::Animal);
        Add(Who::Human, true);
        RunFor(0.6f);
        const int plays = Mixer().Count(engine::AudioRecord::Kind::Play, "Loop");
        Add(Who::Animal, true);
        RunFor(0.6f);
        EXPECT_EQ(spot->ChildAnimal(), nullptr);
        EXPECT_FALSE(animal->isUsingBed);
        EXPECT_TRUE(LoopRuns());
        EXPECT_EQ(Mixer().Count(engine::AudioRecord::Kind::Play, "Loop"), plays);
        Remove(Who::Human);
        furniture->GetSceneObject().SetActive(false);
        spot->GetSceneObject().SetActive(false);
    }
}

struct StatusCase {
    std::string name;
    std::function<void(Animal&)> set;
    bool sleeps;
    friend void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }
};

class DeepSleepStatus : public ChairAndBedTest, public ::testing::WithParamInterface<StatusCase> {};

// Laid down by the player with a Bed want: the bed marks the kitten as using it, runs its loop
// and its shot whatever the kitten's status; the deep sleep that meets the want only comes
// without a status.
TEST_P(DeepSleepStatus, TheBedAsksEveryTimeAndOnlyAHealthySleeperSleepsAndHasItsWantMet) {
    const StatusCase& c = GetParam();
    Make(Kind::Bed);
    Occupant(Who::Animal);
    WantBed(Who::Animal);
    if (c.set) c.set(*animal);
    Add(Who::Animal, true);
    RunFor(0.6f);
    EXPECT_TRUE(animal->isUsingBed);
    EXPECT_TRUE(LoopRuns());
    EXPECT_EQ(ShotEffects(), 1u);
    EXPECT_EQ(WantMet(Who::Animal), c.sleeps);
}

INSTANTIATE_TEST_SUITE_P(
    PerStatus, DeepSleepStatus,
    ::testing::Values(StatusCase{"Healthy", {}, true},
                      StatusCase{"Burned", [](Animal& a) { a.isBurnedStatus = true; }, false},
                      StatusCase{"Frozen", [](Animal& a) { a.isFrozenStatus = true; }, false},
                      StatusCase{"Poisoned", [](Animal& a) { a.isPoisonedStatus = true; }, false},
                      StatusCase{"Sick", [](Animal& a) { a.isSickStatus = true; }, false}),
    spottest::ByName());

}  // namespace
