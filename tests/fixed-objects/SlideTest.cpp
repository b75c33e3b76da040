// The slide: a human or an animal let go on it climbs to the top of its path in half a second
// and runs down the path, then stands free at its end; whatever it refuses, and whatever else is
// let go or falls on it, is pushed off its extent. Its allow rules and size limit decide which
// animals ride.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TweenPath.h"
#include "fixed-objects/Slide.h"
#include "spots/HoldKit.h"
#include "tests/spots/SpotFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::Animal;
using game::DraggableMode;
using game::DraggableObject;
using game::Human;
using game::Slide;

namespace {

constexpr Vector3 kAt{1000, -200, 0};
// The top of the run, then the way down to the right.
const std::vector<Vector3> kPath{{800, 100, -2}, {950, 20, -2}, {1150, -80, -2}, {1350, -150, -2}};
// Let go here, the base (50 below) lies on the extent and in the detector.
constexpr Vector3 kOnSlide{1000, -100, 0};

class SlideTest : public spottest::SpotTest {
public:
    void SetUp() override {
        SpotTest::SetUp();
        engine::AudioClip::Register("Whee", 0.5f);
    }

    // A slide at kAt: an extent 400 x 100 on the layer "Extent" standing on the ground line, a
    // detector 400 x 300 over it, the path kPath; it pushes off to the right (clear of the
    // ground), every rider happy at the end.
    Slide& MakeSlide(const std::function<void(Slide&)>& prepare = {}) {
        SceneObject& o = SceneObject::Create("Slide", &Objects());
        o.SetActive(false);
        o.GetTransform().SetPosition(kAt);
        SceneObject& extent = Child("Extent", o);
        extent.SetLayer(12);
        extent.GetTransform().SetLocalPosition({0, 50, 5});
        auto& extentBox = extent.AddComponent<engine::BoxCollider2D>();
        extentBox.SetSize({400, 100});
        SceneObject& det = Child("Detector", o);
        det.GetTransform().SetLocalPosition({0, 100, 0});
        auto& detBox = det.AddComponent<engine::BoxCollider2D>();
        detBox.SetSize({400, 300});
        detBox.SetTrigger(true);
        auto& detector = det.AddComponent<game::Detector>();
        detector.detectorCollider = &detBox;
        auto& path = Child("Path", o).AddComponent<engine::TweenPath>();
        path.waypoints = kPath;
        effect = &Child("Effect", o).AddComponent<engine::ParticleEffect>();
        effect->SetPlayOnAwake(false);
        Slide& s = o.AddComponent<Slide>();
        s.extentCollider = &extentBox;
        s.detector = &detector;
        s.tweenPath = &path;
        s.slideEffect = effect;
        s.slideShotSound = {"Whee"};
        s.blockMode = game::BlockDirection::ToRight;
        s.happyChance = 100;
        if (prepare) prepare(s);
        o.SetActive(true);
        slide = &s;
        return s;
    }

    // The player lets the object go over the slide: held there for a physics step, in which the
    // detector reports it and the slide tracks it, then released.
    void LetGo(DraggableObject& obj) {
        obj.isTouching = true;
        StepOnce();
        ASSERT_GE(slide->IndexOfTrackedObject(obj), 0) << "tracked while held";
        obj.isTouching = false;
        obj.objectEvents.OnTouchEnd.Raise(obj);
    }

    Animal& Kitten(Vector3 at = kOnSlide) { return MakeKitten(at); }
    static bool Happy(const Animal& a) { return a.faceAnim->GetCurrentStateName(0) == "happy"; }
    bool PushedOff(DraggableObject& obj) { return !slide->IsOverlappingExtent(obj) && WorldOf(obj).x > 1200; }

    Slide* slide = nullptr;
    engine::ParticleEffect* effect = nullptr;
};

// ---- which animals ride ----

struct AllowCase {
    std::string name;
    friend void PrintTo(const AllowCase& c, std::ostream* os) { *os << c.name; }
    game::AllowAnimalMode mode;
    bool listType;       // the kitten's own type in the type list
    bool listOtherType;  // another type in it
    bool listKind;       // the kitten's own four ids in the animal list
    bool listOtherKind;  // another animal's
    bool allowed;
};

class SlideAllow : public SlideTest, public ::testing::WithParamInterface<AllowCase> {};

TEST_P(SlideAllow, TheModeAndTheTwoListsDecide) {
    const AllowCase& c = GetParam();
    Animal& kitten = Kitten({600, -100, 0});
    const game::IdentityRecord id = game::held::Identity(kitten);
    MakeSlide([&](Slide& s) {
        s.animalRule.mode = c.mode;
        const auto own = static_cast<game::AnimalType>(id.typeId);
        const auto other = static_cast<game::AnimalType>((id.typeId + 1) % 8);
        if (c.listType) s.animalRule.types.push_back(own);
        if (c.listOtherType) s.animalRule.types.push_back(other);
        const game::AnimalData mine(id.typeId, id.subtypeId, id.subtype2Id, id.prefabId);
        if (c.listKind) s.animalRule.kinds.push_back(mine);
        game::AnimalData another = mine;
        another.prefabId += 1;
        if (c.listOtherKind) s.animalRule.kinds.push_back(another);
    });
    EXPECT_EQ(slide->VerifyAllowAnimal(kitten), c.allowed);
}

using M = game::AllowAnimalMode;
INSTANTIATE_TEST_SUITE_P(
    ModesAndLists, SlideAllow,
    ::testing::Values(AllowCase{"AllEmpty", M::All, false, false, false, false, true},
                      AllowCase{"AllOthersListed", M::All, false, true, false, true, true},
                      AllowCase{"CustomTypeEmpty", M::CustomType, false, false, false, false, false},
                      AllowCase{"CustomTypeOwn", M::CustomType, true, false, false, false, true},
                      AllowCase{"CustomTypeOther", M::CustomType, false, true, false, false, false},
                      AllowCase{"CustomTypeOwnKindOnly", M::CustomType, false, false, true, false, false},
                      AllowCase{"CustomAnimalOwn", M::CustomAnimal, false, false, true, false, true},
                      AllowCase{"CustomAnimalOther", M::CustomAnimal, false, false, false, true, false},
                      AllowCase{"CustomAnimalOwnTypeOnly", M::CustomAnimal, true, false, false, false, false},
                      AllowCase{"ExcludeEmpty", M::Exclude, false, false, false, false, true},
                      AllowCase{"ExcludeOwnType", M::Exclude, true, false, false, false, false},
                      AllowCase{"ExcludeOwnKind", M::Exclude, false, false, true, false, false},
                      AllowCase{"ExcludeOthers", M::Exclude, false, true, false, true, true}),
    spottest::ByName());

TEST_F(SlideTest, AnAnimalAtTheSizeLimitRidesOneUnitLargerInEitherWayIsPushedOff) {
    Animal& probe = Kitten({600, -100, 0});
    const Vector3 sit = probe.GetSize(game::AnimalState::Sit, false);
    struct Case {
        const char* name;
        engine::Vector2 limit;
        bool rides;
    };
    for (const Case& c :
         {Case{"at the limit", {sit.x, sit.y}, true}, Case{"one wider", {sit.x - 1, sit.y}, false},
          Case{"one higher", {sit.x, sit.y - 1}, false}}) {
        SCOPED_TRACE(c.name);
        MakeSlide([&](Slide& s) { s.animalRule.maxSize = c.limit; });
        Animal& kitten = Kitten();
        EXPECT_EQ(slide->VerifyAnimalSize(kitten), c.rides);
        LetGo(kitten);
        RunFor(0.3f);
        EXPECT_EQ(kitten.GetDraggableMode() == DraggableMode::Lock, c.rides) << "riding";
        EXPECT_EQ(PushedOff(kitten), !c.rides);
        RunFor(2);
        kitten.GetSceneObject().SetActive(false);
        slide->GetSceneObject().SetActive(false);
    }
}

// ---- the ride ----

// Let go on the slide, the kitten climbs to the top of the path in half a second (at the top's
// depth plus the mask offset), runs down through every waypoint in the slide's duration, lifted
// by half its height, and stands free at the end: Normal, Idle, happy. The ride's start shows the
// effect and plays the sound once; its emotion comes a moment after the run starts.
TEST_F(SlideTest, ARiderClimbsToTheTopRunsThroughThePathAndStandsFreeAtItsEnd) {
    MakeSlide([](Slide& s) {
        s.maskOffset = -5;
        s.sildeDuration = 1;
        s.displayEmotion = true;
        s.displayEmotionChance = 100;
        s.emotion = game::Emotion::Shock;
    });
    Animal& kitten = Kitten();
    LetGo(kitten);
    EXPECT_EQ(kitten.GetDraggableMode(), DraggableMode::Lock);
    EXPECT_EQ(kitten.CurrentState(), game::AnimalState::Sit);
    EXPECT_TRUE(slide->trackedObjects.empty());
    const float lift = kitten.GetSize().y / 2;
    EXPECT_FLOAT_EQ(WorldOf(kitten).z, kPath[0].z - 5) << "climbing in front of the slide";
    RunFor(0.52f);
    EXPECT_NEAR(WorldOf(kitten).x, kPath[0].x, 1);
    EXPECT_NEAR(WorldOf(kitten).y, kPath[0].y + lift, 1);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(Mixer().Count(engine::AudioRecord::Kind::OneShot, "Whee"), 1);
    RunFor(0.15f);
    EXPECT_EQ(kitten.faceAnim->GetCurrentStateName(0), "shock");

    // Along the way it passes close by every waypoint after the top, lifted.
    std::vector<float> closest(kPath.size(), 0);
    for (size_t k = 1; k < kPath.size(); k++) closest[k] = 1e9f;
    for (int i = 0; i < 60 && kitten.GetDraggableMode() == DraggableMode::Lock; i++) {
        for (size_t k = 1; k < kPath.size(); k++) {
            const Vector3 w{kPath[k].x, kPath[k].y + lift, kPath[k].z};
            closest[k] = std::min(closest[k], Vector3::Distance(WorldOf(kitten), w));
        }
        StepOnce();
    }
    for (size_t k = 0; k < kPath.size(); k++) EXPECT_LT(closest[k], 15) << "waypoint " << k;
    EXPECT_EQ(kitten.GetDraggableMode(), DraggableMode::Normal) << "free at the end";
    EXPECT_EQ(kitten.CurrentState(), game::AnimalState::Idle);
    EXPECT_NEAR(WorldOf(kitten).x, kPath.back().x, 1) << "where the path ends";
    EXPECT_TRUE(Happy(kitten));
    EXPECT_TRUE(UnderParent(kitten, Objects().GetSceneObject()));
}

// Two characters let go one after the other both ride, each on its own tweens.
TEST_F(SlideTest, TwoRidersOneAfterTheOtherBothReachTheEnd) {
    MakeSlide();
    Animal& first = Kitten();
    // Made beside the slide (one standing on it untouched would be pushed off) and carried on.
    Human& second = MakeHuman({600, -100, 0});
    LetGo(first);
    RunFor(0.3f);
    second.GetTransform().SetPosition({1050, -100, 0});
    LetGo(second);
    RunFor(0.6f);
    EXPECT_EQ(first.GetDraggableMode(), DraggableMode::Lock);
    EXPECT_EQ(second.GetDraggableMode(), DraggableMode::Lock);
    RunFor(1.3f);
    for (DraggableObject* rider : std::initializer_list<DraggableObject*>{&first, &second}) {
        EXPECT_EQ(rider->GetDraggableMode(), DraggableMode::Normal);
        EXPECT_NEAR(WorldOf(*rider).x, kPath.back().x, 1);
    }
    EXPECT_EQ(second.CurrentState(), game::HumanState::Idle);
}

TEST_F(SlideTest, ARiderDestroyedDuringTheClimbIsSkipped) {
    MakeSlide();
    Animal& kitten = Kitten();
    LetGo(kitten);
    RunFor(0.2f);
    engine::Destroy(kitten.GetSceneObject());
    RunFor(2);
    EXPECT_EQ(Mixer().Count(engine::AudioRecord::Kind::OneShot, "Whee"), 0) << "no run started";
}

// ---- what is pushed off ----

struct RefusalCase {
    std::string name;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
    // Makes the object let go on the slide.
    std::function<DraggableObject&(SlideTest&)> make;
    std::function<void(Slide&)> prepare;
};

class SlideRefusal : public SlideTest, public ::testing::WithParamInterface<RefusalCase> {};

// Whatever the slide does not take is pushed off its extent, a refused human as a refused animal.
TEST_P(SlideRefusal, IsPushedOffAndDoesNotRide) {
    const RefusalCase& c = GetParam();
    MakeSlide(c.prepare);
    DraggableObject& obj = c.make(*this);
    ASSERT_TRUE(slide->IsOverlappingExtent(obj));
    LetGo(obj);
    RunFor(0.4f);
    EXPECT_TRUE(PushedOff(obj)) << "at x " << WorldOf(obj).x;
    EXPECT_EQ(obj.GetDraggableMode(), DraggableMode::Normal);
    EXPECT_EQ(Mixer().Count(engine::AudioRecord::Kind::OneShot, "Whee"), 0) << "no ride";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SlideRefusal,
    ::testing::Values(
        RefusalCase{"HumanNotAllowed", [](SlideTest& f) -> DraggableObject& { return f.MakeHuman(kOnSlide); },
                    [](Slide& s) { s.allowHuman = false; }},
        RefusalCase{"HumanBusy",
                    [](SlideTest& f) -> DraggableObject& {
                        Human& h = f.MakeHuman(kOnSlide);
                        h.isEating = true;
                        return h;
                    },
                    {}},
        RefusalCase{"AnimalNotAllowed", [](SlideTest& f) -> DraggableObject& { return f.Kitten(); },
                    [](Slide& s) { s.allowAnimal = false; }},
        RefusalCase{"AnimalThatNeverSits",
                    [](SlideTest& f) -> DraggableObject& {
                        Animal& a = f.Kitten();
                        a.allowSit = false;
                        return a;
                    },
                    {}},
        RefusalCase{"AnimalOfAnExcludedKind", [](SlideTest& f) -> DraggableObject& { return f.Kitten(); },
                    [](Slide& s) { s.animalRule.mode = game::AllowAnimalMode::CustomType; }},
        RefusalCase{"Item", [](SlideTest& f) -> DraggableObject& { return f.MakeItem(kOnSlide); }, {}},
        RefusalCase{"HumanLetGoOutsideTheDetector",
                    [](SlideTest& f) -> DraggableObject& {
                        // Its base (50 below) under the detector's bottom, on the extent's.
                        Human& h = f.MakeHuman({1000, -150, 0});
                        return h;
                    },
                    [](Slide& s) {
                        s.detector->detectorCollider->SetOffset({0, 60});
                    }}),
    spottest::ByName());

// An object the player drags across the slide and out again, without letting go, is followed
// and then forgotten, not pushed.
TEST_F(SlideTest, AnObjectDraggedAcrossAndOutIsUntrackedAndNotPushed) {
    MakeSlide();
    constexpr Vector3 kBeside{600, -100, 0};
    Human& human = MakeHuman(kBeside);
    human.isTouching = true;
    human.GetTransform().SetPosition(kOnSlide);
    slide->OnDetectorEnter(*human.objectCollider);
    EXPECT_EQ(slide->IndexOfTrackedObject(human), 0);
    slide->OnDetectorEnter(*human.objectCollider);
    EXPECT_EQ(slide->trackedObjects.size(), 1u) << "tracked once";
    human.GetTransform().SetPosition(kBeside);
    slide->OnDetectorExit(*human.objectCollider);
    EXPECT_EQ(slide->IndexOfTrackedObject(human), -1);
    EXPECT_FALSE(human.objectEvents.OnTouchEnd.HasListeners());
    human.isTouching = false;
    human.objectEvents.OnTouchEnd.Raise(human);
    RunFor(0.4f);
    EXPECT_NEAR(WorldOf(human).x, kBeside.x, 0.01f) << "left where it was";
    EXPECT_EQ(human.GetDraggableMode(), DraggableMode::Normal);
}

// An untouched object entering the detector is pushed off, unless the slide is told not to.
TEST_F(SlideTest, AnObjectFallingOnTheSlideIsPushedOffOnlyWithAutoBlock) {
    for (bool autoBlock : {true, false}) {
        SCOPED_TRACE(autoBlock ? "auto block" : "no auto block");
        MakeSlide([&](Slide& s) { s.autoBlockOnTrigger = autoBlock; });
        game::Item& item = MakeItem(kOnSlide);
        slide->OnDetectorEnter(*item.objectCollider);
        RunFor(0.4f);
        EXPECT_EQ(PushedOff(item), autoBlock);
        item.GetSceneObject().SetActive(false);
        slide->GetSceneObject().SetActive(false);
    }
}

// Disabling forgets every object being dragged over the slide.
TEST_F(SlideTest, DisablingUntracksEverything) {
    MakeSlide();
    Human& human = MakeHuman(kOnSlide);
    human.isTouching = true;
    slide->OnDetectorEnter(*human.objectCollider);
    slide->SetEnabled(false);
    EXPECT_TRUE(slide->trackedObjects.empty());
    EXPECT_FALSE(human.objectEvents.OnTouchEnd.HasListeners());
}

// A path without waypoints leaves the slide inert, with one line naming it; nothing rides and
// nothing is pushed off.
TEST_F(SlideTest, APathWithoutWaypointsIsNamedAndLeavesTheSlideInert) {
    log.Clear();
    MakeSlide([](Slide& s) { s.tweenPath->waypoints.clear(); });
    EXPECT_FALSE(slide->IsReady());
    EXPECT_TRUE(slide->HasEmptyPath());
    int named = 0;
    for (const auto& line : log.Lines())
        if (line.find("Slide : ") != std::string::npos &&
            line.find("tweenPath without waypoints") != std::string::npos &&
            line.find("/Slide") != std::string::npos)
            named++;
    EXPECT_EQ(named, 1);
    Animal& kitten = Kitten();
    slide->Slider(kitten);
    RunFor(1);
    EXPECT_EQ(kitten.GetDraggableMode(), DraggableMode::Normal);
    EXPECT_NEAR(WorldOf(kitten).x, kOnSlide.x, 0.01f);
}

}  // namespace
