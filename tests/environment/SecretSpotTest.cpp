// The sky land's secret spots played as the game plays them: the sample content, its world
// starting in the sky land, the device's clock set to a chosen local time, and a bare ability
// point (the working tip of a tool) stood on a spot's detector.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "characters/animal/Animal.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleEffect.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "environment/SecretSpot.h"
#include "game-data/GameData.h"
#include "game-data/GameData_Money.h"
#include "game-data/GameDataChecks.h"
#include "spots/IdleSpot.h"
#include "support/ContentCopy.h"
#include "support/TempDir.h"
#include "tests/items/SampleItemRun.h"
#include "ui/DiscoveriesDialog.h"
#include "world/Detector.h"

namespace environmenttest {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using game::Ability;
using game::SecretSpot;
using game::SecretSpotState;
using game::SecretType;

// A local time of June 2030, when the 2nd is a Sunday and the 5th a Wednesday.
DateTime Local(int day, int hour, int minute = 0, int second = 0) {
    return {2030, 6, day, hour, minute, second, DateTimeKind::Local};
}

class SecretSpotTest : public testing::Test {
public:
    SecretSpotTest() { game::UnloadConfigs(); }
    ~SecretSpotTest() override {
        run.reset();
        game::UnloadConfigs();
    }
    void SetUp() override {
        run = std::make_unique<itemtest::SampleItemRun>(
            testsupport::ContentStartingIn(dir.File("content"), "SkyLand", 0));
        ASSERT_TRUE(run->loaded);
        ASSERT_EQ(run->Starter().areaId, static_cast<int>(game::AreaId::SkyLand));
        SetClock(Local(5, 10));
    }

    // The device's clock from now on, moving with the frames.
    void SetClock(DateTime local) {
        run->clock = std::make_shared<engine::FakeDeviceClock>(local);
        engine::Services::SetClock(std::make_unique<engine::TrustedClock>(run->clock));
    }
    SecretSpot& Spot(const char* name) {
        engine::Transform* t = run->Starter().environmentParent->GetTransform().Find(name);
        EXPECT_NE(t, nullptr) << name;
        return *t->GetSceneObject().GetComponent<SecretSpot>();
    }
    // Disabled and enabled again: the spot reads the day, its timer and its sticker again.
    void Refresh(SecretSpot& spot) {
        spot.GetSceneObject().SetActive(false);
        spot.GetSceneObject().SetActive(true);
    }
    // An ability point with a body of its own, on a spot's detector; `answers` counts its work.
    engine::SceneObject& Tip(SecretSpot& spot, Ability ability = Ability::MagicMagnification,
                             const char* tag = "Ability") {
        engine::SceneObject& tip = engine::SceneObject::Create("Tip", run->Starter().DraggableObjectParent());
        tip.SetTag(tag);
        tip.GetTransform().SetPosition(spot.detector->GetTransform().GetPosition());
        auto& box = tip.AddComponent<engine::BoxCollider2D>();
        box.SetTrigger(true);
        box.SetSize({30, 30});
        tip.AddComponent<engine::RigidBody2D>().SetKinematic(true);
        auto& point = tip.AddComponent<game::AbilityPoint>();
        point.ability = ability;
        point.abilityCollider = &box;
        point.OnAbilityWork.AddFunction(nullptr, [this](Ability) { answers++; });
        return tip;
    }
    int Sounds(const engine::AssetName& clip) {
        return run->Eng().GetModule<engine::AudioModule>()->Recording()->Count(engine::AudioRecord::Kind::OneShot,
                                                                                clip.name);
    }
    static int Stars() { return game::GameMoney::Amount(game::CurrencyType::Star); }
    static DateTime Due(game::TimeKey key) { return game::GameData::Times[static_cast<size_t>(key)]; }
    game::DiscoveriesDialog& Dialog() { return *game::GameManager::GetPlayScreen()->discoveriesDialog; }
    std::vector<game::Animal*> Horses() {
        std::vector<game::Animal*> horses;
        for (game::Animal* a : run->Starter().GetSceneObject().GetComponentsInChildren<game::Animal>(false))
            if (a->data.animalCharacterId == kFoal) horses.push_back(a);
        return horses;
    }
    game::IdleSpot& Pasture() {
        return *run->Starter().environmentParent->GetTransform().Find("HorsePasture")->GetSceneObject().GetComponent<game::IdleSpot>();
    }

    static constexpr int kFoal = 11;
    engine::LogCapture log;
    testsupport::TempDir dir;
    std::unique_ptr<itemtest::SampleItemRun> run;
    int answers = 0;
};

// The day of the week (Sunday first) is read first; then by kind the timer, the sticker's
// record, or whether the secret came out in this run.
TEST_F(SecretSpotTest, TheDayOfTheWeekAndThenTheKindDecideWhetherASecretWaits) {
    struct Case {
        const char* spot;
        int weekday;     // 0 Sunday, 3 Wednesday, 6 Saturday
        bool todayOn;    // spawnDay at today's index; every other day the opposite
        bool condition;  // the timer due, the sticker undiscovered, the secret not yet out
        SecretSpotState expected;
    };
    const Case cases[] = {
        {"SecretSpot_Reward", 0, true, true, SecretSpotState::Spawn},
        {"SecretSpot_Reward", 3, false, true, SecretSpotState::Idle},
        {"SecretSpot_Reward", 6, true, false, SecretSpotState::Idle},
        {"SecretSpot_Sticker", 6, true, true, SecretSpotState::Spawn},
        {"SecretSpot_Sticker", 0, false, true, SecretSpotState::Idle},
        {"SecretSpot_Sticker", 3, true, false, SecretSpotState::Idle},
        {"SecretSpot_Animal", 3, true, true, SecretSpotState::Spawn},
        {"SecretSpot_Animal", 6, false, true, SecretSpotState::Idle},
        {"SecretSpot_Flowers", 0, true, true, SecretSpotState::Spawn},
        {"SecretSpot_Flowers", 3, true, false, SecretSpotState::Idle},
    };
    // The trusted clock never goes back, so each case comes on a later day than the one before.
    DateTime day = Local(8, 9);
    for (const Case& c : cases) {
        day = day.AddDays(1);
        while (day.DayOfWeek() != c.weekday) day = day.AddDays(1);
        SCOPED_TRACE(std::string(c.spot) + " on weekday " + std::to_string(c.weekday) +
                     (c.todayOn ? " on" : " off") + (c.condition ? " ready" : " not ready"));
        SecretSpot& spot = Spot(c.spot);
        SetClock(day);
        const int today = c.weekday;
        spot.spawnDay.assign(7, !c.todayOn);
        spot.spawnDay[static_cast<size_t>(today)] = c.todayOn;
        if (spot.secretType == SecretType::Reward) {
            game::GameData::Times[static_cast<size_t>(spot.reward.timeKey)] =
                c.condition ? DateTime() : day.AddMinutes(1);
        } else if (spot.secretType == SecretType::Sticker) {
            game::GameData::StickerCollections[static_cast<size_t>(spot.stickerData.stickerCollection)]
                .Stickers[static_cast<size_t>(spot.stickerData.stickerId)]
                .IsDiscovered = !c.condition;
        } else if (!c.condition) {
            // Found once in this run (the cases of a spot that finds it come last).
            spot.Discovery();
            run->Advance(2.1f);
            ASSERT_TRUE(spot.IsFound());
        }
        Refresh(spot);
        EXPECT_EQ(spot.State(), c.expected);
        const bool shown = c.expected == SecretSpotState::Spawn;
        EXPECT_EQ(spot.detector->GetSceneObject().ActiveSelf(), shown);
        EXPECT_EQ(spot.secretObject->ActiveSelf(), shown);
    }
}

// The spot marked for no day never shows its hint; a list of days shorter than the week counts a
// day it does not reach as a day without a secret, and says so, rather than reading past its end.
TEST_F(SecretSpotTest, ARestingSpotAndAShortListOfDaysKeepTheSecretHidden) {
    SecretSpot& resting = Spot("SecretSpot_Resting");
    EXPECT_EQ(resting.State(), SecretSpotState::Idle);
    EXPECT_FALSE(resting.secretObject->ActiveSelf());

    SecretSpot& reward = Spot("SecretSpot_Reward");
    for (size_t days : {size_t{0}, size_t{3}}) {
        SCOPED_TRACE(days);
        SetClock(Local(8, 9));  // a Saturday, day 6
        reward.spawnDay.assign(days, true);
        log.Clear();
        Refresh(reward);
        EXPECT_EQ(reward.State(), SecretSpotState::Idle);
        EXPECT_EQ(log.Count("SecretSpot : \"SecretSpot_Reward\" spawnDay holds " + std::to_string(days) +
                                 " days, not 7; day 6 counts as a day without a secret"),
                  1)
            << itemtest::Joined(log);
    }
}

// The whole find of the money, on the clock: the lens arrives, the tool is told at once, the spot
// is discovered half a second later, the timer is set to the next midnight two seconds after
// that, and three payouts follow 0.2 s apart, each with its own sound and amount.
TEST_F(SecretSpotTest, MoneyIsFoundHalfASecondAfterTheLensAndPaidThreeTimesAfterTwoMore) {
    SecretSpot& spot = Spot("SecretSpot_Reward");
    ASSERT_EQ(spot.State(), SecretSpotState::Spawn);
    int discoveries = 0;
    spot.OnDiscovery.AddFunction(nullptr, [&](SecretSpot& s) {
        discoveries++;
        EXPECT_EQ(s.State(), SecretSpotState::Spawn) << "raised before the spot turns Idle";
        EXPECT_TRUE(s.discoveryEffect->IsPlaying());
    });
    const game::TimeKey key = spot.reward.timeKey;
    const DateTime before = Due(key);
    const int stars = Stars();
    Tip(spot);

    // Frame by frame, when each step comes (within a frame of its time).
    double enter = -1, found = -1, timerSet = -1;
    std::vector<double> payouts;
    int paid = stars;
    const double start = run->Now();
    while (run->Now() - start < 4.5) {
        run->Advance(1.0f / 30);
        const double t = run->Now() - start;
        if (enter < 0 && answers > 0) enter = t;
        if (found < 0 && spot.State() == SecretSpotState::Idle) {
            found = t;
            EXPECT_EQ(discoveries, 1);
        }
        if (timerSet < 0 && Due(key) != before) {
            timerSet = t;
            EXPECT_EQ(Stars(), stars) << "the timer is set before the first payout";
        }
        if (Sounds(spot.surpriseShotSound) > static_cast<int>(payouts.size())) {
            payouts.push_back(t);
            EXPECT_GE(Stars() - paid, 5);
            EXPECT_LE(Stars() - paid, 10);
            paid = Stars();
        }
    }
    constexpr double kFrame = 1.0 / 30 + 1e-6;
    EXPECT_EQ(answers, 1) << "the tool is told once, when the lens arrives";
    EXPECT_LE(enter, kFrame);
    EXPECT_NEAR(found - enter, 0.5, kFrame);
    EXPECT_NEAR(timerSet - found, 2.0, kFrame);
    ASSERT_EQ(payouts.size(), 3u);
    for (size_t i = 0; i < payouts.size(); i++)
        EXPECT_NEAR(payouts[i] - timerSet, 0.2 * static_cast<double>(i + 1), kFrame) << i;
    EXPECT_GE(Stars() - stars, 15);
    EXPECT_LE(Stars() - stars, 30);
    EXPECT_EQ(Due(key), DateTime(2030, 6, 6, 0, 0, 0)) << "00:00 of the next day";
    EXPECT_EQ(Sounds(spot.discoveryShotSound), 1);
    EXPECT_FALSE(spot.secretObject->ActiveSelf());
    Refresh(spot);
    EXPECT_EQ(spot.State(), SecretSpotState::Idle) << "not due again today";
}

// Found a minute before midnight, the money waits again from midnight, a minute later.
TEST_F(SecretSpotTest, MoneyFoundAtOneMinuteToMidnightWaitsAgainAtMidnight) {
    SecretSpot& spot = Spot("SecretSpot_Reward");
    SetClock(Local(5, 23, 59));
    Refresh(spot);
    ASSERT_EQ(spot.State(), SecretSpotState::Spawn);
    spot.Discovery();
    run->Advance(3);
    EXPECT_EQ(Due(spot.reward.timeKey), DateTime(2030, 6, 6, 0, 0, 0));
    EXPECT_FALSE(game::GameData::IsTimeReached(spot.reward.timeKey));
    run->Advance(55);  // 23:59:58
    EXPECT_FALSE(game::GameData::IsTimeReached(spot.reward.timeKey));
    run->Advance(3);
    EXPECT_TRUE(game::GameData::IsTimeReached(spot.reward.timeKey));
    Refresh(spot);
    EXPECT_EQ(spot.State(), SecretSpotState::Spawn);
}

// Only the magnifying ability of an object tagged "Ability" finds a waiting spot.
TEST_F(SecretSpotTest, OtherAbilitiesUntaggedTipsAndSpotsThatWaitForNothingAreIgnored) {
    struct Case {
        const char* spot;
        Ability ability;
        const char* tag;
    };
    for (const Case& c : {Case{"SecretSpot_Reward", Ability::Fire, "Ability"},
                          Case{"SecretSpot_Reward", Ability::Water, "Ability"},
                          Case{"SecretSpot_Reward", Ability::MagicMagnification, "Item"},
                          Case{"SecretSpot_Flowers", Ability::MagicMagnification, "Untagged"}}) {
        SCOPED_TRACE(std::string(c.spot) + " " + std::string(game::EnumNameOrNumber(c.ability)) + " " + c.tag);
        SecretSpot& spot = Spot(c.spot);
        const int stars = Stars();
        answers = 0;
        engine::SceneObject& tip = Tip(spot, c.ability, c.tag);
        run->Advance(3);
        EXPECT_EQ(answers, 0);
        EXPECT_EQ(spot.State(), SecretSpotState::Spawn);
        EXPECT_EQ(Stars(), stars);
        engine::Destroy(tip);
        run->Advance(0.1f);
    }
    // A spot that waits for nothing does not answer a magnifying lens either.
    SecretSpot& resting = Spot("SecretSpot_Resting");
    resting.detector->GetSceneObject().SetActive(true);
    answers = 0;
    Tip(resting);
    run->Advance(3);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(Sounds(resting.discoveryShotSound), 0);
}

// The foal comes out at the spot two seconds after the find, is registered, goes onto its pasture,
// and, new to the book, is announced two seconds later. A second spot in the same run gives a
// second foal, which the world does not take as its character, and no second announcement.
TEST_F(SecretSpotTest, TheFoalGoesOntoItsPastureAndOnlyTheFirstFindIsAnnounced) {
    SecretSpot& spot = Spot("SecretSpot_Animal");
    ASSERT_FALSE(game::GameData::AnimalCharacters[kFoal].IsDiscovered);
    ASSERT_TRUE(Horses().empty());
    engine::SceneObject* second = engine::Instantiate(&spot.GetSceneObject(), spot.GetTransform().GetParent());
    ASSERT_NE(second, nullptr);
    SecretSpot& other = *second->GetComponent<SecretSpot>();
    ASSERT_EQ(other.State(), SecretSpotState::Spawn);
    Dialog().Hide(false);

    spot.Discovery();
    EXPECT_EQ(spot.State(), SecretSpotState::Idle);
    run->Advance(1.95f);
    EXPECT_TRUE(Horses().empty());
    run->Advance(0.1f);
    ASSERT_EQ(Horses().size(), 1u);
    game::Animal& foal = *Horses()[0];
    EXPECT_TRUE(spot.IsFound());
    EXPECT_TRUE(game::World::IsAuthentication(&foal));
    EXPECT_GE(run->Starter().IndexOfAnimal(&foal), 0);
    EXPECT_TRUE(game::GameData::AnimalCharacters[kFoal].IsDiscovered);
    EXPECT_FALSE(Dialog().IsDisplaying());
    run->Advance(2.1f);
    EXPECT_TRUE(Dialog().IsDisplaying());
    EXPECT_EQ(Dialog().discoveryIndex, kFoal);
    ASSERT_EQ(Pasture().childAnimals.size(), 1u);
    EXPECT_EQ(Pasture().childAnimals[0].Get(), &foal) << "on the pasture";
    Dialog().Hide(false);

    other.Discovery();
    run->Advance(5);
    ASSERT_EQ(Horses().size(), 2u);
    game::Animal* copy = Horses()[0] == &foal ? Horses()[1] : Horses()[0];
    EXPECT_FALSE(game::World::IsAuthentication(copy)) << "one foal is the world's character";
    EXPECT_TRUE(game::World::IsAuthentication(&foal));
    EXPECT_FALSE(Dialog().IsDisplaying()) << "no second announcement";
}

// The flower bed is hidden from the start and grows in from a tenth of its size in half a second,
// under its own id.
TEST_F(SecretSpotTest, TheFlowerBedGrowsInFromATenth) {
    SecretSpot& spot = Spot("SecretSpot_Flowers");
    engine::SceneObject& bed = *spot.targetObject;
    EXPECT_FALSE(bed.ActiveSelf());
    spot.Discovery();
    run->Advance(1.9f);
    EXPECT_FALSE(bed.ActiveSelf());
    while (!bed.ActiveSelf() && run->Now() < 30) run->Advance(1.0f / 30);
    EXPECT_LT(bed.GetTransform().GetLocalScale().x, 0.3f) << "a frame after it grew from a tenth";
    EXPECT_TRUE(engine::Tweens::IsTweening(bed.GetInstanceID()));
    run->Advance(0.5f);
    EXPECT_FLOAT_EQ(bed.GetTransform().GetLocalScale().x, 1.0f);
    EXPECT_TRUE(spot.IsFound());
}

// The sticker is marked at the give and announced a second later; from then on the spot waits no
// more.
TEST_F(SecretSpotTest, TheStickerIsMarkedAndAnnouncedASecondLater) {
    SecretSpot& spot = Spot("SecretSpot_Sticker");
    auto& record = game::GameData::StickerCollections[static_cast<size_t>(spot.stickerData.stickerCollection)]
                       .Stickers[static_cast<size_t>(spot.stickerData.stickerId)];
    Dialog().Hide(false);
    spot.Discovery();
    run->Advance(2.05f);
    EXPECT_TRUE(record.IsDiscovered);
    EXPECT_FALSE(Dialog().IsDisplaying());
    run->Advance(1);
    EXPECT_TRUE(Dialog().IsDisplaying());
    EXPECT_EQ(Dialog().discoveryIndex, static_cast<int>(spot.stickerData.stickerCollection));
    EXPECT_EQ(Dialog().stickerIndex, spot.stickerData.stickerId);

    Refresh(spot);
    EXPECT_EQ(spot.State(), SecretSpotState::Idle);
    EXPECT_EQ(Sounds(spot.discoveryShotSound), 1);
}

// Whatever the spot scheduled does nothing once the spot or what came out of it is gone: the find
// after the lens, the give after the find, the dialog after a foal that was taken away, the
// sticker's dialog after the spot.
TEST_F(SecretSpotTest, CallsAfterTheSpotOrItsFoalAreGoneDoNothing) {
    SecretSpot& reward = Spot("SecretSpot_Reward");
    const int stars = Stars();
    Tip(reward);
    run->Advance(0.2f);
    engine::Destroy(reward.GetSceneObject());
    run->Advance(3);
    EXPECT_EQ(Stars(), stars);
    EXPECT_TRUE(game::GameData::IsTimeReached(game::TimeKey::SecretReward_SkyLand_01));

    SecretSpot& flowers = Spot("SecretSpot_Flowers");
    flowers.Discovery();
    run->Advance(1);
    engine::SceneObject& bed = *flowers.targetObject;
    engine::Destroy(flowers.GetSceneObject());
    run->Advance(2);
    EXPECT_FALSE(bed.ActiveSelf()) << "the give went with the spot";

    Dialog().Hide(false);
    SecretSpot& animal = Spot("SecretSpot_Animal");
    animal.Discovery();
    run->Advance(2.1f);
    ASSERT_EQ(Horses().size(), 1u);
    engine::Destroy(Horses()[0]->GetSceneObject());
    run->Advance(2.5f);
    EXPECT_FALSE(Dialog().IsDisplaying());

    SecretSpot& sticker = Spot("SecretSpot_Sticker");
    sticker.Discovery();
    run->Advance(2.5f);
    engine::Destroy(sticker.GetSceneObject());
    run->Advance(1.5f);
    EXPECT_FALSE(Dialog().IsDisplaying());
}

// A spot whose animal has no template says so once, naming itself and the field, brings nothing
// out and waits no more in this run; the game goes on.
TEST_F(SecretSpotTest, AnAnimalWithoutATemplateIsNamedOnceAndNothingComesOut) {
    SecretSpot& spot = Spot("SecretSpot_Animal");
    spot.animalData.prefabId = 7;  // a horse the configuration has no template for
    log.Clear();
    spot.Discovery();
    run->Advance(2.5f);
    EXPECT_TRUE(Horses().empty());
    EXPECT_EQ(log.Count("SecretSpot : \"SecretSpot_Animal\" animalData names animal 3/0/0/7, which has no "
                             "animal template; nothing comes out"),
              1)
        << itemtest::Joined(log);
    EXPECT_TRUE(spot.IsFound());
    Refresh(spot);
    EXPECT_EQ(spot.State(), SecretSpotState::Idle);
    EXPECT_FALSE(game::GameData::AnimalCharacters[kFoal].IsDiscovered);
}

// A spot without its detector, hint or (to activate one) target object names what it lacks and
// stays Idle for good.
TEST_F(SecretSpotTest, ASpotWithoutItsPartsNeverWaits) {
    engine::SceneObject& o = engine::SceneObject::Create("Bare", &run->Starter().environmentParent->GetTransform());
    o.SetActive(false);
    auto& spot = o.AddComponent<SecretSpot>();
    spot.secretType = SecretType::ActivateObject;
    spot.spawnDay.assign(7, true);
    EXPECT_EQ(spot.MissingReferences(), (std::vector<std::string_view>{"detector", "secretObject", "targetObject"}));
    o.SetActive(true);
    EXPECT_FALSE(spot.IsReady());
    spot.Discovery();
    run->Advance(2.5f);
    EXPECT_EQ(spot.State(), SecretSpotState::Idle);
    EXPECT_FALSE(spot.IsFound());
}

}  // namespace
}  // namespace environmenttest
