/*
 * Checks how Assets turns template files into object trees, one per running Engine, and what
 * refuses to load. A template is built in the engine's asset scene, where it stays asleep, and
 * copies of it go to the active scene and wake there. An Engine therefore has to exist before a
 * template is fetched. LogCapture collects the messages that accompany a refused load, and the
 * last test sends a template through DumpObject and back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/content/JsonWriter.h"
#include "engine/content/ObjectLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"  // Scene.h (through Engine.h) needs it complete
#include "tests/engine/content/ContentFixtures.h"

using namespace contenttest;
using engine::Assets;
using engine::Engine;
using engine::LogCapture;
using engine::SceneObject;
using engine::Vector3;

namespace {

TEST_F(ContentTest, TemplateBuildsItsTreeInTheAssetSceneAndNeverWakes) {
    Engine eng;

    SceneObject* chair = Assets::GetTemplate("Chair");

    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->GetScene(), &eng.AssetScene());
    EXPECT_EQ(chair->GetName(), "Chair");
    EXPECT_EQ(chair->GetTag(), "Item");
    EXPECT_EQ(chair->GetLayer(), 9);
    EXPECT_EQ(chair->GetTransform().GetLocalPosition(), Vector3(1, 2, 3));
    SceneObject* seat = LiveChild(*chair, "Seat");
    SceneObject* back = LiveChild(*chair, "Back");
    // Stops the test here if a child is missing, since the lines below dereference both pointers.
    ASSERT_TRUE(seat && back);
    EXPECT_EQ(seat->GetTransform().GetLocalPosition(), Vector3(0, 1, 0));
    EXPECT_FALSE(back->ActiveSelf());
    EXPECT_EQ(back->GetTransform().GetLocalEulerAngles(), Vector3(0, 0, 15));
    EXPECT_EQ(back->GetTransform().GetLocalScale(), Vector3(1, 2, 1));  // [x, y] keeps z

    auto* mover = chair->GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->awakeCount, 0);
    EXPECT_FLOAT_EQ(mover->speed, 2.5f);
    EXPECT_EQ(mover->mood, Mood::Sleepy);
    EXPECT_EQ(mover->sprite.name, "chair");
    // References written in the file resolve to objects of this same tree, while `prefab` leads to
    // another template, the very object GetTemplate returns for that name.
    EXPECT_EQ(mover->target.Get(), seat);
    EXPECT_EQ(mover->box.Get(), LiveChild(*seat, "Cushion")->GetComponent<Box>());
    EXPECT_EQ(mover->self.Get(), chair);
    EXPECT_EQ(mover->prefab.Get(), Assets::GetTemplate("Lamp"));
    EXPECT_EQ(Assets::GetTemplate("Chair"), chair);  // loaded once
    EXPECT_EQ(Assets::TemplateNameOf(chair), "Chair");
}

TEST_F(ContentTest, ACopyOfATemplateRefersIntoTheCopyAndWakesOnce) {
    Engine eng;
    SceneObject* chair = Assets::GetTemplate("Chair");
    ASSERT_NE(chair, nullptr);

    SceneObject* copy = Assets::InstantiateTemplate("Chair");

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetScene(), &eng.ActiveScene());
    auto* m = copy->GetComponent<Mover>();
    SceneObject* seat = LiveChild(*copy, "Seat");
    ASSERT_TRUE(m && seat);
    EXPECT_EQ(m->target.Get(), seat);
    EXPECT_EQ(m->box.Get(), LiveChild(*seat, "Cushion")->GetComponent<Box>());
    EXPECT_EQ(m->self.Get(), copy);
    EXPECT_EQ(m->prefab.Get(), Assets::GetTemplate("Lamp"));  // outside the copy: unchanged
    EXPECT_EQ(m->awakeCount, 1);
    // Copying must not write back into the template: it still has not woken and its target is
    // still its own Seat, not the copy's.
    EXPECT_EQ(chair->GetComponent<Mover>()->awakeCount, 0);
    EXPECT_EQ(chair->GetComponent<Mover>()->target.Get(), LiveChild(*chair, "Seat"));
}

TEST_F(ContentTest, ATemplateMayReferToItself) {
    Engine eng;
    LogCapture log;

    SceneObject* self = Assets::GetTemplate("Self");

    ASSERT_NE(self, nullptr);
    // A reference to the template being loaded is no cycle of contents, so it resolves to the
    // object itself without a log line. Holding itself as a child is the case refused in the next
    // test.
    EXPECT_EQ(self->GetComponent<Mover>()->prefab.Get(), self);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ContentTest, ATemplateContainingItselfIsRefused) {
    TempContent content;
    content.Write("templates/Loop.json", R"({"children": [{"template": "Loop"}]})");
    // The root has to point at the temporary folder before GetTemplate looks for Loop.json.
    Assets::SetContentRoot(content.Root());
    Engine eng;
    LogCapture log;

    SceneObject* loop = Assets::GetTemplate("Loop");

    ASSERT_NE(loop, nullptr);
    // Only the offending child is left out; the template itself still loads, which is why `loop`
    // is not null.
    EXPECT_EQ(loop->GetTransform().ChildCount(), 0);
    EXPECT_TRUE(log.Contains("Loop.json: /children/0/template: template \"Loop\" contains a copy of itself"));
}

TEST_F(ContentTest, HasTemplateWorksBeforeAnyEngineExists) {
    // Precondition of the test: an engine left alive elsewhere would let GetTemplate below
    // succeed.
    ASSERT_EQ(Engine::CurrentOrNull(), nullptr);
    EXPECT_TRUE(Assets::HasTemplate("Chair"));
    EXPECT_FALSE(Assets::HasTemplate("Missing"));
    EXPECT_FALSE(Assets::HasTemplate("../settings"));
    LogCapture log;
    EXPECT_EQ(Assets::GetTemplate("Chair"), nullptr);
    EXPECT_TRUE(log.Contains("needs a running engine"));
}

TEST_F(ContentTest, TheTemplateCacheFollowsTheEngine) {
    SceneObject* first = nullptr;
    {
        Engine eng;
        // `first` is used inside this block only. Its engine ends with the block, and comparing it
        // with `second` would prove nothing, because a new object may get the same address.
        first = Assets::GetTemplate("Lamp");
        ASSERT_NE(first, nullptr);
    }
    Engine eng;
    SceneObject* second = Assets::GetTemplate("Lamp");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetScene(), &eng.AssetScene());
    EXPECT_EQ(second->GetLayer(), 11);
}

TEST_F(ContentTest, NamesThatLeaveTheirFolderAreRefused) {
    Engine eng;
    LogCapture log;
    EXPECT_EQ(Assets::GetTemplate("../scenes/Start"), nullptr);
    SampleConfig cfg;
    EXPECT_FALSE(Assets::LoadConfig("../config/SampleConfig", cfg));
    // A separator is enough to refuse a name, even without "..". Each of the three calls adds one
    // message, hence the count of 3.
    EXPECT_FALSE(Assets::LoadSceneNow("a/b"));
    EXPECT_EQ(log.Count("is not a valid"), 3);
}

TEST_F(ContentTest, ADumpLoadsBackAsAnEqualTree) {
    Engine eng;
    SceneObject* chair = Assets::GetTemplate("Chair");
    ASSERT_NE(chair, nullptr);
    nlohmann::json dump = engine::DumpObject(*chair);
    LogCapture log;

    SceneObject* again = engine::LoadTemplateObjects(dump, "dump.json", "Again", eng.AssetScene());

    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
    // Dumping the reloaded tree must give the same JSON, so a field lost or changed on either way
    // shows up here.
    EXPECT_EQ(engine::DumpObject(*again), dump);
    EXPECT_EQ(again->GetComponent<Mover>()->target.Get(), LiveChild(*again, "Seat"));
    EXPECT_EQ(dump["components"][0]["mood"], "Sleepy");
    // The double braces make a JSON object with one key, not a list. The root is written as ".", a
    // path inside the tree, so the reloaded copy refers to itself and not to the first chair.
    EXPECT_EQ(dump["components"][0]["self"], nlohmann::json({{"ref", "."}}));
    EXPECT_EQ(dump["components"][0]["prefab"], nlohmann::json({{"template", "Lamp"}}));
}

}  // namespace
