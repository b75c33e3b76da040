/*
 * Checks what Instantiate copies, what it leaves out and when the copy wakes. Holder declares its
 * editor fields in VisitFields, and those are what the copy receives. References to objects within
 * the copied tree are redirected to their counterparts, and others stay as they are. The remaining
 * tests vary the original: inactive, in the asset scene, destroyed or null, and placed at a given
 * pose.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

using engine::Engine;
using engine::Ref;
using engine::SceneObject;

namespace {

// A plain value with its own VisitFields, so a list of them is copied field by field.
struct Part {
    int count = 0;
    std::string label;
    void VisitFields(engine::FieldVisitor& v) {
        engine::Visit(v, "count", count);
        engine::Visit(v, "label", label);
    }
};

enum class Mood { Calm, Angry };

// Carries one field of each kind the copy has to handle: number, enum, list of values, object and
// component references, and a list of references. A field left out of VisitFields, like
// `awakeCount`, keeps its default in the copy.
struct Holder : engine::Behaviour {
    float speed = 1;
    Mood mood = Mood::Calm;
    std::vector<Part> parts;
    Ref<SceneObject> inside;
    Ref<SceneObject> outside;
    Ref<Holder> peer;
    std::vector<Ref<engine::Behaviour>> list;
    int awakeCount = 0;   // run-time state: not an editor field
    void Awake() override { awakeCount++; }
    void VisitFields(engine::FieldVisitor& v) override {
        engine::Visit(v, "speed", speed);
        engine::Visit(v, "mood", mood);
        engine::Visit(v, "parts", parts);
        engine::Visit(v, "inside", inside);
        engine::Visit(v, "outside", outside);
        engine::Visit(v, "peer", peer);
        engine::Visit(v, "list", list);
    }
};

}  // namespace

namespace {

TEST(Instantiate, DeepCopyRemapsReferencesIntoTheCopyAndKeepsOutsideOnes) {
    Engine eng;
    auto& world = SceneObject::Create("world");
    auto& original = SceneObject::Create("chair");
    auto& seat = SceneObject::Create("seat", &original.GetTransform());
    original.GetTransform().SetLocalPosition({4, 5, 6});
    original.SetTag("Item");
    original.SetLayer(9);
    auto& h = original.AddComponent<Holder>();
    auto& seatHolder = seat.AddComponent<Holder>();
    h.speed = 2.5f;
    h.mood = Mood::Angry;
    h.parts = {{1, "a"}, {2, "b"}};
    h.inside = &seat;
    h.outside = &world;
    h.peer = &seatHolder;
    // The second entry points back at the holder itself, so the copy's list must contain the
    // copy's own holder.
    h.list = {Ref<engine::Behaviour>(&seatHolder), Ref<engine::Behaviour>(&h)};
    // Makes a wrongly copied count visible: copied and then woken, the new holder would show 8
    // instead of 1.
    h.awakeCount = 7;

    SceneObject* copy = engine::Instantiate(&original);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, &original);
    auto* ch = copy->GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    // The child is reached through the copy's transform, so the comparisons below prove that the
    // references lead into the copied tree.
    SceneObject* copySeat = &copy->GetTransform().GetChild(0)->GetSceneObject();
    EXPECT_EQ(copySeat->GetName(), "seat");
    EXPECT_EQ(ch->speed, 2.5f);
    EXPECT_EQ(ch->mood, Mood::Angry);
    ASSERT_EQ(ch->parts.size(), 2u);
    EXPECT_EQ(ch->parts[1].label, "b");
    EXPECT_EQ(ch->inside.Get(), copySeat);
    EXPECT_EQ(ch->outside.Get(), &world);
    EXPECT_EQ(ch->peer.Get(), copySeat->GetComponent<Holder>());
    ASSERT_EQ(ch->list.size(), 2u);
    EXPECT_EQ(ch->list[1].Get(), ch);
    EXPECT_EQ(ch->awakeCount, 1) << "only editor fields are copied; the copy woke once";
    EXPECT_EQ(copy->GetTag(), "Item");
    EXPECT_EQ(copy->GetLayer(), 9);
    EXPECT_EQ(copy->GetTransform().GetLocalPosition().y, 5.0f);
}

TEST(Instantiate, InactiveOriginalGivesInactiveCopyThatDoesNotWake) {
    Engine eng;
    auto& original = SceneObject::Create("o");
    auto& h = original.AddComponent<Holder>();
    // Comes after AddComponent on purpose: the holder has already woken once, and only then does
    // the original go inactive.
    original.SetActive(false);
    SceneObject* copy = engine::Instantiate(&original);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetComponent<Holder>()->awakeCount, 0);
    // Awake was merely put off; the first activation runs it at once, without a frame in between.
    copy->SetActive(true);
    EXPECT_EQ(copy->GetComponent<Holder>()->awakeCount, 1);
    EXPECT_EQ(h.awakeCount, 1) << "the original woke once, before it was deactivated";
}

TEST(Instantiate, TemplateInTheAssetSceneNeverWakesButItsCopyDoes) {
    Engine eng;
    auto& tmpl = SceneObject::CreateIn(eng.AssetScene(), "template");
    auto& h = tmpl.AddComponent<Holder>();
    EXPECT_EQ(h.awakeCount, 0);
    // Inactive through its scene, not by its own flag, which is why the copy is active in the
    // active scene and wakes.
    EXPECT_FALSE(tmpl.ActiveInHierarchy());
    auto& parent = SceneObject::Create("parent");
    SceneObject* copy = engine::Instantiate(&tmpl, &parent.GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetScene(), &eng.ActiveScene());
    EXPECT_EQ(copy->GetComponent<Holder>()->awakeCount, 1);
    EXPECT_EQ(copy->GetTransform().GetParent(), &parent.GetTransform());
}

TEST(Instantiate, DestroyedOrMissingOriginalGivesNullWithALogLine) {
    Engine eng;
    engine::LogCapture log;
    auto& o = SceneObject::Create("o");
    // A destroyed original is refused just like a null one, each with one log line, which gives
    // the count of 2.
    engine::Destroy(o);
    EXPECT_EQ(engine::Instantiate(&o), nullptr);
    EXPECT_EQ(engine::Instantiate(nullptr), nullptr);
    EXPECT_EQ(log.Count("Instantiate"), 2);
}

TEST(Instantiate, PlacedCopyHasItsPoseBeforeAwake) {
    Engine eng;
    struct PoseReader : engine::Behaviour {
        // -1 means Awake has not run. The field is not visited, so the copy's value can only come
        // from its own Awake: 8 if the pose was set first, 0 if it was set afterwards.
        float seenX = -1;
        void Awake() override { seenX = GetTransform().GetPosition().x; }
    };
    auto& o = SceneObject::Create("o");
    o.AddComponent<PoseReader>();
    SceneObject* copy = engine::Instantiate(&o, engine::Vector3{8, 0, 0}, engine::Quaternion::Identity());
    EXPECT_EQ(copy->GetComponent<PoseReader>()->seenX, 8.0f);
}

}  // namespace
