/*
 * Builds scene objects from JSON and checks that the components in them come out with the values,
 * references and errors the text calls for. The fixture registers the component types first,
 * because the loader finds them by the type names in the JSON. The tests then follow one path:
 * parse the text, load it into the active scene, look objects up by path, and compare getters with
 * what was written. Two of them go on to copy the loaded tree with Instantiate and check that
 * references inside the copy lead to the copy's own objects. Log messages are captured, both to
 * explain a failed load and to check how bad content is reported.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ObjectLoader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAttachPoint.h"
#include "engine/ui/DragItem.h"
#include "engine/ui/ScrollableArea.h"
#include "ToolkitFixture.h"

namespace uitest {
namespace {

class ToolkitContentTest : public ToolkitTest {
protected:
    // The base constructor has already run here, so the engine and camera exist. Registration has
    // to come before a test body creates or loads a component by name.
    ToolkitContentTest() {
        RegisterPhysicsComponents();
        RegisterToolkitComponents();
    }
};

TEST_F(ToolkitContentTest, EveryTypeRegistersUnderItsOwnName) {
    for (const char* name : {"SpriteRenderer", "Sprite", "SortingGroup", "LineRenderer", "Light2D", "TextMesh", "Camera",
                             "ParticleEffect", "TouchItem", "DragItem", "ToggleButton", "ScrollableArea", "ProgressBar",
                             "Animator", "AudioSource", "SpriteAttachPoint", "TweenPath"}) {
        auto c = ComponentRegistry::Create(name);
        // An assertion that ends the test is needed, since the next line dereferences the
        // component.
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->TypeName(), name);
    }
}

// A scrolling list of one draggable box, read from a scene file the way content is.
const char* kScene = R"({
  "objects": [
    {"name": "List", "components": [
       {"type": "ScrollableArea", "contentContainer": {"ref": "List/Content"},
        "backgroundUiItem": {"ref": "List/Background"}, "scrollAxes": "YAxis",
        "contentLength": 900, "visibleAreaLength": 300, "allowSwipeScrollingInertia": false}],
     "children": [
       {"name": "Background", "position": [0, 0, 10], "components": [
          {"type": "BoxCollider2D", "size": [400, 400]}, {"type": "TouchItem"}]},
       {"name": "Content", "children": [
          {"name": "Box", "components": [
             {"type": "BoxCollider2D", "size": [50, 50]},
             {"type": "TouchItem", "parentUiItem": {"ref": "List/Background"}},
             {"type": "DragItem"},
             {"type": "Sprite", "spriteName": "crate", "clipRect": [0, 0, 0.5, 1], "sortingLayerName": "Focus",
              "sortingOrder": 3},
             {"type": "Animator", "controller": "none-yet", "keepAnimatorStateOnDisable": true, "logWarnings": false},
             {"type": "AudioSource", "clip": "pop", "playOnAwake": false, "volume": 0.5},
             {"type": "ParticleEffect", "looping": false, "duration": 0.25, "playOnAwake": false}]}]}]}
  ]
})";

TEST_F(ToolkitContentTest, SceneFileFillsTheEditorFields) {
    LogCapture log;
    auto roots = LoadSceneObjects(nlohmann::json::parse(kScene), "list.json", eng.ActiveScene());
    // A failed load shows its first log line as the failure message. The empty check guards the
    // index, as the message may also be built when nothing was logged.
    ASSERT_EQ(roots.size(), 1u) << (log.Lines().empty() ? "" : log.Lines()[0]);
    SceneObject& list = *roots[0];
    auto* area = list.GetComponent<ScrollableArea>();
    ASSERT_NE(area, nullptr);
    ASSERT_NE(list.GetTransform().Find("Content/Box"), nullptr);
    // These paths start below the list object, so they read "Content/Box", whereas the refs in the
    // JSON start at the root's own name, as in "List/Content".
    SceneObject* box = &list.GetTransform().Find("Content/Box")->GetSceneObject();
    TouchItem* background = list.GetTransform().Find("Background")->GetSceneObject().GetComponent<TouchItem>();
    EXPECT_EQ(area->GetBackgroundUiItem(), background);
    EXPECT_EQ(area->GetScrollAxes(), ScrollAxes::YAxis);
    // The container is compared with the box's parent, which is the Content object, so the ref
    // must resolve to that very object and not merely to one of the same name.
    EXPECT_EQ(area->GetContentContainer(), &box->GetTransform().GetParent()->GetSceneObject());
    EXPECT_EQ(box->GetComponent<TouchItem>()->GetParentUiItem(), background);
    auto* sprite = box->GetComponent<engine::Sprite>();
    EXPECT_EQ(sprite->CurrentSpriteName(), "crate");
    // The four numbers of clipRect arrive in the order they are written.
    EXPECT_EQ(sprite->GetClipRect(), Rect(0, 0, 0.5f, 1));
    EXPECT_EQ(sprite->GetSortingLayerName(), "Focus");
    EXPECT_EQ(sprite->GetSortingOrder(), 3);
    EXPECT_TRUE(box->GetComponent<Animator>()->GetKeepAnimatorStateOnDisable());
    EXPECT_FLOAT_EQ(box->GetComponent<AudioSource>()->GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(box->GetComponent<ParticleEffect>()->GetDuration(), 0.25f);

    // Scrolling along y lifts the content.
    area->SetValue(0.5f);
    // The content can travel by its length less the visible part, 900 - 300 = 600, so a value of
    // 0.5 puts it at 0.5 * 600 = 300.
    EXPECT_FLOAT_EQ(area->GetContentContainer()->GetTransform().GetLocalPosition().y, 300);

    // A copy's references point inside the copy.
    SceneObject* copy = Instantiate(&list);
    ASSERT_NE(copy, nullptr);
    TouchItem* copyBackground = copy->GetTransform().Find("Background")->GetSceneObject().GetComponent<TouchItem>();
    // The comparison is by address. A reference still aimed at the original list's Background
    // would fail here, although the two objects look alike. The box's parent item below is checked
    // in the same way, one level deeper in the tree.
    EXPECT_EQ(copy->GetComponent<ScrollableArea>()->GetBackgroundUiItem(), copyBackground);
    EXPECT_EQ(copy->GetTransform().Find("Content/Box")->GetSceneObject().GetComponent<TouchItem>()->GetParentUiItem(),
              copyBackground);
}

// A bush with three places to hang fruit on: the second switched off, the third never set.
TEST_F(ToolkitContentTest, AttachPointsAreReadByIndexAndACopyHangsOnItsOwnPlaces) {
    LogCapture log;
    auto roots = LoadSceneObjects(nlohmann::json::parse(R"({"objects": [
        {"name": "Bush", "components": [{"type": "SpriteAttachPoint", "attachPoints": [
            {"ref": "Bush/Left"}, {"ref": "Bush/Top"}, null]}],
         "children": [{"name": "Left", "position": [-20, 10, 0]},
                      {"name": "Top", "active": false, "position": [0, 30, 0]}]}]})"),
                                  "bush.json", eng.ActiveScene());
    ASSERT_EQ(roots.size(), 1u) << (log.Lines().empty() ? "" : log.Lines()[0]);
    const auto* points = roots[0]->GetComponent<SpriteAttachPoint>();
    ASSERT_NE(points, nullptr);
    // The null entry counts too. Dropping it would shift the index of any place listed after it.
    ASSERT_EQ(points->Count(), 3u);
    struct Case {
        size_t index;
        const char* name;
        bool active;
    };
    // Index 1 is a place that exists but is switched off: it has a transform, yet does not count
    // as active. Index 2 is the null entry and index 3 lies one past the end; both give a null
    // transform and are inactive, so a caller may ask for them without checking the count first.
    for (const Case& c : {Case{0, "Left", true}, Case{1, "Top", false}, Case{2, "", false}, Case{3, "", false}}) {
        Transform* t = points->At(c.index);
        EXPECT_EQ(t ? t->GetSceneObject().GetName() : "", c.name) << c.index;
        EXPECT_EQ(points->IsActive(c.index), c.active) << c.index;
    }
    SceneObject* copy = Instantiate(roots[0]);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<SpriteAttachPoint>()->At(0), copy->GetTransform().Find("Left"));
    // A place whose object is gone gives nothing.
    Destroy(copy->GetTransform().Find("Left")->GetSceneObject());
    // A whole frame passes before the check, so the test does not demand that the place turns null
    // at the moment of the Destroy call.
    eng.RunFrame(0.02f);
    EXPECT_EQ(copy->GetComponent<SpriteAttachPoint>()->At(0), nullptr);
}

TEST_F(ToolkitContentTest, BadFieldsAreNamedAndTheObjectSkipped) {
    LogCapture log;
    // The bad object stands first on purpose for this check: the good one is loaded only if the
    // loader carries on after an error.
    auto roots = LoadSceneObjects(nlohmann::json::parse(R"({"objects": [
        {"name": "Bad", "components": [{"type": "ScrollableArea", "scrollAxes": "Diagonal"}]},
        {"name": "Good", "components": [{"type": "TouchItem"}]}]})"),
                                  "bad.json", eng.ActiveScene());
    // The skipped object leaves no null entry behind, so Good sits at index 0.
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->GetName(), "Good");
    // The message has to name both the source passed to the loader and the offending value, which
    // is what someone needs to find the mistake in the content.
    EXPECT_TRUE(log.Contains("bad.json"));
    EXPECT_TRUE(log.Contains("Diagonal"));
}

}  // namespace
}  // namespace uitest
