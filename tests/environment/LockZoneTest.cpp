// The lock zone: everything it covers is locked from its creation; its first enabling hides the
// padlocks and plays the unlock show, and 2 s later (on real time) the barriers go and the targets
// are freed. Only once per load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEffect.h"
#include "environment/CropSpot.h"
#include "environment/LockZone.h"
#include "fixed-objects/Hanger.h"
#include "fixed-objects/Mannequin.h"
#include "support/MannequinParts.h"
#include "spots/HangSpot.h"
#include "spots/KeepSpot.h"
#include "spots/WaterArea.h"
#include "support/CropSpotParts.h"
#include "tests/spots/SpotFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::ControlSpotMode;
using game::LockZone;

namespace {

constexpr Vector3 kShelf{1000, -150, 0};

// One target of each of the six kinds is built and woken before a zone exists, so the zone meets
// targets that are already awake. The pointers only refer to scene objects; `padlock` and `chain`
// stay null when the zone is made without locks.
class LockZoneTest : public spottest::SpotTest {
public:
    void SetUp() override {
        SpotTest::SetUp();
        engine::AudioClip::Register("Unlock", 0.5f);
        keep = &MakeSpotOf<game::KeepSpot>(kShelf);
        hang = &MakeSpotOf<game::HangSpot>({1600, 100, 0});
        water = &MakeSpotOf<game::WaterArea>({2200, -150, 0});
        SceneObject& plot = SceneObject::Create("Plot", &Objects());
        plot.SetActive(false);
        crop = &plot.AddComponent<game::CropSpot>();
        spottest::BuildCropSpotParts(plot, *crop);
        plot.SetActive(true);
        SceneObject& stand = SceneObject::Create("Stand", &Objects());
        stand.SetActive(false);
        mannequin = &stand.AddComponent<game::Mannequin>();
        spottest::BuildMannequinParts(stand, *mannequin);
        stand.SetActive(true);
        // This spot belongs to the hanger and is kept out of the zone's own targets, so finding it
        // locked shows that the hanger handed the lock on.
        hangerSpot = &MakeSpotOf<game::HangSpot>({2600, 100, 0});
        SceneObject& rail = SceneObject::Create("Hanger", &Objects());
        rail.SetActive(false);
        hanger = &rail.AddComponent<game::Hanger>();
        hanger->uiItem = &Child("Press", rail).AddComponent<engine::TouchItem>();
        hanger->hangSpot = hangerSpot;
        rail.SetActive(true);
    }

    // A zone over every target, with a padlock and a chain, left inactive.
    LockZone& MakeZone(bool withLocks = true) {
        SceneObject& o = SceneObject::Create("Zone", &Objects());
        // Left off so that a test can still add targets; switching the object on both locks them
        // and starts the show.
        o.SetActive(false);
        o.GetTransform().SetPosition({kShelf.x, kShelf.y, 0});
        LockZone& z = o.AddComponent<LockZone>();
        if (withLocks) {
            padlock = &Child("Padlock", o);
            z.uiItems.emplace_back(&padlock->AddComponent<engine::TouchItem>());
            chain = &Child("Chain", o);
            z.lockObjects.emplace_back(chain);
        }
        // The null entry must be passed over without keeping the zone from the other targets.
        z.targets.keepSpots = {keep, nullptr};
        z.targets.hangSpots.emplace_back(hang);
        z.targets.waterAreas.emplace_back(water);
        z.targets.cropSpots.emplace_back(crop);
        z.targets.hangers.emplace_back(hanger);
        z.targets.mannequins.emplace_back(mannequin);
        z.unlockShotEffect = &Child("Burst", o).AddComponent<engine::ParticleEffect>();
        z.unlockShotEffect->GetSceneObject().SetActive(false);
        z.unlockShotSound = {"Unlock"};
        return z;
    }

    // Every target's mode by its number: 0 Normal, 1 Collect, 2 Lock.
    std::vector<int> Modes() const {
        // The modes are cast to int so that different mode types fit in one list. Comparing it
        // with All relies on their numbers agreeing with ControlSpotMode and on both lists having
        // six entries.
        return {static_cast<int>(keep->GetControlSpotMode()),  static_cast<int>(hang->GetControlSpotMode()),
                static_cast<int>(water->GetControlSpotMode()), static_cast<int>(crop->GetCropSpotMode()),
                static_cast<int>(hanger->GetHangerMode()),      static_cast<int>(mannequin->GetMannequinMode())};
    }
    static std::vector<int> All(ControlSpotMode m) { return std::vector<int>(6, static_cast<int>(m)); }
    size_t Bursts(const LockZone& z) const {
        // The effect built in MakeZone is inactive, hence `true` to include it, and is then taken
        // off: two effects found mean one burst. It must still exist, as 0 - 1 would wrap in an
        // unsigned count.
        return z.GetSceneObject().GetComponentsInChildren<engine::ParticleEffect>(true).size() - 1;
    }

    // Picks up the item, carries it over the keep spot and lets it go there.
    void DropOnShelf(game::Item& item) {
        const Vector3 from = WorldOf(item);
        Script().Press(Now() + Step() / 2, 1, ScreenOf(from));
        StepOnce(15);
        // Five equal moves to a point 60 above the shelf: from (700, -150) they pass x 760, 820,
        // 880, 940 and 1000 while y rises to -90. `from` is read once, before the item starts to
        // move.
        for (int i = 1; i <= 5; i++) {
            const float f = static_cast<float>(i) / 5;
            Script().Move(Now() + Step() / 2, 1, ScreenOf(from + (kShelf + Vector3{0, 60, 0} - from) * f));
            StepOnce();
        }
        Script().Release(Now() + Step() / 2, 1);
        StepOnce();
    }

    game::KeepSpot* keep = nullptr;
    game::HangSpot* hang = nullptr;
    game::WaterArea* water = nullptr;
    game::CropSpot* crop = nullptr;
    game::Mannequin* mannequin = nullptr;
    game::HangSpot* hangerSpot = nullptr;
    game::Hanger* hanger = nullptr;
    SceneObject* padlock = nullptr;
    SceneObject* chain = nullptr;
};

TEST_F(LockZoneTest, FirstEnablingHidesThePadlocksAndTwoRealSecondsLaterFreesEveryTarget) {
    LockZone& zone = MakeZone();
    // Half speed tells the two clocks apart: a 2 s delay on scaled time would last 4 s here and
    // fail the check at 2.05 s.
    engine::Time::SetTimeScale(0.5f);
    const double start = Now();
    zone.GetSceneObject().SetActive(true);
    EXPECT_EQ(Modes(), All(ControlSpotMode::Lock)) << "locked at creation";
    EXPECT_EQ(hangerSpot->GetControlSpotMode(), ControlSpotMode::Lock) << "a hanger passes it on";
    EXPECT_FALSE(padlock->ActiveSelf()) << "the padlocks go at once";
    EXPECT_TRUE(chain->ActiveSelf());
    EXPECT_EQ(Bursts(zone), 1u) << "the unlock effect, in the zone";
    EXPECT_EQ(Mixer().Count(engine::AudioRecord::Kind::OneShot, "Unlock"), 1);

    while (Now() - start < 1.9) StepOnce();
    EXPECT_EQ(Modes(), All(ControlSpotMode::Lock)) << "still locked at " << Now() - start << " s";
    EXPECT_TRUE(chain->ActiveSelf());
    while (Now() - start < 2.05) StepOnce();
    EXPECT_EQ(Modes(), All(ControlSpotMode::Normal)) << "freed at " << Now() - start << " s";
    EXPECT_FALSE(chain->ActiveSelf());
    engine::Time::SetTimeScale(1);

    // Once per load: enabled again, it plays nothing and locks nothing.
    zone.GetSceneObject().SetActive(false);
    zone.GetSceneObject().SetActive(true);
    // Longer than the 2 s delay, so a second show would have run to its end by now; the count of 1
    // is the total since the test began.
    RunFor(2.5f);
    EXPECT_EQ(Mixer().Count(engine::AudioRecord::Kind::OneShot, "Unlock"), 1);
    EXPECT_EQ(Modes(), All(ControlSpotMode::Normal));
    EXPECT_FALSE(chain->ActiveSelf());
}

TEST_F(LockZoneTest, AnItemDroppedOnACoveredSpotIsRefusedUntilTheTargetsAreFreed) {
    LockZone& zone = MakeZone(false);
    game::Item& cup = MakeItem({700, -150, 0});
    zone.GetSceneObject().SetActive(true);
    EXPECT_EQ(Modes(), All(ControlSpotMode::Lock)) << "no padlock or barrier is needed";
    RunFor(0.2f);
    DropOnShelf(cup);
    // The drop itself takes 21 frames. The waits alone add up to 0.2 + 0.5 + 1.5 = 2.2 s, so the
    // refusal is checked before the 2 s release and the second drop comes after it.
    RunFor(0.5f);
    EXPECT_TRUE(keep->childItems.empty()) << "refused while locked";
    RunFor(1.5f);
    // Stops the test here if the spot is still locked, since a second drop would then prove
    // nothing.
    ASSERT_EQ(keep->GetControlSpotMode(), ControlSpotMode::Normal);
    DropOnShelf(cup);
    RunFor(0.6f);
    ASSERT_EQ(keep->childItems.size(), 1u) << "taken once freed";
    EXPECT_EQ(keep->childItems[0].Get(), &cup);
}

TEST_F(LockZoneTest, TargetsNotSetUpYetStartLockedAndADestroyedZoneFreesNothing) {
    game::KeepSpot& late = MakeSpotOf<game::KeepSpot>({3000, -150, 0}, {}, false);
    LockZone& zone = MakeZone();
    // Added while the zone is still off, so it is locked with the rest although it has not woken
    // itself.
    zone.targets.keepSpots.emplace_back(&late);
    zone.GetSceneObject().SetActive(true);
    EXPECT_EQ(late.starterControlSpotMode, ControlSpotMode::Lock) << "kept as its starter mode";
    late.GetSceneObject().SetActive(true);
    EXPECT_EQ(late.GetControlSpotMode(), ControlSpotMode::Lock);

    // The zone goes right after its first enabling, with the 2 s release still to come; the wait
    // of 2.5 s outlasts that delay.
    engine::Destroy(zone.GetSceneObject());
    RunFor(2.5f);
    EXPECT_EQ(Modes(), All(ControlSpotMode::Lock)) << "the pending release died with the zone";
}

}  // namespace
