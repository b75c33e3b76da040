// The costume stand's readiness, modes and detectors: what it follows while the player drags,
// and what it takes or pushes out when the finger lets go.
#include <gtest/gtest.h>

#include "fixed-objects/MannequinFixture.h"

namespace {

using game::DraggableMode;
using game::Item;
using game::Item_Accessory;
using game::Mannequin;
using game::MannequinMode;
using mannequintest::MannequinTest;

class MannequinModelTest : public MannequinTest {};

TEST_F(MannequinModelTest, ModeTableSwitchesDetectorsAndWhatIsWornAndHeld) {
    Mannequin& m = MakeStand();
    Item_Accessory& hat = MakeAccessory(game::AccessoryFamily::Hairband);
    Item& cup = MakeItem("Cup");
    m.AddAccessoryToHead(&hat, false);
    m.AddItemToLeftHand(&cup, false);
    ASSERT_TRUE(m.IsInitialized());
    ASSERT_TRUE(DetectorsOn(m));
    struct Row {
        MannequinMode mode;
        bool detectors;
        DraggableMode objects;
    };
    for (const Row& r : {Row{MannequinMode::Collect, false, DraggableMode::Collect},
                         Row{MannequinMode::Lock, false, DraggableMode::Lock},
                         Row{MannequinMode::Normal, true, DraggableMode::Child},
                         Row{MannequinMode::Lock, false, DraggableMode::Lock},
                         Row{MannequinMode::Normal, true, DraggableMode::Child}}) {
        SCOPED_TRACE(std::string(game::EnumNameOrNumber(r.mode)));
        m.SwitchMannequinMode(r.mode);
        EXPECT_EQ(m.GetMannequinMode(), r.mode);
        EXPECT_EQ(r.detectors ? DetectorsOn(m) : DetectorsOff(m), true);
        EXPECT_EQ(hat.GetDraggableMode(), r.objects);
        EXPECT_EQ(cup.GetDraggableMode(), r.objects);
    }
}

TEST_F(MannequinModelTest, ModeSwitchedBeforeStartUpIsAppliedAtStartUp) {
    Mannequin& m = MakeStand({}, false);
    m.SwitchMannequinMode(MannequinMode::Lock);
    EXPECT_EQ(m.starterMannequinMode, MannequinMode::Lock);
    EXPECT_EQ(m.GetMannequinMode(), MannequinMode::Normal);
    m.GetSceneObject().SetActive(true);
    EXPECT_EQ(m.GetMannequinMode(), MannequinMode::Lock);
    EXPECT_TRUE(DetectorsOff(m));
}

// Each of the 26 references is required; the costume half (the four part items) is the costumes'.
TEST_F(MannequinModelTest, MissingReferenceLeavesTheStandInert) {
    using M = Mannequin;
    const std::vector<std::pair<const char*, std::function<void(M&)>>> rows = {
        {"extentCollider", [](M& m) { m.extentCollider = nullptr; }},
        {"points.body", [](M& m) { m.points.body = nullptr; }},
        {"points.rightHand", [](M& m) { m.points.rightHand = nullptr; }},
        {"pointSortingGroups.back", [](M& m) { m.pointSortingGroups.back = nullptr; }},
        {"specialDetectors.leftEar", [](M& m) { m.specialDetectors.leftEar = nullptr; }},
        {"specialDetectors.rightHand", [](M& m) { m.specialDetectors.rightHand = nullptr; }},
    };
    for (const auto& [name, leaveOut] : rows) {
        SCOPED_TRACE(name);
        Mannequin& m = MakeStand(leaveOut);
        Item_Accessory& hat = MakeAccessory(game::AccessoryFamily::Hairband);
        Item& cup = MakeItem("Cup");
        EXPECT_FALSE(m.IsInitialized());
        m.SwitchMannequinMode(MannequinMode::Lock);
        EXPECT_EQ(m.starterMannequinMode, MannequinMode::Lock);
        EXPECT_EQ(m.GetMannequinMode(), MannequinMode::Normal);
        m.AddAccessoryToHead(&hat, false);
        m.AddItemToRightHand(&cup, false);
        EXPECT_EQ(m.accessories.head.Get(), nullptr);
        EXPECT_EQ(m.carryItems.rightHand.Get(), nullptr);
        EXPECT_EQ(hat.GetDraggableMode(), DraggableMode::Normal);
        EXPECT_FALSE(m.VerifyCarryItemSize(&cup));
        // Not listening: a dragged object over a detector is not followed.
        if (m.specialDetectors.head) {
            DragInto(hat, m.specialDetectors.head);
            EXPECT_TRUE(m.trackedHeadObjects.empty());
        }
        engine::Destroy(m.GetSceneObject());
        engine::Destroy(hat.GetSceneObject());
        engine::Destroy(cup.GetSceneObject());
        StepOnce();
    }
}

// Released over a point: taken within its radius (the axis's distance in x and y from the
// detector), pushed out beyond it or when of the wrong kind.
TEST_F(MannequinModelTest, DropIsTakenWithinThePointsRadiusAndPushedOutBeyond) {
    Mannequin& m = MakeStand();
    using D = Mannequin::MannequinDetector;
    struct Row {
        const char* name;
        engine::Ref<game::Detector> D::*detector;
        int kind;  // 0 hairband, 1 glasses, 2 ear flower, 3 wing, 4 item, 5 costume
        float dx, dy;
        bool taken;
    };
    // (What is refused is let go still reaching into the extent, so that it is pushed out.)
    const Row rows[] = {
        {"head at 100", &D::head, 0, 100, 0, true},
        {"head at 100.5", &D::head, 0, 100.5f, 0, false},
        {"eye at 75", &D::eye, 1, 75, 0, true},
        {"eye at 80", &D::eye, 1, 80, 0, false},
        {"left ear at 50", &D::leftEar, 2, -50, 0, true},
        {"right ear at 51", &D::rightEar, 2, 0, -51, false},
        {"back at 75", &D::back, 3, 60, 45, true},
        {"left hand at 150", &D::leftHand, 4, 0, 150, true},
        {"right hand at 150.5", &D::rightHand, 4, 0, 150.5f, false},
        {"body at 75", &D::body, 5, 75, 0, true},
        {"body at 80", &D::body, 5, 80, 0, false},
        {"an item on the head", &D::head, 4, 0, 0, false},
        {"glasses on the body", &D::body, 1, 0, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Item* item = nullptr;
        switch (r.kind) {
            case 0:
                item = &MakeAccessory(game::AccessoryFamily::Hairband);
                break;
            case 1:
                item = &MakeAccessory(game::AccessoryFamily::Glasses);
                break;
            case 2:
                item = &MakeAccessory(game::AccessoryFamily::EarFlower);
                break;
            case 3:
                item = &MakeAccessory(game::AccessoryFamily::Wing);
                break;
            case 4:
                item = &MakeItem("Cup");
                break;
            default:
                item = &MakeCostume();
                break;
        }
        StepOnce();
        const engine::Ref<game::Detector>& d = m.specialDetectors.*r.detector;
        DropOn(*item, d, r.dx, r.dy);
        // Taken: worn or held (Child mode); the stand-in costumes leave a taken costume as it was.
        // Refused: pushed out of the extent.
        EXPECT_EQ(Pushed(*item), !r.taken);
        if (r.kind != 5) {
            EXPECT_EQ(item->GetDraggableMode() == DraggableMode::Child, r.taken);
        }
        EXPECT_FALSE(item->isFocusZPosition);
        Run(0.6f);
        m.RemoveAccessoryFromHead(false);
        m.RemoveAccessoryFromEye(false);
        m.RemoveAccessoryFromLeftEar(false);
        m.RemoveAccessoryFromBack(false);
        m.RemoveItemFromLeftHand(false);
        engine::Destroy(item->GetSceneObject());
        StepOnce();
    }
}

TEST_F(MannequinModelTest, DraggingOverAPointBringsTheObjectToTheFocusDepthExceptOverTheBody) {
    Mannequin& m = MakeStand();
    Item_Accessory& hat = MakeAccessory(game::AccessoryFamily::Hairband);
    game::Item_Human_Costume& shirt = MakeCostume();
    DragInto(hat, m.specialDetectors.head);
    DragInto(shirt, m.specialDetectors.body);
    ASSERT_EQ(m.trackedHeadObjects.size(), 1u);
    ASSERT_EQ(m.trackedBodyObjects.size(), 1u);
    EXPECT_TRUE(hat.isFocusZPosition);
    EXPECT_FALSE(shirt.isFocusZPosition);
    // Entering again does not follow it twice; leaving while still held lets it go.
    m.specialDetectors.head->OnDetectorTriggerEnter.Raise(ColliderOf(hat));
    EXPECT_EQ(m.trackedHeadObjects.size(), 1u);
    m.specialDetectors.head->OnDetectorTriggerExit.Raise(ColliderOf(hat));
    EXPECT_TRUE(m.trackedHeadObjects.empty());
    EXPECT_FALSE(hat.isFocusZPosition);
    // No longer followed: its release is not the stand's business.
    LetGoAt(hat, At(m.specialDetectors.head));
    EXPECT_EQ(m.accessories.head.Get(), nullptr);
}

// Something that falls or is pushed into a detector without the finger on it.
TEST_F(MannequinModelTest, UntouchedObjectEnteringIsPushedOutOnlyWithAutoBlockOnTrigger) {
    for (bool autoBlock : {true, false}) {
        SCOPED_TRACE(autoBlock ? "autoBlockOnTrigger" : "without");
        Mannequin& m = MakeStand([autoBlock](Mannequin& s) { s.autoBlockOnTrigger = autoBlock; });
        Item& cup = MakeItem("Cup");
        cup.GetTransform().SetPosition(At(m.specialDetectors.leftHand));
        StepOnce();
        m.specialDetectors.leftHand->OnDetectorTriggerEnter.Raise(ColliderOf(cup));
        EXPECT_TRUE(m.trackedLeftHandObjects.empty());
        EXPECT_EQ(Pushed(cup), autoBlock);
        Run(0.5f);
        const float x = cup.GetTransform().GetPosition().x;
        const bool outside = x + cup.GetRightExtents(false) < kStandAt.x - 80 ||
                             x - cup.GetLeftExtents(false) > kStandAt.x + 80 ||
                             cup.GetBasePosition().y > kStandAt.y + 150;
        EXPECT_EQ(outside, autoBlock);
        engine::Destroy(m.GetSceneObject());
        engine::Destroy(cup.GetSceneObject());
        StepOnce();
    }
}

// What the stand wears or holds is no business of its detectors; colliders without a character
// or item tag neither.
TEST_F(MannequinModelTest, DetectorsIgnoreWhatTheStandHoldsAndUntaggedColliders) {
    Mannequin& m = MakeStand();
    Item& cup = MakeItem("Cup");
    m.AddItemToLeftHand(&cup, false);
    EXPECT_FALSE(m.IsNotChild(cup));
    DragInto(cup, m.specialDetectors.leftHand);
    EXPECT_TRUE(m.trackedLeftHandObjects.empty());
    Item& other = MakeItem("Other");
    EXPECT_TRUE(m.IsNotChild(other));
    other.GetSceneObject().SetTag("Untagged");
    DragInto(other, m.specialDetectors.rightHand);
    EXPECT_TRUE(m.trackedRightHandObjects.empty());
}

TEST_F(MannequinModelTest, DisablingTheStandLetsGoOfEverythingItFollows) {
    Mannequin& m = MakeStand();
    Item_Accessory& hat = MakeAccessory(game::AccessoryFamily::Hairband);
    DragInto(hat, m.specialDetectors.head);
    DragInto(hat, m.specialDetectors.eye);
    ASSERT_EQ(m.trackedHeadObjects.size(), 1u);
    m.GetSceneObject().SetActive(false);
    EXPECT_TRUE(m.trackedHeadObjects.empty());
    EXPECT_TRUE(m.trackedEyeObjects.empty());
    EXPECT_FALSE(hat.isFocusZPosition);
    m.GetSceneObject().SetActive(true);
    LetGoAt(hat, At(m.specialDetectors.head));
    EXPECT_EQ(m.accessories.head.Get(), nullptr);
    // Enabled again, it listens again.
    DropOn(hat, m.specialDetectors.head);
    EXPECT_EQ(m.accessories.head.Get(), &hat);
}

// Overlapping detectors each handle the release, in the order they began following the object:
// the head takes the hairband first, and the eye then leaves the worn hairband alone.
TEST_F(MannequinModelTest, ObjectFollowedBySeveralPointsIsHandledByEachInTurn) {
    Mannequin& m = MakeStand();
    Item_Accessory& band = MakeAccessory(game::AccessoryFamily::Hairband);
    DragInto(band, m.specialDetectors.head);
    DragInto(band, m.specialDetectors.eye);
    ReleaseOver(band, m.specialDetectors.head, 10);
    EXPECT_EQ(m.accessories.head.Get(), &band);
    EXPECT_EQ(band.GetDraggableMode(), DraggableMode::Child);
    EXPECT_FALSE(Pushed(band));
    EXPECT_TRUE(m.trackedHeadObjects.empty());
    EXPECT_TRUE(m.trackedEyeObjects.empty());
}

TEST_F(MannequinModelTest, RefusedObjectIsPushedOutOfTheExtentWithTheStandsDepthCap) {
    Mannequin& m = MakeStand([](Mannequin& s) { s.maskOffset = -3; });
    Item& cup = MakeItem("Cup");
    cup.allowHold = false;
    DropOn(cup, m.specialDetectors.rightHand);
    ASSERT_TRUE(Pushed(cup));
    EXPECT_LE(cup.GetTransform().GetPosition().z, kStandAt.z - 3);
    EXPECT_TRUE(m.IsOverlappingExtent(cup));
    Run(0.5f);
    EXPECT_FALSE(m.IsOverlappingExtent(cup));
    EXPECT_EQ(cup.GetDraggableMode(), DraggableMode::Normal);
}

}  // namespace
