// The three puzzles of a key in the right place: the puzzle door, open while its key hangs on its
// hook; the lock door, opened once by the key dragged onto its lock; and the jigsaw photo frame,
// showing its photo and shaking while a piece hangs on it and is not held.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "fixed-objects/JigsawPhotoFrame.h"
#include "fixed-objects/LockDoor.h"
#include "fixed-objects/PuzzleDoor.h"
#include "tests/environment/DoorFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::HangSpot;
using game::Item;

// The key's kind (a jigsaw key) and another kind of the same family.
const game::ItemData kKey(11, 0, 0, 18);
constexpr int kOtherPrefab = 14;

constexpr Vector3 kHook{1100, 50, 0};
constexpr Vector3 kLock{1200, 0, 0};
constexpr Vector3 kLying{850, 0, 0};

class KeyPuzzleTest : public doortest::DoorTest {
public:
    void SetUp() override {
        DoorTest::SetUp();
        auto recording = std::make_unique<engine::RecordingAnalytics>();
        recording->SetCollectionEnabled(true);
        analytics = recording.get();
        engine::Services::SetAnalytics(std::move(recording));
        for (const char* clip : {"Unlock", "Fail"}) engine::AudioClip::Register(clip, 0.3f);
    }

    // A swinging door that would start open and unlocked, had no puzzle reset it.
    game::Door_Swing& MakeDoor() {
        game::Door_Swing& d = MakeSwing();
        d.starterDoorState = true;
        return d;
    }
    template <class K>
    void SetFeedback(K& k) {
        SceneObject& o = k.GetSceneObject();
        k.unlockSuccessEffect = &Effect(o, "Success");
        k.unlockFailEffect = &Effect(o, "Failure");
        k.unlockSuccessShotSound = {"Unlock"};
        k.unlockFailShotSound = {"Fail"};
        k.keyData = kKey;
        k.analyticsEvent = true;
        k.analyticsEventName = "TestDoor";
    }

    // An item of the key's kind, or of another kind, lying still at `at`.
    Item& MakeKey(Vector3 at, bool key = true) {
        Item& item = MakeItem(at);
        item.data.typeId = kKey.typeId;
        item.data.prefabId = key ? kKey.prefabId : kOtherPrefab;
        return item;
    }

    std::vector<engine::AnalyticsEvent> Solves() const { return analytics->EventsNamed("World_SolvePuzzles"); }
    static std::string Param(const engine::AnalyticsEvent& e, const char* name) {
        const engine::AnalyticsValue* v = e.Find(name);
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "";
    }
    static std::string DoorState(const game::Door& d) {
        return std::string(d.IsOn() ? "open" : "closed") + (d.IsLocked() ? " locked" : " unlocked");
    }

    engine::RecordingAnalytics* analytics = nullptr;
};

// ---- the puzzle door ----

class PuzzleDoorTest : public KeyPuzzleTest {
public:
    // The hook, the door and the puzzle door, woken in the scene's order (the puzzle door stands
    // above its hook) unless `wake` is false.
    void MakePuzzle(bool wake = true) {
        hook = &MakeSpotOf<HangSpot>(kHook, [](HangSpot& s, Parts&) { s.maxChildItem = 1; }, false);
        hook->OnOrganizeChildItemComplete.AddFunction(nullptr, [this](Item&, bool) { organized++; });
        door = &MakeDoor();
        puzzle = &Prop<game::PuzzleDoor>("PuzzleDoor");
        puzzle->hangSpot = hook;
        puzzle->door = door;
        seal = &Child("Seal", puzzle->GetSceneObject());
        puzzle->hideObject = seal;
        SetFeedback(*puzzle);
        puzzleId = puzzle->GetInstanceID();
        if (wake) WakeAll();
    }
    void WakeAll() {
        Wake(*puzzle);
        Wake(*door);
        Wake(*hook);
    }
    // Hangs the item as the player does and runs until the hook has placed it.
    void Hang(Item& item) {
        const int before = organized;
        hook->AddChildItem(&item, true);
        for (int i = 0; i < 100 && organized == before; i++) StepOnce();
        ASSERT_GT(organized, before) << "the hook never placed the item";
    }
    bool SetDoorPending() const { return engine::Tweens::IsTweening(SetDoorId()); }
    engine::TweenId SetDoorId() const { return engine::TweenId::Text(puzzleId, "_delayed-set-door"); }

    HangSpot* hook = nullptr;
    game::Door_Swing* door = nullptr;
    game::PuzzleDoor* puzzle = nullptr;
    SceneObject* seal = nullptr;
    int puzzleId = 0;
    int organized = 0;
};

TEST_F(PuzzleDoorTest, StartsClosedAndLockedWithItsFrontObjectShown) {
    MakePuzzle();
    EXPECT_TRUE(puzzle->IsReady());
    EXPECT_EQ(DoorState(*door), "closed locked");
    EXPECT_TRUE(seal->ActiveSelf());
}

// The key plays the success effect at once, opens the door 0.5 s later and hides the seal 1 s
// after that; one solve is reported, with the area's name.
TEST_F(PuzzleDoorTest, TheHungKeyOpensTheDoorHalfASecondLaterAndHidesTheSealASecondAfterThat) {
    MakePuzzle();
    Item& key = MakeKey(kLying);
    Hang(key);
    EXPECT_TRUE(puzzle->unlockSuccessEffect->IsPlaying());
    EXPECT_EQ(Heard("Unlock"), 1);
    RunFor(0.44f);
    EXPECT_EQ(DoorState(*door), "closed locked") << "not before half a second";
    RunFor(0.1f);
    EXPECT_EQ(DoorState(*door), "open unlocked");
    EXPECT_EQ(Heard("Open"), 1) << "opened with animation";
    RunFor(0.9f);
    EXPECT_TRUE(seal->ActiveSelf()) << "the seal stays a second after the opening";
    RunFor(0.1f);
    EXPECT_FALSE(seal->ActiveSelf());
    ASSERT_EQ(Solves().size(), 1u);
    EXPECT_EQ(Param(Solves()[0], "Area"), "FrontManor");
    EXPECT_EQ(Param(Solves()[0], "Name"), "TestDoor");
    EXPECT_EQ(Param(Solves()[0], "Type"), "PuzzleDoor");
}

struct HangCase {
    const char* name;
    bool key;
    // Seconds after the placement at which the item is taken off again; below 0: never.
    float takeOffAfter;
    const char* door;
    bool sealShown;
    int successes;
    int failures;
};

class PuzzleDoorCases : public PuzzleDoorTest, public testing::WithParamInterface<HangCase> {};

TEST_P(PuzzleDoorCases, WhatHangsDecidesTheDoor) {
    const HangCase& c = GetParam();
    MakePuzzle();
    Item& item = MakeKey(kLying, c.key);
    Hang(item);
    if (c.takeOffAfter >= 0) {
        RunFor(c.takeOffAfter);
        hook->RemoveChildItem(&item, true);
        EXPECT_FALSE(SetDoorPending()) << "the pending opening is killed";
    }
    RunFor(2);
    EXPECT_EQ(DoorState(*door), c.door);
    EXPECT_EQ(seal->ActiveSelf(), c.sealShown);
    EXPECT_EQ(Heard("Unlock"), c.successes);
    EXPECT_EQ(Heard("Fail"), c.failures);
    EXPECT_EQ(puzzle->unlockFailEffect->IsPlaying(), c.failures > 0);
    EXPECT_EQ(Heard("Open"), c.door[0] == 'o' ? 1 : 0);
    // The solve counts from the hanging of the key, as the success effect does.
    EXPECT_EQ(Solves().size(), c.key ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Items, PuzzleDoorCases,
                         testing::Values(HangCase{"Key", true, -1, "open unlocked", false, 1, 0},
                                         HangCase{"WrongItem", false, -1, "closed locked", true, 0, 1},
                                         HangCase{"KeyTakenOffWithinHalfASecond", true, 0.3f, "closed locked",
                                                  true, 1, 0}),
                         spottest::ByName());

// Taking the key off the open door closes it with animation and locks it, and the seal is back;
// hanging it again opens it again without a second report. A killed opening that ran anyway
// finds no key and opens nothing.
TEST_F(PuzzleDoorTest, TakingTheKeyOffClosesAndLocksAgainAndTheSecondOpeningIsNotReported) {
    MakePuzzle();
    Item& key = MakeKey(kLying);
    Hang(key);
    RunFor(2);
    ASSERT_EQ(DoorState(*door), "open unlocked");
    hook->RemoveChildItem(&key, true);
    EXPECT_EQ(DoorState(*door), "closed locked");
    EXPECT_EQ(Heard("Close"), 1);
    EXPECT_TRUE(seal->ActiveSelf());

    Hang(key);
    RunFor(2);
    EXPECT_EQ(DoorState(*door), "open unlocked");
    EXPECT_FALSE(seal->ActiveSelf());
    EXPECT_EQ(Solves().size(), 1u) << "one report per puzzle and scene load";
    EXPECT_TRUE(puzzle->IsReported());

    // A pending opening that runs when the key has gone without the hook telling opens nothing.
    hook->RemoveChildItem(&key, true);
    Hang(key);
    ASSERT_TRUE(SetDoorPending());
    hook->childItems.clear();
    engine::Tweens::Kill(SetDoorId(), true);
    EXPECT_EQ(DoorState(*door), "closed locked");
}

// A key hung without animation (as the hook's starter, at load) opens the door at once, with
// neither effect nor delay; destroying the puzzle door drops a pending opening.
TEST_F(PuzzleDoorTest, AKeyPlacedAtLoadOpensAtOnceAndDestructionDropsThePendingOpening) {
    MakePuzzle(false);
    Item& key = MakeKey(kLying);
    hook->starterItems.emplace_back(&key);
    WakeAll();
    RunFor(0.1f);
    EXPECT_EQ(DoorState(*door), "open unlocked");
    EXPECT_FALSE(seal->ActiveSelf());
    EXPECT_EQ(Heard("Unlock"), 0);
    EXPECT_EQ(Heard("Open"), 0);

    hook->RemoveChildItem(&key, false);
    Hang(key);
    ASSERT_TRUE(SetDoorPending());
    engine::Destroy(puzzle->GetSceneObject());
    RunFor(1);
    EXPECT_FALSE(SetDoorPending());
    EXPECT_EQ(DoorState(*door), "closed locked");
}

// ---- the lock door ----

class LockDoorTest : public KeyPuzzleTest {
public:
    void MakeLock() {
        door = &MakeDoor();
        lock = &Prop<game::LockDoor>("LockDoor");
        SceneObject& keyhole = Child("Keyhole", lock->GetSceneObject());
        keyhole.GetTransform().SetPosition(kLock);
        auto& box = keyhole.AddComponent<engine::BoxCollider2D>();
        box.SetSize({80, 80});
        box.SetTrigger(true);
        auto& detector = keyhole.AddComponent<game::Detector>();
        detector.detectorCollider = &box;
        lock->keyDetector = &detector;
        lock->door = door;
        SetFeedback(*lock);
        Wake(*lock);
        Wake(*door);
    }
    // Presses the item, holds it into a drag and carries it onto the lock; the finger stays.
    void DragOntoLock(Item& item) {
        const Vector3 from = WorldOf(item);
        Script().Press(Now() + Step() / 2, 1, ScreenOf(from));
        StepOnce(15);
        ASSERT_TRUE(item.IsDragging());
        for (int i = 1; i <= 6; i++) {
            Script().Move(Now() + Step() / 2, 1, ScreenOf(from + (kLock - from) * (static_cast<float>(i) / 6)));
            StepOnce();
        }
    }
    void Lift() {
        Script().Release(Now() + Step() / 2, 1);
        StepOnce(3);
    }

    game::Door_Swing* door = nullptr;
    game::LockDoor* lock = nullptr;
};

struct LockCase {
    const char* name;
    bool key;
    bool tagged;
    // Carried by the finger, or set onto the lock by code (as a fall or a push would).
    bool dragged;
    const char* door;
    int successes;
    int failures;
};

class LockDoorCases : public LockDoorTest, public testing::WithParamInterface<LockCase> {};

TEST_P(LockDoorCases, OnlyThePressedAndDraggedKeyOpensIt) {
    const LockCase& c = GetParam();
    MakeLock();
    EXPECT_EQ(DoorState(*door), "closed locked");
    Item& item = MakeKey(kLying, c.key);
    if (!c.tagged) item.GetSceneObject().SetTag("Untagged");
    if (c.dragged) {
        DragOntoLock(item);
    } else {
        item.GetTransform().SetPosition(kLock);
        StepOnce(3);
    }
    EXPECT_EQ(Heard("Unlock"), c.successes);
    EXPECT_EQ(Heard("Fail"), c.failures);
    EXPECT_EQ(DoorState(*door), "closed locked") << "nothing opens at once";
    RunFor(1.1f);
    EXPECT_EQ(DoorState(*door), c.door);
    EXPECT_EQ(Heard("Open"), c.door[0] == 'o' ? 1 : 0) << "opened with animation";
    EXPECT_EQ(Solves().size(), c.door[0] == 'o' ? 1u : 0u);
    if (c.dragged) Lift();
}

INSTANTIATE_TEST_SUITE_P(Items, LockDoorCases,
                         testing::Values(LockCase{"DraggedKey", true, true, true, "open unlocked", 1, 0},
                                         LockCase{"DraggedWrongItem", false, true, true, "closed locked", 0, 1},
                                         LockCase{"KeyWithoutFinger", true, true, false, "closed locked", 0, 0},
                                         LockCase{"UntaggedKey", true, false, true, "closed locked", 0, 0}),
                         spottest::ByName());

TEST_F(LockDoorTest, OpensOneSecondLaterAndASecondDragPlaysSuccessAgainWithoutASecondReport) {
    MakeLock();
    Item& key = MakeKey(kLying);
    DragOntoLock(key);
    RunFor(0.9f);
    EXPECT_EQ(DoorState(*door), "closed locked");
    RunFor(0.15f);
    EXPECT_EQ(DoorState(*door), "open unlocked");
    ASSERT_EQ(Solves().size(), 1u);
    EXPECT_EQ(Param(Solves()[0], "Type"), "LockDoor");
    EXPECT_EQ(Param(Solves()[0], "Area"), "FrontManor");
    Lift();

    // The door is a door like any other now: a tap closes it, and it stays unlocked.
    door->SetDoorState(false, true);
    Item& again = MakeKey(kLying);
    DragOntoLock(again);
    EXPECT_EQ(Heard("Unlock"), 2);
    RunFor(1.1f);
    EXPECT_EQ(DoorState(*door), "open unlocked");
    EXPECT_EQ(Solves().size(), 1u);
    Lift();
}

// The opening a second after the key carries no id, so killing the lock door's tweens leaves it;
// but when the lock door (or its door) goes within that second, nothing opens.
TEST_F(LockDoorTest, ThePendingOpeningSurvivesTheKillOfTheLockDoorsTweensButNotItsDestruction) {
    MakeLock();
    Item& key = MakeKey(kLying);
    lock->UnlockDoor(&key, true);
    lock->KillTweens();
    RunFor(1.1f);
    EXPECT_EQ(DoorState(*door), "open unlocked");

    MakeLock();
    lock->UnlockDoor(&key, true);
    RunFor(0.5f);
    engine::Destroy(lock->GetSceneObject());
    RunFor(1);
    EXPECT_EQ(DoorState(*door), "closed locked") << "the lock door went first";

    MakeLock();
    lock->UnlockDoor(&key, true);
    RunFor(0.5f);
    engine::Destroy(door->GetSceneObject());
    RunFor(1);
    EXPECT_TRUE(lock->IsReady()) << "the lock door lives on and nothing ran on the gone door";
}

TEST_F(LockDoorTest, WithoutTheKeyItIsOpenedAtOnceOnlyByCode) {
    MakeLock();
    Item& other = MakeKey(kLying, false);
    lock->UnlockDoor(&other, false);
    lock->UnlockDoor(nullptr, true);
    EXPECT_EQ(DoorState(*door), "closed locked");
    EXPECT_EQ(Heard("Fail"), 1) << "only the animated request plays the fail effect";
    lock->UnlockDoor(&MakeKey(kLying), false);
    EXPECT_EQ(DoorState(*door), "open unlocked");
    EXPECT_EQ(Heard("Unlock"), 0);
    EXPECT_EQ(Solves().size(), 1u);
}

// ---- not ready ----

// Without its required references a puzzle stays inert for good: it neither resets the door
// nor listens to anything.
TEST_F(KeyPuzzleTest, WithoutTheirReferencesThePuzzlesStayInert) {
    auto& hook = MakeSpotOf<HangSpot>(kHook);
    game::Door_Swing& door = MakeDoor();
    auto& puzzle = Prop<game::PuzzleDoor>("PuzzleDoor");
    puzzle.door = &door;
    SetFeedback(puzzle);
    auto& lock = Prop<game::LockDoor>("LockDoor");
    lock.door = &door;
    SetFeedback(lock);
    auto& frame = Prop<game::JigsawPhotoFrame>("Frame");
    frame.hangSpot = &hook;
    SceneObject& photo = Child("Photo", frame.GetSceneObject());
    frame.jigsawPhotoObject = &photo;
    for (engine::Component* c : {static_cast<engine::Component*>(&puzzle), static_cast<engine::Component*>(&lock),
                                 static_cast<engine::Component*>(&frame), static_cast<engine::Component*>(&door)})
        Wake(*c);
    EXPECT_EQ(puzzle.MissingReferences(), std::vector<std::string_view>{"hangSpot"});
    EXPECT_EQ(lock.MissingReferences(), std::vector<std::string_view>{"keyDetector"});
    EXPECT_EQ(frame.MissingReferences(), std::vector<std::string_view>{"animator"});
    EXPECT_EQ(DoorState(door), "open unlocked") << "nobody reset the door";
    lock.UnlockDoor(&MakeKey(kLying), true);
    hook.AddChildItem(&MakeKey(kLying), false);
    RunFor(1.5f);
    EXPECT_EQ(Heard("Unlock"), 0);
    EXPECT_TRUE(photo.ActiveSelf()) << "the frame leaves its photo as it is";
    EXPECT_TRUE(Solves().empty());
}

// ---- the jigsaw photo frame ----

class JigsawFrameTest : public KeyPuzzleTest {
public:
    void MakeFrame() {
        hook = &MakeSpotOf<HangSpot>(kHook, [](HangSpot& s, Parts&) { s.maxChildItem = 1; });
        frame = &Prop<game::JigsawPhotoFrame>("Frame");
        SceneObject& o = frame->GetSceneObject();
        frame->animator = &Child("Body", o).AddComponent<engine::Animator>();
        photo = &Child("Photo", o);
        frame->jigsawPhotoObject = photo;
        frame->hangSpot = hook;
        Wake(*frame);
    }
    // "photo shaking", "photo still", "hidden shaking" or "hidden still".
    std::string Look() const {
        return std::string(photo->ActiveSelf() ? "photo" : "hidden") +
               (frame->animator->GetBool("isShake") ? " shaking" : " still");
    }
    void Press(const Item& item) {
        Script().Press(Now() + Step() / 2, 1, ScreenOf(WorldOf(item)));
        StepOnce();
    }
    void Release() {
        Script().Release(Now() + Step() / 2, 1);
        RunFor(1);
    }

    HangSpot* hook = nullptr;
    game::JigsawPhotoFrame* frame = nullptr;
    SceneObject* photo = nullptr;
};

TEST_F(JigsawFrameTest, ThePhotoShowsAndShakesWhileAPieceHangsAndIsNotHeld) {
    MakeFrame();
    EXPECT_TRUE(frame->animator->GetKeepAnimatorStateOnDisable());
    EXPECT_EQ(Look(), "hidden still") << "an empty hook";

    Item& piece = MakeKey(kLying);
    hook->AddChildItem(&piece, true);
    RunFor(1);
    EXPECT_EQ(Look(), "photo shaking");

    Press(piece);
    EXPECT_EQ(Look(), "hidden still") << "held on its hook";
    Release();
    ASSERT_EQ(hook->ChildItems().size(), 1u) << "a tap leaves the piece in place";
    EXPECT_EQ(Look(), "photo shaking") << "back in place";

    // Carried away, then hung again.
    Press(piece);
    StepOnce(15);
    for (int i = 1; i <= 5; i++) {
        Script().Move(Now() + Step() / 2, 1, ScreenOf(kHook + (kLying - kHook) * (static_cast<float>(i) / 5)));
        StepOnce();
    }
    Release();
    ASSERT_TRUE(hook->ChildItems().empty());
    EXPECT_EQ(Look(), "hidden still");
    hook->AddChildItem(&piece, false);
    RunFor(0.1f);
    EXPECT_EQ(Look(), "photo shaking");

    // A piece that goes out of play takes the photo with it.
    piece.Remove();
    RunFor(0.1f);
    EXPECT_EQ(Look(), "hidden still");
}

// The frame listens to a hung piece only while it hangs there and while the frame exists.
TEST_F(JigsawFrameTest, APieceTakenOffOrAGoneFrameNoLongerListens) {
    MakeFrame();
    Item& piece = MakeKey(kLying);
    hook->AddChildItem(&piece, false);
    RunFor(0.1f);
    ASSERT_TRUE(piece.itemEvents.OnTouchStart.HasListeners());
    hook->RemoveChildItem(&piece, false);
    EXPECT_FALSE(piece.itemEvents.OnTouchStart.HasListeners());
    hook->AddChildItem(&piece, false);
    RunFor(0.1f);
    engine::Destroy(frame->GetSceneObject());
    StepOnce();
    EXPECT_FALSE(piece.itemEvents.OnTouchStart.HasListeners());
    EXPECT_FALSE(hook->OnAddChildItem.HasListeners());
}

}  // namespace
