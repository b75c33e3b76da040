// Content and saves the world cannot use: the validator names each problem, and the game says so
// once and goes on.
#include <gtest/gtest.h>

#include "game/GameHost.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentRead.h"
#include "support/TempDir.h"
#include "tests/world/WorldFixture.h"
#include "game/WorldChecks.h"

using game::AreaId;
using worldtest::DraggableSetup;

namespace {

// The world checks over a content root of their own; the number of problems they report.
int CheckWorld(const testsupport::TempDir& content) {
    // The content names its components by type, so the types have to be registered before anything
    // is read.
    game::GameHost::RegisterComponents();
    engine::Assets::SetContentRoot(content.Path());
    // Templates and scenes read from another root could still be held, so the cache is emptied on
    // each change of root, here and after the check.
    engine::Assets::ClearCache();
    int problems = 0;
    {
        // The engine lives only in this block, so it is gone before the content root is put back.
        engine::Engine eng;
        // The error count runs on for the whole process, so only the difference belongs to this
        // check.
        const int before = engine::ContentErrors::Count();
        game::CheckWorldContent();
        problems = engine::ContentErrors::Count() - before;
    }
    // The root is global state. Putting it back keeps later tests from reading the temporary
    // folder, which is deleted with its owner.
    engine::Assets::SetContentRoot("content");
    engine::Assets::ClearCache();
    return problems;
}

// Two areas where ten are needed: the first has no ground and an effect parent outside it, the
// second the wrong id, no parents and an idle spot whose id is not its index. A template of a
// draggable object without a physical detector, and a human whose id can name no entry.
TEST(WorldContentChecks, NameEveryProblemOfTheWorldAndItsObjects) {
    testsupport::TempDir content;
    // The project's own settings are used, so that the problems counted come from the files
    // written below.
    content.Write("settings.json", testsupport::ReadFileBytes(GAME_CONTENT_DIR "/settings.json"));
    // Everything but physicalDetector is set here, so this template adds exactly one problem.
    content.Write("templates/Loose.json", R"({
        "tag": "Item",
        "components": [{"type": "RigidBody2D"}, {"type": "BoxCollider2D"}, {"type": "TouchItem"},
                       {"type": "DraggableObject", "uiItem": {"ref": "."}, "objectRigidbody": {"ref": "."},
                        "objectCollider": {"ref": "."}}]})");
    // This human is complete, detector included, and only its id of -5 is wrong.
    content.Write("templates/Stranger.json", R"({
        "tag": "Human",
        "components": [{"type": "RigidBody2D"}, {"type": "BoxCollider2D"}, {"type": "TouchItem"},
                       {"type": "Human", "uiItem": {"ref": "."}, "objectRigidbody": {"ref": "."},
                        "objectCollider": {"ref": "."}, "physicalDetector": {"ref": "Foot"},
                        "data": {"humanCharacterId": -5}}],
        "children": [{"name": "Foot", "components": [{"type": "BoxCollider2D"},
                                                     {"type": "Detector", "detectorCollider": {"ref": "Foot"}}]}]})");
    // First leaves out its ground, while its environment and object parents are correct. Second
    // has a ground with the tag and layer of one, so it is not reported for that, but it has
    // areaId 7 at index 1 and a spot with id 3 at index 0.
    content.Write("scenes/Game.json", R"({"objects": [
        {"name": "World", "components": [{"type": "World", "areas": [{"ref": "World/First"}, {"ref": "World/Second"}]}],
         "children": [
           {"name": "Outside"},
           {"name": "First", "active": false,
            "components": [{"type": "Area", "areaId": 0, "effectParent": {"ref": "World/Outside"},
                            "environmentParent": {"ref": "World/First/Env"},
                            "draggableObjectParent": {"ref": "World/First/Objects"}}],
            "children": [{"name": "Env"}, {"name": "Objects"}]},
           {"name": "Second", "active": false,
            "components": [{"type": "Area", "areaId": 7, "idleSpots": [{"ref": "World/Second/Spot"}]}],
            "children": [
              {"name": "Spot", "components": [{"type": "IdleSpot", "idleSpotId": 3}]},
              {"name": "Ground", "tag": "Field", "layer": "PhysicalObject", "position": [0, -300, 200],
               "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [100, 100]}]}]}]}]})");
    // The capture has to exist before the check runs, since the messages are logged during it.
    engine::LogCapture log;
    // Ten problems match the ten messages below one for one, so a check that reported something
    // extra, or the same thing twice, would fail here.
    EXPECT_EQ(CheckWorld(content), 10);
    const std::string scene = content.Path() + "/scenes/Game.json: ";
    EXPECT_TRUE(log.Contains(scene + "\"World\" holds 2 areas; expected 10"));
    EXPECT_TRUE(log.Contains(scene + "\"World/First\" has no ground"));
    EXPECT_TRUE(log.Contains(scene + "\"World/First\" has its effectParent outside the area"));
    EXPECT_TRUE(log.Contains(scene + "\"World/Second\" is entry 1 of the world's areas but has areaId 7"));
    EXPECT_TRUE(log.Contains(scene + "\"World/Second\" sets no effectParent"));
    EXPECT_TRUE(log.Contains(scene + "\"World/Second\" sets no environmentParent"));
    EXPECT_TRUE(log.Contains(scene + "\"World/Second\" sets no draggableObjectParent"));
    EXPECT_TRUE(log.Contains(scene + "\"World/Second/Spot\" is entry 0 of idleSpots but its id is 3"));
    EXPECT_TRUE(log.Contains("templates/Loose.json: \"Loose\" sets no physicalDetector"));
    EXPECT_TRUE(log.Contains("templates/Stranger.json: \"Stranger\" has humanCharacterId -5"));
}

// Unlike the other world suites, this one does not wake the world in its setup. Each test calls
// Wake itself, which leaves room to damage an area first.
class BadWorldTest : public worldtest::WorldTest {};

TEST_F(BadWorldTest, AreaWithoutGroundSaysSoWhenItWakesAndTheGameGoesOn) {
    // The ground goes before Wake, because the area looks for it as it wakes. FrontManor keeps its
    // own and must stay silent, which shows that the message belongs to the one area.
    engine::Destroy(AreaOf(AreaId::Kitchen).GetSceneObject().GetTransform().Find("Ground")->GetSceneObject());
    Wake();
    ShowArea(AreaId::Kitchen);
    EXPECT_TRUE(log.Contains("Area : Kitchen has no ground"));
    EXPECT_FALSE(log.Contains("Area : FrontManor has no ground"));
    ShowArea(AreaId::FrontManor);
    EXPECT_TRUE(AreaOf(AreaId::FrontManor).GetSceneObject().ActiveInHierarchy());
}

// Gravity is not switched off here, unlike in most tests of still objects. The object nevertheless
// stays at 100 for 30 steps, both before it is touched and after it is let go, because without the
// detector it does not fall.
TEST_F(BadWorldTest, DraggableWithoutAPhysicalDetectorSaysSoAndStaysWhereItIsLetGo) {
    Wake();
    ShowArea(AreaId::FrontManor);
    DraggableSetup setup;
    setup.withPhysicalDetector = false;
    setup.position = {1000, 100, 0};
    game::DraggableObject& d = MakeDraggable(Objects(), setup, "Footless");
    // The message gives the full path in the scene, so that the object can be found among others
    // of the same name.
    EXPECT_TRUE(log.Contains(
        "DraggableObject : \"Game/World/FrontManor/Objects/Footless\" sets no physicalDetector"));
    StepOnce(30);
    EXPECT_FLOAT_EQ(d.GetTransform().GetPosition().y, 100);
    d.uiItem->Press({});
    d.uiItem->Release();
    StepOnce(30);
    EXPECT_FLOAT_EQ(d.GetTransform().GetPosition().y, 100);
}

// Sizes and lengths below nothing read, and say so once as the object or area wakes; the game
// goes on.
TEST_F(BadWorldTest, ANegativeSizeOrAnAreaOfNoLengthSaysSoWhenItWakes) {
    // Set before Wake for the same reason: the length is checked as the area wakes.
    AreaOf(AreaId::Kitchen).areaLength = 0;
    Wake();
    ShowArea(AreaId::Kitchen);
    EXPECT_EQ(log.Count("Area : Kitchen has an areaLength of 0; nothing stands within it"), 1);
    // The size is set in the callback while the object is being made, so the negative value is in
    // place when the object wakes.
    game::DraggableObject& d = MakeDraggable<game::DraggableObject>(
        Objects(AreaId::Kitchen), {}, "Inside-out", [](game::DraggableObject& o) {
            o.objectSize = {-100, 100, 10};
        });
    // Counting, where Contains would do for presence, shows that the message is not repeated.
    EXPECT_EQ(
        log.Count("DraggableObject : \"Game/World/Kitchen/Objects/Inside-out\" has a negative objectSize"),
        1);
    // A few more steps show that the object stays active with the bad size.
    StepOnce(3);
    EXPECT_TRUE(d.GetSceneObject().ActiveInHierarchy());
}

}  // namespace
