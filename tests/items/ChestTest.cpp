// The chest: closed, open and locked; the key dragged over its keyhole, the right one and a wrong
// one; what closes it; the first opening logged for analytics once. Built in code in the
// character fixture's scene.
#include <gtest/gtest.h>

#include <string>

#include "characters/human/HumanFixture.h"
#include "engine/anim/Animator.h"
#include "engine/services/Analytics.h"
#include "items/Item_Chest.h"
#include "spots/KeepSpot.h"
#include "support/SpotParts.h"

namespace {

using engine::SceneObject;
using game::Item;
using game::Item_Chest;

const game::ItemData kChestKind(11, 0, 0, 1);  // the old chest
const game::ItemData kKeyKind(0, 0, 0, 2);     // the old chest's key
const game::ItemData kOtherKey(0, 0, 0, 12);

class ChestTest : public humantest::HumanTest {
public:
    static constexpr engine::Vector3 kChestAt{1000, 0, 0};

    void SetUp() override {
        HumanTest::SetUp();
        Analytics().SetCollectionEnabled(true);
    }
    static engine::RecordingAnalytics& Analytics() {
        return static_cast<engine::RecordingAnalytics&>(engine::Services::Analytics());
    }
    static int OpenEvents() { return static_cast<int>(Analytics().EventsNamed("World_OpenChest").size()); }

    // A chest with its keep spot, a keyhole trigger at its centre, an animator, and the lit
    // pictures: each a small touch item above the chest with an object of its own.
    Item_Chest& MakeChest(const std::function<void(Item_Chest&)>& prepare = {}) {
        auto& chest = MakeItem<Item_Chest>({.position = kChestAt, .gravityScale = 0}, [&](Item_Chest& c) {
            c.GetSceneObject().SetName("Chest");
            c.data.typeId = kChestKind.typeId;
            c.data.prefabId = kChestKind.prefabId;
            SceneObject& o = c.GetSceneObject();
            SceneObject& spotObject = Child("KeepSpot", o);
            auto& spot = spotObject.AddComponent<game::KeepSpot>();
            spottest::BuildSpotParts(spotObject, spot);
            spot.maxChildItem = 2;
            c.keepSpot = &spot;
            c.keyDetector = MakeDetector(o, "KeyDetector");
            c.anim = &Child("Anim", *c.axis.Get()).AddComponent<engine::Animator>();
            c.openStateLitUiItem = &LitButton(o, "OpenLit", 60);
            c.closeStateLitUiItem = &LitButton(o, "CloseLit", -60);
            c.openStateLitObject = &Child("OpenGlow", o);
            c.closeStateLitObject = &Child("CloseGlow", o);
            c.keyData = kKeyKind;
            if (prepare) prepare(c);
        });
        StepOnce(2);
        return chest;
    }
    static engine::TouchItem& LitButton(SceneObject& parent, const char* name, float x) {
        SceneObject& o = Child(name, parent);
        o.GetTransform().SetLocalPosition({x, 80, -1});
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.SetSize({30, 30});
        box.SetTrigger(true);
        auto& t = o.AddComponent<engine::TouchItem>();
        t.SetCollider(&box);
        return t;
    }
    Item& MakeKey(const game::ItemData& kind, engine::Vector3 at = {600, 0, 0}) {
        Item& key = MakeItem({.position = at, .gravityScale = 0}, [&](Item& k) {
            k.objectSize = {40, 40, 10};
            k.data.typeId = kind.typeId;
            k.data.prefabId = kind.prefabId;
        });
        StepOnce();
        return key;
    }
    Item& MakeCup() {
        Item& cup = MakeItem({.position = {600, 0, 0}, .gravityScale = 0}, [](Item& i) {
            i.objectSize = {40, 40, 10};
            i.allowKeep = i.allowStackChild = true;
        });
        StepOnce();
        return cup;
    }

    // What a player sees: open or not, and which of the chest's parts show.
    struct Look {
        bool opened, locked, content, keyhole, openLit, closeLit;
        bool operator==(const Look&) const = default;
    };
    static Look LookOf(Item_Chest& c) {
        return {c.IsChestOpened(),
                c.IsChestLocked(),
                c.keepSpot->GetSceneObject().ActiveSelf(),
                c.keyDetector->GetSceneObject().ActiveSelf(),
                c.openStateLitUiItem->GetSceneObject().ActiveSelf() && c.openStateLitObject->ActiveSelf(),
                c.closeStateLitUiItem->GetSceneObject().ActiveSelf() && c.closeStateLitObject->ActiveSelf()};
    }
    static constexpr Look kOpen{true, false, true, false, true, false};
    static constexpr Look kClosed{false, false, false, true, false, true};
    static constexpr Look kLocked{false, true, false, true, false, true};

    // The finger on the key, held until the press becomes a drag, then over `to`.
    void DragKeyOver(Item& key, engine::Vector3 to) {
        Script().Press(Now() + Step() / 2, 1, ScreenOf(key.GetTransform().GetPosition()));
        RunFor(0.4f);
        ASSERT_TRUE(key.IsDragging());
        Script().Move(Now() + Step() / 2, 1, ScreenOf(to));
        StepOnce(3);
    }
    void LetGo() {
        Script().Release(Now() + Step() / 2, 1);
        StepOnce();
    }
};

std::ostream& operator<<(std::ostream& os, const ChestTest::Look& l) {
    return os << "opened " << l.opened << ", locked " << l.locked << ", content " << l.content << ", keyhole "
              << l.keyhole << ", open lit " << l.openLit << ", closed lit " << l.closeLit;
}

// A plain chest toggles with clicks of itself and of its lit pictures; the first opening of an
// analytics chest is logged once, with its area and name.
TEST_F(ChestTest, ClicksToggleThePlainChestAndTheFirstOpeningIsLoggedOnce) {
    Item_Chest& chest = MakeChest([](Item_Chest& c) { c.analyticsEvent = true; });
    EXPECT_TRUE(chest.IsChestInitialised());
    EXPECT_EQ(LookOf(chest), kClosed);
    EXPECT_EQ(OpenEvents(), 0);
    chest.OnItemClick();
    EXPECT_EQ(LookOf(chest), kOpen);
    chest.OnLitItemClick();
    EXPECT_EQ(LookOf(chest), kClosed);
    chest.closeStateLitUiItem->OnClick.Raise();
    EXPECT_EQ(LookOf(chest), kOpen) << "the lit picture's own click";
    chest.OnItemClick();
    chest.OnItemClick();
    ASSERT_EQ(OpenEvents(), 1);
    const engine::AnalyticsEvent e = Analytics().EventsNamed("World_OpenChest").front();
    EXPECT_EQ(std::get<std::string>(*e.Find("Area")), "FrontManor");
    EXPECT_EQ(std::get<std::string>(*e.Find("Name")), "OldChest");
}

// A chest that starts open logs its opening at start-up, once; one without the flag never logs.
TEST_F(ChestTest, AChestThatStartsOpenLogsAtStartUpOnly) {
    Item_Chest& logged = MakeChest([](Item_Chest& c) {
        c.analyticsEvent = true;
        c.starterChestState = true;
    });
    EXPECT_EQ(LookOf(logged), kOpen);
    EXPECT_EQ(OpenEvents(), 1);
    logged.OnItemClick();
    logged.OnItemClick();
    Item_Chest& quiet = MakeChest([](Item_Chest& c) { c.starterChestState = true; });
    quiet.OnItemClick();
    quiet.OnItemClick();
    EXPECT_EQ(OpenEvents(), 1);
}

// Clicks count only in the Idle state: in a hand, on a spot or in the dock nothing happens.
TEST_F(ChestTest, AClickOutsideTheIdleStateDoesNothing) {
    Item_Chest& chest = MakeChest();
    for (game::ItemState s : {game::ItemState::Hold, game::ItemState::Keep, game::ItemState::Collect}) {
        chest.currentState = s;
        chest.OnItemClick();
        chest.OnLitItemClick();
        EXPECT_EQ(LookOf(chest), kClosed) << game::EnumNameOrNumber(s);
    }
}

// The key chest's life: locked and closed from the start; a click and a wrong key only shake
// it; the right key dragged over the keyhole unlocks it at once and opens it a second later; the
// key let go there falls below the chest and is not used up.
TEST_F(ChestTest, TheRightKeyOverTheKeyholeUnlocksAtOnceAndOpensASecondLater) {
    Item_Chest& chest = MakeChest([](Item_Chest& c) {
        c.useKeyToUnlock = true;
        c.analyticsEvent = true;
        c.starterChestState = true;
    });
    EXPECT_EQ(LookOf(chest), kLocked) << "a key chest starts closed and locked";
    EXPECT_EQ(OpenEvents(), 0);
    chest.OnItemClick();
    EXPECT_EQ(LookOf(chest), kLocked);
    EXPECT_EQ(chest.anim->GetCurrentStateName(0), "vibrate");
    chest.anim->Play("idle");

    Item& wrong = MakeKey(kOtherKey);
    DragKeyOver(wrong, kChestAt);
    EXPECT_EQ(chest.KeyItem(), &wrong);
    EXPECT_EQ(chest.anim->GetCurrentStateName(0), "vibrate");
    RunFor(1.5f);
    EXPECT_EQ(LookOf(chest), kLocked) << "a wrong key only shakes it";
    LetGo();
    EXPECT_EQ(chest.KeyItem(), nullptr);
    RunFor(1);

    Item& key = MakeKey(kKeyKind, {600, 0, 0});
    DragKeyOver(key, kChestAt);
    EXPECT_EQ(chest.KeyItem(), &key);
    EXPECT_FALSE(chest.IsChestLocked()) << "unlocked at once";
    EXPECT_FALSE(chest.IsChestOpened());
    EXPECT_EQ(chest.anim->GetCurrentStateName(0), "jelly_soft");
    RunFor(0.8f);
    EXPECT_FALSE(chest.IsChestOpened());
    RunFor(0.3f);
    EXPECT_EQ(LookOf(chest), kOpen) << "open a second after the key came";
    EXPECT_EQ(OpenEvents(), 1);
    LetGo();
    EXPECT_EQ(chest.KeyItem(), nullptr);
    EXPECT_FALSE(key.IsRemoving()) << "the key is not used up";
    RunFor(1);
    EXPECT_LT(key.GetBasePosition().y, chest.GetBasePosition().y + 1) << "the key fell below the chest";
    EXPECT_FALSE(key.isFocusZPosition);
}

// The key moved off the keyhole while still held is let go of: a later release does not drop it
// at the chest.
TEST_F(ChestTest, AKeyMovedAwayIsNoLongerFollowed) {
    Item_Chest& chest = MakeChest([](Item_Chest& c) { c.useKeyToUnlock = true; });
    Item& wrong = MakeKey(kOtherKey);
    const int listeners = wrong.objectEvents.OnTouchEnd.ListenerCount();
    DragKeyOver(wrong, kChestAt);
    ASSERT_EQ(chest.KeyItem(), &wrong);
    Script().Move(Now() + Step() / 2, 1, ScreenOf({600, 100, 0}));
    StepOnce(3);
    EXPECT_EQ(chest.KeyItem(), nullptr);
    EXPECT_EQ(wrong.objectEvents.OnTouchEnd.ListenerCount(), listeners) << "its touch end is no longer heard";
    LetGo();
}

// Without useKeyToUnlock a chest takes no notice of keys; locked or not, SetChestState without
// force does nothing to a locked chest.
TEST_F(ChestTest, AChestWithoutAKeyIgnoresKeysAndALockHoldsAgainstUnforcedOpening) {
    Item_Chest& chest = MakeChest();
    Item& key = MakeKey(kKeyKind);
    chest.UnlockChest(&key, false);
    EXPECT_EQ(LookOf(chest), kClosed);
    chest.LockChest(false);
    chest.SetChestState(true, false);
    EXPECT_EQ(LookOf(chest), kLocked);
    chest.OnLitItemClick();
    EXPECT_EQ(LookOf(chest), kLocked);
}

// Closing hides the kept items with the keep spot, opening shows them again; a drag, a change of
// state and an item stacked on it close it, and it stays closed while it carries one.
TEST_F(ChestTest, WhatClosesTheChestAndHidesWhatItKeeps) {
    Item_Chest& chest = MakeChest([](Item_Chest& c) {
        c.starterChestState = true;
        c.allowStackParent = true;
    });
    Item& gem = MakeCup();
    chest.keepSpot->AddChildItem(&gem, false);
    ASSERT_EQ(chest.keepSpot->IndexOfChildItem(&gem), 0);
    EXPECT_TRUE(gem.GetSceneObject().ActiveInHierarchy());
    chest.SetChestState(false, false);
    EXPECT_FALSE(gem.GetSceneObject().ActiveInHierarchy()) << "hidden with the keep spot";
    chest.SetChestState(true, false);
    EXPECT_TRUE(gem.GetSceneObject().ActiveInHierarchy());

    struct Case {
        const char* what;
        void (*close)(Item_Chest&);
    };
    const Case cases[] = {
        {"drag start", [](Item_Chest& c) { c.OnItemDragStart(); }},
        {"state change", [](Item_Chest& c) { c.HoldState(false); }},
    };
    for (const Case& c : cases) {
        chest.IdleState(false);
        chest.SetChestState(true, false);
        ASSERT_TRUE(chest.IsChestOpened());
        c.close(chest);
        EXPECT_FALSE(chest.IsChestOpened()) << c.what;
    }
    chest.IdleState(false);
    chest.SetChestState(true, false);
    Item& cup = MakeCup();
    chest.AddItemToStack(&cup, false);
    EXPECT_EQ(cup.ItemStackParent(), &chest);
    EXPECT_FALSE(chest.IsChestOpened()) << "closed before it took the cup";
    chest.OnItemClick();
    EXPECT_FALSE(chest.IsChestOpened()) << "it stays closed under the cup";
}

// A key chest put back in the pool goes back to its starter look and, once unlocked, stays
// unlocked; one still locked stays shut even when it starts open.
TEST_F(ChestTest, ARecycledKeyChestStaysUnlockedOrShut) {
    Item_Chest& chest = MakeChest([](Item_Chest& c) { c.useKeyToUnlock = true; });
    Item& key = MakeKey(kKeyKind);
    chest.UnlockChest(&key, false);
    EXPECT_EQ(LookOf(chest), kOpen);
    chest.OnItemRecycle();
    EXPECT_EQ(LookOf(chest), kClosed);
    chest.OnItemClick();
    EXPECT_EQ(LookOf(chest), kOpen);

    Item_Chest& opening = MakeChest([](Item_Chest& c) {
        c.useKeyToUnlock = true;
        c.starterChestState = true;
    });
    opening.OnItemRecycle();
    EXPECT_EQ(LookOf(opening), kLocked);
    opening.UnlockChest(&key, false);
    opening.OnItemRecycle();
    EXPECT_EQ(LookOf(opening), kOpen) << "unlocked, it goes back to its open start";
}

}  // namespace
