/*
 * Tests what gets drawn, in which order, where, and when an object is told that it became visible.
 * Draw order is read from the collected draw list, and geometry from bounds and camera conversions
 * worked out by hand. Text markup is checked as a pure function from a string to coloured runs.
 * The visibility tests add a module to the engine, move or switch things between frames and
 * compare a journal of callbacks. Screen size is shared state, so the camera tests put it back
 * when they end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Visibility.h"

namespace {

using namespace engine;
using ::testing::ElementsAre;

class RenderTest : public ::testing::Test {
protected:
    Engine eng;

    SpriteRenderer& Sprite(const std::string& name, Vector3 pos, const std::string& layer = "Default", int order = 0,
                           Transform* parent = nullptr) {
        SceneObject& o = SceneObject::Create(name, parent);
        o.GetTransform().SetPosition(pos);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.SetSprite("dot");
        r.SetSortingLayerName(layer);
        r.SetSortingOrder(order);
        return r;
    }
    static std::vector<std::string> Names(const std::vector<DrawItem>& items) {
        std::vector<std::string> out;
        for (const DrawItem& i : items) out.push_back(i.objectName);
        return out;
    }
};

// Layer outranks order: FocusLow at -5 still draws after DefaultHigh at 10. Depth only breaks
// ties, with the larger z drawn first, so FocusHigh at z 100 is still last.
TEST_F(RenderTest, DrawOrderIsLayerThenOrderThenDepth) {
    Sprite("FocusLow", {0, 0, 0}, "Focus", -5);
    Sprite("DefaultHigh", {0, 0, 0}, "Default", 10);
    Sprite("DefaultFar", {0, 0, 50}, "Default", 0);
    Sprite("DefaultNear", {0, 0, -50}, "Default", 0);
    Sprite("FocusHigh", {0, 0, 100}, "Focus", 2);
    EXPECT_THAT(Names(CollectDrawList()),
                ElementsAre("DefaultFar", "DefaultNear", "DefaultHigh", "FocusLow", "FocusHigh"));
}

TEST_F(RenderTest, SortingGroupSortsItsRenderersAsOneUnit) {
    SceneObject& group = SceneObject::Create("Group");
    auto& g = group.AddComponent<SortingGroup>();
    g.SetSortingOrder(5);
    // Inside the group the children's own orders apply, but no outside renderer can come between.
    Sprite("InnerTop", {0, 0, 0}, "Default", 100, &group.GetTransform());
    // Compared directly with the outside sprites, -100 and 100 would land on either side of 4 and
    // 6. As part of the group both take its place at order 5.
    Sprite("InnerBottom", {0, 0, 0}, "Default", -100, &group.GetTransform());
    Sprite("Outside4", {0, 0, 0}, "Default", 4);
    Sprite("Outside6", {0, 0, 0}, "Default", 6);
    EXPECT_THAT(Names(CollectDrawList()), ElementsAre("Outside4", "InnerBottom", "InnerTop", "Outside6"));

    // Moved to the focus layer, the whole group draws over everything on Default.
    g.SetSortingLayerName("Focus");
    EXPECT_THAT(Names(CollectDrawList()), ElementsAre("Outside4", "Outside6", "InnerBottom", "InnerTop"));
}

TEST_F(RenderTest, UnknownSortingLayerSortsAsDefaultWithOneLogLine) {
    LogCapture log;
    auto& r = Sprite("Odd", {0, 0, 0}, "NoSuchLayer", 0);
    EXPECT_EQ(r.SortingLayerIndex(), 0);
    // Asked twice on purpose, so the count below shows that a repeated lookup does not log again.
    EXPECT_EQ(r.SortingLayerIndex(), 0);
    EXPECT_EQ(log.Count("NoSuchLayer"), 1);
    EXPECT_TRUE(log.Contains("Odd"));
}

TEST_F(RenderTest, BlankDisabledAndInactiveDrawNothing) {
    Sprite("Shown", {0, 0, 0});
    Sprite("Blank", {0, 0, 0}).SetSprite("blank");
    Sprite("Disabled", {0, 0, 0}).SetEnabled(false);
    Sprite("Inactive", {0, 0, 0}).GetSceneObject().SetActive(false);
    SceneObject& t = SceneObject::Create("EmptyText");
    t.AddComponent<TextMesh>();
    SceneObject& tags = SceneObject::Create("OnlyColourTags");
    tags.AddComponent<TextMesh>().SetText("<#FF0000></color><#00FF00>");
    SceneObject& l = SceneObject::Create("OnePointLine");
    // A single point makes no segment, so there is nothing to draw.
    l.AddComponent<LineRenderer>().SetPositionCount(1);
    EXPECT_THAT(Names(CollectDrawList()), ElementsAre("Shown"));
}

TEST_F(RenderTest, ToolkitSpriteFramesClipAndSlicedSize) {
    SpriteLibrary::RegisterCollection("icons", {{"coin", {20, 10}}, {"gem", {8, 8}}});
    SceneObject& o = SceneObject::Create("Icon");
    o.GetTransform().SetPosition({100, 0, 0});
    // The engine prefix is required because the fixture's helper function Sprite hides the class
    // of the same name here.
    auto& s = o.AddComponent<engine::Sprite>();
    s.SetCollection("icons");
    EXPECT_TRUE(s.SetSprite("coin"));
    EXPECT_EQ(s.CurrentSpriteName(), "coin");
    {
        LogCapture log;
        EXPECT_FALSE(s.SetSprite("ruby"));
        EXPECT_TRUE(log.Contains("ruby"));
    }
    // A name that is not found is refused and the current sprite stays.
    EXPECT_EQ(s.CurrentSpriteName(), "coin");
    // The coin is 20 by 10 and centred on x = 100, which gives x 90..110 and y -5..5.
    EXPECT_EQ(s.GetBounds().Min(), Vector3(90, -5, 0));

    // The right half of the sprite only, then mirrored: the left half of its area.
    s.SetClipRect({0.5f, 0, 0.5f, 1});
    EXPECT_FLOAT_EQ(s.GetBounds().Min().x, 100);
    EXPECT_FLOAT_EQ(s.GetBounds().Max().x, 110);
    s.SetFlipX(true);
    EXPECT_FLOAT_EQ(s.GetBounds().Min().x, 90);
    EXPECT_FLOAT_EQ(s.GetBounds().Max().x, 100);
    // Horizontally -1..4 is cut to 0..1, while the vertical range 0.25..0.75 already fits and
    // stays.
    s.SetClipRect({-1, 0.25f, 5, 0.5f});  // kept within the sprite
    EXPECT_EQ(s.GetClipRect(), Rect(0, 0.25f, 1, 0.5f));

    s.SetDimensions({60, 4});
    // The set dimensions replace the coin's 20 by 10, and the clip still in force does not reduce
    // the reported size.
    EXPECT_EQ(s.Size(), Vector2(60, 4));
    // Accepted although the collection has no such entry: "blank" is a valid choice that draws
    // nothing.
    EXPECT_TRUE(s.SetSprite("blank"));
    EXPECT_FALSE(s.DrawsSomething());
}

TEST_F(RenderTest, LineRendererLocalPointsFollowTheObject) {
    SceneObject& o = SceneObject::Create("Stroke");
    o.GetTransform().SetPosition({10, 20, 0});
    o.GetTransform().SetLocalScale({2, 2, 1});
    auto& line = o.AddComponent<LineRenderer>();
    line.SetUseWorldSpace(false);
    line.SetPositionCount(2);
    line.SetPosition(0, {0, 0, 0});
    line.SetPosition(1, {5, -5, 0});
    line.SetStartWidth(2);
    line.SetEndWidth(4);
    // Points are scaled, then moved: (5, -5) becomes (10, -10) and, with the position added, (20,
    // 10).
    EXPECT_THAT(line.WorldPositions(), ElementsAre(Vector3(10, 20, 0), Vector3(20, 10, 0)));
    // The lowest x and y of the two points are both 10, and half of the wider end, 4 / 2 = 2, is
    // taken off. The object's scale of 2 does not widen the line.
    EXPECT_EQ(line.GetBounds().Min(), Vector3(8, 8, 0));
    LogCapture log;
    // With two points the valid indices are 0 and 1. Writing to 2 logs and does not grow the line.
    line.SetPosition(2, {1, 1, 1});
    EXPECT_TRUE(log.Contains("out of range"));
    EXPECT_EQ(line.GetPositionCount(), 2);
}

// ---- Text colour markup ----

struct MarkupCase {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
};

// The alpha of 0.5 shows whether a six-digit tag, which has no alpha of its own, keeps that of the
// base colour.
constexpr Color kBase{1, 1, 1, 0.5f};
// The tag #0064FF, where hex 64 is 100 of 255.
constexpr Color kBlue{0, 100.0f / 255, 1, 0.5f};
constexpr Color kPink{1, 0, 100.0f / 255, 0.5f};

class MarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTest, SplitsIntoColouredRuns) {
    const MarkupCase& c = GetParam();
    std::vector<TextRun> runs = ParseColorMarkup(c.text, kBase);
    // Stops the test on a mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); i++) {
        EXPECT_EQ(runs[i].text, c.runs[i].text) << i;
        EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-6) << i;
        EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-6) << i;
        EXPECT_NEAR(runs[i].color.b, c.runs[i].color.b, 1e-6) << i;
        EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-6) << i;
    }
}

// Tags nest, so a close returns to the enclosing colour: in Nested, z is pink again after the blue
// y. An eight-digit tag sets alpha as well, with hex 80 giving 128 / 255. A close with nothing
// open vanishes and the text on both sides joins into one run, "ab". Five digits or a non-hex
// letter make a tag plain text, shown as written.
INSTANTIATE_TEST_SUITE_P(
    Text, MarkupTest,
    ::testing::Values(
        MarkupCase{"Plain", "00:00:00", {{"00:00:00", kBase}}},
        MarkupCase{"Reward", "You receive <#0064FF>5 coin</color> !!",
                   {{"You receive ", kBase}, {"5 coin", kBlue}, {" !!", kBase}}},
        MarkupCase{"Placeholder", "Collect <#FF0064>2</color> star key to permanent unlock.",
                   {{"Collect ", kBase}, {"2", kPink}, {" star key to permanent unlock.", kBase}}},
        MarkupCase{"LowerCaseHexAndAlpha", "<#0064ff80>a</color>", {{"a", Color(0, 100.0f / 255, 1, 128.0f / 255)}}},
        MarkupCase{"Nested", "<#FF0064>x<#0064FF>y</color>z</color>w",
                   {{"x", kPink}, {"y", kBlue}, {"z", kPink}, {"w", kBase}}},
        MarkupCase{"UnclosedRunsToTheEnd", "a<#0064FF>b", {{"a", kBase}, {"b", kBlue}}},
        MarkupCase{"StrayCloseIsDropped", "a</color>b", {{"ab", kBase}}},
        MarkupCase{"MalformedTagsAreText", "<#12345>x <#GGGGGG>y <b>z", {{"<#12345>x <#GGGGGG>y <b>z", kBase}}},
        MarkupCase{"EmptyRunsVanish", "<#0064FF></color>", {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RenderTest, TextMeshShowsThePlainText) {
    SceneObject& o = SceneObject::Create("Label");
    auto& t = o.AddComponent<TextMesh>();
    t.SetText("Collect <#FF0064>3</color> keys");
    EXPECT_EQ(t.PlainText(), "Collect 3 keys");
    // The runs are "Collect ", "3" and " keys".
    EXPECT_EQ(t.Runs().size(), 3u);
}

// ---- Camera ----

struct CameraCase {
    const char* name;
    int width, height;
    // Half the visible height in world units. The width follows from the screen's aspect ratio.
    float orthographicSize;
    Vector3 cameraPosition;
    // Pixels from the bottom left corner, with z as the distance from the camera along its z axis.
    Vector3 screen;
    Vector3 world;
};

class CameraTest : public ::testing::TestWithParam<CameraCase> {
protected:
    Engine eng;
    // The screen size outlives a test, and the visibility tests count on 1024 by 768.
    ~CameraTest() override { Screen::SetSize(1024, 768); }
};

TEST_P(CameraTest, ScreenAndWorldRoundTrip) {
    const CameraCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    SceneObject& o = SceneObject::Create("Cam");
    o.GetTransform().SetPosition(c.cameraPosition);
    auto& cam = o.AddComponent<Camera>();
    cam.SetOrthographicSize(c.orthographicSize);

    // ZoomedOutWideScreen shows 2160 units over 1080 pixels, 2 units per pixel. Pixel (480, 810)
    // is (-480, 270) from the middle, so the world offset is (-960, 540), added to the camera at
    // (1000, 0). OffScreenPoint shows that pixels beyond the screen are converted without
    // clamping.
    Vector3 w = cam.ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-3f);
    EXPECT_NEAR(w.y, c.world.y, 1e-3f);
    EXPECT_NEAR(w.z, c.world.z, 1e-3f);
    Vector3 s = cam.WorldToScreenPoint(w);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(s.z, c.screen.z, 1e-3f);

    Rect e = cam.ScreenExtents();
    EXPECT_FLOAT_EQ(e.height, c.orthographicSize * 2);
    EXPECT_FLOAT_EQ(e.width, c.orthographicSize * 2 * static_cast<float>(c.width) / static_cast<float>(c.height));
    // The extents are relative to the camera: x is minus half the width even for a camera at x =
    // 1000.
    EXPECT_FLOAT_EQ(e.x, -e.width / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Camera, CameraTest,
    ::testing::Values(CameraCase{"CentreIsCameraPosition", 1024, 768, 384, {300, -20, -100}, {512, 384, 0}, {300, -20, -100}},
                      CameraCase{"BottomLeftCorner", 1024, 768, 384, {0, 0, 0}, {0, 0, 0}, {-512, -384, 0}},
                      CameraCase{"TopRightCorner", 1024, 768, 384, {0, 0, 0}, {1024, 768, 0}, {512, 384, 0}},
                      CameraCase{"ZoomedOutWideScreen", 1920, 1080, 1080, {1000, 0, -10}, {480, 810, 10},
                                 {1000 - 960, 540, 0}},
                      CameraCase{"OffScreenPoint", 800, 600, 150, {0, 0, 0}, {-400, 900, 5}, {-400, 300, 5}}),
    [](const auto& p) { return std::string(p.param.name); });

// A tagged camera wins over one created earlier, but only while it is enabled. Without any camera
// the result is null.
TEST_F(RenderTest, MainCameraIsTheTaggedOneElseTheFirstActive) {
    EXPECT_EQ(Camera::Main(), nullptr);
    auto& first = SceneObject::Create("A").AddComponent<Camera>();
    auto& tagged = SceneObject::Create("B").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &first);
    tagged.GetSceneObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &first);
}

// ---- Visibility ----

class Watcher : public Behaviour {
public:
    // Has to be set before the first frame, since the callbacks use it without a check.
    std::vector<std::string>* journal = nullptr;
    void OnBecameVisible() override { journal->push_back(GetSceneObject().GetName() + " Visible"); }
    void OnBecameInvisible() override { journal->push_back(GetSceneObject().GetName() + " Invisible"); }
};

class VisibilityTest : public RenderTest {
protected:
    std::vector<std::string> journal;
    // Created after the engine, which belongs to the base class and is therefore constructed
    // first.
    Camera& cam = SceneObject::Create("Cam").AddComponent<Camera>();  // sees x -512..512, y -384..384

    VisibilityTest() {
        eng.AddModule<VisibilityModule>();
        // At 10 by 10, a sprite at x = 516 spans 511..521 and still reaches into the view, which
        // ends at 512. At x = 600 it starts at 595 and is out.
        SpriteLibrary::Register("dot", {10, 10});
    }
    SpriteRenderer& Watched(const std::string& name, Vector3 pos) {
        SpriteRenderer& r = Sprite(name, pos);
        r.GetSceneObject().AddComponent<Watcher>().journal = &journal;
        return r;
    }
};

// Several frames run in one state give one entry. Moving, switching to a blank sprite and
// disabling the renderer each count as a change.
TEST_F(VisibilityTest, TransitionsOnlyOnChange) {
    SpriteRenderer& r = Watched("Cat", {0, 0, 0});
    eng.RunFrames(3);
    EXPECT_THAT(journal, ElementsAre("Cat Visible"));
    EXPECT_TRUE(r.IsVisible());

    r.GetTransform().SetPosition({600, 0, 0});  // off the right edge
    eng.RunFrames(3);
    r.GetTransform().SetPosition({516, 0, 0});  // its left edge on the view's edge still counts
    eng.RunFrames(2);
    r.SetSprite("blank");
    eng.RunFrames(2);
    r.SetSprite("dot");
    eng.RunFrames(1);
    r.SetEnabled(false);
    eng.RunFrames(1);
    r.SetEnabled(true);
    eng.RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("Cat Visible", "Cat Invisible", "Cat Visible", "Cat Invisible", "Cat Visible",
                                     "Cat Invisible", "Cat Visible"));
}

// Markup without text between the tags shows nothing, so the first two frames leave the journal
// empty. The entries come from the "3" appearing and going again.
TEST_F(VisibilityTest, TextOfColourTagsAloneIsNeverVisible) {
    SceneObject& o = SceneObject::Create("Label");
    auto& text = o.AddComponent<TextMesh>();
    text.SetText("<#FF0000></color>");
    o.AddComponent<Watcher>().journal = &journal;
    eng.RunFrames(2);
    EXPECT_FALSE(text.IsVisible());
    text.SetText("<#FF0000>3</color>");
    eng.RunFrames(1);
    text.SetText("<#FF0000></color>");
    eng.RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("Label Visible", "Label Invisible"));
}

TEST_F(VisibilityTest, CameraMovingAwayHidesAndDeactivationIsSilent) {
    SpriteRenderer& r = Watched("Dog", {0, 0, 0});
    eng.RunFrames(1);
    // The view now covers x 1488..2512, so the sprite drops out without moving itself.
    cam.GetTransform().SetPosition({2000, 0, 0});
    eng.RunFrames(1);
    cam.GetTransform().SetPosition({0, 0, 0});
    eng.RunFrames(1);
    r.GetSceneObject().SetActive(false);
    eng.RunFrames(1);
    EXPECT_FALSE(r.IsVisible());
    r.GetSceneObject().SetActive(true);
    eng.RunFrames(1);
    // The last two entries are both Visible because deactivating the object resets its visibility
    // without a callback. Disabling only the renderer does report Invisible.
    EXPECT_THAT(journal, ElementsAre("Dog Visible", "Dog Invisible", "Dog Visible", "Dog Visible"));
}

TEST_F(VisibilityTest, NothingIsVisibleWithoutACamera) {
    SpriteRenderer& r = Watched("Bird", {0, 0, 0});
    cam.SetEnabled(false);
    eng.RunFrames(2);
    EXPECT_FALSE(r.IsVisible());
    // Not even an Invisible entry, as the sprite was not visible before.
    EXPECT_TRUE(journal.empty());
}

}  // namespace
