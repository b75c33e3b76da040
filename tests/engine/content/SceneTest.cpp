/*
 * Builds scenes from JSON content in a live Engine and compares the resulting objects, components
 * and log with what the files say. LoadSceneNow swaps the scene before it returns, while
 * LoadSceneAsync hands back an operation that finishes in a later RunFrame. Tests with their own
 * JSON write it to a TempContent and set the content root before loading; the others use the
 * fixture content. A load that fails must leave the running scene in place, and a faulty root
 * object must cost only itself.
 */
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"  // Scene.h (through Engine.h) needs it complete
#include "tests/engine/content/ContentFixtures.h"

using namespace contenttest;
using engine::Assets;
using engine::Engine;
using engine::LogCapture;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

namespace {

// Starts a scene load from inside a frame, as game code does.
struct Loader : engine::Behaviour {
    std::string scene;
    // Null until the first Update, and from then on the flag that stops a second request. It is
    // shared, so a copy held elsewhere keeps the operation alive when this component goes away
    // with its scene.
    std::shared_ptr<engine::SceneLoadOperation> op;
    void Update() override {
        if (!op) op = Assets::LoadSceneAsync(scene);
    }
};

TEST_F(ContentTest, LoadSceneNowBuildsWakesAndResolvesReferences) {
    Engine eng;

    ASSERT_TRUE(Assets::LoadSceneNow("Start"));

    EXPECT_EQ(eng.ActiveScene().GetName(), "Start");
    EXPECT_EQ(LiveRootNames(eng.ActiveScene()), (std::vector<std::string>{"Manager", "Floor"}));
    SceneObject* manager = eng.ActiveScene().Find("Manager");
    ASSERT_NE(manager, nullptr);
    auto* m = manager->GetComponent<Mover>();
    EXPECT_EQ(m->awakeCount, 1);
    // Compares addresses: the reference must lead to the live Tile of this scene, not to an equal
    // copy.
    EXPECT_EQ(m->target.Get(), eng.ActiveScene().Find("Floor/Tile"));
    // The fixture settings name layer 9 "Environment".
    EXPECT_EQ(eng.ActiveScene().Find("Floor")->GetLayer(), 9);
}

TEST_F(ContentTest, SceneTemplateInstancesTakeTheirOverridesAndKeepTheirInsides) {
    Engine eng;

    ASSERT_TRUE(Assets::LoadSceneNow("Game"));

    EXPECT_EQ(LiveRootNames(eng.ActiveScene()), (std::vector<std::string>{"Manager", "Chair", "Chair2"}));
    SceneObject* plain = eng.ActiveScene().Find("Chair");
    SceneObject* chair2 = eng.ActiveScene().Find("Chair2");
    ASSERT_TRUE(plain && chair2);
    EXPECT_EQ(plain->GetTransform().GetLocalPosition(), Vector3(1, 2, 3));
    // Only Chair2 moves, so an override on one instance must not reach the other; the speed of 2.5
    // against 9 below checks the same for a component field.
    EXPECT_EQ(chair2->GetTransform().GetLocalPosition(), Vector3(5, 0, 3));
    auto* m = chair2->GetComponent<Mover>();
    EXPECT_FLOAT_EQ(m->speed, 9);                            // overridden
    EXPECT_EQ(m->mood, Mood::Sleepy);                        // from the template
    EXPECT_EQ(m->target.Get(), LiveChild(*chair2, "Seat"));  // remapped into this copy
    EXPECT_EQ(m->awakeCount, 1);
    // Overriding a field has to change the Mover that came with the template. Two Movers would
    // mean the entry was added beside it.
    EXPECT_EQ(chair2->GetComponents<Mover>().size(), 1u);
    ASSERT_EQ(chair2->GetComponents<Box>().size(), 1u);  // added: the template root has none
    EXPECT_EQ(chair2->GetComponent<Box>()->size, engine::Vector2(3, 3));
    EXPECT_NE(LiveChild(*chair2, "Extra"), nullptr);
    // A reference from outside may point into an instance, so it can be resolved only once the
    // instance's children exist.
    EXPECT_EQ(eng.ActiveScene().Find("Manager")->GetComponent<Mover>()->target.Get(),
              eng.ActiveScene().Find("Chair2/Seat"));
    EXPECT_EQ(plain->GetComponent<Mover>()->speed, 2.5f);
}

TEST_F(ContentTest, ObjectsOfASceneWakeParentFirstInFileOrder) {
    TempContent content;
    // B refers to A/A1, and the inactive Off has a label that must not turn up in the log.
    content.Write("scenes/Order.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Mover", "label": "a"}],
         "children": [{"name": "A1", "components": [{"type": "Mover", "label": "a1"}]}]},
        {"name": "B", "components": [{"type": "Mover", "label": "b", "target": {"ref": "A/A1"}}]},
        {"name": "Off", "active": false, "components": [{"type": "Mover", "label": "off"}]}]})");
    Assets::SetContentRoot(content.Root());
    Engine eng;

    ASSERT_TRUE(Assets::LoadSceneNow("Order"));

    // Waking goes depth first: A1 comes between A and B, where a level by level walk would give a,
    // b, a1. The log is static, so it has to be empty when the test starts.
    EXPECT_EQ(Mover::awakeLog, (std::vector<std::string>{"a", "a1", "b"}));
}

TEST_F(ContentTest, AsyncLoadCompletesOnALaterFrameAndReplacesTheScene) {
    Engine eng;
    ASSERT_TRUE(Assets::LoadSceneNow("Start"));
    eng.RunFrame(0.1f);
    auto& host = SceneObject::Create("Host");
    auto& loader = host.AddComponent<Loader>();
    loader.scene = "Game";
    // A Ref turns false when its object is destroyed, so it can still be asked after the swap,
    // when a raw pointer would dangle.
    Ref<SceneObject> oldManager = eng.ActiveScene().Find("Manager");
    ASSERT_TRUE(oldManager);
    int completions = 0;
    bool newSceneAwakeAtCompletion = false;

    eng.RunFrame(0.1f);  // the loader's first Update asks for the load
    ASSERT_TRUE(loader.op);
    auto op = loader.op;
    // Subscribing after the request is early enough, because the load completes no sooner than the
    // next frame.
    op->Completed.AddFunction(nullptr, [&](engine::SceneLoadOperation& o) {
        completions++;
        SceneObject* m = Engine::Current().ActiveScene().Find("Manager");
        // Taken inside the callback, since a check after the frame could not tell whether the
        // objects were already awake at that moment. Both scenes have a Manager; the label "game"
        // tells the new one apart.
        newSceneAwakeAtCompletion = o.IsDone() && m && m->GetComponent<Mover>()->label == "game" &&
                                    m->GetComponent<Mover>()->awakeCount == 1;
    });
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(eng.ActiveScene().GetName(), "Start");

    eng.RunFrame(0.1f);

    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Succeeded());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(newSceneAwakeAtCompletion);
    EXPECT_EQ(eng.ActiveScene().GetName(), "Game");
    EXPECT_FALSE(oldManager);
    eng.RunFrames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(ContentTest, AsyncLoadAskedOutsideAFrameCompletesInTheNextFrame) {
    Engine eng;

    auto op = Assets::LoadSceneAsync("Start");

    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(LiveRootNames(eng.ActiveScene()).empty());
    // One RunFrame is enough for a request made between frames. A request from an Update, as in
    // the test above, is still open when its own frame ends.
    eng.RunFrame(0.1f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(eng.ActiveScene().GetName(), "Start");
}

TEST_F(ContentTest, AsyncLoadOfAMissingSceneFailsAndKeepsTheRunningOne) {
    Engine eng;
    ASSERT_TRUE(Assets::LoadSceneNow("Start"));
    LogCapture log;

    auto op = Assets::LoadSceneAsync("Nowhere");
    eng.RunFrame(0.1f);

    // A failed load is done as well, so a caller has to ask Succeeded and not IsDone alone.
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Succeeded());
    EXPECT_EQ(eng.ActiveScene().GetName(), "Start");
    EXPECT_TRUE(log.Contains(FixtureRoot() + "/scenes/Nowhere.json: file not found"));
}

TEST_F(ContentTest, ReloadingTheActiveSceneRebuildsItFromItsFile) {
    Engine eng;
    ASSERT_TRUE(Assets::LoadSceneNow("Start"));
    Ref<SceneObject> before = eng.ActiveScene().Find("Manager");
    // The move and the destroyed Floor make the scene differ from its file, so a reload that kept
    // the old objects would show.
    before->GetTransform().SetLocalPosition({9, 9, 9});
    engine::Destroy(*eng.ActiveScene().Find("Floor"));
    eng.RunFrame(0.1f);

    ASSERT_TRUE(Assets::ReloadActiveScene());

    EXPECT_FALSE(before);
    EXPECT_EQ(eng.ActiveScene().GetName(), "Start");
    EXPECT_EQ(LiveRootNames(eng.ActiveScene()), (std::vector<std::string>{"Manager", "Floor"}));
    SceneObject* manager = eng.ActiveScene().Find("Manager");
    EXPECT_EQ(manager->GetTransform().GetLocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(manager->GetComponent<Mover>()->target.Get(), eng.ActiveScene().Find("Floor/Tile"));
}

TEST_F(ContentTest, AMalformedSceneKeepsTheRunningScene) {
    TempContent content;
    content.Write("scenes/Ok.json", R"({"objects": [{"name": "Keep"}]})");
    // The comma after the last element makes this invalid JSON.
    content.Write("scenes/Bad.json", R"({"objects": [{"name": "X"},]})");
    Assets::SetContentRoot(content.Root());
    Engine eng;
    ASSERT_TRUE(Assets::LoadSceneNow("Ok"));
    LogCapture log;

    EXPECT_FALSE(Assets::LoadSceneNow("Bad"));

    EXPECT_EQ(LiveRootNames(eng.ActiveScene()), std::vector<std::string>{"Keep"});
    EXPECT_TRUE(log.Contains("/scenes/Bad.json: malformed JSON"));
}

TEST_F(ContentTest, AFaultyRootObjectLeavesTheOtherRootsOfTheScene) {
    TempContent content;
    content.Write("scenes/Mixed.json", R"({"objects": [
        {"name": "Good"}, {"name": "Bad", "components": [{"type": "Box", "size": "big"}]}, {"name": "AlsoGood"}]})");
    Assets::SetContentRoot(content.Root());
    Engine eng;
    LogCapture log;

    // Dropping one root does not fail the load; the log alone tells of it.
    ASSERT_TRUE(Assets::LoadSceneNow("Mixed"));

    EXPECT_EQ(LiveRootNames(eng.ActiveScene()), (std::vector<std::string>{"Good", "AlsoGood"}));
    // The index counts places in the file, so the second root is /objects/1 although it never
    // becomes a live object.
    EXPECT_TRUE(log.Contains("/scenes/Mixed.json: /objects/1/components/0/size: expected [x, y]"));
}

}  // namespace
