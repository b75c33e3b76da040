// The bin: an item it may delete, let go with its axis over the opening, sinks in, shrinks to
// nothing and is removed with an effect and a sound; anything else let go on it, or falling into
// its opening, is pushed out of its extent.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "fixed-objects/Bin.h"
#include "tests/fixed-objects/FurnitureFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::Bin;
using game::DraggableMode;
using game::DraggableObject;
using game::Item;
using game::ItemType;

namespace {

constexpr Vector3 kAt{1000, -200, 0};
// Let go here an object's axis is over the opening and its base on the extent.
constexpr Vector3 kOverOpening{1000, -100, 0};
// Here its base is on the extent, its axis beside the opening.
constexpr Vector3 kBesideOpening{1085, -100, 0};
const game::ItemData kApple(1, 0, 0, 7);
const game::ItemData kApplePie(1, 0, 0, 65);

// An item that is busy with something of its own.
class Item_Busy : public Item {
public:
    bool IsDoingSomething() override { return true; }
    std::string_view TypeName() const override { return "Item_Busy"; }
};

class BinTest : public furnituretest::FurnitureTest {
public:
    void SetUp() override {
        FurnitureTest::SetUp();
        Clips({"Crunch"}, 0.3f);
    }

    // A bin at kAt: an extent 200 x 120 on the layer "Extent" standing on the ground line, an
    // opening 100 x 100 over its middle, a drop point and a remove point inside; it pushes out to
    // the right.
    Bin& MakeBin(const std::function<void(Bin&)>& prepare = {}) {
        SceneObject& o = SceneObject::Create("Bin", &Objects());
        o.SetActive(false);
        o.GetTransform().SetPosition(kAt);
        SceneObject& extent = Child("Extent", o);
        extent.SetLayer(12);
        extent.GetTransform().SetLocalPosition({0, 60, 5});
        auto& extentBox = extent.AddComponent<engine::BoxCollider2D>();
        extentBox.SetSize({200, 120});
        SceneObject& det = Child("Opening", o);
        det.GetTransform().SetLocalPosition({0, 110, 0});
        auto& detBox = det.AddComponent<engine::BoxCollider2D>();
        detBox.SetSize({100, 100});
        detBox.SetTrigger(true);
        auto& detector = det.AddComponent<game::Detector>();
        detector.detectorCollider = &detBox;
        SceneObject& drop = Child("DropPoint", o);
        drop.GetTransform().SetLocalPosition({0, 80, 1});
        SceneObject& remove = Child("RemovePoint", o);
        remove.GetTransform().SetLocalPosition({0, 20, 2});
        Bin& b = o.AddComponent<Bin>();
        b.extentCollider = &extentBox;
        b.detector = &detector;
        b.dropPoint = &drop;
        b.removePoint = &remove;
        b.removeEffect = &Loop(Child("Effect", o));
        b.removeShotSound = {"Crunch"};
        b.blockMode = game::BlockDirection::ToRight;
        if (prepare) prepare(b);
        o.SetActive(true);
        bin = &b;
        return b;
    }
    Item& Apple(Vector3 at = kOverOpening) {
        Item& i = MakeItem(at);
        i.data.typeId = kApple.typeId;
        i.data.prefabId = kApple.prefabId;
        return i;
    }
    // The player lets the object go over the bin: held there for a physics step, in which the
    // opening reports it and the bin tracks it, then released.
    void LetGo(DraggableObject& obj) {
        obj.isTouching = true;
        StepOnce();
        ASSERT_GE(bin->IndexOfTrackedObject(obj), 0) << "tracked while held";
        obj.isTouching = false;
        obj.objectEvents.OnTouchEnd.Raise(obj);
    }
    // Deleted or pushed out, 0.6 s after the release.
    std::string Outcome(Item& item) {
        const engine::Ref<Item> ref(item);
        RunFor(0.6f);
        Item* i = ref.Get();
        if (!i || i->IsRemoving()) return "deleted";
        if (!bin->IsOverlappingExtent(*i) && WorldOf(*i).x > 1100 && i->draggableMode == DraggableMode::Normal)
            return "pushed out";
        return "stays";
    }

    Bin* bin = nullptr;
};

// ---- which items it deletes ----

struct AllowCase {
    std::string name;
    friend void PrintTo(const AllowCase& c, std::ostream* os) { *os << c.name; }
    game::AllowItemMode mode;
    std::vector<ItemType> types;
    std::vector<game::ItemData> kinds;
    bool deleted;  // of an apple
};

class BinAllowTest : public BinTest, public testing::WithParamInterface<AllowCase> {};

TEST_P(BinAllowTest, AnAppleLetGoOverTheOpeningIsDeletedOrPushedOut) {
    const AllowCase& c = GetParam();
    MakeBin([&c](Bin& b) {
        b.itemRule.mode = c.mode;
        b.itemRule.types = c.types;
        b.itemRule.kinds = c.kinds;
    });
    Item& apple = Apple();
    EXPECT_EQ(bin->VerifyAllowItemType(apple), c.deleted);
    LetGo(apple);
    EXPECT_EQ(Outcome(apple), c.deleted ? "deleted" : "pushed out");
    EXPECT_EQ(Heard("Crunch"), c.deleted ? 1 : 0);
}

using M = game::AllowItemMode;
INSTANTIATE_TEST_SUITE_P(
    Modes, BinAllowTest,
    testing::Values(AllowCase{"All", M::All, {}, {}, true},
                    AllowCase{"CustomTypeEmpty", M::CustomType, {}, {}, false},
                    AllowCase{"CustomItemEmpty", M::CustomItem, {}, {}, false},
                    AllowCase{"ExcludeEmpty", M::Exclude, {}, {}, true},
                    AllowCase{"CustomTypeListed", M::CustomType, {ItemType::Toy, ItemType::Food}, {}, true},
                    AllowCase{"CustomTypeOther", M::CustomType, {ItemType::Toy}, {kApple}, false},
                    AllowCase{"CustomItemListed", M::CustomItem, {}, {kApplePie, kApple}, true},
                    AllowCase{"CustomItemOther", M::CustomItem, {ItemType::Food}, {kApplePie}, false},
                    AllowCase{"ExcludeType", M::Exclude, {ItemType::Food}, {}, false},
                    AllowCase{"ExcludeItem", M::Exclude, {}, {kApple}, false},
                    AllowCase{"ExcludeOthers", M::Exclude, {ItemType::Toy}, {kApplePie}, true}),
    spottest::ByName());

// Whatever the mode, what may not go is pushed out: a busy item, one that may not be destroyed,
// one let go with its axis beside the opening, a human.
TEST_F(BinTest, WhatMayNotGoIsPushedOutEvenInModeAll) {
    struct Case {
        const char* name;
        std::function<DraggableObject&(BinTest&)> make;
    };
    const Case cases[] = {
        {"busy",
         [](BinTest& t) -> DraggableObject& {
             auto& i = Allowed(t.Object<Item_Busy>(kOverOpening, "Item"));
             return i;
         }},
        {"not interactable",
         [](BinTest& t) -> DraggableObject& {
             Item& i = t.Apple();
             i.isEnableDestroyCommand = false;
             return i;
         }},
        {"axis beside the opening", [](BinTest& t) -> DraggableObject& { return t.Apple(kBesideOpening); }},
        {"human", [](BinTest& t) -> DraggableObject& { return t.MakeHuman(kOverOpening); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeBin();
        DraggableObject& obj = c.make(*this);
        LetGo(obj);
        const engine::Ref<DraggableObject> ref(obj);
        RunFor(0.6f);
        ASSERT_TRUE(ref);
        EXPECT_FALSE(bin->IsOverlappingExtent(obj));
        EXPECT_GT(WorldOf(obj).x, 1100);
        EXPECT_EQ(obj.draggableMode, DraggableMode::Normal);
        if (auto* i = dynamic_cast<Item*>(&obj)) {
            EXPECT_FALSE(i->isRemoving);
        }
        EXPECT_EQ(Heard("Crunch"), 0);
        bin->GetSceneObject().SetActive(false);
        obj.GetSceneObject().SetActive(false);
    }
}

// The deletion: Lock at once, under the remove point; at the drop point after 0.25 s; shrunk to
// nothing at the remove point and removed after 0.5 s, the effect and the sound once then.
TEST_F(BinTest, ADeletedItemSinksShrinksAndIsRemoved) {
    MakeBin();
    Item& apple = Apple();
    const engine::Ref<Item> ref(apple);
    LetGo(apple);
    EXPECT_EQ(apple.draggableMode, DraggableMode::Lock);
    EXPECT_EQ(apple.GetTransform().GetParent(), &bin->removePoint->GetTransform());
    EXPECT_EQ(bin->IndexOfTrackedObject(apple), -1);
    const float bottom = apple.GetBottomExtents(false);
    RunFor(0.24f);
    ASSERT_TRUE(ref);
    // The path is read in local positions: the drop point's, under the remove point.
    EXPECT_NEAR(LocalOf(apple).y, 80 + bottom, 3) << "at the drop point";
    EXPECT_NEAR(LocalOf(apple).z, 1, 1e-3);
    RunFor(0.02f);
    EXPECT_GT(apple.GetTransform().GetLocalScale().x, 0.8f);
    EXPECT_FALSE(bin->removeEffect->IsPlaying());
    EXPECT_EQ(Heard("Crunch"), 0);
    RunFor(0.26f);
    EXPECT_TRUE(!ref || ref->IsRemoving());
    EXPECT_TRUE(bin->removeEffect->IsPlaying());
    EXPECT_EQ(Heard("Crunch"), 1);
    RunFor(1);
    EXPECT_EQ(Heard("Crunch"), 1);
}

// An object that falls into the opening without being held is pushed out when autoBlockOnTrigger
// is set, and stays when it is not.
TEST_F(BinTest, WhatFallsInUnheldIsPushedOutWhenAutoBlockIsSet) {
    for (bool autoBlock : {true, false}) {
        SCOPED_TRACE(autoBlock ? "autoBlockOnTrigger" : "no autoBlockOnTrigger");
        MakeBin([autoBlock](Bin& b) { b.autoBlockOnTrigger = autoBlock; });
        Item& apple = Apple();
        EXPECT_EQ(Outcome(apple), autoBlock ? "pushed out" : "stays");
        bin->GetSceneObject().SetActive(false);
        apple.GetSceneObject().SetActive(false);
    }
}

// Held over the opening twice, tracked once; disabling the bin lets every tracked object go
// back to its resting depth.
TEST_F(BinTest, TrackingIsOncePerObjectAndDisablingLetsGo) {
    MakeBin();
    Item& apple = Apple();
    apple.isTouching = true;
    StepOnce();
    bin->OnDetectorEnter(*apple.objectCollider.Get());
    EXPECT_EQ(bin->trackedObjects.size(), 1u);
    EXPECT_TRUE(apple.isFocusZPosition);
    bin->GetSceneObject().SetActive(false);
    EXPECT_TRUE(bin->trackedObjects.empty());
    EXPECT_FALSE(apple.isFocusZPosition);
    apple.isTouching = false;
    apple.objectEvents.OnTouchEnd.Raise(apple);
    RunFor(0.6f);
    EXPECT_FALSE(apple.isRemoving) << "the disabled bin no longer hears the release";
}

// A bin missing a reference is not ready: it tracks and deletes nothing.
TEST_F(BinTest, ABinMissingAReferenceDoesNothing) {
    MakeBin([](Bin& b) { b.removePoint = nullptr; });
    EXPECT_FALSE(bin->IsReady());
    Item& apple = Apple();
    apple.isTouching = true;
    StepOnce();
    EXPECT_TRUE(bin->trackedObjects.empty());
    EXPECT_FALSE(bin->VerifyAllowItemType(apple));
}

}  // namespace
