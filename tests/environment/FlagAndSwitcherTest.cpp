// The flag and the object switcher: which index each tap and each call gives, what shows, which
// tap items and arrows are live, the lock, and the start-up from the starter values.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "environment/Flag.h"
#include "environment/ObjectSwitcher.h"
#include "tests/spots/SpotFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::Flag;
using game::ObjectSwitcher;
using Mode = game::ObjectSwitcher::SwitchMode;

namespace {

// Builds flags and switchers asleep, lets a test set them up, then wakes them. Both kinds report
// to the one list `heard`, so a test clears it before the step it measures.
class PropTest : public spottest::SpotTest {
public:
    // A tap item on a child of `parent`, 80 x 80 at world point `at`.
    engine::TouchItem& TapItem(SceneObject& parent, const char* name, Vector3 at) {
        SceneObject& o = Child(name, parent);
        o.GetTransform().SetPosition(at);
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.SetSize({80, 80});
        box.SetTrigger(true);
        auto& item = o.AddComponent<engine::TouchItem>();
        item.SetCollider(&box);
        return item;
    }
    void Tap(Vector3 at) {
        // The press falls half a step into the first frame and the release half a step into the
        // second, so the two never share a frame; the third step runs after both.
        Script().Press(Now() + Step() / 2, 1, ScreenOf(at));
        Script().Release(Now() + Step() * 1.5, 1, ScreenOf(at));
        StepOnce(3);
    }

    // A flag of three images, "flag_0" to "flag_2"; `prepare` runs before it wakes, with its
    // switch event already heard.
    Flag& MakeFlag(const std::function<void(Flag&)>& prepare = {}) {
        SceneObject& o = SceneObject::Create("Flag", &Objects());
        // Off before the component is added: the flag reads its starters and images when it wakes,
        // so waking it any earlier would find them unset.
        o.SetActive(false);
        Flag& f = o.AddComponent<Flag>();
        f.uiItem = &TapItem(o, "Pole", kFlagAt);
        f.flagSprite = &Child("Cloth", o).AddComponent<engine::Sprite>();
        f.flagImages = {game::Texture2dString("flag_0"), game::Texture2dString("flag_1"),
                        game::Texture2dString("flag_2")};
        // Bound before the flag is switched on, so the event raised at start-up lands in `heard`
        // too; a listener added later would miss it.
        f.OnSwitchFlag.AddFunction(nullptr, [this](int i) { heard.push_back(i); });
        if (prepare) prepare(f);
        o.SetActive(true);
        return f;
    }
    static std::string Shown(const Flag& f) { return f.flagSprite->CurrentSpriteName(); }

    // A switcher over `count` targets (an entry at `emptyAt` left empty), with next and previous
    // arrows; `prepare` runs before it wakes.
    ObjectSwitcher& MakeSwitcher(Mode mode, bool loop, int count = 3,
                                 const std::function<void(ObjectSwitcher&)>& prepare = {}, int emptyAt = -1) {
        SceneObject& o = SceneObject::Create("Switcher", &Objects());
        o.SetActive(false);
        ObjectSwitcher& s = o.AddComponent<ObjectSwitcher>();
        s.switchMode = mode;
        s.infinityLoop = loop;
        s.singleUiItem = &TapItem(o, "Board", kSingleAt);
        s.nextUiItem = &TapItem(o, "Next", kNextAt);
        s.previousUiItem = &TapItem(o, "Previous", kPreviousAt);
        s.nextObject = &Child("NextArrow", o);
        s.previousObject = &Child("PreviousArrow", o);
        // The default -1 for `emptyAt` matches no index, so each entry gets a target. With `count`
        // 3 and `emptyAt` 1 the list is Target0, null, Target2: the empty entry keeps its index.
        for (int i = 0; i < count; i++)
            s.targetObjects.emplace_back(i == emptyAt ? nullptr : &Child("Target" + std::to_string(i), o));
        s.OnSwitchObject.AddFunction(nullptr, [this](int i) { heard.push_back(i); });
        if (prepare) prepare(s);
        o.SetActive(true);
        return s;
    }
    // The indexes of the targets shown.
    static std::vector<int> ShownTargets(const ObjectSwitcher& s) {
        std::vector<int> shown;
        // Null entries are passed over, so a switcher standing on one gives an empty list.
        // ActiveSelf is the target's own switch, whatever the state of the switcher's object.
        for (size_t i = 0; i < s.targetObjects.size(); i++)
            if (s.targetObjects[i] && s.targetObjects[i]->ActiveSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }

    // An 80-wide box reaches 40 to each side, so points 100 apart leave gaps of 20: Previous
    // covers x 860 to 940, the single item 960 to 1040. A tap at one point cannot hit a neighbour.
    static constexpr Vector3 kFlagAt{800, 0, 0}, kSingleAt{1000, 0, 0}, kNextAt{1100, 0, 0},
        kPreviousAt{900, 0, 0};
    std::vector<int> heard;
};

// ---- the flag ----

TEST_F(PropTest, FlagTappedThreeTimesFromItsLastImageGoesRoundAndSaysEachIndex) {
    Flag& flag = MakeFlag([](Flag& f) { f.starterFlagIndex = 2; });
    EXPECT_EQ(heard, std::vector<int>{2}) << "the start raises the event once";
    EXPECT_EQ(Shown(flag), "flag_2");
    heard.clear();
    std::vector<std::string> shown;
    // From index 2, the last of three, the taps give 0, 1, 2: the wrap comes first and the full
    // round ends where it began.
    for (int i = 0; i < 3; i++) {
        Tap(kFlagAt);
        shown.push_back(Shown(flag));
    }
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(shown, (std::vector<std::string>{"flag_0", "flag_1", "flag_2"}));
}

TEST_F(PropTest, FlagIndexOutsideItsImagesShowsTheFirstAndTheSameIndexRepeats) {
    struct Case {
        int index;
        int shown;
    };
    Flag& flag = MakeFlag();
    // Valid indexes are 0 to 2. The second 1 checks that an unchanged index still raises the
    // event; 3 is the first past the end, and -1 comes after 2 so that falling back to 0 is a
    // visible change.
    for (const Case& c : {Case{1, 1}, Case{1, 1}, Case{7, 0}, Case{3, 0}, Case{2, 2}, Case{-1, 0}}) {
        SCOPED_TRACE(c.index);
        heard.clear();
        flag.SetFlag(c.index);
        EXPECT_EQ(flag.CurrentIndex(), c.shown);
        EXPECT_EQ(Shown(flag), "flag_" + std::to_string(c.shown));
        EXPECT_EQ(heard, std::vector<int>{c.shown});
    }
}

TEST_F(PropTest, LockedFlagRefusesTapsAndCallsUntilUnlockedAndStartsInItsStarterImage) {
    Flag& flag = MakeFlag([](Flag& f) {
        f.SetFlag(1);
        f.Lock();
        EXPECT_TRUE(f.starterLockState) << "before set-up only the starters change";
        EXPECT_EQ(f.starterFlagIndex, 1);
    });
    EXPECT_TRUE(flag.IsLocked());
    EXPECT_EQ(Shown(flag), "flag_1");
    // Drops the start-up event, so that an empty list afterwards proves that neither the tap nor
    // the call got through.
    heard.clear();
    Tap(kFlagAt);
    flag.SetFlag(2);
    EXPECT_EQ(flag.CurrentIndex(), 1);
    EXPECT_TRUE(heard.empty());
    flag.Unlock();
    flag.SetFlag(2);
    EXPECT_EQ(Shown(flag), "flag_2");

    // Without images the flag never sets up: taps do nothing, calls only set the starter.
    Flag& bare = MakeFlag([](Flag& f) { f.flagImages.clear(); });
    heard.clear();
    // Without set-up the index is kept as the starter as it stands: 2 is stored although there is
    // no image for it.
    bare.SetFlag(2);
    Tap(kFlagAt);
    EXPECT_FALSE(bare.IsReady());
    EXPECT_EQ(bare.starterFlagIndex, 2);
    EXPECT_EQ(Shown(bare), "");
}

// ---- the switcher ----

// Each handler from each index: what it gives, by mode and loop.
TEST_F(PropTest, SwitcherStepsAsItsModeAndLoopSay) {
    struct Case {
        const char* name;
        Mode mode;
        bool loop;
        int from;
        void (ObjectSwitcher::*handler)();
        int to;
    };
    // The handlers are called through member pointers, not by taps, so a step past the end of the
    // list can be tried although its tap item is disabled there.
    const auto next = &ObjectSwitcher::HandleNextClick;
    const auto previous = &ObjectSwitcher::HandlePreviousClick;
    const auto single = &ObjectSwitcher::HandleClick;
    // Single mode wraps from 2 to 0 even with the loop off; next and previous stop at 2 and 0
    // unless it is on.
    const std::vector<Case> cases = {
        {"SingleSteps", Mode::Single, false, 0, single, 1},
        {"SingleWrapsWithoutLoop", Mode::Single, false, 2, single, 0},
        {"NextSteps", Mode::NextPrevious, false, 1, next, 2},
        {"NextStopsAtTheLast", Mode::NextPrevious, false, 2, next, 2},
        {"NextWrapsWithLoop", Mode::NextPrevious, true, 2, next, 0},
        {"PreviousSteps", Mode::NextPrevious, false, 2, previous, 1},
        {"PreviousStopsAtTheFirst", Mode::NextPrevious, false, 0, previous, 0},
        {"PreviousWrapsWithLoop", Mode::NextPrevious, true, 0, previous, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectSwitcher& s = MakeSwitcher(c.mode, c.loop, 3, [&](ObjectSwitcher& o) { o.starterObjectIndex = c.from; });
        heard.clear();
        (s.*c.handler)();
        EXPECT_EQ(s.CurrentIndex(), c.to);
        EXPECT_EQ(ShownTargets(s), std::vector<int>{c.to});
        // One event per call, even when the index stays: next at 2 without the loop still reports
        // 2.
        EXPECT_EQ(heard, std::vector<int>{c.to});
        // The next case builds another switcher at the same points, so this one is switched off
        // first to leave one live at a time.
        s.GetSceneObject().SetActive(false);
    }
}

// Which tap items take taps and which arrows show, at each index.
TEST_F(PropTest, SwitcherLiveTapItemsAndArrowsFollowTheIndexUnlessItLoops) {
    struct Case {
        bool loop;
        int at;
        bool next, previous;
    };
    // The expected flags hold for tap item and arrow alike. Without the loop, index 0 has nothing
    // before it and index 2 nothing after it; with the loop both directions stay open at the ends.
    for (const Case& c : {Case{false, 0, true, false}, Case{false, 1, true, true}, Case{false, 2, false, true},
                          Case{true, 0, true, true}, Case{true, 2, true, true}}) {
        SCOPED_TRACE(std::to_string(c.loop) + " at " + std::to_string(c.at));
        ObjectSwitcher& s = MakeSwitcher(Mode::NextPrevious, c.loop);
        s.SetObject(c.at);
        EXPECT_EQ(s.nextUiItem->IsEnabled(), c.next);
        EXPECT_EQ(s.nextObject->ActiveSelf(), c.next);
        EXPECT_EQ(s.previousUiItem->IsEnabled(), c.previous);
        EXPECT_EQ(s.previousObject->ActiveSelf(), c.previous);
        EXPECT_TRUE(s.nextUiItem->GetSceneObject().ActiveSelf()) << "a tap item stays visible";
        s.GetSceneObject().SetActive(false);
    }
}

TEST_F(PropTest, SwitcherTapsOnlyItsModesItemsAndAnOutOfRangeOrEmptyEntryShowsNoneOrTheFirst) {
    ObjectSwitcher& s = MakeSwitcher(Mode::NextPrevious, false, 3, {}, 1);
    EXPECT_EQ(ShownTargets(s), std::vector<int>{0});
    heard.clear();
    Tap(kSingleAt);
    EXPECT_TRUE(heard.empty()) << "the single item is not bound in NextPrevious mode";
    Tap(kNextAt);
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_TRUE(ShownTargets(s).empty()) << "an empty entry hides them all";
    // The empty entry counts as a normal index: next goes on from 1 to 2 and previous comes back
    // to 1. `heard` still holds the first step, hence 1, 2, 1.
    Tap(kNextAt);
    Tap(kPreviousAt);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 1}));
    s.SetObject(5);
    EXPECT_EQ(s.CurrentIndex(), 0);
    EXPECT_EQ(ShownTargets(s), std::vector<int>{0});
}

TEST_F(PropTest, LockedSwitcherKeepsItsObjectUntilUnlockedAndOneMissingItsItemsStaysInert) {
    ObjectSwitcher& s = MakeSwitcher(Mode::Single, false, 3, [](ObjectSwitcher& o) {
        o.SetObject(2);
        o.Lock();
    });
    EXPECT_EQ(ShownTargets(s), std::vector<int>{2}) << "a locked start still shows its starter";
    s.SetObject(1);
    Tap(kSingleAt);
    EXPECT_EQ(s.CurrentIndex(), 2);
    s.Unlock();
    s.SetObject(1);
    EXPECT_EQ(ShownTargets(s), std::vector<int>{1});
    s.GetSceneObject().SetActive(false);

    heard.clear();
    // In NextPrevious mode one missing tap item is enough to stop the set-up, so a tap on the item
    // that is present does nothing and SetObject only writes the starter.
    ObjectSwitcher& inert = MakeSwitcher(Mode::NextPrevious, false, 3, [](ObjectSwitcher& o) { o.previousUiItem = nullptr; });
    inert.SetObject(2);
    Tap(kNextAt);
    EXPECT_FALSE(inert.IsReady());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(inert.starterObjectIndex, 2);
    EXPECT_EQ(ShownTargets(inert), (std::vector<int>{0, 1, 2})) << "nothing hidden or shown";
}

}  // namespace
