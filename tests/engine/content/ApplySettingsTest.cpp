/*
 * Checks that ApplySettings carries project settings into the engine's clocks, the screen, the
 * sorting layers, the app identity and the physics world. Screen size and sorting layers are
 * reached through static calls and outlive any one engine, so the fixture saves them before each
 * test and puts them back afterwards. The first two tests use the fixture's settings on an engine
 * without a physics world. The last one writes its own settings with faulty entries and applies
 * them over a world that already holds other layer data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"  // Scene.h (through Engine.h) needs it complete
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/services/Services.h"
#include "tests/engine/content/ContentFixtures.h"

using namespace contenttest;
using engine::Assets;
using engine::Engine;
using engine::PhysicsWorld;

namespace {

// The fixture settings name Default 0, Environment 9, Draggable 11 and Extent 12; Extent meets
// nothing and Draggable does not meet Draggable.
class ApplySettingsTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        // Taken before the test body runs, since ApplySettings overwrites these values and later
        // tests in the same process would see the change.
        savedWidth = engine::Screen::Width();
        savedHeight = engine::Screen::Height();
        savedSorting = engine::SortingLayers::Names();
    }
    void TearDown() override {
        // Undone in reverse order of SetUp: this class's own changes first, the base fixture's
        // last.
        engine::Screen::SetSize(savedWidth, savedHeight);
        engine::SortingLayers::Set(savedSorting);
        engine::Services::Reset();
        ContentTest::TearDown();
    }

    int savedWidth = 0;
    int savedHeight = 0;
    std::vector<std::string> savedSorting;
};

TEST_F(ApplySettingsTest, HandsTheEngineItsClocksScreenPhysicsAndIdentity) {
    Engine eng;
    // Shows that the engine starts without a physics world, so the one found further down was
    // added by ApplySettings.
    ASSERT_EQ(eng.GetModule<PhysicsWorld>(), nullptr);

    engine::ApplySettings(Assets::Settings(), eng);

    EXPECT_FLOAT_EQ(eng.GetTimeState().fixedDeltaTime, 0.025f);
    EXPECT_EQ(eng.TargetFrameRate(), 20);
    EXPECT_EQ(engine::Screen::Width(), 800);
    EXPECT_EQ(engine::Screen::Height(), 600);
    EXPECT_EQ(engine::SortingLayers::Names(), (std::vector<std::string>{"Default", "Focus"}));
    EXPECT_EQ(engine::Services::AppInfo().identifier, "test.content");
    EXPECT_EQ(engine::Services::AppInfo().productName, "Content Test");

    PhysicsWorld* physics = eng.GetModule<PhysicsWorld>();
    // An ASSERT rather than an EXPECT, because the lines after it dereference the pointer.
    ASSERT_NE(physics, nullptr);
    EXPECT_EQ(PhysicsWorld::Current(), physics);
    EXPECT_EQ(physics->GetGravity(), engine::Vector2(0, -10));
    EXPECT_EQ(physics->NameToLayer("Environment"), 9);
    EXPECT_EQ(physics->NameToLayer("Draggable"), 11);
    EXPECT_EQ(physics->LayerToName(12), "Extent");
    // A layer without a name gives an empty string; the reverse lookup of an unknown name gives
    // -1.
    EXPECT_EQ(physics->LayerToName(3), "");
    // One bit per layer index: 512 for layer 9 plus 2048 for layer 11, 2560 together.
    EXPECT_EQ(physics->GetMask({"Environment", "Draggable"}), (1u << 9) | (1u << 11));
}

// Two layer indices and whether they are expected to collide.
struct LayerPair {
    int a;
    int b;
    bool meet;
};

TEST_F(ApplySettingsTest, TheLayerMatrixIsTheSettingsOne) {
    Engine eng;
    engine::ApplySettings(Assets::Settings(), eng);
    const PhysicsWorld& physics = *eng.GetModule<PhysicsWorld>();

    // Layers 12 and 0 are listed in both orders, because a pair must give the same answer
    // whichever layer comes first.
    const LayerPair pairs[] = {
        {9, 11, true},   {0, 11, true},  {9, 9, true},    {31, 0, true},   // unlisted pairs meet
        {11, 11, false},                                                   // Draggable, Draggable
        {12, 0, false},  {0, 12, false}, {12, 12, false}, {12, 31, false}  // Extent, "*"
    };
    for (const LayerPair& p : pairs)
        EXPECT_EQ(physics.GetLayerCollision(p.a, p.b), p.meet) << p.a << " with " << p.b;
}

TEST_F(ApplySettingsTest, TheEnginesOwnWorldIsSetUpAndEntriesTheSettingsRefusedAreLeftOut) {
    TempContent content;
    // Index 3 is claimed twice and the first name keeps it; index 40 is refused. In the ignored
    // pairs, "A" with itself is valid, while "Nope" names no layer.
    content.Write("settings.json", R"({
        "layers": [{"index": 3, "name": "A"}, {"index": 3, "name": "B"}, {"index": 40, "name": "C"}],
        "ignoredLayerPairs": [["A", "A"], ["A", "Nope"]],
        "gravity": [1, 2]})");
    // Has to come before Assets::Settings() is called, so that the settings are read from the
    // temporary folder.
    Assets::SetContentRoot(content.Root());
    engine::LogCapture log;
    Engine eng;
    // Creates the world ahead of ApplySettings, which must then reuse it and not add a second; the
    // pointer comparison below checks that.
    PhysicsWorld& existing = PhysicsWorld::Get();
    // Leftovers on layers that the settings never mention, there to show that applying replaces
    // layer data and does not merge it.
    existing.SetLayerName(7, "Left over");
    existing.SetLayerCollision(5, 6, false);

    engine::ApplySettings(Assets::Settings(), eng);

    EXPECT_EQ(eng.GetModule<PhysicsWorld>(), &existing);
    EXPECT_EQ(existing.GetGravity(), engine::Vector2(1, 2));
    EXPECT_EQ(existing.LayerToName(3), "A");
    EXPECT_EQ(existing.NameToLayer("B"), -1);
    EXPECT_EQ(existing.NameToLayer("C"), -1);
    // Layer 0 keeps the name "Default" although these settings do not list it.
    EXPECT_EQ(existing.LayerToName(0), "Default");
    // The settings say everything about layers: what was set before is gone.
    EXPECT_EQ(existing.LayerToName(7), "");
    EXPECT_TRUE(existing.GetLayerCollision(5, 6));
    EXPECT_FALSE(existing.GetLayerCollision(3, 3));
    // Refused entries were reported when the settings were read, not again when applied.
    const size_t reported = log.Lines().size();
    engine::ApplySettings(Assets::Settings(), eng);
    EXPECT_EQ(log.Lines().size(), reported);
}

}  // namespace
