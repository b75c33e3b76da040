// What the costume stand wears on its five points and holds in its two hands: which kind goes
// where and what falls to make room, the hand's size limit, the sorting orders, the half-second
// move onto a point, taps, drags and removals of what it wears, and its starters.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/render/SortingGroup.h"
#include "fixed-objects/MannequinFixture.h"

namespace {

using game::AccessoryFamily;
using game::DraggableMode;
using game::Item;
using game::Item_Accessory;
using game::Mannequin;
using mannequintest::MannequinTest;

class MannequinAccessoriesTest : public MannequinTest {
public:
    using Add = void (Mannequin::*)(Item_Accessory*, bool);
    // What each point wears, by the accessory's name ("-" for nothing), head to back.
    static std::string Worn(const Mannequin& m) {
        const auto& a = m.accessories;
        std::string s;
        for (const auto* p : {&a.head, &a.eye, &a.leftEar, &a.rightEar, &a.back})
            s +=
                (s.empty() ? "" : " ") + (p->Get() ? p->Get()->GetSceneObject().GetName() : std::string("-"));
        return s;
    }
};

// By kind (the identity's subtype): 0 helmet, 1 hairband on the head; 2 glasses on the eye; 3 an
// ear flower on either ear; 4 a wing on the back; 5 (a bow) nowhere. A helmet takes the head
// alone: it drops the glasses and ear flowers, and those drop a worn helmet.
TEST_F(MannequinAccessoriesTest, AcceptAndDropTableBySubtype) {
    struct Row {
        const char* name;
        bool dressed;  // glasses, both ear flowers and a wing worn first
        bool helmetFirst;
        AccessoryFamily family;
        Add add;
        const char* worn;  // afterwards, head eye leftEar rightEar back
        bool refused;
    };
    using M = Mannequin;
    const Row rows[] = {
        {"helmet on the head", true, false, AccessoryFamily::Helmet, &M::AddAccessoryToHead, "New - - - Wing",
         false},
        {"hairband on the head", true, false, AccessoryFamily::Hairband, &M::AddAccessoryToHead,
         "New Glasses LeftFlower RightFlower Wing", false},
        {"glasses over a helmet", false, true, AccessoryFamily::Glasses, &M::AddAccessoryToEye, "- New - - -",
         false},
        {"ear flower over a helmet", false, true, AccessoryFamily::EarFlower, &M::AddAccessoryToRightEar,
         "- - - New -", false},
        {"wing with a helmet", false, true, AccessoryFamily::Wing, &M::AddAccessoryToBack, "Helmet - - - New",
         false},
        {"ear flower on the left ear", false, false, AccessoryFamily::EarFlower, &M::AddAccessoryToLeftEar,
         "- - New - -", false},
        {"glasses replace glasses", true, false, AccessoryFamily::Glasses, &M::AddAccessoryToEye,
         "- New LeftFlower RightFlower Wing", false},
        {"wing on the head", false, false, AccessoryFamily::Wing, &M::AddAccessoryToHead, "- - - - -", true},
        {"glasses on an ear", false, false, AccessoryFamily::Glasses, &M::AddAccessoryToLeftEar, "- - - - -",
         true},
        {"hairband on the back", false, false, AccessoryFamily::Hairband, &M::AddAccessoryToBack, "- - - - -",
         true},
        {"bow on the head", false, false, AccessoryFamily::Bow, &M::AddAccessoryToHead, "- - - - -", true},
        {"bow on the back", true, false, AccessoryFamily::Bow, &M::AddAccessoryToBack,
         "- Glasses LeftFlower RightFlower Wing", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Mannequin& m = MakeStand();
        std::vector<Item_Accessory*> before;
        if (r.dressed) {
            before = {&MakeAccessory(AccessoryFamily::Glasses, "Glasses"),
                      &MakeAccessory(AccessoryFamily::EarFlower, "LeftFlower"),
                      &MakeAccessory(AccessoryFamily::EarFlower, "RightFlower"),
                      &MakeAccessory(AccessoryFamily::Wing, "Wing")};
            m.AddAccessoryToEye(before[0], false);
            m.AddAccessoryToLeftEar(before[1], false);
            m.AddAccessoryToRightEar(before[2], false);
            m.AddAccessoryToBack(before[3], false);
        }
        if (r.helmetFirst) {
            before.push_back(&MakeAccessory(AccessoryFamily::Helmet, "Helmet"));
            m.AddAccessoryToHead(before.back(), false);
        }
        Item_Accessory& added = MakeAccessory(r.family, "New");
        (m.*r.add)(&added, false);
        EXPECT_EQ(Worn(m), r.worn);
        EXPECT_EQ(added.GetDraggableMode(), r.refused ? DraggableMode::Normal : DraggableMode::Child);
        EXPECT_EQ(added.MannequinWearParent() == &m, !r.refused);
        // What fell to make room is an ordinary item again.
        for (Item_Accessory* b : before)
            if (Worn(m).find(b->GetSceneObject().GetName()) == std::string::npos) {
                EXPECT_EQ(b->GetDraggableMode(), DraggableMode::Normal) << b->GetSceneObject().GetName();
                EXPECT_EQ(b->MannequinWearParent(), nullptr);
                EXPECT_EQ(b->CurrentState(), game::ItemState::Idle);
            }
        engine::Destroy(m.GetSceneObject());
        for (Item_Accessory* b : before) engine::Destroy(b->GetSceneObject());
        engine::Destroy(added.GetSceneObject());
        StepOnce();
    }
}

// An accessory that is refused for its state or settings is pushed out of the extent.
TEST_F(MannequinAccessoriesTest, AccessoryRefusedForItsStateOrSettingsIsPushedOut) {
    const std::vector<std::pair<const char*, std::function<void(Mannequin&, Item_Accessory&)>>> rows = {
        {"point not allowed", [](Mannequin& m, Item_Accessory&) { m.accessories.allowWearInHead = false; }},
        {"not for humans", [](Mannequin&, Item_Accessory& a) { a.allowHuman = false; }},
        {"in the dock", [](Mannequin&, Item_Accessory& a) { a.CollectState(false); }},
        {"in a want bubble", [](Mannequin&, Item_Accessory& a) { a.PreviewState(false); }},
        {"being removed", [](Mannequin&, Item_Accessory& a) { a.isRemoving = true; }},
        {"carrying a stacked item", [](Mannequin&, Item_Accessory& a) { a.isStackParent = true; }},
    };
    for (const auto& [name, spoil] : rows) {
        SCOPED_TRACE(name);
        Mannequin& m = MakeStand();
        Item_Accessory& band = MakeAccessory(AccessoryFamily::Hairband);
        band.GetTransform().SetPosition(At(m.specialDetectors.head));
        StepOnce();
        spoil(m, band);
        m.AddAccessoryToHead(&band, false);
        EXPECT_EQ(m.accessories.head.Get(), nullptr);
        EXPECT_EQ(band.MannequinWearParent(), nullptr);
        EXPECT_TRUE(Pushed(band));
        engine::Destroy(m.GetSceneObject());
        engine::Destroy(band.GetSceneObject());
        StepOnce();
    }
}

// The hand's limit is the item's held size with what is stacked on it: 100 by 100 fits.
TEST_F(MannequinAccessoriesTest, HandHoldsAnItemUpToItsMaximumHeldSize) {
    struct Row {
        const char* name;
        engine::Vector3 size;
        float stackedHeight;  // of a 60-wide item stacked on it, 15 above its base (0: none)
        bool held;
    };
    const Row rows[] = {
        {"100 x 100", {100, 100, 10}, 0, true},        {"100.5 wide", {100.5f, 100, 10}, 0, false},
        {"100.5 high", {100, 100.5f, 10}, 0, false},   {"a stack 100 high", {60, 50, 10}, 85, true},
        {"a stack 101 high", {60, 50, 10}, 86, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Mannequin& m = MakeStand();
        Item& cup = MakeItem("Cup", [&r](game::Item_General& i) {
            i.objectSize = r.size;
            i.allowStackParent = true;
        });
        Item* top = nullptr;
        if (r.stackedHeight > 0) {
            top = &MakeItem("Top", [&r](game::Item_General& i) {
                i.objectSize = {60, r.stackedHeight, 10};
                i.allowStackChild = true;
            });
            StepOnce();
            cup.AddItemToStack(top, false);
            ASSERT_EQ(cup.stackSpot.stackItem.Get(), top);
        }
        EXPECT_EQ(m.VerifyCarryItemSize(&cup), r.held);
        m.AddItemToRightHand(&cup, false);
        EXPECT_EQ(m.carryItems.rightHand.Get() == &cup, r.held);
        EXPECT_EQ(cup.MannequinHoldParent() == &m, r.held);
        if (r.held) {
            EXPECT_EQ(cup.CurrentState(), game::ItemState::Hold);
            EXPECT_TRUE(OnPoint(cup, m.points.rightHand));
        }
        engine::Destroy(m.GetSceneObject());
        engine::Destroy(cup.GetSceneObject());
        if (top) engine::Destroy(top->GetSceneObject());
        StepOnce();
    }
}

TEST_F(MannequinAccessoriesTest, HandRefusesWhatCannotBeHeldAndReplacesWhatItHeld) {
    Mannequin& m = MakeStand();
    Item& cup = MakeItem("Cup");
    cup.allowHold = false;
    m.AddItemToLeftHand(&cup, false);
    EXPECT_EQ(m.carryItems.leftHand.Get(), nullptr);
    cup.allowHold = true;
    m.AddItemToLeftHand(&cup, false);
    ASSERT_EQ(m.carryItems.leftHand.Get(), &cup);
    // A second item takes the hand; the first falls as an ordinary item.
    Item& plate = MakeItem("Plate");
    m.AddItemToLeftHand(&plate, false);
    EXPECT_EQ(m.carryItems.leftHand.Get(), &plate);
    EXPECT_EQ(cup.MannequinHoldParent(), nullptr);
    EXPECT_EQ(cup.GetDraggableMode(), DraggableMode::Normal);
    EXPECT_EQ(cup.CurrentState(), game::ItemState::Idle);
    // It falls to the stand's foot, as deep again as it is.
    EXPECT_NEAR(cup.GetBasePosition().y, kStandAt.y - 150 - cup.GetSize().z, 0.5f);
    // Moved to the other hand, it leaves the first.
    m.AddItemToRightHand(&plate, false);
    EXPECT_EQ(m.carryItems.leftHand.Get(), nullptr);
    EXPECT_EQ(m.carryItems.rightHand.Get(), &plate);
    EXPECT_EQ(plate.MannequinHoldParentPoint(), game::MannequinHoldPoint::RightHand);
}

TEST_F(MannequinAccessoriesTest, WornAccessoryRaisesItsPointsSortingOrderUntilRemoved) {
    Mannequin& m = MakeStand();
    EXPECT_EQ(m.pointSortingGroups.defaultEyeSortingOrder, 11);
    Item_Accessory& glasses = MakeAccessory(AccessoryFamily::Glasses);
    glasses.humanWearSettings.sortingOrderOffset = 3;
    m.AddAccessoryToEye(&glasses, false);
    EXPECT_EQ(m.pointSortingGroups.eye->GetSortingOrder(), 14);
    m.RemoveAccessoryFromEye(false);
    EXPECT_EQ(m.pointSortingGroups.eye->GetSortingOrder(), 11);
    EXPECT_EQ(glasses.wearState, Item_Accessory::WearState::Idle);
    EXPECT_EQ(glasses.GetTransform().GetParent(), &Objects());
}

// Put on with animation: lifted to the point's depth plus the mask offset, it moves in x and y
// for half a second, then sits on the point with the wear effect and sound.
TEST_F(MannequinAccessoriesTest, AnimatedAddMovesOntoThePointInHalfASecond) {
    Mannequin& m = MakeStand([](Mannequin& s) { s.maskOffset = -2; });
    Item_Accessory& band = MakeAccessory(AccessoryFamily::Hairband);
    StepOnce();
    const float startX = band.GetTransform().GetPosition().x;
    m.AddAccessoryToHead(&band, true);
    EXPECT_EQ(band.GetTransform().GetPosition().z, At(m.specialDetectors.head).z - 2);
    EXPECT_EQ(band.wearState, Item_Accessory::WearState::Mannequin);
    Run(0.25f);
    const float midX = band.GetTransform().GetPosition().x;
    EXPECT_GT(midX, startX);
    EXPECT_FALSE(OnPoint(band, m.points.head));
    EXPECT_EQ(Heard("wear"), 0);
    Run(0.3f);
    EXPECT_TRUE(OnPoint(band, m.points.head));
    EXPECT_EQ(Heard("wear"), 1);
    Run(0.1f);
    EXPECT_EQ(Heard("hold"), 0);
}

// A tap on what is worn lifts it out of the point and puts it back with the same move; a drag
// takes it off at once; a removal from the world empties the point without a move.
TEST_F(MannequinAccessoriesTest, WornAccessoryAnswersTapsDragsAndRemoval) {
    Mannequin& m = MakeStand();
    Item_Accessory& band = MakeAccessory(AccessoryFamily::Hairband);
    m.AddAccessoryToHead(&band, false);
    ASSERT_TRUE(OnPoint(band, m.points.head));

    band.itemEvents.OnTouchStart.Raise(band);
    EXPECT_EQ(band.GetTransform().GetParent(), &Objects());
    band.itemEvents.OnTouchEnd.Raise(band);
    Run(0.55f);
    EXPECT_TRUE(OnPoint(band, m.points.head));
    EXPECT_EQ(Heard("wear"), 1);

    // Let go away from its point after a press: off the stand and pushed out.
    band.itemEvents.OnTouchStart.Raise(band);
    band.GetTransform().SetPosition(At(m.specialDetectors.head, 300));
    band.itemEvents.OnTouchEnd.Raise(band);
    EXPECT_EQ(m.accessories.head.Get(), nullptr);
    EXPECT_EQ(band.MannequinWearParent(), nullptr);

    m.AddAccessoryToHead(&band, false);
    band.itemEvents.OnDragStart.Raise(band);
    EXPECT_EQ(m.accessories.head.Get(), nullptr);
    EXPECT_EQ(band.GetDraggableMode(), DraggableMode::Normal);
    // Its handlers are gone with it: a later touch end does not put it back.
    band.itemEvents.OnTouchEnd.Raise(band);
    EXPECT_EQ(m.accessories.head.Get(), nullptr);

    Item& cup = MakeItem("Cup");
    m.AddItemToLeftHand(&cup, false);
    cup.Remove();
    EXPECT_EQ(m.carryItems.leftHand.Get(), nullptr);
    EXPECT_EQ(cup.MannequinHoldParent(), nullptr);
}

// Taken elsewhere: leaving the stand through the item's own release empties the point.
TEST_F(MannequinAccessoriesTest, ReleasingTheParentTakesItOffTheStand) {
    Mannequin& m = MakeStand();
    Item_Accessory& wing = MakeAccessory(AccessoryFamily::Wing);
    Item& cup = MakeItem("Cup");
    m.AddAccessoryToBack(&wing, false);
    m.AddItemToRightHand(&cup, false);
    wing.ReleaseParent();
    cup.ReleaseParent();
    EXPECT_EQ(m.accessories.back.Get(), nullptr);
    EXPECT_EQ(m.carryItems.rightHand.Get(), nullptr);
    EXPECT_EQ(m.pointSortingGroups.back->GetSortingOrder(), 14);
}

TEST_F(MannequinAccessoriesTest, StartersAreWornAndHeldAtStartUp) {
    Item_Accessory& hat = MakeAccessory(AccessoryFamily::Helmet, "Hat");
    Item_Accessory& bow = MakeAccessory(AccessoryFamily::Bow, "Bow");
    Item& cup = MakeItem("Cup");
    Mannequin& m = MakeStand([&](Mannequin& s) {
        s.accessories.starterHead = &hat;
        s.accessories.starterBack = &bow;
        s.carryItems.starterRightHand = &cup;
        s.starterMannequinMode = game::MannequinMode::Collect;
    });
    EXPECT_EQ(m.accessories.head.Get(), &hat);
    EXPECT_TRUE(OnPoint(hat, m.points.head));
    EXPECT_EQ(m.carryItems.rightHand.Get(), &cup);
    // The starter goes through the same checks: a bow fits no point.
    EXPECT_EQ(m.accessories.back.Get(), nullptr);
    EXPECT_EQ(hat.GetDraggableMode(), DraggableMode::Collect);
    EXPECT_EQ(cup.GetDraggableMode(), DraggableMode::Collect);
}

// The player's drop through the detector: an accessory let go at the head is worn and moves
// there; an item let go at a hand is held.
TEST_F(MannequinAccessoriesTest, DropsOnTheHeadAndAHandAreWornAndHeld) {
    Mannequin& m = MakeStand();
    Item_Accessory& band = MakeAccessory(AccessoryFamily::Hairband);
    Item& cup = MakeItem("Cup");
    DropOn(band, m.specialDetectors.head, 20);
    DropOn(cup, m.specialDetectors.leftHand, -30);
    Run(0.55f);
    EXPECT_TRUE(OnPoint(band, m.points.head));
    EXPECT_TRUE(OnPoint(cup, m.points.leftHand));
    EXPECT_EQ(cup.CurrentState(), game::ItemState::Hold);
    EXPECT_EQ(Heard("wear"), 1);
    EXPECT_EQ(Heard("hold"), 1);
}

}  // namespace
