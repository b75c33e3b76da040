// The swimming pool's water reaction: what each kind of bather gets when the water area has
// placed it (a ripple that stays, a splash, a dip) by where it sits in the water; the dip's
// timeline and the drag that stops it; a press on a bather; a burning bather put out; an item
// that water transforms; the water's depth under a scaled water space.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleEffect.h"
#include "fixed-objects/SwimmingPool.h"
#include "spots/WaterArea.h"
#include "tests/fixed-objects/FurnitureFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::DraggableObject;
using game::SwimmingPool;
using game::WaterArea;

namespace {

// The water's box is 400 x 300 around (1000, -50), cut into rows 100 high with tops at world
// y -100, 0 and 100. Bathers are let go with their base at local y 10, in the middle row.
constexpr Vector3 kAt{1000, -50, 0};
constexpr float kDeep = 100;

class SwimmingPoolTest : public furnituretest::FurnitureTest {
public:
    void SetUp() override {
        FurnitureTest::SetUp();
        Clips({"Splash"}, 0.3f);
    }

    SwimmingPool& MakePool(const std::function<void(SwimmingPool&)>& prepare = {}) {
        water = &MakeSpotOf<WaterArea>(kAt, [](WaterArea& w, Parts& p) {
            w.itemRule.maxSize = {500, 500};
            w.animalRule.maxSize = {500, 500};
            p.space->SetSize({400, 300});
        });
        SceneObject& o = SceneObject::Create("Pool", &Objects());
        o.SetActive(false);
        SwimmingPool& p = o.AddComponent<SwimmingPool>();
        p.waterArea = water;
        p.waterRippleEnhanceEffect = &Child("Ring", o).AddComponent<engine::ParticleEffect>();
        p.waterRippleShotEffect = &Child("Splash", o).AddComponent<engine::ParticleEffect>();
        p.waterRippleShotSound = {"Splash"};
        if (prepare) prepare(p);
        o.SetActive(true);
        pool = &p;
        return p;
    }

    // A bather `height` high let go with its base at local y 10 and taken by the water.
    DraggableObject& Bather(char kind, float height, bool floats, bool animate) {
        const Vector3 at{kAt.x, kAt.y + 10 + height / 2, 0};
        if (kind == 'h') {
            game::Human& h = MakeHuman(at);
            h.objectSize = {100, height, 10};
            water->AddChildHuman(&h, animate);
            return h;
        }
        if (kind == 'a') {
            game::Animal& a = MakeKitten(at);
            a.objectSize = {100, height, 10};
            water->AddChildAnimal(&a, animate);
            return a;
        }
        game::Item& i = MakeItem(at);
        i.objectSize = {40, height, 10};
        i.allowFloat = floats;
        water->AddChildItem(&i, animate);
        return i;
    }

    static const game::character_look::EnhanceEffects& RingsOf(DraggableObject& d) {
        if (auto* h = dynamic_cast<game::Human*>(&d)) return h->enhanceEffects;
        if (auto* a = dynamic_cast<game::Animal*>(&d)) return a->enhanceEffects;
        return dynamic_cast<game::Item&>(d).enhanceEffects;
    }
    // The world height of the bather's lasting ripple, none when it has none.
    static std::optional<float> RingHeight(DraggableObject& d) {
        const auto& rings = RingsOf(d);
        const auto it = rings.find("WaterRipple");
        if (it == rings.end() || !it->second) return std::nullopt;
        return it->second->GetTransform().GetPosition().y;
    }
    // The one-shot ripples spawned in the area, by world height.
    std::vector<float> SplashHeights() {
        std::vector<float> heights;
        for (engine::ParticleEffect* e : Shots()) heights.push_back(e->GetTransform().GetPosition().y);
        return heights;
    }
    int SplashSounds() { return Heard("Splash"); }

    WaterArea* water = nullptr;
    SwimmingPool* pool = nullptr;
};

// What each bather gets once the water has placed it, by its kind and where it sits in the water.
struct BatherCase {
    const char* name;
    char kind;      // 'h' human, 'a' animal, 'i' item
    float height;   // its bottom extent is half of it
    bool floats;    // an item that floats (else it sinks)
    float ripple;   // the world height of the splash (and of the lasting ripple)
    bool lasting;   // whether a ripple stays on it
    float dip;      // how deep it dips, 0 for no dip
    friend void PrintTo(const BatherCase& c, std::ostream* os) { *os << c.name; }
};

class WaterReactionTest : public SwimmingPoolTest, public testing::WithParamInterface<BatherCase> {};

TEST_P(WaterReactionTest, RippleSplashAndDipFollowWhereTheBatherSits) {
    const BatherCase& c = GetParam();
    MakePool();
    DraggableObject& bather = Bather(c.kind, c.height, c.floats, true);
    // Where the water put it, read when it says so: the dip has not begun then.
    std::optional<float> placed, ring;
    auto record = [&](DraggableObject& d) {
        if (&d != &bather) return;
        placed = WorldOf(d).y;
        ring = RingHeight(d);
    };
    water->OnOrganizeChildHumanComplete.AddFunction(nullptr, [&](game::Human& d, bool) { record(d); });
    water->OnOrganizeChildAnimalComplete.AddFunction(nullptr, [&](game::Animal& d, bool) { record(d); });
    water->OnOrganizeChildItemComplete.AddFunction(nullptr, [&](game::Item& d, bool) { record(d); });
    EXPECT_TRUE(SplashHeights().empty()) << "nothing before the placement ends";
    RunFor(0.56f);
    ASSERT_TRUE(placed.has_value());
    ASSERT_EQ(SplashHeights().size(), 1u);
    EXPECT_NEAR(SplashHeights()[0], c.ripple, 0.01f);
    EXPECT_EQ(SplashSounds(), 1);
    if (c.lasting) {
        ASSERT_TRUE(ring.has_value());
        EXPECT_NEAR(*ring, c.ripple, 0.01f);
        EXPECT_TRUE(RingHeight(bather).has_value()) << "it stays";
    } else {
        EXPECT_FALSE(ring.has_value());
    }
    float lowest = *placed;
    for (int i = 0; i < 100; i++) {
        StepOnce();
        lowest = std::min(lowest, WorldOf(bather).y);
    }
    EXPECT_NEAR(*placed - lowest, c.dip, 0.01f);
    EXPECT_NEAR(WorldOf(bather).y, *placed, 0.01f) << "back where the water put it";
}

INSTANTIATE_TEST_SUITE_P(
    Bathers, WaterReactionTest,
    testing::Values(
        // b 50 < deep: pivot on the middle row's surface (world 0), under water.
        BatherCase{"HumanUnderTheSurface", 'h', 100, true, 0, true, 40},
        // b 120 >= deep: on the row's bottom (pivot 20); the water line is 20 - 120 + 100.
        BatherCase{"TallHuman", 'h', 240, true, 0, true, 0},
        BatherCase{"AnimalUnderTheSurface", 'a', 100, true, 0, true, 12.5f},
        BatherCase{"TallAnimal", 'a', 240, true, 0, true, 0},
        BatherCase{"FloatingItem", 'i', 60, true, 0, true, 7.5f},
        // Sunk with its pivot at -70: its top, -70 - 30 + 60, is under water.
        BatherCase{"SunkShortItem", 'i', 60, false, -40, false, 0},
        // Sunk with its pivot at -20 and 160 high: it sticks out, the ripple at the water line.
        BatherCase{"SunkTallItem", 'i', 160, false, 0, true, 0}),
    spottest::ByName());

// A human placed at once (no splash) dips a fixed step later: 40 down over 0.5 s, then after
// another fixed step back up over 1 s, on the default ease.
TEST_F(SwimmingPoolTest, TheDipGoesDownInHalfASecondAndUpInOne) {
    MakePool();
    DraggableObject& h = Bather('h', 100, true, false);
    EXPECT_TRUE(SplashHeights().empty()) << "placed without animation: no splash";
    EXPECT_EQ(SplashSounds(), 0);
    ASSERT_TRUE(RingHeight(h).has_value()) << "but the ripple stays";
    const float y = WorldOf(h).y;
    StepOnce();
    EXPECT_NEAR(WorldOf(h).y, y, 0.01f) << "the fixed step's wait";
    RunFor(0.25f);
    EXPECT_NEAR(WorldOf(h).y, y - 40 * 0.75f, 2) << "half way in time, out-quad: three quarters down";
    RunFor(0.25f);
    EXPECT_NEAR(WorldOf(h).y, y - 40, 0.01f);
    StepOnce();
    EXPECT_NEAR(WorldOf(h).y, y - 40, 0.01f) << "another fixed step's wait";
    RunFor(0.5f);
    EXPECT_NEAR(WorldOf(h).y, y - 40 * 0.25f, 2);
    RunFor(0.5f);
    EXPECT_NEAR(WorldOf(h).y, y, 0.01f);
}

// A press that becomes a drag stops the dip where it stands, and it does not come back up.
TEST_F(SwimmingPoolTest, ADragStopsTheDipWhereItStands) {
    MakePool();
    auto& h = dynamic_cast<game::Human&>(Bather('h', 100, true, false));
    const float y = WorldOf(h).y;
    RunFor(0.3f);
    h.isTouching = true;
    RunFor(0.1f);
    EXPECT_LT(WorldOf(h).y, y - 30) << "a press alone does not stop it";
    h.isDragging = true;
    StepOnce();
    const float stopped = WorldOf(h).y;
    h.isTouching = false;
    h.isDragging = false;
    RunFor(2);
    EXPECT_NEAR(WorldOf(h).y, stopped, 0.01f);
}

// A press on a swimmer takes its ripple away and splashes where the ripple was; one let go of
// by the water is no longer followed.
TEST_F(SwimmingPoolTest, APressTakesTheRippleAwayAndSplashes) {
    MakePool();
    auto& h = dynamic_cast<game::Human&>(Bather('h', 240, true, false));
    ASSERT_TRUE(RingHeight(h).has_value());
    h.humanEvents.OnTouchStart.Raise(h);
    EXPECT_FALSE(RingHeight(h).has_value());
    ASSERT_EQ(SplashHeights().size(), 1u);
    EXPECT_NEAR(SplashHeights()[0], 0, 0.01f) << "at the water line";
    EXPECT_EQ(SplashSounds(), 1);

    // Placed again by the water: one ripple, however often.
    water->OrganizeAllChildHuman(false);
    water->OrganizeAllChildHuman(false);
    EXPECT_EQ(RingsOf(h).size(), 1u);

    water->RemoveChildHuman(&h, false);
    EXPECT_FALSE(RingHeight(h).has_value()) << "the release takes the ripple";
    h.humanEvents.OnTouchStart.Raise(h);
    EXPECT_EQ(SplashSounds(), 1) << "out of the water, a press does not splash";
}

// A burning bather is put out when the water places it, whether the player dropped it or the
// world put it back.
TEST_F(SwimmingPoolTest, ABurningBatherIsPutOut) {
    MakePool();
    for (bool animate : {true, false}) {
        SCOPED_TRACE(animate ? "dropped" : "put back");
        game::Human& h = MakeHuman({kAt.x, kAt.y + 60, 0});
        h.SetBurnedStatus(true, 30);
        ASSERT_TRUE(h.isBurnedStatus);
        water->AddChildHuman(&h, animate);
        RunFor(0.6f);
        RunFor(3);
        EXPECT_FALSE(h.isBurnedStatus);
    }
}

// An item that water transforms leaves the water with no ripple of its own; what it becomes is
// placed in the same water and gets its own.
TEST_F(SwimmingPoolTest, AnItemThatWaterTransformsGivesWayToItsResult) {
    MakePool();
    game::Item& egg = MakeItem({kAt.x, kAt.y + 40, 0});
    egg.transformations.events.resize(game::kTransformationTriggerCount);
    egg.transformations.events[static_cast<size_t>(game::TransformationTrigger::OnTouchWater)] = {
        true, game::ItemData(1, 0, 0, 39)};
    water->AddChildItem(&egg, false);
    EXPECT_TRUE(egg.IsRemoving());
    EXPECT_FALSE(RingHeight(egg).has_value());
    StepOnce(2);
    ASSERT_EQ(water->childItems.size(), 1u) << "given back to the water a fixed step later";
    game::Item* made = water->childItems[0].Get();
    ASSERT_TRUE(made);
    EXPECT_NE(made, &egg);
    EXPECT_EQ(made->data.prefabId, 39);
    EXPECT_TRUE(SplashHeights().empty()) << "given back without the player: no splash";
    made->itemEvents.OnTouchStart.Raise(*made);
    EXPECT_EQ(SplashSounds(), 1) << "followed as a bather of its own";
}

// The reaction's depth is the row height in world units: the water space's world y scale times
// its row height.
TEST_F(SwimmingPoolTest, TheDepthIsTheRowHeightTimesTheWaterSpacesWorldScale) {
    MakePool();
    EXPECT_FLOAT_EQ(pool->Reaction().Deep(), kDeep);
    water->GetTransform().SetLocalScale({1, 1.5f, 1});
    EXPECT_FLOAT_EQ(pool->Reaction().Deep(), 150);
    EXPECT_FLOAT_EQ(game::WaterReaction::RippleHeight(20, 120, 150, false, 0), 20) << "under the surface";
    EXPECT_FLOAT_EQ(game::WaterReaction::RippleHeight(20, 160, 150, false, 0), 10) << "the water line";
}

// Without a water area the pool is inert.
TEST_F(SwimmingPoolTest, WithoutItsWaterAreaThePoolDoesNothing) {
    SwimmingPool& p = MakePool([](SwimmingPool& s) { s.waterArea = nullptr; });
    EXPECT_FALSE(p.IsReady());
    EXPECT_EQ(p.MissingReferences(), std::vector<std::string_view>{"waterArea"});
    DraggableObject& h = Bather('h', 100, true, true);
    RunFor(0.6f);
    EXPECT_TRUE(SplashHeights().empty());
    EXPECT_FALSE(RingHeight(h).has_value());
}

}  // namespace
