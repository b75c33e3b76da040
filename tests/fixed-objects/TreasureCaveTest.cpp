// The treasure cave: two sliding doors, each opened by the items hung on its group of hang spots
// and closed and locked again when one is taken; the spots locked while a door moves, refreshes
// retried meanwhile, each door's first solve reported once, and a cave missing any part inert.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/ParticleEffect.h"
#include "fixed-objects/TreasureCave.h"
#include "spots/HangSpot.h"
#include "tests/environment/DoorFixture.h"
#include "tests/fixed-objects/SolveLog.h"

namespace {

using engine::Vector3;
using furnituretest::Analytics;
using furnituretest::Solves;
using game::ControlSpotMode;
using game::HangSpot;
using game::Item;
using game::TreasureCave;

class TreasureCaveTest : public doortest::DoorTest {
public:
    void SetUp() override {
        DoorTest::SetUp();
        engine::AudioClip::Register("Unlock", 0.2f);
        engine::AudioClip::Register("InnerUnlock", 0.2f);
        furnituretest::CollectAnalytics();
    }

    // A cave with two outside spots and one inside spot; `before` runs before the cave wakes
    // (after its doors and spots are ready).
    TreasureCave& MakeCave(const std::function<void(TreasureCave&)>& before = {}) {
        outside = &MakeSlide();
        inside = &MakeSlide();
        Wake(*outside);
        Wake(*inside);
        outsideSpots = {&MakeSpotOf<HangSpot>({100, 0, 0}), &MakeSpotOf<HangSpot>({400, 0, 0})};
        insideSpot = &MakeSpotOf<HangSpot>({700, 0, 0});
        auto& cave = Prop<TreasureCave>("Cave");
        cave.outsideDoor = outside;
        cave.insideDoor = inside;
        for (HangSpot* s : outsideSpots) cave.outsideHangSpot.emplace_back(s);
        cave.insideHangSpot.emplace_back(insideSpot);
        cave.unlockOutsideDoorEffect = &Effect(cave.GetSceneObject(), "OutsideSparkle");
        cave.unlockInsideDoorEffect = &Effect(cave.GetSceneObject(), "InsideSparkle");
        cave.unlockOutsideDoorShotSound = {"Unlock"};
        cave.unlockInsideDoorShotSound = {"InnerUnlock"};
        if (before) before(cave);
        Wake(cave);
        return cave;
    }
    Item& Key(float x) { return MakeItem({x, -150, 0}); }
    static void Hang(HangSpot& spot, Item& key) {
        spot.AddChildItem(&key, false);
        ASSERT_EQ(spot.ChildItems().size(), 1u) << spot.GetSceneObject().GetName() << " did not take the key";
    }
    // Hangs a key on every spot of the cave's outside group.
    void SolveOutside() {
        for (HangSpot* s : outsideSpots) Hang(*s, Key(s->GetTransform().GetPosition().x));
    }
    // "open,unlocked" / "closed,locked" ...
    static std::string State(const game::Door& d) {
        return std::string(d.IsOn() ? "open" : "closed") + (d.IsLocked() ? ",locked" : ",unlocked");
    }
    static std::string Modes(const std::vector<HangSpot*>& spots) {
        std::string modes;
        for (HangSpot* s : spots) modes += (modes.empty() ? "" : " ") + std::string(game::EnumNameOrNumber(s->GetControlSpotMode()));
        return modes;
    }

    game::Door_Slide* outside = nullptr;
    game::Door_Slide* inside = nullptr;
    std::vector<HangSpot*> outsideSpots;
    HangSpot* insideSpot = nullptr;
};

TEST_F(TreasureCaveTest, BothDoorsStartClosedAndLockedAndTapsDoNotOpenThem) {
    TreasureCave& cave = MakeCave();
    ASSERT_TRUE(cave.IsReady());
    EXPECT_EQ(State(*outside), "closed,locked");
    EXPECT_EQ(State(*inside), "closed,locked");
    Tap(*outside->uiItem);
    eng.Advance(0.5f);
    EXPECT_EQ(State(*outside), "closed,locked");
}

// Hanging the last key: the effect and sound at once, the door opening 1 s later and the spots
// free 1 s after that; the first key alone does nothing.
TEST_F(TreasureCaveTest, TheLastKeyOpensTheOutsideDoorAfterASecondAndFreesItsSpotsAfterTwo) {
    TreasureCave& cave = MakeCave([](TreasureCave& c) { c.analyticsEvent = true; });
    Hang(*outsideSpots[0], Key(100));
    eng.Advance(2.5f);
    EXPECT_EQ(State(*outside), "closed,locked") << "one of two keys";
    EXPECT_EQ(Heard("Unlock"), 0);

    Hang(*outsideSpots[1], Key(400));
    EXPECT_TRUE(cave.unlockOutsideDoorEffect->IsPlaying());
    EXPECT_EQ(Heard("Unlock"), 1);
    EXPECT_TRUE(cave.IsOutsideDoorAnimating());
    EXPECT_EQ(Modes(outsideSpots), "Lock Lock");
    EXPECT_EQ(Solves(), std::vector<std::string>{"TreasureCave_OutsideDoor"}) << "reported when solved";
    const struct {
        float at;
        const char* door;
        const char* modes;
    } timeline[] = {
        {0.9f, "closed,locked", "Lock Lock"},
        {1.1f, "open,unlocked", "Lock Lock"},
        {1.9f, "open,unlocked", "Lock Lock"},
        {2.1f, "open,unlocked", "Normal Normal"},
    };
    float now = 0;
    for (const auto& step : timeline) {
        eng.Advance(step.at - now);
        now = step.at;
        EXPECT_EQ(State(*outside), step.door) << "at " << step.at << " s";
        EXPECT_EQ(Modes(outsideSpots), step.modes) << "at " << step.at << " s";
    }
    EXPECT_FALSE(cave.IsOutsideDoorAnimating());
    EXPECT_EQ(State(*inside), "closed,locked") << "the inner chamber has its own keys";
    EXPECT_EQ(Modes({insideSpot}), "Normal");
}

TEST_F(TreasureCaveTest, TheInsideDoorOpensByItsOwnKeyWhateverTheOutsideDoor) {
    TreasureCave& cave = MakeCave([](TreasureCave& c) { c.animateInsideDoorDelay = 0.5f; });
    Hang(*insideSpot, Key(700));
    EXPECT_TRUE(cave.unlockInsideDoorEffect->IsPlaying());
    EXPECT_FALSE(cave.unlockOutsideDoorEffect->IsPlaying());
    EXPECT_EQ(Heard("InnerUnlock"), 1);
    eng.Advance(0.6f);
    EXPECT_EQ(State(*inside), "open,unlocked");
    EXPECT_EQ(State(*outside), "closed,locked");
}

// Taking a key from the outside door with both open closes both with animation: the outside
// door ends locked, the inside one closed but unlocked; each door's spots are locked for its
// closing second.
TEST_F(TreasureCaveTest, TakingAnOutsideKeyWithBothDoorsOpenClosesBoth) {
    TreasureCave& cave = MakeCave();
    SolveOutside();
    Item& innerKey = Key(700);
    Hang(*insideSpot, innerKey);
    eng.Advance(2.5f);
    ASSERT_EQ(State(*outside), "open,unlocked");
    ASSERT_EQ(State(*inside), "open,unlocked");

    Item* taken = outsideSpots[0]->ChildItems().front().Get();
    outsideSpots[0]->RemoveChildItem(taken, true);
    EXPECT_EQ(State(*outside), "closed,locked");
    EXPECT_EQ(State(*inside), "closed,unlocked");
    EXPECT_EQ(Modes(outsideSpots), "Lock Lock");
    EXPECT_EQ(Modes({insideSpot}), "Lock");
    EXPECT_TRUE(cave.IsInsideDoorAnimating());
    eng.Advance(1.1f);
    EXPECT_EQ(Modes(outsideSpots), "Normal Normal");
    EXPECT_EQ(Modes({insideSpot}), "Normal");
    EXPECT_FALSE(cave.IsOutsideDoorAnimating());
    EXPECT_FALSE(cave.IsInsideDoorAnimating());
    EXPECT_EQ(State(*inside), "closed,unlocked") << "its key still hangs; nothing reopens it";
}

TEST_F(TreasureCaveTest, AKeyAddedToAnOpenDoorChangesNothingAndATakenOneOfAnUnsolvedGroupOnlyRelocks) {
    TreasureCave& cave = MakeCave([](TreasureCave& c) {
        c.outsideHangSpot.resize(1);  // one key opens it
    });
    outsideSpots[0]->maxChildItem = 2;
    Hang(*outsideSpots[0], Key(100));
    eng.Advance(2.5f);
    ASSERT_EQ(State(*outside), "open,unlocked");
    outsideSpots[0]->AddChildItem(&Key(120), false);
    ASSERT_EQ(outsideSpots[0]->ChildItems().size(), 2u);
    EXPECT_FALSE(cave.IsOutsideDoorAnimating());
    EXPECT_EQ(Heard("Unlock"), 1);

    // The inside door opened by its key, shut by the player (it is unlocked), then its key taken:
    // it only locks.
    Item& key = Key(700);
    insideSpot->AddChildItem(&key, false);
    eng.Advance(2.5f);
    inside->SetDoorState(false, false);
    ASSERT_EQ(State(*inside), "closed,unlocked");
    insideSpot->RemoveChildItem(&key, true);
    EXPECT_EQ(State(*inside), "closed,locked");
    EXPECT_FALSE(cave.IsInsideDoorAnimating()) << "a closed door does not move";
}

// A key taken during the opening is applied once the sequence has ended, within 0.1 s.
TEST_F(TreasureCaveTest, AChangeDuringADoorSequenceIsAppliedWithinATenthAfterItEnds) {
    TreasureCave& cave = MakeCave();
    SolveOutside();
    eng.Advance(0.5f);
    Item* taken = outsideSpots[1]->ChildItems().front().Get();
    outsideSpots[1]->RemoveChildItem(taken, true);
    EXPECT_TRUE(cave.IsOutsideDoorAnimating());
    eng.Advance(1.4f);  // 1.9 s: the door opened and its spots are still held
    EXPECT_EQ(State(*outside), "open,unlocked");
    eng.Advance(0.22f);  // 2.12 s
    EXPECT_EQ(State(*outside), "closed,locked");
    EXPECT_TRUE(cave.IsOutsideDoorAnimating()) << "the closing sequence runs";
}

// At set-up the doors follow what already hangs, at once and without effects, and each door's
// solve is reported then; later solves of the same cave are not. Without analyticsEvent nothing
// is sent.
TEST_F(TreasureCaveTest, KeysHungBeforeSetUpOpenTheDoorsAtOnceAndReportOncePerDoor) {
    for (const bool analytics : {true, false}) {
        SCOPED_TRACE(analytics ? "analyticsEvent on" : "analyticsEvent off");
        Analytics().ClearEvents();
        const int heard = Heard("Unlock");
        TreasureCave& cave = MakeCave([&](TreasureCave& c) {
            c.analyticsEvent = analytics;
            c.analyticsEventName = "Cave";
            SolveOutside();
            Hang(*insideSpot, Key(700));
        });
        EXPECT_EQ(State(*outside), "open,unlocked");
        EXPECT_EQ(State(*inside), "open,unlocked");
        EXPECT_FALSE(cave.unlockOutsideDoorEffect->IsPlaying());
        EXPECT_FALSE(cave.IsOutsideDoorAnimating());
        EXPECT_EQ(Heard("Unlock"), heard);
        const std::vector<std::string> once =
            analytics ? std::vector<std::string>{"TreasureCave_OutsideDoor", "TreasureCave_InsideDoor"}
                      : std::vector<std::string>{};
        EXPECT_EQ(Solves(), once);
        if (analytics) {
            const engine::AnalyticsEvent e = Analytics().EventsNamed("World_SolvePuzzles").front();
            EXPECT_EQ(std::get<std::string>(*e.Find("Area")), "FrontManor");
            EXPECT_EQ(std::get<std::string>(*e.Find("Name")), "Cave");
        }

        // Taken and hung again: the door closes and reopens, unreported.
        Item* key = outsideSpots[0]->ChildItems().front().Get();
        outsideSpots[0]->RemoveChildItem(key, true);
        eng.Advance(1.2f);
        outsideSpots[0]->AddChildItem(key, false);
        eng.Advance(2.2f);
        EXPECT_EQ(State(*outside), "open,unlocked");
        EXPECT_EQ(Solves(), once);
        engine::Destroy(cave.GetSceneObject());
        eng.RunFrames(1);
    }
}

// A cave missing a door, a list or an entry of a list does nothing at all: its doors stay as
// they start, and it listens to no spot.
TEST_F(TreasureCaveTest, ACaveMissingAnyPartIsInertOutsideDoorIncluded) {
    const struct {
        const char* name;
        std::function<void(TreasureCave&)> spoil;
        const char* missing;
    } cases[] = {
        {"no outside door", [](TreasureCave& c) { c.outsideDoor = nullptr; }, "outsideDoor"},
        {"no inside door", [](TreasureCave& c) { c.insideDoor = nullptr; }, "insideDoor"},
        {"no outside spots", [](TreasureCave& c) { c.outsideHangSpot.clear(); }, "outsideHangSpot"},
        {"no inside spots", [](TreasureCave& c) { c.insideHangSpot.clear(); }, "insideHangSpot"},
        {"an empty inside entry", [](TreasureCave& c) { c.insideHangSpot.emplace_back(nullptr); },
         "insideHangSpot entry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TreasureCave& cave = MakeCave(c.spoil);
        EXPECT_FALSE(cave.IsReady());
        EXPECT_EQ(cave.MissingReferences(), std::vector<std::string_view>{c.missing});
        EXPECT_FALSE(outsideSpots[0]->OnAddChildItem.HasListeners());
        SolveOutside();
        eng.Advance(2.5f);
        EXPECT_EQ(State(*outside), "closed,unlocked") << "never moved nor locked";
        EXPECT_EQ(Heard("Unlock"), 0);
        engine::Destroy(cave.GetSceneObject());
        eng.RunFrames(1);
    }
}

// A cave destroyed during a door sequence leaves its door and spots alone; its spots forget it.
TEST_F(TreasureCaveTest, DestroyedDuringASequenceItDropsWhatWasPending) {
    TreasureCave& cave = MakeCave();
    SolveOutside();
    engine::Destroy(cave.GetSceneObject());
    eng.Advance(2.5f);
    EXPECT_EQ(State(*outside), "closed,locked");
    EXPECT_EQ(Modes(outsideSpots), "Lock Lock") << "nobody frees them any more";
    EXPECT_FALSE(outsideSpots[0]->OnAddChildItem.HasListeners());
    EXPECT_FALSE(insideSpot->OnRemoveChildItem.HasListeners());
}

}  // namespace
