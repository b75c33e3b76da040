#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "PictureFixture.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextMesh.h"

namespace {

using namespace engine;
using Pixel = OffscreenCanvas::Pixel;

// The sample world's sprite library, drawn as a player would see it.
class SampleLibraryTest : public testsupport::PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        Assets::SetContentRoot(GAME_CONTENT_DIR);
    }
    void TearDown() override {
        Assets::SetContentRoot("content");
        PictureTest::TearDown();
    }
};

TEST_F(SampleLibraryTest, EveryPictureOfTheLibraryIsInTheFontAndShows) {
    ASSERT_FALSE(Assets::SpriteNames().empty());
    for (const std::string& name : Assets::SpriteNames()) {
        SCOPED_TRACE(name);
        const SpritePicture* picture = SpriteLibrary::Picture(name);
        ASSERT_NE(picture, nullptr);
        // Drawn 80 units high whatever its size, in the middle of the screen.
        SceneObject& o = SceneObject::Create(name);
        o.GetTransform().SetPosition({1000, 0, 0});
        float scale = 80 / picture->size.y;
        o.GetTransform().SetLocalScale({scale, scale, 1});
        o.AddComponent<SpriteRenderer>().SetSprite(name);
        Draw();
        EXPECT_GT(CountNot(kBackground, 120, 50, 80, 80), 80 * 80 / 8);
        if (!picture->glyph.empty()) {
            // A glyph the font lacks would be the labelled box, flat but for its letters; a
            // picture has many colours.
            std::set<std::tuple<int, int, int>> colours;
            for (int y = 50; y < 130; y++)
                for (int x = 120; x < 200; x++) colours.insert({At(x, y).r, At(x, y).g, At(x, y).b});
            EXPECT_GT(colours.size(), 40u) << "drawn as a box, not a picture";
        }
        Destroy(o);
        eng.RunFrames(1);
    }
}

TEST_F(SampleLibraryTest, AnAreaReadsAtAGlance) {
    camera->GetTransform().SetPosition({640, 0, -100});
    Screen::SetSize(640, 360);
    camera->SetOrthographicSize(384);
    SceneObject& skyObject = SceneObject::Create("Sky");
    skyObject.GetTransform().SetPosition({640, 0, 500});
    auto& sky = skyObject.AddComponent<engine::Sprite>();
    sky.SetSprite("sky");
    sky.SetDimensions({2560, 768});
    Add("ground", {640, -320, 200});
    Add("human_duchess", {250, -150, 0});
    Add("crate", {600, -170, 0});
    Add("balloon", {900, -100, 0});
    Add("mystery_cat", {1100, -170, 0});
    SceneObject& title = SceneObject::Create("Title");
    title.GetTransform().SetPosition({250, 300, 0});
    auto& text = title.AddComponent<TextMesh>();
    text.SetCharacterSize(56);
    text.SetText("Front <#C03030>manor</color>");
    SceneObject::Create("Light").AddComponent<Light2D>();
    Draw("area-day");

    // Sky above, ground below, each thing on the ground where the camera puts it.
    Pixel skyColour = At(320, 100), groundColour = At(320, 340);
    EXPECT_EQ(skyColour, (Pixel{0x8C, 0xC8, 0xFF}));
    EXPECT_EQ(groundColour, (Pixel{0x5A, 0x9E, 0x48}));
    auto unlike = [&](int x, int y) { return CountNot(skyColour, x - 20, y - 20, 40, 40); };
    // The view is 1365 x 768 units from x = -42.7: 0.469 pixels a unit.
    EXPECT_GT(unlike(137, 250), 600);  // the duchess
    EXPECT_GT(unlike(301, 260), 600);  // the crate
    EXPECT_GT(unlike(442, 227), 300);  // the balloon, a slim one
    EXPECT_EQ(unlike(200, 150), 0);    // empty sky

    SceneObject::Create("Night").AddComponent<Light2D>();
    Light2D::Main()->SetIntensity(0.5f);
    Draw("area-night");
    EXPECT_LT(MeanLuma(0, 0, 640, 360), 0.6 * 0.299 * 0x8C + 0.6 * 0.587 * 0xC8 + 0.6 * 0.114 * 0xFF);
}

}  // namespace
