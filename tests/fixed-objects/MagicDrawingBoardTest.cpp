// The magic drawing board: each counted stroke of a held paintbrush advances the drawing; the
// mask tints in from its start colour towards its end colour over the first half, then fades out
// while the drawing fades in; the drawing's last stroke completes it with its object, effect and
// sound; a tap wipes the board clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "fixed-objects/MagicDrawingBoard.h"
#include "items/Item_Kinds.h"
#include "tests/fixed-objects/FurnitureFixture.h"
#include "tests/world/FingerDrag.h"
#include "world/Detector.h"
#include "world/WorldGeometry.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;
using game::Item_Paintbrush;
using game::MagicDrawingBoard;

constexpr Vector3 kBoard{1000, 0, 0};
constexpr float kHalfWidth = 150;
constexpr float kHalfHeight = 100;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class MagicDrawingBoardTest : public furnituretest::FurnitureTest {
public:
    void SetUp() override {
        FurnitureTest::SetUp();
        Clips({"Brush", "Wipe", "Done"}, 0.5f);
        engine::Random::Shared().Seed(3);
    }

    // A board at kBoard with a 300 x 200 surface (its tap area and its detector) and two drawings,
    // "cat" and "house", red to blue in 25 strokes, the first with a completion object; `prepare`
    // runs before it wakes.
    MagicDrawingBoard& Make(const std::function<void(MagicDrawingBoard&)>& prepare = {}) {
        SceneObject& o = Child("MagicDrawingBoard", AreaOf(game::AreaId::FrontManor).GetSceneObject());
        o.SetActive(false);
        o.GetTransform().SetPosition(kBoard);
        MagicDrawingBoard& b = o.AddComponent<MagicDrawingBoard>();
        engine::TouchItem& surface = TapArea("Surface", o, {2 * kHalfWidth, 2 * kHalfHeight});
        surface.GetSceneObject().SetLayer(game::WorldGeometry::kEnvironmentLayer);
        b.uiItem = &surface;
        SceneObject& sensor = TriggerBox("Detector", o, {2 * kHalfWidth, 2 * kHalfHeight});
        auto& detector = sensor.AddComponent<game::Detector>();
        detector.detectorCollider = sensor.GetComponent<engine::BoxCollider2D>();
        b.detector = &detector;
        b.drawingImage = &Child("Drawing", o).AddComponent<engine::Sprite>();
        b.drawingMaskImage = &Child("Mask", o).AddComponent<engine::Sprite>();
        b.drawingShotEffect = &Loop(Child("Stroke", o));
        b.drawingShotSound = {"Brush"};
        b.wipeEffect = &Loop(Child("WipeEffect", o));
        b.wipeShotSound = {"Wipe"};
        for (const char* name : {"cat", "house"}) {
            MagicDrawingBoard::DrawingData d;
            d.image.name = name;
            d.startColor = kRed;
            d.endColor = kBlue;
            d.drawingCompleteEffect = &Loop(Child(std::string(name) + "Done", o));
            d.drawingCompleteShotSound = {"Done"};
            b.drawings.push_back(d);
        }
        SceneObject& cat = Child("CatFrame", o);
        b.drawings[0].drawingCompleteObject = &cat;
        if (prepare) prepare(b);
        o.SetActive(true);
        StepOnce();
        board = &b;
        return b;
    }
    Color Mask() const { return board->drawingMaskImage->GetColor(); }
    Color Drawing() const { return board->drawingImage->GetColor(); }
    void Strokes(int n) {
        for (int i = 0; i < n; i++) board->DrawingImage();
    }

    Item_Paintbrush& MakeBrush(Vector3 at, float gravity = 0) {
        worldtest::DraggableSetup setup;
        setup.position = at;
        setup.gravityScale = gravity;
        return MakeDraggable<Item_Paintbrush>(Objects(), setup, "Paintbrush");
    }
    // The board's tap area clicked by a finger at its corner.
    void TapBoard() { worldtest::FingerDrag(*this, 1).Tap(kBoard + Vector3{kHalfWidth - 20, kHalfHeight - 20, 0}); }

    MagicDrawingBoard* board = nullptr;
};

void ExpectColor(const Color& got, const Color& want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-4f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-4f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-4f) << what;
    EXPECT_NEAR(got.a, want.a, 1e-4f) << what;
}

// With 25 strokes to go, red to blue: the mask's colour and alpha and the drawing's alpha after
// each number of counted strokes.
TEST_F(MagicDrawingBoardTest, TheMaskAndTheDrawingFollowTheCountedStrokes) {
    struct Case {
        int strokes;
        Color mask;
        float drawingAlpha;
        bool complete;
    };
    const Case cases[] = {
        {6, {0.52f, 0, 0.48f, 0.96f}, 0, false},   // the mask fading in, half way to blue
        {7, {0.44f, 0, 0.56f, 1}, 0, false},       // fully in
        {12, {0.04f, 0, 0.96f, 1}, 0, false},      // 96 % of the way to blue
        {13, {0, 0, 1, 0.96f}, 0.04f, false},      // blue fading out, the drawing fading in
        {25, {0, 0, 1, 0}, 1, true},               // only the drawing
        {26, {0, 0, 1, 0}, 1, true},               // a stroke too many changes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strokes);
        Make();
        Strokes(c.strokes);
        EXPECT_EQ(board->drawingTimes, std::min(c.strokes, 25));
        ExpectColor(Mask(), c.mask, "mask");
        ExpectColor(Drawing(), {1, 1, 1, c.drawingAlpha}, "drawing");
        EXPECT_EQ(board->IsDrawingComplete(), c.complete);
        EXPECT_EQ(Heard("Brush"), std::min(c.strokes, 25)) << "one sound per counted stroke";
        EXPECT_EQ(Heard("Done"), c.complete ? 1 : 0);
        engine::Destroy(board->GetSceneObject());
        Mixer().Clear();
        StepOnce();
    }
}

TEST_F(MagicDrawingBoardTest, TheLastStrokeCompletesTheDrawingWithItsObjectEffectAndSound) {
    Make();
    EXPECT_EQ(board->drawingIndex, -1);
    EXPECT_EQ(board->drawingImage->CurrentSpriteName(), "blank");
    Strokes(1);
    ASSERT_GE(board->drawingIndex, 0) << "the first stroke picks a drawing";
    const MagicDrawingBoard::DrawingData& d = board->drawings[static_cast<size_t>(board->drawingIndex)];
    EXPECT_EQ(board->drawingImage->CurrentSpriteName(), d.image.name);
    Strokes(23);
    EXPECT_FALSE(board->IsDrawingComplete());
    EXPECT_FALSE(d.drawingCompleteEffect->IsPlaying());
    Strokes(1);
    EXPECT_TRUE(board->IsDrawingComplete());
    EXPECT_TRUE(d.drawingCompleteEffect->IsPlaying());
    EXPECT_EQ(Heard("Done"), 1);
    if (SceneObject* done = d.drawingCompleteObject.Get()) {
        EXPECT_TRUE(done->ActiveSelf());
    }
    // Every stroke sparkles within the detector's bounds.
    const std::vector<engine::ParticleEffect*> sparkles = Shots();
    ASSERT_EQ(sparkles.size(), 25u);
    for (const engine::ParticleEffect* s : sparkles) {
        const Vector3 at = s->GetTransform().GetPosition();
        EXPECT_LE(std::abs(at.x - kBoard.x), kHalfWidth + 1e-3f);
        EXPECT_LE(std::abs(at.y - kBoard.y), kHalfHeight + 1e-3f);
    }
}

// Both drawings are drawn over many boards: the pick is uniform from the shared source.
TEST_F(MagicDrawingBoardTest, TheFirstStrokePicksEitherDrawing) {
    int picked[2] = {0, 0};
    Make();
    for (int i = 0; i < 30; i++) {
        Strokes(1);
        picked[board->drawingIndex]++;
        board->WipeDrawingImage();
    }
    EXPECT_GT(picked[0], 5);
    EXPECT_GT(picked[1], 5);
}

// A tap wipes a drawing in progress or complete (its object hidden, both pictures transparent);
// on a clean board it does nothing.
TEST_F(MagicDrawingBoardTest, ATapWipesTheBoardAndACleanBoardIgnoresIt) {
    Make([](MagicDrawingBoard& b) { b.drawings.pop_back(); });
    TapBoard();
    EXPECT_EQ(Heard("Wipe"), 0) << "nothing to wipe";
    for (int strokes : {5, 25}) {
        SCOPED_TRACE(strokes);
        Strokes(strokes);
        ASSERT_EQ(board->IsDrawingComplete(), strokes == 25);
        TapBoard();
        EXPECT_EQ(board->drawingIndex, -1);
        EXPECT_EQ(board->drawingTimes, 0);
        EXPECT_FALSE(board->IsDrawingComplete());
        EXPECT_EQ(board->drawingImage->CurrentSpriteName(), "blank");
        ExpectColor(Mask(), {1, 1, 1, 0}, "mask");
        ExpectColor(Drawing(), {1, 1, 1, 0}, "drawing");
        EXPECT_FALSE(board->drawings[0].drawingCompleteObject->ActiveSelf());
        EXPECT_TRUE(board->wipeEffect->IsPlaying());
    }
    EXPECT_EQ(Heard("Wipe"), 2);
}

// A held brush carried across the board counts a stroke going in and one coming out; a brush
// that falls through it without a finger counts nothing.
TEST_F(MagicDrawingBoardTest, AHeldBrushCountsEnteringAndLeavingAndAFallingOneNothing) {
    Make();
    const Vector3 left{700, 0, 0};
    const Vector3 right{1300, 0, 0};
    MakeBrush(left);
    StepOnce();
    const worldtest::FingerDrag finger(*this, 2);
    finger.PickUp(left);
    finger.Carry(left, kBoard, 8);
    EXPECT_EQ(board->drawingTimes, 1) << "in";
    finger.Carry(kBoard, right, 8);
    EXPECT_EQ(board->drawingTimes, 2) << "and out";
    finger.LetGo();

    Item_Paintbrush& dropped = MakeBrush({1000, 300, 0}, 1);
    RunFor(2);
    ASSERT_LT(dropped.GetTransform().GetPosition().y, kBoard.y - kHalfHeight) << "it fell through the board";
    EXPECT_EQ(board->drawingTimes, 2) << "a brush falling through counts nothing";
}

TEST_F(MagicDrawingBoardTest, WithoutItsDetectorOrDrawingsTheBoardIsNamedAndIgnoresEverything) {
    struct Case {
        const char* field;
        std::function<void(MagicDrawingBoard&)> unset;
    };
    const Case cases[] = {
        {"detector", [](MagicDrawingBoard& b) { b.detector = nullptr; }},
        {"drawings", [](MagicDrawingBoard& b) { b.drawings.clear(); }},
        {"drawingMaskImage", [](MagicDrawingBoard& b) { b.drawingMaskImage = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Make(c.unset);
        EXPECT_FALSE(board->isInitialized);
        EXPECT_TRUE(log.Contains(std::string("MagicDrawingBoard : \"Game/World/FrontManor/MagicDrawingBoard\" sets no ") +
                                 c.field + "; it stays inert"))
            << testing::PrintToString(log.Lines());
        Strokes(30);
        board->SetDrawingImage(0);
        EXPECT_EQ(board->drawingIndex, -1);
        EXPECT_EQ(board->drawingTimes, 0);
        EXPECT_FALSE(board->IsDrawingComplete());
        EXPECT_EQ(Heard("Brush"), 0);
        engine::Destroy(board->GetSceneObject());
        StepOnce();
    }
}

}  // namespace
