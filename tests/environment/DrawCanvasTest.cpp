// The drawing canvas: finger strokes pinned to its rectangle with their dots, paint drops that stop
// at the bottom edge, the cap on the strokes kept, the paintbrush that draws only while it is
// dragged over the canvas, and what the canvas does with brush lines its configuration lacks.
// A canvas 400 x 300 centred on world (1000, 50), in front of the camera; its configuration is
// written for each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/ObjectPath.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "environment/DrawCanvas.h"
#include "game-data/GameConfig.h"
#include "items/Item_Kinds.h"
#include "support/TempDir.h"
#include "tests/environment/EnvironmentFixture.h"
#include "tests/world/FingerDrag.h"
#include "world/Detector.h"
#include "world/WorldGeometry.h"

namespace {

using engine::LineRenderer;
using engine::SceneObject;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;
using game::BrushLine;
using game::DrawCanvas;
using game::Item_Paintbrush;

// World position of the canvas. Strokes keep their points in the canvas's own space, so an
// expected point is the world point minus this: world (1040, 80) is (40, 30) on the canvas.
constexpr Vector3 kCentre{1000, 50, 0};
// Half extents, so the canvas edges lie at plus and minus these values around its centre: world x
// 800 to 1200 and y -100 to 200.
constexpr float kHalfWidth = 200;
constexpr float kHalfHeight = 150;

// Brush lines: Pencil without drops, Brush with a drop at every point.
std::string Config(int maxDrawingLine = 100, int lines = 2) {
    // Only two entries exist and the loop below does not check its bound, so `lines` must be 0, 1
    // or 2.
    const char* entries[] = {
        R"({"dot": "dot_pencil", "material": "Mat/Pencil", "paintDrop": false})",
        R"({"dot": "dot_brush", "material": "Mat/Brush", "paintDrop": true, "paintDropRate": 100})",
    };
    std::string list;
    // The separator goes in front of each entry but the first. With `lines` 0 the list stays empty
    // and the JSON still parses, as "brushLines": [].
    for (int i = 0; i < lines; i++) list += std::string(i ? ", " : "") + entries[i];
    return R"({"$class": "GameConfig", "drawing": {"maxDrawingLine": )" + std::to_string(maxDrawingLine) +
           R"(, "brushLines": [)" + list + "]}}";
}

// Fixture that gives each test its own configuration file and builds canvases, brushes and finger
// gestures from it. Fingers are kept apart by number: 1 strokes the canvas, 2 carries a brush, and
// the test with two brushes uses 3 for the second.
class DrawCanvasTest : public envtest::EnvironmentTest {
public:
    // Holds the configuration file. As a member it outlives TearDown, which points the content
    // root elsewhere before the directory goes.
    testsupport::TempDir content;

    void SetUp() override {
        // Written before the base set-up, so that whatever the base starts finds this
        // configuration in place.
        UseConfig(Config());
        EnvironmentTest::SetUp();
    }
    void TearDown() override {
        // The base is taken down first, while the content root still points at this test's
        // directory. The root, the asset cache and the loaded configuration are shared by the
        // whole process, so they are put back afterwards or the next test would inherit them.
        EnvironmentTest::TearDown();
        engine::Assets::SetContentRoot("content");
        engine::Assets::ClearCache();
        game::GameConfig::Unload();
    }
    // Replaces the configuration, also in the middle of a test. The same file is overwritten, so
    // both the cached asset and the loaded GameConfig have to be dropped, or the next read would
    // still give the old text. Call it before MakeCanvas, as the tests here do.
    void UseConfig(const std::string& text) {
        content.Write("config/GameConfig.json", text);
        engine::Assets::SetContentRoot(content.Path());
        engine::Assets::ClearCache();
        game::GameConfig::Unload();
    }

    // The canvas: its touch item "Canvas" and its detector, each with a 400 x 300 trigger box.
    DrawCanvas& MakeCanvas(BrushLine line = BrushLine::Pencil, bool withDetector = true) {
        // The easel stays inactive until its parts, references and brush settings are all set, so
        // that the canvas first wakes up complete.
        SceneObject& o = Inactive("Easel", Props());
        o.GetTransform().SetPosition(kCentre);
        // The surface on the environment layer, where the play screen sees that a finger on it
        // presses an item rather than scrolls the view.
        SceneObject& surface = Box("Canvas", o);
        surface.SetLayer(game::WorldGeometry::kEnvironmentLayer);
        auto& item = surface.AddComponent<engine::TouchItem>();
        SceneObject& sensor = Box("BrushDetector", o);
        auto& detector = sensor.AddComponent<game::Detector>();
        detector.detectorCollider = sensor.GetComponent<engine::BoxCollider2D>();
        DrawCanvas& c = o.AddComponent<DrawCanvas>();
        c.uiItem = &item;
        // Without this the sensor object still exists but the canvas has no reference to it, which
        // is the state the inert-canvas test needs.
        if (withDetector) c.detector = &detector;
        c.brushLine = line;
        // Finger strokes take this size and colour. MakeBrush uses 30 and red instead of 20 and
        // blue, so a test can tell whose settings a stroke was drawn with.
        c.lineSize = 20;
        c.lineColor = {0, 0, 1, 1};
        o.SetActive(true);
        return c;
    }
    static SceneObject& Box(const char* name, SceneObject& parent) {
        SceneObject& o = Child(name, parent);
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.SetTrigger(true);
        // SetSize takes the full extent, hence the doubling: 2 * 200 by 2 * 150.
        box.SetSize({2 * kHalfWidth, 2 * kHalfHeight});
        return o;
    }
    Item_Paintbrush& MakeBrush(Vector3 at, BrushLine line = BrushLine::Brush) {
        worldtest::DraggableSetup setup;
        setup.position = at;
        // No gravity, so a brush that nobody holds stays where the test put it.
        setup.gravityScale = 0;
        return MakeDraggable<Item_Paintbrush>(Objects(), setup, "Paintbrush", [line](Item_Paintbrush& b) {
            b.brushLine = line;
            b.lineSize = 30;
            b.lineColor = {1, 0, 0, 1};
        });
    }

    // A finger on the canvas: down at world point `from`, through `path` one fixed step apiece,
    // lifted where it last was.
    void Stroke(Vector3 from, const std::vector<Vector3>& path = {}) {
        // Each event is stamped half a step ahead, so the StepOnce after it is the one that passes
        // its time. The press and each path entry give one point apiece: two path entries make a
        // stroke of three points.
        Script().Press(Now() + Step() / 2, 1, ScreenOf(from));
        StepOnce();
        for (const Vector3& p : path) {
            Script().Move(Now() + Step() / 2, 1, ScreenOf(p));
            StepOnce();
        }
        Script().Release(Now() + Step() / 2, 1);
        StepOnce(2);
    }
    // A brush made beside the canvas, picked up with finger 2 and dragged onto the canvas's centre.
    Item_Paintbrush& DragInBrush(BrushLine line = BrushLine::Brush) {
        // 400 left of the canvas centre and 200 outside its left edge at x 800, so the brush
        // starts clear of the detector and has to be carried in.
        const Vector3 away{600, 50, 0};
        Item_Paintbrush& b = MakeBrush(away, line);
        StepOnce();
        PickUp(b);
        Carry(away, kCentre);
        return b;
    }
    // The brush pressed with finger 2 and held until the press is a drag, carried and let go.
    void PickUp(const Item_Paintbrush& b) { worldtest::FingerDrag(*this, 2).PickUp(b.GetTransform().GetPosition()); }
    // Each call makes a new FingerDrag that remembers nothing of the last one, so `from` must be
    // where finger 2 was left. The finger itself stays down between calls until LetGo.
    void Carry(Vector3 from, Vector3 to, int steps = 6) { worldtest::FingerDrag(*this, 2).Carry(from, to, steps); }
    void LetGo() { worldtest::FingerDrag(*this, 2).LetGo(); }

    // The objects named `name` under `parent`, at any depth.
    static std::vector<SceneObject*> Named(const engine::Transform& parent, const std::string& name) {
        // Depth first in child order, with a match listed ahead of its own descendants and
        // `parent` itself left out. The tests rely on this order when they take the first dot as a
        // stroke's start and the second as its end.
        std::vector<SceneObject*> found;
        for (engine::Transform* t : parent.Children()) {
            if (t->GetSceneObject().GetName() == name) found.push_back(&t->GetSceneObject());
            for (SceneObject* o : Named(*t, name)) found.push_back(o);
        }
        return found;
    }
    static std::vector<Vector2> Points(const LineRenderer& line) {
        std::vector<Vector2> out;
        // Drops z, which leaves points that can be compared with positions on the canvas.
        for (const Vector3& p : line.GetPositions()) out.push_back(p.XY());
        return out;
    }
    // The whole log as one text, printed when a check on the log fails.
    std::string Logged() const {
        std::string text;
        for (const std::string& line : log.Lines()) text += line + "\n";
        return text;
    }
};

// The reference case for a plain finger stroke: where its object hangs, how it looks, which points
// it gets and where its two dots sit.
TEST_F(DrawCanvasTest, AFingerStrokeFollowsThePointerWithADotAtEachEnd) {
    DrawCanvas& c = MakeCanvas();
    ASSERT_TRUE(c.IsReady());
    EXPECT_EQ(c.CanvasMin(), Vector2(-kHalfWidth, -kHalfHeight));
    EXPECT_EQ(c.CanvasMax(), Vector2(kHalfWidth, kHalfHeight));

    // A still finger adds a point at every fixed step too.
    Stroke(kCentre + Vector3{-50, 0, 0}, {kCentre + Vector3{-50, 0, 0}, kCentre + Vector3{40, 30, 0}});
    ASSERT_EQ(c.Strokes().size(), 1u);
    const LineRenderer& stroke = *c.Strokes()[0];
    EXPECT_FALSE(c.IsDrawing());
    EXPECT_EQ(stroke.GetSceneObject().GetName(), "drawingLine");
    EXPECT_EQ(stroke.GetTransform().GetParent(), &c.uiItem->GetTransform());
    // The first stroke lies one step of 0.001 off the surface; the cap test below covers the steps
    // of later strokes.
    EXPECT_EQ(stroke.GetTransform().GetLocalPosition(), Vector3(0, 0, -0.001f));
    EXPECT_FALSE(stroke.GetUseWorldSpace());
    EXPECT_EQ(stroke.GetMaterial(), "Mat/Pencil");
    EXPECT_FLOAT_EQ(stroke.GetStartWidth(), 20);
    EXPECT_FLOAT_EQ(stroke.GetEndWidth(), 20);
    EXPECT_EQ(stroke.GetStartColor(), engine::Color(0, 0, 1, 1));
    const std::vector<Vector2> points = Points(stroke);
    ASSERT_EQ(points.size(), 3u);
    // The points have been through screen coordinates and back, so they are compared within half a
    // unit.
    EXPECT_NEAR(points[0].x, -50, 0.5f);
    EXPECT_NEAR(points[1].x, -50, 0.5f);
    EXPECT_NEAR(points[2].x, 40, 0.5f);
    EXPECT_NEAR(points[2].y, 30, 0.5f);

    const std::vector<SceneObject*> dots = Named(stroke.GetTransform(), "drawingDot");
    ASSERT_EQ(dots.size(), 2u);
    // Compared exactly, unlike the points above: a dot has to sit on the stored end point itself,
    // whatever rounding that point carries.
    EXPECT_EQ(dots[0]->GetTransform().GetLocalPosition().XY(), points.front());
    EXPECT_EQ(dots[1]->GetTransform().GetLocalPosition().XY(), points.back());
    const SpriteRenderer& dot = *dots[0]->GetComponent<SpriteRenderer>();
    EXPECT_EQ(dot.GetSprite(), "dot_pencil");
    EXPECT_EQ(dot.GetMaterial().ShaderName(), "Sprites/Default");
    EXPECT_EQ(dot.GetColor(), engine::Color(0, 0, 1, 1));
    // A line size of 20 gives a dot scale of 0.2.
    EXPECT_FLOAT_EQ(dots[0]->GetTransform().GetLocalScale().x, 0.2f);
    EXPECT_TRUE(Named(stroke.GetTransform(), "paintDropLine").empty()) << "the pencil sheds no drops";
}

// Each axis is pinned by itself: offset (500, 10) becomes (200, 10), keeping its y. A finger that
// leaves the rectangle goes on with the same stroke along the edge, whereas a paintbrush that
// leaves it ends its stroke, as a later test shows.
TEST_F(DrawCanvasTest, AStrokeDraggedOutsideThePointsPinnedToTheNearestEdge) {
    struct Case {
        Vector3 offset;  // from the canvas centre
        Vector2 point;   // in the canvas
    };
    const Case cases[] = {
        {{120, -40, 0}, {120, -40}},       // inside
        {{500, 10, 0}, {200, 10}},         // past the right edge
        {{-260, 0, 0}, {-200, 0}},         // past the left edge
        {{30, 320, 0}, {30, 150}},         // above the top
        {{-600, -250, 0}, {-200, -150}},   // past the bottom-left corner
        {{200, 150, 0}, {200, 150}},       // on the corner itself
    };
    DrawCanvas& c = MakeCanvas();
    std::vector<Vector3> path;
    for (const Case& k : cases) path.push_back(kCentre + k.offset);
    Stroke(kCentre, path);
    ASSERT_EQ(c.Strokes().size(), 1u);
    const std::vector<Vector2> points = Points(*c.Strokes()[0]);
    // The press at the centre is point 0, so case i is found at point i + 1.
    ASSERT_EQ(points.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); i++) {
        EXPECT_NEAR(points[i + 1].x, cases[i].point.x, 0.5f) << "case " << i;
        EXPECT_NEAR(points[i + 1].y, cases[i].point.y, 0.5f) << "case " << i;
    }
}

TEST_F(DrawCanvasTest, TheCapDropsTheOldestStrokesAndMovesTheRestOneStepBack) {
    struct Case {
        int cap;
        int drawn;
    };
    // One stroke over a large cap, two over a small one, and a cap of 1, where each new stroke
    // pushes out the one before.
    for (const Case k : {Case{100, 101}, Case{3, 5}, Case{1, 2}}) {
        SCOPED_TRACE("cap " + std::to_string(k.cap));
        UseConfig(Config(k.cap));
        DrawCanvas& c = MakeCanvas();
        // Held as Ref and not as plain pointers, because a Ref to a destroyed stroke turns false,
        // which is how the eviction is checked below.
        std::vector<engine::Ref<LineRenderer>> made;
        for (int i = 0; i < k.drawn; i++) {
            // The remainder keeps every start between 0 and 49 right of the centre, well inside
            // the canvas even for 101 strokes.
            Stroke(kCentre + Vector3{static_cast<float>(i % 50), 0, 0});
            made.push_back(c.Strokes().back());
        }
        StepOnce();  // evicted strokes are torn down at the end of their frame
        ASSERT_EQ(c.Strokes().size(), static_cast<size_t>(k.cap));
        // With cap 3 and 5 drawn, strokes 0 and 1 must be gone and 2, 3 and 4 alive.
        for (int i = 0; i < k.drawn; i++)
            EXPECT_EQ(static_cast<bool>(made[static_cast<size_t>(i)]), i >= k.drawn - k.cap) << "stroke " << i;
        // The survivors keep their order and are numbered afresh from the front. With cap 3 and 5
        // drawn, stroke 2 becomes the first and lies at z -0.001, stroke 4 the last at -0.003.
        for (size_t i = 0; i < c.Strokes().size(); i++) {
            EXPECT_EQ(c.Strokes()[i].Get(), made[static_cast<size_t>(k.drawn - k.cap) + i].Get());
            EXPECT_FLOAT_EQ(c.Strokes()[i]->GetTransform().GetLocalPosition().z,
                            static_cast<float>(i + 1) * -0.001f);
        }
        EXPECT_EQ(c.uiItem->GetTransform().ChildCount(), k.cap) << "evicted with their dots";
        // Destroyed and stepped once, so that the next case does not find this canvas still in the
        // same place under its finger.
        engine::Destroy(c.GetSceneObject());
        StepOnce();
    }
}

TEST_F(DrawCanvasTest, APaintDropRunsDownOnlyAsFarAsTheBottomEdge) {
    struct Case {
        float aboveBottom;
        float low, high;  // the range it runs
    };
    // On the edge there is no room to run, so the length is 0. From 5 above, the room is shorter
    // than the shortest run of 10, so the drop stops at exactly -5. From 100 above the edge plays
    // no part and the length falls anywhere from 10 to 25.
    for (const Case k : {Case{0, 0, 0}, Case{5, -5, -5}, Case{100, -25, -10}}) {
        SCOPED_TRACE("from " + std::to_string(k.aboveBottom) + " above the bottom");
        DrawCanvas& c = MakeCanvas(BrushLine::Brush);
        // The bottom edge is at world y -100, so the case 5 above it presses at y -95.
        Stroke(kCentre + Vector3{0, -kHalfHeight + k.aboveBottom, 0});
        eng.Advance(4);  // the longest wait and run: 1 s, then 2.5 s
        ASSERT_EQ(c.Strokes().size(), 1u);
        const LineRenderer& stroke = *c.Strokes()[0];
        const std::vector<SceneObject*> drops = Named(stroke.GetTransform(), "paintDropLine");
        ASSERT_EQ(drops.size(), stroke.GetPositions().size()) << "a drop at every point";
        for (SceneObject* d : drops) {
            const LineRenderer& run = *d->GetComponent<LineRenderer>();
            EXPECT_EQ(run.GetMaterial(), "Mat/Brush");
            // A drop is between 0.2 and 0.4 times as wide as its line: 4 to 8 for a line size of
            // 20. The small margins allow for float rounding.
            EXPECT_GE(run.GetStartWidth(), 0.2f * 20 - 1e-4f);
            EXPECT_LE(run.GetStartWidth(), 0.4f * 20 + 1e-4f);
            ASSERT_EQ(run.GetPositionCount(), 2);
            // The run is measured from the drop's own position: it starts at zero and goes
            // straight down, so the y of its second point is minus its length.
            EXPECT_EQ(run.GetPosition(0), Vector3(0, 0, 0));
            const float y = run.GetPosition(1).y;
            EXPECT_GE(y, k.low - 1e-3f);
            EXPECT_LE(y, k.high + 1e-3f);
            EXPECT_EQ(run.GetPosition(1).x, 0);
            const std::vector<SceneObject*> drip = Named(run.GetTransform(), "paintDropDot");
            ASSERT_EQ(drip.size(), 1u);
            EXPECT_FLOAT_EQ(drip[0]->GetTransform().GetLocalPosition().y, y) << "the drop's dot at its end";
            // The same limit checked in world space, which also catches a drop that was placed
            // wrongly in the first place.
            EXPECT_GE(d->GetTransform().GetPosition().y + y, kCentre.y - kHalfHeight - 1e-3f) << "inside the canvas";
        }
        engine::Destroy(c.GetSceneObject());
        StepOnce();
    }
}

TEST_F(DrawCanvasTest, APaintbrushDrawsOnlyWhileItIsDraggedOverTheCanvas) {
    const Vector3 away{600, 50, 0};
    struct Case {
        const char* name;
        bool pressed;
        bool held;  // long enough to become a drag
        bool tracked;
    };
    // Being over the canvas is not enough, and neither is being pressed there: of the three
    // brushes that end up at the centre, only the one in a real drag is taken up.
    for (const Case k : {Case{"dragged in", true, true, true}, Case{"dropped on it", false, false, false},
                         Case{"pressed but not yet dragged", true, false, false}}) {
        SCOPED_TRACE(k.name);
        DrawCanvas& c = MakeCanvas();
        Item_Paintbrush& brush = MakeBrush(away);
        StepOnce();
        if (k.pressed) {
            Script().Press(Now() + Step() / 2, 2, ScreenOf(away));
            // Sixteen steps are long enough for the press to become a drag, two are not.
            StepOnce(k.held ? 16 : 2);
        }
        if (k.held) {
            Carry(away, kCentre);
        } else {
            // Moved by code, which brings the brush over the detector without making it a drag.
            brush.GetTransform().SetPosition(kCentre);
            StepOnce(2);
        }
        EXPECT_EQ(c.IsTrackingBrush(), k.tracked);
        // Compares two truth values, so the untracked cases also check that the canvas does not
        // hold this brush.
        EXPECT_EQ(c.CurrentBrush() == &brush, k.tracked);
        EXPECT_EQ(brush.isFocusZPosition, k.tracked);
        EXPECT_EQ(c.Strokes().size(), k.tracked ? 1u : 0u);
        if (k.tracked) {
            const LineRenderer& stroke = *c.Strokes()[0];
            EXPECT_EQ(stroke.GetMaterial(), "Mat/Brush") << "the brush's own line";
            EXPECT_FLOAT_EQ(stroke.GetStartWidth(), 30);
            EXPECT_EQ(stroke.GetStartColor(), engine::Color(1, 0, 0, 1));
            EXPECT_TRUE(c.IsDrawing());
        }
        // In the case that was never pressed, finger 2 is not down and there is nothing to lift.
        // The checks that follow hold for all three cases.
        if (k.pressed) LetGo();
        EXPECT_FALSE(c.IsTrackingBrush());
        EXPECT_FALSE(c.IsDrawing());
        EXPECT_FALSE(brush.isFocusZPosition);
        engine::Destroy(brush.GetSceneObject());
        engine::Destroy(c.GetSceneObject());
        StepOnce();
    }
}

TEST_F(DrawCanvasTest, ASecondPaintbrushIsIgnoredWhileOneIsTracked) {
    DrawCanvas& c = MakeCanvas();
    Item_Paintbrush& first = DragInBrush();
    ASSERT_EQ(c.CurrentBrush(), &first);

    // Another brush dragged in with another finger.
    Item_Paintbrush& second = MakeBrush({1400, 50, 0}, BrushLine::Pencil);
    StepOnce();
    Script().Press(Now() + Step() / 2, 3, ScreenOf({1400, 50, 0}));
    StepOnce(16);
    for (int i = 1; i <= 6; i++) {
        // Six moves of 60 bring the finger from x 1400 to 1040, inside the canvas.
        Script().Move(Now() + Step() / 2, 3, ScreenOf({1400.0f - 60.0f * static_cast<float>(i), 50, 0}));
        StepOnce();
    }
    // Makes sure the second brush is in a real drag, since otherwise it would be ignored for that
    // reason and the checks below would prove nothing.
    ASSERT_TRUE(second.IsDragging());
    EXPECT_EQ(c.CurrentBrush(), &first);
    EXPECT_FALSE(second.isFocusZPosition);
    EXPECT_EQ(c.Strokes().size(), 1u);

    // Its release ends nothing; the first brush's does.
    Script().Release(Now() + Step() / 2, 3);
    StepOnce(2);
    EXPECT_TRUE(c.IsTrackingBrush());
    LetGo();
    EXPECT_FALSE(c.IsTrackingBrush());
    EXPECT_EQ(c.CurrentBrush(), nullptr);
}

// Tracking and drawing end at different places: the detector decides whether the brush is
// followed, the pointer's place in the rectangle whether it draws.
TEST_F(DrawCanvasTest, ABrushThatLeavesTheRectangleAndComesBackDrawsANewStroke) {
    DrawCanvas& c = MakeCanvas();
    const Item_Paintbrush& brush = DragInBrush();
    ASSERT_EQ(c.Strokes().size(), 1u);
    ASSERT_EQ(c.CurrentBrush(), &brush);
    // Just past the right edge: the brush still overlaps the detector, the pointer is outside.
    const Vector3 out = kCentre + Vector3{kHalfWidth + 30, 0, 0};
    Carry(kCentre, out, 3);
    EXPECT_TRUE(c.IsTrackingBrush());
    EXPECT_FALSE(c.IsDrawing());
    const LineRenderer& first = *c.Strokes()[0];
    EXPECT_EQ(Named(first.GetTransform(), "drawingDot").size(), 2u) << "ended with its end dot";
    // No point past the edge was added on the way out, at x 1230.
    for (const Vector2 p : Points(first)) EXPECT_LE(p.x, kHalfWidth);

    Carry(out, kCentre + Vector3{-50, 0, 0}, 3);
    ASSERT_EQ(c.Strokes().size(), 2u);
    EXPECT_TRUE(c.IsDrawing());
    // The return opens a second stroke instead of adding to the first, which would have joined
    // both by a line across the gap.
    EXPECT_EQ(c.CurrentStroke(), c.Strokes()[1].Get());
    LetGo();
    EXPECT_EQ(Named(c.Strokes()[1]->GetTransform(), "drawingDot").size(), 2u);
}

// Two ways to lose a brush without the usual release over the canvas. After either one the canvas
// must be free to take up another brush.
TEST_F(DrawCanvasTest, TheCanvasLetsGoOfABrushItCanNoLongerFollow) {
    struct Case {
        const char* name;
        bool hideCanvas;  // else the brush goes away
    };
    for (const Case k : {Case{"the canvas hidden and shown again", true}, Case{"the brush destroyed", false}}) {
        SCOPED_TRACE(k.name);
        DrawCanvas& c = MakeCanvas();
        Item_Paintbrush& brush = DragInBrush();
        ASSERT_TRUE(c.IsTrackingBrush());
        if (k.hideCanvas) {
            c.GetSceneObject().SetActive(false);
            // Checked before any step has run: hiding the canvas has to give the brush back at
            // once.
            EXPECT_FALSE(brush.isFocusZPosition);
            c.GetSceneObject().SetActive(true);
            LetGo();
        } else {
            // Finger 2 has to come up here as well, because DragInBrush presses with it again
            // below.
            Script().Release(Now() + Step() / 2, 2);
            engine::Destroy(brush.GetSceneObject());
            StepOnce(2);
        }
        EXPECT_FALSE(c.IsTrackingBrush());
        EXPECT_FALSE(c.IsDrawing());

        // Another brush is taken up as the first was.
        Item_Paintbrush& next = DragInBrush();
        EXPECT_EQ(c.CurrentBrush(), &next);
        LetGo();
        EXPECT_EQ(log.Count("out of range"), 0);
        engine::Destroy(next.GetSceneObject());
        // In the other case the brush has already been destroyed.
        if (k.hideCanvas) engine::Destroy(brush.GetSceneObject());
        engine::Destroy(c.GetSceneObject());
        StepOnce();
    }
}

TEST_F(DrawCanvasTest, AStrokeEndedBeforeItsFirstPointPlacesNoDot) {
    DrawCanvas& c = MakeCanvas();
    // Pressed and released by code: no pointer is down, so the stroke gets no point.
    engine::Touch touch;
    // The script never puts finger 5 down, so the canvas finds no pointer position to follow for
    // this press.
    touch.fingerId = 5;
    touch.position = ScreenOf(kCentre);
    ASSERT_TRUE(c.uiItem->Press(touch));
    StepOnce(2);
    c.uiItem->Release();
    StepOnce();
    ASSERT_EQ(c.Strokes().size(), 1u);
    // The empty stroke is still kept in the list, so code that walks the strokes must cope with
    // one that has no points.
    EXPECT_EQ(c.Strokes()[0]->GetPositionCount(), 0);
    EXPECT_TRUE(Named(c.Strokes()[0]->GetTransform(), "drawingDot").empty());
    // An end dot is placed at the last point, and asking an empty line for that point would show
    // up in the log as out of range.
    EXPECT_EQ(log.Count("out of range"), 0) << Logged();
    EXPECT_FALSE(c.IsDrawing());
}

TEST_F(DrawCanvasTest, ABrushLineWithoutItsEntryIsNamedOnceAndDrawnWithTheFirstEntry) {
    // The configuration has two entries, neither of them for RollerBrush.
    DrawCanvas& c = MakeCanvas(BrushLine::RollerBrush);
    Stroke(kCentre);
    Stroke(kCentre + Vector3{20, 0, 0});
    ASSERT_EQ(c.Strokes().size(), 2u);
    for (const auto& s : c.Strokes()) {
        EXPECT_EQ(s->GetMaterial(), "Mat/Pencil");
        EXPECT_EQ(Named(s->GetTransform(), "drawingDot")[0]->GetComponent<SpriteRenderer>()->GetSprite(),
                  "dot_pencil");
    }
    // Two strokes but one message: the canvas remembers that it has already reported this brush
    // line.
    EXPECT_EQ(log.Count("no entry for brushLine RollerBrush"), 1) << Logged();
    EXPECT_TRUE(log.Contains(engine::ObjectPath(c.GetSceneObject()))) << Logged();

    // A brush without its line: named by the brush's own object, and it still draws.
    Item_Paintbrush& brush = DragInBrush(BrushLine::PaintBrush);
    ASSERT_EQ(c.Strokes().size(), 3u);
    EXPECT_EQ(c.Strokes()[2]->GetMaterial(), "Mat/Pencil");
    EXPECT_GT(c.Strokes()[2]->GetPositionCount(), 0);
    EXPECT_EQ(log.Count("no entry for brushLine PaintBrush"), 1) << Logged();
    EXPECT_TRUE(log.Contains("\"" + engine::ObjectPath(brush.GetSceneObject()) + "\" draws on")) << Logged();
    LetGo();
}

TEST_F(DrawCanvasTest, WithoutBrushLinesOrItsPartsTheCanvasStaysInert) {
    struct Case {
        const char* name;
        int lines;
        bool withDetector;
    };
    // The detector serves the brushes, yet without it the canvas refuses finger strokes too: it is
    // ready as a whole or not at all.
    for (const Case k : {Case{"no brush lines", 0, true}, Case{"no detector", 2, false}}) {
        SCOPED_TRACE(k.name);
        UseConfig(Config(100, k.lines));
        DrawCanvas& c = MakeCanvas(BrushLine::Pencil, k.withDetector);
        if (!k.withDetector) {
            EXPECT_EQ(c.MissingReferences(), std::vector<std::string_view>{"detector"});
        }
        // A real finger stroke, to show that the canvas leaves the press alone and does not merely
        // report itself as not ready.
        Stroke(kCentre);
        EXPECT_FALSE(c.IsReady());
        EXPECT_TRUE(c.Strokes().empty());
        EXPECT_EQ(c.uiItem->GetTransform().ChildCount(), 0);
        engine::Destroy(c.GetSceneObject());
        StepOnce();
    }
}

TEST_F(DrawCanvasTest, ResetClearsEverythingUnderTheTouchItem) {
    DrawCanvas& c = MakeCanvas(BrushLine::Brush);
    Stroke(kCentre);
    Stroke(kCentre + Vector3{30, 30, 0});
    // An inactive child that is no stroke: Reset has to clear whatever hangs under the touch item,
    // not just the strokes in its list or the active objects.
    SceneObject& hidden = Child("Hidden", c.uiItem->GetSceneObject());
    hidden.SetActive(false);
    // Two strokes and the hidden child make at least three.
    ASSERT_GT(c.uiItem->GetTransform().ChildCount(), 2);
    c.Reset();
    // The cleared children are gone only once a step has passed.
    StepOnce();
    EXPECT_TRUE(c.Strokes().empty());
    EXPECT_EQ(c.uiItem->GetTransform().ChildCount(), 0);
    EXPECT_FALSE(c.uiItem->GetSceneObject().IsDestroyed());
    eng.Advance(4);  // the drops' tweens of the strokes cleared away die quietly
    Stroke(kCentre);
    ASSERT_EQ(c.Strokes().size(), 1u);
    // The depth steps begin again with the emptied list, so a new stroke lies where the very first
    // one did.
    EXPECT_FLOAT_EQ(c.Strokes()[0]->GetTransform().GetLocalPosition().z, -0.001f);
}

}  // namespace
