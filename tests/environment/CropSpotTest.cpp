// The garden's crop plots played as the game plays them: the sample content, its world starting
// in the garden, with a plant table of its own (a lily that needs three waterings to leave its
// seed stage, strawberries that regrow after two at Harvest, a sunflower whose flower has no item
// template, a rose with two stages only, and no entries past the strawberry).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PoolExtensions.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Assets.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAttachPoint.h"
#include "engine/ui/TouchItem.h"
#include "environment/CropSpot.h"
#include "game-data/GameDataChecks.h"
#include "items/Item_Plant.h"
#include "items/Item_Seed.h"
#include "support/ContentCopy.h"
#include "support/CropSpotParts.h"
#include "support/TempDir.h"
#include "tests/items/SampleItemRun.h"
#include "world/Detector.h"

namespace environmenttest {
namespace {

using engine::Vector2;
using engine::Vector3;
using game::CropSpot;
using game::CropSpotMode;
using game::CropState;
using game::CropType;
using game::DraggableMode;
using game::ItemState;

constexpr float kView = 700;

const char* kPlants = R"({
  "$class": "PlantConfig",
  "crops": [
    {},
    {"stages": [
       {"image": "crop_lily_seed", "requireWaterTimes": 3, "animateFromScale": 0.5},
       {"image": "crop_lily_sapling", "requireWaterTimes": 1, "animateFromScale": 0.5},
       {"image": "crop_lily_grown", "requireWaterTimes": 1, "allowAnimate": false},
       {"image": "crop_lily_mature", "requireWaterTimes": 1, "animateFromScale": 0.5},
       {"image": "crop_lily_harvest", "requireWaterTimes": 0, "animateFromScale": 0.5}],
     "produceData": "FlowerPrefab:Lily"},
    {"stages": [
       {"image": "crop_sunflower_seed"}, {"image": "crop_sunflower_sapling"}, {"image": "crop_sunflower_grown"},
       {"image": "crop_sunflower_mature"}, {"image": "crop_sunflower_harvest", "requireWaterTimes": 0}],
     "produceData": "FlowerPrefab:Sunflower"},
    {"stages": [{"image": "crop_rose_seed"}, {"image": "crop_rose_sapling"}], "produceData": "FlowerPrefab:RedRose"},
    {},
    {"stages": [
       {"image": "crop_strawberry_seed"}, {"image": "crop_strawberry_sapling"}, {"image": "crop_strawberry_grown"},
       {"image": "crop_strawberry_mature"}, {"image": "crop_strawberry_harvest", "requireWaterTimes": 2}],
     "produceData": "FoodPrefab:Strawberry", "continueToProduce": true, "produceScale": 0.8, "produceRotation": 15}
  ]
})";

// The sample content with the plant table above and the world opening on the garden, its view
// centred at x 700 (the plots, the can, the spade and the seed bags in sight).
std::string GardenContent(const testsupport::TempDir& dir) {
    const std::string content = testsupport::ContentStartingIn(dir.File("content"), "Garden", kView / 3600);
    testsupport::WriteFileBytes(content + "/config/PlantConfig.json", kPlants);
    return content;
}

// The garden as the game plays it, on the content above.
class CropSpotTest : public testing::Test {
public:
    CropSpotTest() { game::UnloadConfigs(); }
    ~CropSpotTest() override {
        run.reset();
        game::UnloadConfigs();
    }
    void SetUp() override {
        run = std::make_unique<itemtest::SampleItemRun>(GardenContent(dir));
        ASSERT_TRUE(run->loaded);
        ASSERT_EQ(run->Starter().areaId, static_cast<int>(game::AreaId::Garden));
        strawberries = PlotNamed("StrawberryPlot");
        lilies = PlotNamed("LilyPlot");
        ASSERT_NE(strawberries, nullptr);
        ASSERT_NE(lilies, nullptr);
        ASSERT_TRUE(lilies->IsReady());
    }

    CropSpot* PlotNamed(const char* name) {
        engine::Transform* t = run->Starter().environmentParent->GetTransform().Find(name);
        return t ? t->GetSceneObject().GetComponent<CropSpot>() : nullptr;
    }
    template <class T>
    T& Item(const char* name) {
        return run->Object<T>(name);
    }
    // A fresh item of a template, standing in the garden at `at`.
    template <class T>
    T& Spawn(const char* templateName, Vector3 at) {
        engine::SceneObject* t = engine::Assets::GetTemplate(templateName);
        EXPECT_NE(t, nullptr) << templateName;
        T* item = game::PoolExtensions::Spawn(t->GetComponent<T>(), run->Starter().DraggableObjectParent(), at,
                                              engine::Quaternion::Identity());
        EXPECT_NE(item, nullptr);
        return *item;
    }
    int Sounds(std::string_view clip) {
        return run->Eng().GetModule<engine::AudioModule>()->Recording()->Count(engine::AudioRecord::Kind::OneShot,
                                                                                clip);
    }
    std::string Image(const CropSpot& plot) const { return plot.cropImage->CurrentSpriteName(); }
    float ImageScale(const CropSpot& plot) const { return plot.cropImage->GetTransform().GetLocalScale().x; }
    bool PressShows(const CropSpot& plot) const { return plot.uiItem->GetSceneObject().ActiveSelf(); }
    int Hanging(const CropSpot& plot) const {
        int n = 0;
        for (const auto& p : plot.Produces()) n += p ? 1 : 0;
        return n;
    }
    Vector2 ScreenOf(Vector3 world) { return run->ScreenOf(world); }
    // The finger pressed on world point `at` and held still long enough to make a drag.
    void PressAt(Vector3 at) {
        run->Script().Press(run->Now() + 0.01, 1, ScreenOf(at));
        run->Advance(0.35f);
    }
    // The held finger moved to world point `to` in ten steps over 0.2 s.
    void MoveTo(Vector3 from, Vector3 to) {
        for (int i = 1; i <= 10; i++) {
            run->Script().Move(run->Now() + 0.005, 1, ScreenOf(from + (to - from) * (static_cast<float>(i) / 10)));
            run->Advance(0.02f);
        }
    }
    void LetGo() {
        run->Script().Release(run->Now() + 0.005, 1);
        run->Advance(0.05f);
    }
    static Vector3 At(const engine::Component& c) { return c.GetTransform().GetPosition(); }

    testsupport::TempDir dir;
    std::unique_ptr<itemtest::SampleItemRun> run;
    CropSpot* strawberries = nullptr;
    CropSpot* lilies = nullptr;
};

// Each stage asks for its waterings: the lily's seed stage three (the third grows it), the later
// ones one each, and none at Harvest, which watering never leaves. Every watering plays its effect
// and sound, also when none is needed; every growth its own; an animated stage grows its picture
// from its start scale, a stage that does not animate shows at full size at once.
TEST_F(CropSpotTest, EachStageTakesItsWateringsAndTheLastOneGrowsTheCrop) {
    lilies->AddCrop(CropType::Lily, CropState::Seed, false);
    struct Step {
        CropState stage;
        int remaining;
        const char* image;
        float scale;  // the picture's scale straight after the watering
    };
    const Step steps[] = {
        {CropState::Seed, 2, "crop_lily_seed", 1},       {CropState::Seed, 1, "crop_lily_seed", 1},
        {CropState::Sapling, 1, "crop_lily_sapling", 0.5f}, {CropState::Grown, 1, "crop_lily_grown", 1},
        {CropState::Mature, 1, "crop_lily_mature", 0.5f},   {CropState::Harvest, 0, "crop_lily_harvest", 0.5f},
        {CropState::Harvest, 0, "crop_lily_harvest", 1}};
    EXPECT_EQ(lilies->RemainingWaterTimes(), 3);
    int waterings = 0, growths = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(waterings + 1);
        const CropState before = lilies->CurrentCropState();
        lilies->WaterCrop(true);
        waterings++;
        if (lilies->CurrentCropState() != before) growths++;
        EXPECT_EQ(lilies->CurrentCropState(), s.stage);
        EXPECT_EQ(lilies->RemainingWaterTimes(), s.remaining);
        EXPECT_EQ(Image(*lilies), s.image);
        EXPECT_FLOAT_EQ(ImageScale(*lilies), s.scale);
        run->Advance(0.55f);
        EXPECT_FLOAT_EQ(ImageScale(*lilies), 1) << "grown to full size after half a second";
        EXPECT_EQ(Sounds("sound_water"), waterings);
        EXPECT_EQ(Sounds("sound_grow"), growths);
    }
    // Dug up: the plot is empty again and ignores water.
    lilies->RemoveCrop(true);
    EXPECT_EQ(lilies->CurrentCrop(), CropType::None);
    EXPECT_EQ(Image(*lilies), "blank");
    lilies->WaterCrop(true);
    EXPECT_EQ(Sounds("sound_water"), waterings);
}

// A seed bag carried over the empty plot and held there: after half a second it pours, and half a
// second later the plot holds its crop at the seed stage; the bag stays in the hand. A bag let go
// before the first half second sows nothing and, let go over the plot's soil, is pushed out of it,
// downward and in front of the plot.
TEST_F(CropSpotTest, ASeedBagHeldOverTheEmptyPlotSowsItAfterHalfASecondAndHalfASecond) {
    game::Item_Seed& bag = Item<game::Item_Seed>("LilySeedBag");
    const Vector3 over{650, -120, 0};
    PressAt(At(bag));
    MoveTo(At(bag), over);
    const double entered = run->Now();
    run->Advance(0.4f);
    EXPECT_FALSE(bag.isPouring) << run->Now() - entered;
    run->Advance(0.15f);
    EXPECT_TRUE(bag.isPouring);
    EXPECT_EQ(lilies->CurrentCrop(), CropType::None);
    run->Advance(0.5f);
    EXPECT_EQ(lilies->CurrentCrop(), CropType::Lily);
    EXPECT_EQ(lilies->CurrentCropState(), CropState::Seed);
    EXPECT_EQ(Image(*lilies), "crop_lily_seed");
    EXPECT_TRUE(bag.IsTouching()) << "the bag is not used up";
    EXPECT_EQ(Sounds("sound_pour"), 1) << "the bag's pour sound";
    EXPECT_EQ(Sounds("sound_sow"), 1) << "the plot's sowing sound";
    run->Advance(0.6f);
    EXPECT_FALSE(bag.isPouring) << "a pour lasts a second";
    LetGo();

    // The second bag, let go too soon over the soil of the other (emptied) plot.
    strawberries->RemoveCrop(false);
    game::Item_Seed& early = Item<game::Item_Seed>("StrawberrySeedBag");
    const Vector3 soil{300, -150, 0};
    PressAt(At(early));
    MoveTo(At(early), soil);
    run->Advance(0.2f);
    LetGo();
    run->Advance(1.0f);
    EXPECT_FALSE(early.isPouring);
    EXPECT_EQ(strawberries->CurrentCrop(), CropType::None);
    EXPECT_LT(early.GetBasePosition().y, -200) << "pushed out below the plot's soil";
    EXPECT_LT(At(early).z, At(*strawberries).z) << "in front of the plot";
    EXPECT_EQ(early.draggableMode, DraggableMode::Normal);
}

// A bag that is pouring, and any bag over a planted plot, sows nothing.
TEST_F(CropSpotTest, ABagIsRefusedWhilePouringAndOverAPlantedPlot) {
    auto& bag = Spawn<game::Item_Seed>("Seed_LilySeed", {1000, -165, 0});
    run->Advance(0.1f);
    strawberries->AddSeed(&bag, true);
    EXPECT_FALSE(bag.isPouring) << "the strawberry plot is planted";
    lilies->AddSeed(&bag, true);
    EXPECT_TRUE(bag.isPouring);
    run->Advance(0.6f);
    ASSERT_EQ(lilies->CurrentCrop(), CropType::Lily);
    lilies->RemoveCrop(false);
    lilies->AddSeed(&bag, true);  // still pouring from the first sowing
    run->Advance(1.0f);
    EXPECT_EQ(lilies->CurrentCrop(), CropType::None);
    // Without animation the seed stage comes at once, and the bag does not pour.
    lilies->AddSeed(&bag, false);
    EXPECT_EQ(lilies->CurrentCrop(), CropType::Lily);
    EXPECT_FALSE(bag.isPouring);
}

// A plant given to the empty plot travels to the crop's place in half a second, locked, and is
// used up as the plot shows the crop ripe; without animation all of it at once. A plant given to a
// planted plot is pushed out.
TEST_F(CropSpotTest, APlantOnTheEmptyPlotGoesStraightToHarvest) {
    auto& plant = Spawn<game::Item_Plant>("Plant_Lily", {560, -120, 0});
    run->Advance(0.1f);
    lilies->AddPlant(&plant, true);
    EXPECT_EQ(plant.draggableMode, DraggableMode::Lock);
    EXPECT_EQ(plant.CurrentState(), ItemState::Custom);
    EXPECT_FLOAT_EQ(At(plant).z, At(*lilies).z + lilies->maskOffset);
    run->Advance(0.25f);
    EXPECT_EQ(lilies->CurrentCrop(), CropType::None) << "still on its way";
    EXPECT_GT(At(plant).x, 560);
    run->Advance(0.35f);
    EXPECT_EQ(lilies->CurrentCrop(), CropType::Lily);
    EXPECT_EQ(lilies->CurrentCropState(), CropState::Harvest);
    EXPECT_TRUE(plant.IsRemoving());
    EXPECT_TRUE(PressShows(*lilies)) << "a ripe single-harvest crop can be pulled";

    // Standing on the soil of the ripe plot.
    auto& second = Spawn<game::Item_Plant>("Plant_Lily", {560, -150, 0});
    run->Advance(0.02f);
    lilies->AddPlant(&second, true);
    EXPECT_FALSE(second.IsRemoving());
    EXPECT_EQ(second.draggableMode, DraggableMode::Lock) << "being pushed out";
    run->Advance(0.3f);
    EXPECT_EQ(second.draggableMode, DraggableMode::Normal);
    EXPECT_LT(second.GetBasePosition().y, -200);

    lilies->RemoveCrop(false);
    lilies->AddPlant(&second, false);
    EXPECT_EQ(lilies->CurrentCropState(), CropState::Harvest);
    EXPECT_TRUE(second.IsRemoving());
}

// The plot that receives a crop another way while a plant travels to it gives the plant back to
// the player at the end of its move: Normal mode, Idle state, pushed out of the plot, not left
// locked for good.
TEST_F(CropSpotTest, APlantWhoseMoveEndsOnAPlantedPlotIsGivenBack) {
    auto& plant = Spawn<game::Item_Plant>("Plant_Lily", {560, -120, 0});
    run->Advance(0.1f);
    lilies->AddPlant(&plant, true);
    run->Advance(0.2f);
    lilies->AddCrop(CropType::Strawberry, CropState::Seed, false);
    run->Advance(0.35f);
    EXPECT_FALSE(plant.IsRemoving());
    EXPECT_EQ(plant.CurrentState(), ItemState::Idle);
    EXPECT_EQ(lilies->CurrentCrop(), CropType::Strawberry);
    run->Advance(1.0f);
    EXPECT_EQ(plant.draggableMode, DraggableMode::Normal);
    EXPECT_FALSE(lilies->IsOverlappingExtent(plant)) << "out of the plot";
}

// Ripe strawberries hang on the three active places of four, in the plot's mode, grown to their
// scale and turned; one tapped falls below the plot, one dragged goes with the finger; the two
// waterings Harvest asks for regrow both places and leave the third alone.
TEST_F(CropSpotTest, ContinuousCropHangsProduceOnActivePlacesAndRegrowsWhatWasPicked) {
    ASSERT_EQ(strawberries->CurrentCrop(), CropType::Strawberry);
    ASSERT_EQ(strawberries->Produces().size(), 4u);
    EXPECT_EQ(Hanging(*strawberries), 3);
    EXPECT_FALSE(strawberries->Produces()[3]) << "the inactive place";
    EXPECT_FALSE(PressShows(*strawberries)) << "produce is picked, not pulled";
    for (int i = 0; i < 3; i++) {
        game::Item* berry = strawberries->Produces()[static_cast<size_t>(i)].Get();
        ASSERT_NE(berry, nullptr);
        EXPECT_EQ(berry->draggableMode, DraggableMode::Child);
        EXPECT_EQ(berry->CurrentState(), ItemState::Hang);
        EXPECT_FLOAT_EQ(berry->GetTransform().GetLocalScale().x, 0.8f);
        EXPECT_FLOAT_EQ(berry->GetTransform().GetLocalEulerAngles().z, 15);
        EXPECT_EQ(berry->GetTransform().GetParent(), strawberries->cropAttachPoint->At(static_cast<size_t>(i)));
    }
    game::Item* tapped = strawberries->Produces()[0].Get();
    game::Item* carried = strawberries->Produces()[1].Get();
    run->Tap(*tapped, 1.0f);
    EXPECT_FALSE(strawberries->Produces()[0]);
    EXPECT_EQ(tapped->draggableMode, DraggableMode::Normal);
    EXPECT_LT(tapped->GetBasePosition().y, At(*strawberries).y) << "dropped below the plot";
    PressAt(At(*carried));
    MoveTo(At(*carried), {460, -60, 0});
    EXPECT_FALSE(strawberries->Produces()[1]) << "a drag takes it off the plant";
    EXPECT_EQ(carried->GetTransform().GetParent(), run->Starter().DraggableObjectParent());
    LetGo();
    EXPECT_EQ(Hanging(*strawberries), 1);

    strawberries->WaterCrop(true);
    EXPECT_EQ(Hanging(*strawberries), 1);
    strawberries->WaterCrop(true);
    EXPECT_EQ(Hanging(*strawberries), 3);
    EXPECT_FALSE(strawberries->Produces()[3]);
    game::Item* regrown = strawberries->Produces()[0].Get();
    ASSERT_NE(regrown, nullptr);
    EXPECT_LT(regrown->GetTransform().GetLocalScale().x, 0.1f) << "grows from nothing";
    run->Advance(0.55f);
    EXPECT_FLOAT_EQ(regrown->GetTransform().GetLocalScale().x, 0.8f);
    EXPECT_EQ(strawberries->RemainingWaterTimes(), 2) << "the count starts again";
    // Dug up, the produce goes with the crop.
    strawberries->RemoveCrop(false);
    EXPECT_EQ(Hanging(*strawberries), 0);
    EXPECT_TRUE(regrown->IsRemoving());
}

// The garden left for another area and shown again: the produce still hangs where it grew.
TEST_F(CropSpotTest, ProduceStaysOnItsPlantWhileTheGardenIsAway) {
    std::vector<game::Item*> before;
    for (const auto& p : strawberries->Produces()) before.push_back(p.Get());
    run->ShowArea(game::AreaId::FrontManor);
    run->ShowArea(game::AreaId::Garden);
    ASSERT_EQ(strawberries->Produces().size(), before.size());
    for (size_t i = 0; i < before.size(); i++) {
        EXPECT_EQ(strawberries->Produces()[i].Get(), before[i]) << i;
        if (before[i]) {
            EXPECT_EQ(before[i]->GetTransform().GetParent(), strawberries->cropAttachPoint->At(i)) << i;
            EXPECT_EQ(before[i]->draggableMode, DraggableMode::Child) << i;
        }
    }
}

// The plot's mode switches its detector and the mode of its hanging produce; produce grown while
// locked is locked at once.
TEST_F(CropSpotTest, ModesReachTheDetectorAndTheProduce) {
    struct Case {
        CropSpotMode mode;
        DraggableMode produce;
        bool detecting;
    };
    const engine::Collider2D* detector = strawberries->detector->detectorCollider.Get();
    for (const Case& c : {Case{CropSpotMode::Lock, DraggableMode::Lock, false},
                          Case{CropSpotMode::Collect, DraggableMode::Collect, false},
                          Case{CropSpotMode::Normal, DraggableMode::Child, true}}) {
        SCOPED_TRACE(game::EnumNameOrNumber(c.mode));
        strawberries->SwitchCropSpotMode(c.mode);
        EXPECT_EQ(strawberries->GetCropSpotMode(), c.mode);
        EXPECT_EQ(detector->IsEnabled(), c.detecting);
        for (const auto& p : strawberries->Produces())
            if (p) {
                EXPECT_EQ(p->draggableMode, c.produce);
            }
    }
    strawberries->SwitchCropSpotMode(CropSpotMode::Lock);
    strawberries->DropProduce(0, false);
    strawberries->WaterCrop(false);
    strawberries->WaterCrop(false);
    ASSERT_TRUE(strawberries->Produces()[0]);
    EXPECT_EQ(strawberries->Produces()[0]->draggableMode, DraggableMode::Lock);
}

// A press on a ripe lily empties the plot, with the remove effect and sound, and the finger that
// pressed drags the lily out; the press area goes when the finger lifts. In Lock the press pulls
// nothing.
TEST_F(CropSpotTest, PressingARipeLilyPullsItIntoTheSameFinger) {
    lilies->AddCrop(CropType::Lily, CropState::Harvest, false);
    ASSERT_TRUE(PressShows(*lilies));
    const Vector3 top = strawberries->cropAttachPoint->At(0)->GetPosition() + Vector3{350, 0, 0};
    EXPECT_NEAR(At(*lilies->uiItemCollider).x, top.x, 0.01f) << "the press area sits on the first place";
    EXPECT_GT(lilies->uiItemCollider->GetSize().x, 1) << "as large as the lily";

    lilies->SwitchCropSpotMode(CropSpotMode::Lock);
    PressAt(top);
    EXPECT_EQ(lilies->CurrentCrop(), CropType::Lily);
    LetGo();
    lilies->SwitchCropSpotMode(CropSpotMode::Normal);

    PressAt(top);
    EXPECT_EQ(lilies->CurrentCrop(), CropType::None);
    EXPECT_EQ(Sounds("sound_dig"), 1);
    game::Item* lily = lilies->PulledItem();
    ASSERT_NE(lily, nullptr);
    EXPECT_NE(dynamic_cast<game::Item_Plant*>(lily), nullptr);
    EXPECT_TRUE(lily->IsTouching()) << "pressed with the plot's touch";
    const Vector3 away{900, -60, 0};
    MoveTo(top, away);
    EXPECT_NEAR(At(*lily).x, away.x, 60) << "it follows the finger";
    LetGo();
    EXPECT_EQ(lilies->PulledItem(), nullptr);
    EXPECT_FALSE(lily->IsTouching());
    EXPECT_FALSE(PressShows(*lilies));
}

// A ripe crop whose produce has no item template stays in the ground when pressed, and the log
// names the plot; nothing is spawned.
TEST_F(CropSpotTest, APullWithoutAProduceTemplateKeepsTheCrop) {
    engine::LogCapture log;
    lilies->AddCrop(CropType::Sunflower, CropState::Harvest, false);
    const Vector3 top = At(*lilies->uiItemCollider);
    PressAt(top);
    LetGo();
    EXPECT_EQ(lilies->CurrentCrop(), CropType::Sunflower);
    EXPECT_EQ(lilies->CurrentCropState(), CropState::Harvest);
    EXPECT_EQ(lilies->PulledItem(), nullptr);
    EXPECT_TRUE(log.Contains("\"LilyPlot\"")) << itemtest::Joined(log);
    EXPECT_TRUE(log.Contains("Sunflower")) << itemtest::Joined(log);
}

// A crop the plant table does not describe (stages missing, no entry, a value past the type) is
// never planted: the log names the plot and the crop, the plot stays empty and goes on working.
TEST_F(CropSpotTest, ACropWithoutConfigurationLeavesThePlotEmptyAndSaysSo) {
    struct Case {
        CropType crop;
        const char* named;
    };
    for (const Case& c : {Case{CropType::Rose, "Rose"}, Case{CropType::Lemon, "Lemon"},
                          Case{CropType::Grape, "Grape"}, Case{static_cast<CropType>(99), "99"}}) {
        SCOPED_TRACE(c.named);
        engine::LogCapture log;
        lilies->AddCrop(c.crop, CropState::Mature, true);
        EXPECT_EQ(lilies->CurrentCrop(), CropType::None);
        EXPECT_EQ(Image(*lilies), "blank");
        EXPECT_EQ(log.Count("CropSpot : \"LilyPlot\""), 1) << itemtest::Joined(log);
        EXPECT_TRUE(log.Contains(c.named)) << itemtest::Joined(log);
        lilies->WaterCrop(true);
        EXPECT_FALSE(PressShows(*lilies));
    }
    // A plant of such a crop is refused, not used up.
    auto& rose = Spawn<game::Item_Plant>("Plant_Lily", {650, -150, 0});
    rose.crop = CropType::Rose;
    run->Advance(0.02f);
    lilies->AddPlant(&rose, false);
    EXPECT_FALSE(rose.IsRemoving());
    EXPECT_EQ(lilies->CurrentCrop(), CropType::None);
    lilies->AddCrop(CropType::Lily, CropState::Seed, false);
    EXPECT_EQ(lilies->CurrentCrop(), CropType::Lily);
}

// A water or dig point that comes over a planted plot tells its tool at once that it worked, and
// half a second later waters or clears the plot; other abilities, and any over an empty plot, are
// ignored.
TEST_F(CropSpotTest, WaterAndDigPointsWorkHalfASecondAfterTheyArrive) {
    struct Case {
        game::Ability ability;
        bool planted;
        int answers;
        CropType crop;  // after the half second
        int remaining;
    };
    for (const Case& c : {Case{game::Ability::Water, true, 1, CropType::Lily, 2},
                          Case{game::Ability::Dig, true, 1, CropType::None, 0},
                          Case{game::Ability::Fire, true, 0, CropType::Lily, 3},
                          Case{game::Ability::Water, false, 0, CropType::None, 0}}) {
        SCOPED_TRACE(std::string(game::EnumNameOrNumber(c.ability)) + (c.planted ? " planted" : " empty"));
        lilies->RemoveCrop(false);
        if (c.planted) lilies->AddCrop(CropType::Lily, CropState::Seed, false);
        engine::SceneObject& tip = engine::SceneObject::Create("Tip", run->Starter().DraggableObjectParent());
        tip.SetTag("Ability");
        tip.GetTransform().SetPosition({650, -100, 0});
        auto& box = tip.AddComponent<engine::BoxCollider2D>();
        box.SetTrigger(true);
        box.SetSize({30, 30});
        tip.AddComponent<engine::RigidBody2D>().SetKinematic(true);
        auto& point = tip.AddComponent<game::AbilityPoint>();
        point.ability = c.ability;
        point.abilityCollider = &box;
        int answers = 0;
        point.OnAbilityWork.AddFunction(nullptr, [&](game::Ability) { answers++; });
        run->Advance(0.05f);
        EXPECT_EQ(answers, c.answers);
        if (c.planted) {
            EXPECT_EQ(lilies->RemainingWaterTimes(), 3) << "not yet";
        }
        run->Advance(0.5f);
        EXPECT_EQ(lilies->CurrentCrop(), c.crop);
        EXPECT_EQ(lilies->RemainingWaterTimes(), c.remaining);
        engine::Destroy(tip);
        run->Advance(0.05f);
    }
}

// What is asked of a plot before it is set up only changes its starter values, which its set-up
// then applies; a plot without its references keeps only those, takes no mode and grows nothing.
TEST_F(CropSpotTest, BeforeItsSetUpAPlotOnlyKeepsStarterValues) {
    engine::SceneObject& o = engine::SceneObject::Create("NewPlot", &run->Starter().environmentParent->GetTransform());
    o.SetActive(false);
    auto& plot = o.AddComponent<CropSpot>();
    spottest::BuildCropSpotParts(o, plot);
    plot.SwitchCropSpotMode(CropSpotMode::Collect);
    plot.AddCrop(CropType::Lily, CropState::Grown, true);
    EXPECT_EQ(plot.CurrentCrop(), CropType::None);
    o.SetActive(true);
    EXPECT_EQ(plot.GetCropSpotMode(), CropSpotMode::Collect);
    EXPECT_EQ(plot.CurrentCrop(), CropType::Lily);
    EXPECT_EQ(plot.CurrentCropState(), CropState::Grown);
    EXPECT_EQ(Image(plot), "crop_lily_grown");

    auto& bare = engine::SceneObject::Create("BarePlot", &run->Starter().environmentParent->GetTransform())
                     .AddComponent<CropSpot>();
    EXPECT_FALSE(bare.IsReady());
    bare.SwitchCropSpotMode(CropSpotMode::Lock);
    bare.AddCrop(CropType::Lily, CropState::Mature, false);
    bare.WaterCrop(true);
    EXPECT_EQ(bare.GetCropSpotMode(), CropSpotMode::Normal);
    EXPECT_EQ(bare.starterCropSpotMode, CropSpotMode::Lock);
    EXPECT_EQ(bare.starterCrop, CropType::Lily);
    EXPECT_EQ(bare.CurrentCrop(), CropType::None);
}

}  // namespace
}  // namespace environmenttest
