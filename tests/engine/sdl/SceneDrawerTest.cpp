#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PictureFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextMesh.h"

namespace {

using namespace engine;
using testsupport::PictureTest;
using Pixel = OffscreenCanvas::Pixel;

constexpr Pixel kRed{255, 0, 0};
constexpr Pixel kBlue{0, 0, 255};

bool Reddish(Pixel p) {
    return p.r > 120 && p.r > p.b + 60 && p.r > p.g + 60;
}
bool Bluish(Pixel p) {
    return p.b > 120 && p.b > p.r + 60 && p.b > p.g + 60;
}
int Luma(Pixel p) {
    return (299 * p.r + 587 * p.g + 114 * p.b) / 1000;
}

// "Hello", 30 units high, in the middle of the screen (pixels 100..220 across, 70..110 down).
TextMesh& HelloAtTheCentre() {
    SceneObject& o = SceneObject::Create("Label");
    o.GetTransform().SetPosition({1000, 0, 0});
    TextMesh& text = o.AddComponent<TextMesh>();
    text.SetCharacterSize(30);
    text.SetText("Hello");
    return text;
}

TEST_F(PictureTest, AFlatSpriteCoversExactlyItsBoxWhereTheCameraPutsIt) {
    // World x 1000..1040, y 20..40: pixels 160..199 across, 50..69 down.
    Add("test_red", {1020, 30, 0});
    Draw("flat");
    EXPECT_EQ(At(160, 50), kRed);
    EXPECT_EQ(At(199, 69), kRed);
    EXPECT_EQ(At(159, 60), kBackground);
    EXPECT_EQ(At(200, 60), kBackground);
    EXPECT_EQ(At(180, 49), kBackground);
    EXPECT_EQ(At(180, 70), kBackground);

    // The camera moves 100 units right: the box moves 100 pixels left.
    camera->GetTransform().SetPosition({1100, 0, -100});
    Draw();
    EXPECT_EQ(At(60, 50), kRed);
    EXPECT_EQ(At(99, 69), kRed);
    EXPECT_EQ(At(100, 60), kBackground);
    EXPECT_EQ(CountNot(kBackground, 150, 40, 70, 40), 0);
}

TEST_F(PictureTest, TheCratePictureIsDrawnAtItsTransformAndGoesWithIt) {
    // World (1050, -20) is pixel (210, 110); the picture fills most of its 60 x 60 box.
    SpriteRenderer& crate = Add("test_crate", {1050, -20, 0});
    Draw("crate");
    EXPECT_GT(CountNot(kBackground, 190, 90, 40, 40), 40 * 40 * 3 / 4);
    EXPECT_EQ(CountNot(kBackground, 0, 0, 170, 180), 0);
    Pixel middle = At(210, 110);

    Destroy(crate.GetSceneObject());
    eng.RunFrames(1);
    Draw();
    EXPECT_EQ(CountNot(kBackground, 0, 0, 320, 180), 0);
    EXPECT_NE(middle, kBackground);
}

struct OrderCase {
    const char* what;
    const char* layerA;
    int orderA;
    float zA;
    const char* layerB;
    int orderB;
    float zB;
};

// A is made first and must draw over B where they overlap.
TEST_F(PictureTest, TheDrawOrderDecidesWhatIsOnTop) {
    const OrderCase cases[] = {
        {"Focus over Default whatever the order and depth", "Focus", -10, 50, "Default", 100, -50},
        {"a higher order over a lower", "Default", 2, 50, "Default", 1, -50},
        {"nearer (lower z) over farther", "Default", 0, -10, "Default", 0, 10},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer& a = Add("test_red", {1000, 0, c.zA}, "A");
        a.SetSortingLayerName(c.layerA);
        a.SetSortingOrder(c.orderA);
        SpriteRenderer& b = Add("test_blue", {1010, 5, c.zB}, "B");
        b.SetSortingLayerName(c.layerB);
        b.SetSortingOrder(c.orderB);
        Draw();
        EXPECT_EQ(At(175, 90), kRed);   // both
        EXPECT_EQ(At(185, 77), kBlue);  // only B
        Destroy(a.GetSceneObject());
        Destroy(b.GetSceneObject());
        eng.RunFrames(1);
    }
    // Everything else equal, the later one is on top.
    Add("test_red", {1000, 0, 0}, "A");
    Add("test_blue", {1010, 5, 0}, "B");
    Draw();
    EXPECT_EQ(At(175, 90), kBlue);
}

// The mean difference between the picture in a box and another picture there, the other one
// read mirrored left to right when asked.
double Difference(const std::vector<Pixel>& a, const std::vector<Pixel>& b, int w, int h, bool mirrored) {
    double sum = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            Pixel p = a[static_cast<size_t>(y * w + x)];
            Pixel q = b[static_cast<size_t>(y * w + (mirrored ? w - 1 - x : x))];
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    return sum / (w * h * 3);
}

TEST_F(PictureTest, AFlippedSpriteIsMirrored) {
    SpriteRenderer& arrow = Add("test_arrow", {1000, 0, 0});
    auto grab = [&] {
        Draw();
        std::vector<Pixel> px;
        for (int y = 60; y < 120; y++)
            for (int x = 130; x < 190; x++) px.push_back(At(x, y));
        return px;
    };
    std::vector<Pixel> plain = grab();
    arrow.SetFlipX(true);
    std::vector<Pixel> flipped = grab();
    Draw("flipped");
    EXPECT_GT(Difference(flipped, plain, 60, 60, false), 8);
    EXPECT_LT(Difference(flipped, plain, 60, 60, true), 2);

    // A negative x scale faces the other way too, and undoes the flip.
    arrow.GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_LT(Difference(grab(), plain, 60, 60, false), 2);
    arrow.SetFlipX(false);
    EXPECT_LT(Difference(grab(), flipped, 60, 60, false), 2);
}

TEST_F(PictureTest, ASpriteWithoutAPictureIsABoxTintedFromItsNameWithTheNameOnIt) {
    SpriteLibrary::Register("mystery_thing", {120, 40});
    Add("mystery_thing", {1000, 0, 0});
    Draw("unknown");
    // The box covers its 120 x 40 pixels: its fill in the corners, its label dark in the middle.
    Pixel fill = At(110, 75);
    EXPECT_NE(fill, kBackground);
    EXPECT_EQ(At(210, 105), fill);
    EXPECT_EQ(At(98, 90), kBackground);
    EXPECT_EQ(At(222, 90), kBackground);
    EXPECT_GT(CountWhere(110, 75, 100, 30, [](Pixel p) { return Luma(p) < 60; }), 30);

    // Another name has another tint; a name the library has never heard of, at the default
    // size of one unit, still shows as a box its name fits on.
    eng.DestroyAllObjects();
    SetUp();
    Add("other_mystery", {1000, 0, 0});
    Draw("unknown-small");
    Pixel other = At(160, 76);
    EXPECT_NE(other, fill);
    EXPECT_NE(other, kBackground);
    EXPECT_EQ(At(160, 101), other);
    EXPECT_EQ(At(160, 72), kBackground);
    EXPECT_GT(CountWhere(120, 84, 80, 12, [](Pixel p) { return Luma(p) < 60; }), 20);
}

TEST_F(PictureTest, NightDrawsTheSceneDarkerThanDayButNotTheHeadsUpDisplayNorAGlow) {
    PhysicsWorld& physics = eng.AddModule<PhysicsWorld>();
    physics.SetLayerName(5, "UI");
    Add("test_white", {1000, 0, 0});
    SceneObject& hud = SceneObject::Create("Hud");
    hud.SetLayer(5);
    SpriteRenderer& button = Add("test_white", {900, 60, 0}, "Button");
    button.GetTransform().SetParent(&hud.GetTransform());
    Light2D& light = SceneObject::Create("MainLight").AddComponent<Light2D>();

    light.SetIntensity(1);
    Draw("day");
    double day = MeanLuma(140, 80, 40, 20);
    EXPECT_EQ(At(60, 30), (Pixel{255, 255, 255}));
    light.SetIntensity(0.4f);
    Draw("night");
    double night = MeanLuma(140, 80, 40, 20);
    EXPECT_LT(night, day * 0.5);
    EXPECT_GT(night, 0);
    EXPECT_EQ(At(60, 30), (Pixel{255, 255, 255}));

    // A glow out of the light keeps its colours among the darkened world.
    SpriteRenderer& glow = Add("test_white", {1080, -60, 0}, "Glow");
    glow.SetLit(false);
    Draw("night-glow");
    EXPECT_EQ(At(222, 150), (Pixel{255, 255, 255}));
    EXPECT_NEAR(MeanLuma(140, 80, 40, 20), night, 1);

    // Something lit drawn over the heads-up display is as dark as the rest of the world.
    Pixel dim = At(150, 90);
    SpriteRenderer& late = Add("test_white", {920, 60, 0}, "Late");
    late.SetSortingOrder(5);
    Draw("night-late");
    EXPECT_EQ(At(90, 30), dim);
    EXPECT_EQ(At(50, 30), (Pixel{255, 255, 255}));
}

TEST_F(PictureTest, ATextMeshDrawsItsTextInTheColoursOfItsMarkup) {
    TextMesh& text = HelloAtTheCentre();
    Draw("text");
    int lit = CountWhere(100, 70, 120, 40, [](Pixel p) { return Luma(p) > 150; });
    EXPECT_GT(lit, 100);
    EXPECT_EQ(CountNot(kBackground, 0, 0, 320, 60), 0);

    text.SetText("<#FF0000>MMMM</color><#0000FF>MMMM</color>");
    Draw("markup");
    EXPECT_GT(CountWhere(100, 70, 60, 40, Reddish), 50);
    EXPECT_EQ(CountWhere(100, 70, 60, 40, Bluish), 0);
    EXPECT_GT(CountWhere(160, 70, 60, 40, Bluish), 50);
    EXPECT_EQ(CountWhere(160, 70, 60, 40, Reddish), 0);

    // Colour tags and nothing else draw nothing.
    text.SetText("<#FF0000></color>");
    Draw();
    EXPECT_EQ(CountNot(kBackground, 0, 0, 320, 180), 0);
}

// Each letter is edged in the opposite lightness, so that a text reads on a background of its own
// colour: white on white shows dark edges, black on black light ones.
TEST_F(PictureTest, ATextReadsOnABackgroundOfItsOwnColour) {
    SpriteRenderer& white = Add("test_white", {1000, 0, 10});
    white.GetTransform().SetLocalScale({6, 3, 1});
    TextMesh& text = HelloAtTheCentre();
    Draw("white-on-white");
    EXPECT_GT(CountWhere(100, 70, 120, 40, [](Pixel p) { return Luma(p) < 100; }), 60);

    text.SetColor(Color::Black());
    white.SetColor(Color::Black());
    Draw("black-on-black");
    EXPECT_GT(CountWhere(100, 70, 120, 40, [](Pixel p) { return Luma(p) > 150; }), 60);
}

TEST_F(PictureTest, AToolkitSpriteDrawsItsSlicedSizeClippedAndFlipped) {
    SceneObject& o = SceneObject::Create("Bar");
    o.GetTransform().SetPosition({1000, 0, 0});
    engine::Sprite& bar = o.AddComponent<engine::Sprite>();
    bar.SetSprite("test_red");
    bar.SetDimensions({100, 40});
    Draw();
    EXPECT_EQ(At(110, 70), kRed);
    EXPECT_EQ(At(209, 109), kRed);
    EXPECT_EQ(At(210, 90), kBackground);

    // The left half only, then mirrored to the right.
    bar.SetClipRect({0, 0, 0.5f, 1});
    Draw("clipped");
    EXPECT_EQ(At(110, 90), kRed);
    EXPECT_EQ(At(159, 90), kRed);
    EXPECT_EQ(At(160, 90), kBackground);
    bar.SetFlipX(true);
    Draw();
    EXPECT_EQ(At(159, 90), kBackground);
    EXPECT_EQ(At(160, 90), kRed);
    EXPECT_EQ(At(209, 90), kRed);

    // Its colour tints the picture.
    bar.SetSprite("test_white");
    bar.SetFlipX(false);
    bar.SetClipRect({0, 0, 1, 1});
    bar.SetColor({0, 1, 0, 1});
    Draw();
    EXPECT_EQ(At(160, 90), (Pixel{0, 255, 0}));
}

TEST_F(PictureTest, ALineIsDrawnWithItsWidthAndColours) {
    LineRenderer& line = SceneObject::Create("Stroke").AddComponent<LineRenderer>();
    line.SetPositions({{900, 0, 0}, {1100, 0, 0}});
    line.SetStartWidth(10);
    line.SetEndWidth(10);
    line.SetStartColor({1, 0, 0, 1});
    line.SetEndColor({0, 0, 1, 1});
    Draw("line");
    EXPECT_TRUE(Reddish(At(65, 90)));
    EXPECT_TRUE(Bluish(At(255, 90)));
    EXPECT_NE(At(160, 87), kBackground);
    EXPECT_EQ(At(160, 80), kBackground);
    EXPECT_EQ(At(160, 100), kBackground);
}

TEST_F(PictureTest, ALineInLocalSpaceAndASpriteOnAMaterialMadeInCodeDrawWhereTheirParentIs) {
    // A stroke made at run time: its points in its parent's space, a dot at its end on a new
    // material of the default sprite shader.
    SceneObject& board = SceneObject::Create("Board");
    board.GetTransform().SetPosition({1050, 40, 0});
    SceneObject& stroke = SceneObject::Create("Stroke", &board.GetTransform());
    LineRenderer& line = stroke.AddComponent<LineRenderer>();
    line.SetUseWorldSpace(false);
    line.SetPositions({{-100, 0, 0}, {0, 0, 0}});
    line.SetStartWidth(6);
    line.SetEndWidth(6);
    line.SetStartColor({0, 0, 1, 1});
    line.SetEndColor({0, 0, 1, 1});
    SceneObject& dot = SceneObject::Create("Dot", &stroke.GetTransform());
    dot.GetTransform().SetLocalPosition({0, 0, 0});
    auto& sprite = dot.AddComponent<SpriteRenderer>();
    sprite.SetSprite("test_red");
    sprite.SetMaterial(Material(std::string(Material::kDefaultSpriteShader)));
    EXPECT_EQ(sprite.GetMaterial().ShaderName(), "Sprites/Default");
    Draw("local-line");
    // World (1000, 40) is on the stroke, pixel (160, 50); the dot covers world 1030..1070.
    EXPECT_TRUE(Bluish(At(160, 50)));
    EXPECT_EQ(At(210, 50), (Pixel{255, 0, 0}));
    EXPECT_EQ(At(160, 90), kBackground) << "not drawn at the world origin of its points";
}

TEST_F(PictureTest, AParticleEffectShowsABurstWhileItIsAlive) {
    SceneObject& o = SceneObject::Create("Sparkles");
    o.GetTransform().SetPosition({1000, 0, 0});
    ParticleEffect& effect = o.AddComponent<ParticleEffect>();
    effect.SetRadius(40);
    effect.SetPlayOnAwake(false);
    effect.Play();
    eng.RunFrames(5);
    Draw("particles");
    EXPECT_GT(CountNot(kBackground, 110, 40, 100, 100), 100);
    effect.Stop(true, true);
    Draw();
    EXPECT_EQ(CountNot(kBackground, 0, 0, 320, 180), 0);
}

TEST_F(PictureTest, WithoutACameraTheSceneNameIsShown) {
    eng.SwitchScene("Title", [](Scene&) {});
    Draw("no-camera");
    EXPECT_GT(CountWhere(0, 0, 320, 180, [](Pixel p) { return Luma(p) > 100; }), 20);
}

}  // namespace
