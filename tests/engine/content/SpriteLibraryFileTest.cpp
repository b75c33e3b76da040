/*
 * Checks how sprites.json becomes pictures with a glyph, tint and size, and how renderers take
 * their headless bounds from them. Use writes the file and sets the content root; the file is read
 * at a later lookup, so a LogCapture opened in between still catches its reports. The
 * parameterised test puts one bad entry between two good ones and expects a single log line with
 * both neighbours intact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/ContentRead.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/content/ContentFixtures.h"

using namespace contenttest;
using engine::Assets;
using engine::LogCapture;
using engine::SpriteLibrary;
using engine::SpritePicture;

namespace {

class SpriteLibraryFileTest : public ContentTest {
protected:
    engine::Engine eng;
    TempContent content;

    // Takes the entries separated by commas, without the enclosing brackets. The comment line
    // written on top is not standard JSON, so the tests also depend on the reader accepting
    // comments.
    void Use(const std::string& entries) {
        content.Write("sprites.json", "// test pictures\n{\"sprites\": [" + entries + "]}");
        Assets::SetContentRoot(content.Root());
    }
};

TEST_F(SpriteLibraryFileTest, NamesGetTheirGlyphTintAndSizeAndRenderersTheirSize) {
    Use(R"({"name": "crate", "glyph": "1F4E6", "size": [100, 80]},
           {"name": "cook", "glyph": "U+1F469 u+200d 1f373", "tint": "#FF000080", "size": [150, 150]},
           {"name": "sky", "tint": [0.5, 0.75, 1], "size": [1280, 720]})");
    LogCapture log;

    const SpritePicture* crate = SpriteLibrary::Picture("crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->glyph, "\xF0\x9F\x93\xA6");
    EXPECT_EQ(crate->tint, engine::Color::White());
    const SpritePicture* cook = SpriteLibrary::Picture("cook");
    ASSERT_NE(cook, nullptr);
    // Three code points become one UTF-8 string of 4 + 3 + 4 bytes. The U+ prefix may be upper or
    // lower case or left out.
    EXPECT_EQ(cook->glyph, "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8D\xB3");
    EXPECT_FLOAT_EQ(cook->tint.r, 1);
    // 80 in hex is 128, and 128 / 255 is about 0.502, hence the tolerance.
    EXPECT_NEAR(cook->tint.a, 0.5f, 0.01f);
    const SpritePicture* sky = SpriteLibrary::Picture("sky");
    ASSERT_NE(sky, nullptr);
    EXPECT_TRUE(sky->glyph.empty());  // a flat box
    EXPECT_EQ(SpriteLibrary::Picture("unlisted"), nullptr);
    EXPECT_EQ(Assets::SpriteNames(), (std::vector<std::string>{"crate", "cook", "sky"}));

    // Headless bounds are the size the picture is drawn at, times the object's scale.
    engine::SceneObject& o = engine::SceneObject::Create("Crate");
    o.GetTransform().SetLocalScale({2, 1, 1});
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    r.SetSprite("crate");
    // Extents are half sizes: the width of 100 doubled by the scale gives 200 and so 100, and the
    // height of 80 gives 40.
    EXPECT_FLOAT_EQ(r.GetBounds().extents.x, 100);
    EXPECT_FLOAT_EQ(r.GetBounds().extents.y, 40);
    // A toolkit sprite whose collection has no such frame finds it by its frame name.
    auto& s = engine::SceneObject::Create("Sky").AddComponent<engine::Sprite>();
    s.SetCollection("backgrounds");
    s.SetSprite("sky");
    EXPECT_FLOAT_EQ(s.GetBounds().extents.x, 640);
    r.SetSprite("unlisted");
    // Without a listed size the renderer falls back to the default. The object's y scale is 1, so
    // plain halving is enough here.
    EXPECT_FLOAT_EQ(r.GetBounds().extents.y, SpriteLibrary::DefaultSize().y / 2);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
}

TEST_F(SpriteLibraryFileTest, ARegisteredPictureComesFirstAndTheFileFollowsTheContentRoot) {
    Use(R"({"name": "balloon", "glyph": "1F388", "size": [90, 120]})");
    ASSERT_NE(SpriteLibrary::Picture("balloon"), nullptr);
    // SpriteSize returns an optional, and the lookup above has already shown that the entry
    // exists.
    EXPECT_EQ(SpriteLibrary::SpriteSize("balloon")->y, 120);

    TempContent other;
    other.Write("sprites.json", R"({"sprites": [{"name": "balloon", "glyph": "1F388", "size": [50, 60]}]})");
    Assets::SetContentRoot(other.Root());
    // The name is the same in both files, so 60 proves that the entry of the former root is gone.
    EXPECT_EQ(SpriteLibrary::SpriteSize("balloon")->y, 60);

    // Registered from code, with no entry in the current sprites.json.
    SpriteLibrary::RegisterPicture("test_kite", {"\xF0\x9F\xAA\x81", {}, {10, 20}});
    EXPECT_EQ(SpriteLibrary::SpriteSize("test_kite")->y, 20);
}

TEST_F(SpriteLibraryFileTest, AWorldWithoutASpriteLibraryHasNoPicturesAndSaysNothing) {
    Assets::SetContentRoot(content.Root());
    LogCapture log;
    EXPECT_EQ(SpriteLibrary::Picture("crate"), nullptr);
    // The lack of a size is passed on as it is; replacing it with the default is left to the
    // renderer.
    EXPECT_EQ(SpriteLibrary::SpriteSize("crate"), std::nullopt);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
}

struct BadSpriteCase {
    const char* what;
    const char* entry;
    const char* message;  // expected after "<file>: /sprites/1"
};

// 110000 is one past the last Unicode code point, 10FFFF, and D83D is half of a surrogate pair,
// which stands for no character by itself. The last case reuses the name of the good entry in
// front of it, so the later of the two is the one refused.
const BadSpriteCase kBadSprites[] = {
    {"not hex", R"({"name": "bad", "glyph": "1F4EG", "size": [1, 1]})",
     "/glyph: expected code points in hex"},
    {"beyond Unicode", R"({"name": "bad", "glyph": "110000", "size": [1, 1]})",
     "/glyph: expected code points in hex"},
    {"a surrogate", R"({"name": "bad", "glyph": "D83D", "size": [1, 1]})",
     "/glyph: expected code points in hex"},
    {"no size", R"({"name": "bad", "glyph": "1F4E6"})",
     "/size: a sprite needs a size [width, height] above zero"},
    {"a flat size", R"({"name": "bad", "size": [10, 0]})",
     "/size: a sprite needs a size [width, height] above zero"},
    {"a bad tint", R"({"name": "bad", "tint": "blue", "size": [1, 1]})", "/tint: expected [r, g, b, a]"},
    {"an unknown field", R"({"name": "bad", "picture": "crate", "size": [1, 1]})", "/picture: unknown field"},
    {"no name", R"({"glyph": "1F4E6", "size": [1, 1]})", "/name: a sprite needs a name"},
    {"a second entry", R"({"name": "first", "size": [1, 1]})", "/name: sprite \"first\" is listed twice"},
};

class BadSpriteTest : public SpriteLibraryFileTest, public testing::WithParamInterface<BadSpriteCase> {};

TEST_P(BadSpriteTest, IsNamedOnceAndLeftOutWhileTheRestOfTheLibraryStands) {
    Use(std::string(R"({"name": "first", "glyph": "1F4E6", "size": [2, 2]}, )") + GetParam().entry +
        R"(, {"name": "last", "size": [3, 3]})");
    LogCapture log;

    EXPECT_EQ(SpriteLibrary::Picture("bad"), nullptr);
    // Asked a second time because a report repeated at each lookup would break the count of one
    // line below.
    EXPECT_EQ(SpriteLibrary::Picture("bad"), nullptr);
    ASSERT_NE(SpriteLibrary::Picture("first"), nullptr);
    // For the repeated name this also shows which entry won: the refused one has size 1.
    EXPECT_EQ(SpriteLibrary::Picture("first")->size.x, 2);
    ASSERT_NE(SpriteLibrary::Picture("last"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(content.Root() + "/sprites.json: /sprites/1" + GetParam().message),
              std::string::npos)
        << log.Lines()[0];
}

INSTANTIATE_TEST_SUITE_P(Entries, BadSpriteTest, testing::ValuesIn(kBadSprites), CaseName{});

}  // namespace
