// The waterfalls: running water hides a secret and locks the idle spot behind it; stopped, it
// fades out over 0.5 s and shows the secret half a second later; started, it hides the secret at
// once and fades in over 0.5 s. The underground waterfall follows its nests (the first animal or
// the first item each holds), the secret waterfall a tap. Changes during a change are retried
// (nests) or dropped (taps); the first stop is reported once; a waterfall missing a part is inert.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "fixed-objects/SecretWaterfall.h"
#include "fixed-objects/UndergroundWaterfall.h"
#include "spots/IdleSpot.h"
#include "tests/environment/DoorFixture.h"
#include "tests/fixed-objects/SolveLog.h"

namespace {

using engine::Color;
using engine::SceneObject;
using furnituretest::Analytics;
using furnituretest::Solves;
using game::ControlSpotMode;
using game::IdleSpot;
using game::SecretWaterfall;
using game::UndergroundWaterfall;
using game::Waterfall;

// The kinds asked for: a kitten (animal family 1, template 3) and an apple (item family 1,
// template 2); the others are of the same families, other templates.
const game::AnimalData kKitten{1, 0, 0, 3};
const game::AnimalData kPuppy{2, 0, 0, 1};
const game::ItemData kApple{1, 0, 0, 2};
const game::ItemData kPear{1, 0, 0, 5};
const Color kWater{0.3f, 0.6f, 1.0f, 0.8f};
const Color kFoam{1, 1, 1, 0.5f};

class WaterfallTest : public doortest::DoorTest {
public:
    void SetUp() override {
        DoorTest::SetUp();
        engine::AudioClip::Register("Rush", 2);
        furnituretest::CollectAnalytics();
    }

    // The shared parts, under the waterfall's object: the secret with its idle spot, the water
    // with its two sprites, the effects, the loop sound.
    void Dress(Waterfall& w) {
        SceneObject& o = w.GetSceneObject();
        secret = &Child("Secret", o);
        water = &Child("Water", o);
        w.secretObject = secret;
        w.waterfallObject = water;
        w.idleSpot = spot = &MakeSpotOf<IdleSpot>({900, -150, 0});
        auto& sprite = Child("Stream", *water).AddComponent<engine::SpriteRenderer>();
        sprite.SetColor(kWater);
        auto& foam = Child("Foam", *water).AddComponent<engine::SpriteRenderer>();
        foam.SetColor(kFoam);
        w.waterfallSprite = &sprite;
        w.waterfallBubbleSprite = &foam;
        w.waterRippleSlowEffect = &Effect(o, "Ripple");
        w.waterfallLoopEffect = &Effect(o, "Spray");
        w.waterfallLoopSound = {"Rush"};
    }
    UndergroundWaterfall& MakeUnderground(const std::function<void(UndergroundWaterfall&)>& before = {}) {
        auto& w = Prop<UndergroundWaterfall>("UgWaterfall");
        Dress(w);
        kittenNest = &MakeSpotOf<IdleSpot>({200, -150, 0}, [](IdleSpot& s, Parts&) { s.maxChildObject = 3; });
        appleNest = &MakeSpotOf<IdleSpot>({500, -150, 0}, [](IdleSpot& s, Parts&) { s.maxChildObject = 3; });
        w.nests.push_back({kittenNest, kKitten, {}});
        w.nests.push_back({appleNest, {}, kApple});
        if (before) before(w);
        Wake(w);
        return w;
    }
    SecretWaterfall& MakeSecret(const std::function<void(SecretWaterfall&)>& before = {}) {
        auto& w = Prop<SecretWaterfall>("SecretWaterfall");
        Dress(w);
        w.uiItem = &UiItem(w.GetSceneObject(), "Curtain");
        if (before) before(w);
        Wake(w);
        return w;
    }

    game::Animal& AnimalOf(const game::AnimalData& kind) {
        game::Animal& a = MakeKitten({0, -150, 0});
        a.data.typeId = kind.typeId;
        a.data.prefabId = kind.prefabId;
        return a;
    }
    game::Item& ItemOf(const game::ItemData& kind) {
        game::Item& i = MakeItem({0, -150, 0});
        i.data.typeId = kind.typeId;
        i.data.prefabId = kind.prefabId;
        return i;
    }

    // "running" (flowing, secret hidden, water shown, spot locked) or "stopped" (the reverse), or
    // what mix there is.
    std::string Look(const Waterfall& w) const {
        const bool secretShown = secret->ActiveSelf();
        const bool waterShown = water->ActiveSelf();
        const bool locked = spot->GetControlSpotMode() == ControlSpotMode::Lock;
        if (!secretShown && waterShown && locked && w.IsFlowing()) return "running";
        if (secretShown && !waterShown && !locked && !w.IsFlowing()) return "stopped";
        return std::string("secret ") + (secretShown ? "shown" : "hidden") + ", water " +
               (waterShown ? "shown" : "hidden") + ", spot " + (locked ? "locked" : "free");
    }
    // The sprites' alpha as a fraction of their kept alpha (both must agree).
    static float Alpha(const Waterfall& w) {
        const float water = w.waterfallSprite->GetColor().a / kWater.a;
        const float foam = w.waterfallBubbleSprite->GetColor().a / kFoam.a;
        EXPECT_NEAR(water, foam, 1e-4f);
        EXPECT_FLOAT_EQ(w.waterfallSprite->GetColor().b, kWater.b) << "only the alpha fades";
        return water;
    }
    static bool Rushing(const Waterfall& w) {
        const engine::AudioSource* source = w.AudioSource();
        return source && source->IsPlaying() && source->GetLoop() && source->GetClip() == "Rush";
    }

    SceneObject* secret = nullptr;
    SceneObject* water = nullptr;
    IdleSpot* spot = nullptr;
    IdleSpot* kittenNest = nullptr;
    IdleSpot* appleNest = nullptr;
};

// ---- the underground waterfall ----

TEST_F(WaterfallTest, ItStartsRunningAtItsColoursWithItsLoopAndSound) {
    UndergroundWaterfall& w = MakeUnderground();
    ASSERT_TRUE(w.IsReady());
    EXPECT_EQ(Look(w), "running");
    EXPECT_FLOAT_EQ(Alpha(w), 1);
    EXPECT_TRUE(w.waterfallLoopEffect->IsPlaying());
    EXPECT_TRUE(w.waterfallLoopEffect->GetPlayOnAwake()) << "replays when re-enabled";
    EXPECT_TRUE(Rushing(w));
    EXPECT_TRUE(Solves().empty());
}

// The last nest satisfied: the ripple, the loop's emission and the sound stop at once, the water
// fades out over 0.5 s, the secret shows at 1 s. A nest losing its kind again: the secret hides
// and its spot locks at once, the water fades in over 0.5 s.
TEST_F(WaterfallTest, NestsFilledStopItAndTheSecretShowsASecondLaterEmptiedOneStartsItAgain) {
    UndergroundWaterfall& w = MakeUnderground([](UndergroundWaterfall& u) { u.analyticsEvent = true; });
    kittenNest->AddChildAnimal(&AnimalOf(kKitten), false);
    EXPECT_EQ(Look(w), "running") << "one nest of two";

    game::Item& apple = ItemOf(kApple);
    appleNest->AddChildItem(&apple, false);
    EXPECT_FALSE(w.IsFlowing());
    EXPECT_TRUE(w.IsAnimating());
    EXPECT_TRUE(w.waterRippleSlowEffect->IsPlaying());
    EXPECT_FALSE(w.waterRippleSlowEffect->GetPlayOnAwake());
    EXPECT_FALSE(w.waterfallLoopEffect->GetPlayOnAwake()) << "its emission stopped";
    EXPECT_FALSE(Rushing(w));
    EXPECT_EQ(Solves(), std::vector<std::string>{"UgWaterfall"});
    // Frames of a thirtieth of a second: each check lands within one frame after its time.
    const struct {
        float at;
        float minAlpha, maxAlpha;
        const char* look;
    } stopping[] = {
        {0.25f, 0.05f, 0.95f, "secret hidden, water shown, spot locked"},
        {0.55f, 0, 0, "secret hidden, water shown, spot locked"},
        {0.9f, 0, 0, "secret hidden, water shown, spot locked"},
        {1.05f, 0, 0, "stopped"},
    };
    float now = 0;
    for (const auto& step : stopping) {
        eng.Advance(step.at - now);
        now = step.at;
        EXPECT_GE(Alpha(w), step.minAlpha) << "at " << step.at << " s";
        EXPECT_LE(Alpha(w), step.maxAlpha) << "at " << step.at << " s";
        EXPECT_EQ(Look(w), step.look) << "at " << step.at << " s";
    }
    EXPECT_FALSE(w.IsAnimating());

    appleNest->RemoveChildItem(&apple, true);
    EXPECT_EQ(Look(w), "running") << "the secret hides and its spot locks at once";
    EXPECT_TRUE(w.IsAnimating());
    EXPECT_TRUE(Rushing(w));
    eng.Advance(0.25f);
    EXPECT_GT(Alpha(w), 0.05f) << "fading in";
    EXPECT_LT(Alpha(w), 0.95f) << "fading in";
    eng.Advance(0.3f);
    EXPECT_FLOAT_EQ(Alpha(w), 1);
    EXPECT_FALSE(w.IsAnimating());
    EXPECT_EQ(Solves(), std::vector<std::string>{"UgWaterfall"}) << "once per waterfall";

    appleNest->AddChildItem(&apple, false);
    eng.Advance(1.1f);
    EXPECT_EQ(Look(w), "stopped");
    EXPECT_EQ(Solves().size(), 1u);
}

// Only the first animal and the first item of a nest count; either one of the asked kind
// satisfies it.
TEST_F(WaterfallTest, ANestCountsItsFirstAnimalOrItsFirstItem) {
    const struct {
        const char* name;
        std::vector<game::AnimalData> animals;
        std::vector<game::ItemData> items;
        bool satisfied;
    } cases[] = {
        {"nothing", {}, {}, false},
        {"the animal", {kKitten}, {}, true},
        {"the item", {}, {kApple}, true},
        {"the animal and another item", {kKitten}, {kPear}, true},
        {"the item and another animal", {kPuppy}, {kApple}, true},
        {"the animal second", {kPuppy, kKitten}, {}, false},
        {"the item second", {}, {kPear, kApple}, false},
        {"other kinds", {kPuppy}, {kPear}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IdleSpot& nest = MakeSpotOf<IdleSpot>({300, -150, 0}, [](IdleSpot& s, Parts&) { s.maxChildObject = 4; });
        for (const game::AnimalData& a : c.animals) nest.AddChildAnimal(&AnimalOf(a), false);
        for (const game::ItemData& i : c.items) nest.AddChildItem(&ItemOf(i), false);
        ASSERT_EQ(nest.childObjects.size(), c.animals.size() + c.items.size());
        EXPECT_EQ(UndergroundWaterfall::IsSatisfied({&nest, kKitten, kApple}), c.satisfied);
    }
}

// A nest asking only for an animal leaves its item request at four zeros, the None template:
// an item of a real kind never satisfies it.
TEST_F(WaterfallTest, ANestAskingOnlyForAnAnimalIsNotSatisfiedByAnItem) {
    IdleSpot& nest = MakeSpotOf<IdleSpot>({300, -150, 0});
    nest.AddChildItem(&ItemOf(kPear), false);
    EXPECT_FALSE(UndergroundWaterfall::IsSatisfied({&nest, kKitten, {}}));
}

TEST_F(WaterfallTest, ANestChangeDuringTheStopIsAppliedWithinATenthAfterItEnds) {
    UndergroundWaterfall& w = MakeUnderground();
    kittenNest->AddChildAnimal(&AnimalOf(kKitten), false);
    game::Item& apple = ItemOf(kApple);
    appleNest->AddChildItem(&apple, false);
    eng.Advance(0.3f);
    appleNest->RemoveChildItem(&apple, true);
    EXPECT_FALSE(w.IsFlowing()) << "refused during the stop";
    eng.Advance(0.65f);  // 0.95 s
    EXPECT_FALSE(w.IsFlowing());
    eng.Advance(0.17f);  // 1.12 s
    EXPECT_TRUE(w.IsFlowing());
    EXPECT_EQ(Look(w), "running");
}

// Nests satisfied before set-up: the water is stopped at once, without effects, and reported.
TEST_F(WaterfallTest, NestsSatisfiedAtSetUpStopItAtOnceAndReport) {
    UndergroundWaterfall& w = MakeUnderground([this](UndergroundWaterfall& u) {
        u.analyticsEvent = true;
        kittenNest->AddChildAnimal(&AnimalOf(kKitten), false);
        appleNest->AddChildItem(&ItemOf(kApple), false);
    });
    EXPECT_EQ(Look(w), "stopped");
    EXPECT_FALSE(w.IsAnimating());
    EXPECT_FLOAT_EQ(Alpha(w), 0);
    EXPECT_FALSE(w.waterRippleSlowEffect->IsPlaying());
    EXPECT_FALSE(Rushing(w));
    EXPECT_EQ(Solves(), std::vector<std::string>{"UgWaterfall"});
}

TEST_F(WaterfallTest, AnUndergroundWaterfallMissingAPartIsInert) {
    const struct {
        const char* name;
        std::function<void(UndergroundWaterfall&)> spoil;
        const char* missing;
    } cases[] = {
        {"no idle spot", [](UndergroundWaterfall& w) { w.idleSpot = nullptr; }, "idleSpot"},
        {"no secret", [](UndergroundWaterfall& w) { w.secretObject = nullptr; }, "secretObject"},
        {"no water", [](UndergroundWaterfall& w) { w.waterfallObject = nullptr; }, "waterfallObject"},
        {"no water sprite", [](UndergroundWaterfall& w) { w.waterfallSprite = nullptr; }, "waterfallSprite"},
        {"no foam sprite", [](UndergroundWaterfall& w) { w.waterfallBubbleSprite = nullptr; },
         "waterfallBubbleSprite"},
        {"no nests", [](UndergroundWaterfall& w) { w.nests.clear(); }, "nests"},
        {"a nest without spot", [](UndergroundWaterfall& w) { w.nests[1].idleSpot = nullptr; },
         "nests entry idleSpot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UndergroundWaterfall& w = MakeUnderground([&](UndergroundWaterfall& u) {
            u.analyticsEvent = true;
            c.spoil(u);
        });
        EXPECT_FALSE(w.IsReady());
        EXPECT_EQ(w.MissingReferences(), std::vector<std::string_view>{c.missing});
        EXPECT_FALSE(kittenNest->OnAddChildAnimal.HasListeners());
        w.SetWaterfallState(false, false);
        w.CheckNests(true);
        EXPECT_FALSE(w.IsFlowing());
        EXPECT_TRUE(secret->ActiveSelf()) << "untouched";
        EXPECT_FALSE(w.waterfallLoopEffect->IsPlaying());
        EXPECT_TRUE(Solves().empty());
    }
}

TEST_F(WaterfallTest, DestroyedDuringTheStopItLeavesItsSpotLockedAndItsNestsForgetIt) {
    UndergroundWaterfall& w = MakeUnderground();
    kittenNest->AddChildAnimal(&AnimalOf(kKitten), false);
    appleNest->AddChildItem(&ItemOf(kApple), false);
    eng.Advance(0.2f);
    engine::Destroy(w.GetSceneObject());
    eng.Advance(1.5f);
    EXPECT_EQ(spot->GetControlSpotMode(), ControlSpotMode::Lock);
    for (IdleSpot* nest : {kittenNest, appleNest}) {
        EXPECT_FALSE(nest->OnAddChildAnimal.HasListeners());
        EXPECT_FALSE(nest->OnRemoveChildItem.HasListeners());
    }
}

// ---- the secret waterfall ----

TEST_F(WaterfallTest, ATapStopsTheSecretWaterfallAndATapDuringTheChangeIsDropped) {
    SecretWaterfall& w = MakeSecret([](SecretWaterfall& s) {
        s.starterWaterfallState = true;
        s.analyticsEvent = true;
    });
    EXPECT_EQ(Look(w), "running");
    EXPECT_TRUE(Solves().empty());

    w.uiItem->OnClick.Raise();
    EXPECT_FALSE(w.IsFlowing());
    EXPECT_EQ(Solves(), std::vector<std::string>{"SecretWaterfall"});
    eng.Advance(0.5f);
    w.uiItem->OnClick.Raise();  // during the change: nothing, now or later
    eng.Advance(1.0f);
    EXPECT_EQ(Look(w), "stopped");

    w.uiItem->OnClick.Raise();
    EXPECT_EQ(Look(w), "running");
    eng.Advance(0.6f);
    EXPECT_FLOAT_EQ(Alpha(w), 1);
    EXPECT_EQ(Solves().size(), 1u);
}

// Its starter state, also one set from code before set-up: false starts it stopped, with its
// secret shown, and reports then.
TEST_F(WaterfallTest, TheSecretWaterfallStartsInItsStarterStateWhichCodeMaySetBeforeSetUp) {
    for (const bool starter : {true, false}) {
        SCOPED_TRACE(starter ? "starts running" : "starts stopped");
        Analytics().ClearEvents();
        SecretWaterfall& w = MakeSecret([starter](SecretWaterfall& s) {
            s.analyticsEvent = true;
            s.starterWaterfallState = !starter;
            s.SetWaterfallState(starter, true);
        });
        EXPECT_EQ(w.starterWaterfallState, starter);
        EXPECT_EQ(Look(w), starter ? "running" : "stopped");
        EXPECT_FALSE(w.IsAnimating());
        EXPECT_EQ(Solves(), starter ? std::vector<std::string>{} : std::vector<std::string>{"SecretWaterfall"});
    }
}

TEST_F(WaterfallTest, ASecretWaterfallWithoutItsTapAreaIsInert) {
    SecretWaterfall& w = MakeSecret([](SecretWaterfall& s) {
        s.starterWaterfallState = true;
        s.uiItem = nullptr;
    });
    EXPECT_FALSE(w.IsReady());
    EXPECT_EQ(w.MissingReferences(), std::vector<std::string_view>{"uiItem"});
    w.SetWaterfallState(false, false);
    EXPECT_FALSE(w.IsFlowing());
    EXPECT_FALSE(w.waterfallLoopEffect->IsPlaying());
}

}  // namespace
