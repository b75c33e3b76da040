// What a player sees of the sample world's furniture and of the duchess, read from the game
// binary's screenshots: the cat's perch stands on its post, the royal hall's table on its legs
// and its shelf hangs on its brackets; the duchess's crown and face show whole, her hair curls
// on her shoulders and no garment covers her chin; glasses let go at her eyes sit over her eyes,
// and a kitten put into her hand hangs at her side with her face clear.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "TempFolder.h"

namespace {

using gamebinary::ScreenPicture;
using gamebinary::Touches;
using Pixel = ScreenPicture::Pixel;

// A screenshot of the game and where its camera stood: world boxes are read as the player sees
// them.
struct Shot {
    ScreenPicture picture;
    float cameraX;

    // The pixels of the world box from `a` to `b` (corners in world units) for which `pred`
    // holds, and how many pixels the box holds.
    std::pair<int, int> Count(engine::Vector2 a, engine::Vector2 b,
                              const std::function<bool(Pixel)>& pred) const {
        const int x0 = PixelX(a.x), x1 = PixelX(b.x), y0 = PixelY(a.y), y1 = PixelY(b.y);
        return {picture.Count(x0, y0, x1 - x0, y1 - y0, pred), (x1 - x0) * (y1 - y0)};
    }
    // The share of the box for which `pred` holds.
    double Share(engine::Vector2 a, engine::Vector2 b, const std::function<bool(Pixel)>& pred) const {
        const auto [n, all] = Count(a, b, pred);
        return all > 0 ? static_cast<double>(n) / all : 0;
    }
    int PixelX(float x) const {
        return static_cast<int>(std::lround(640 + (x - cameraX) / Touches::kUnitsPerPixel));
    }
    static int PixelY(float y) { return static_cast<int>(std::lround(360 + y / Touches::kUnitsPerPixel)); }
};

bool Near(Pixel p, int r, int g, int b, int tolerance = 24) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// Runs the touches to `end` with a screenshot every half second; a shot's camera is what the
// touches had scrolled to at its time.
class Session {
public:
    Session(const Touches& t, double end) {
        dir.Write("touches.txt", t.Text());
        std::vector<std::string> args = gamebinary::Args(dir, std::to_string(end).c_str());
        args.insert(args.end(),
                    {"--script", dir.File("touches.txt"), "--screenshot-every", "0.5", dir.File("shots")});
        run = gamebinary::RunGame(dir, args);
    }
    Shot At(double seconds, float cameraX) const {
        char name[32];
        std::snprintf(name, sizeof name, "shots/shot-%04d.png", static_cast<int>(seconds / 0.5 + 0.5));
        Shot shot{ScreenPicture(dir.File(name)), cameraX};
        EXPECT_EQ(shot.picture.Width(), 1280) << name;
        return shot;
    }

    shelltest::TempFolder dir;
    gamebinary::GameRun run;
};

TEST(PicturesBinaryTest, ThePerchStandsOnItsPostTheTableOnItsLegsAndTheShelfOnItsBrackets) {
    if (!ScreenPicture::kReadable) GTEST_SKIP() << "built without the front end: no screenshots to read";
    Touches t(4);
    const double starter = t.Now() + 0.5;  // the view opens at x 1200 of the starter area
    t.Wait(1);
    t.Scroll(1200, 1717);
    t.ThroughDoor({1950, -130}, 1500, 2.5);
    const double hall = t.Now() + 0.5;  // the royal hall's view, at its door
    const Session s(t, hall + 0.5);
    ASSERT_EQ(s.run.exitCode, 0) << s.run.err;

    // The perch's board at (1100, 140), the kitten's place, stands on a post down to a foot on
    // the ground (at y -200; the torch and the egg stand in front of its middle), where there
    // was only sky.
    const Shot front = s.At(starter, 1200);
    const auto post = [](Pixel p) { return Near(p, 0xD8, 0xB9, 0x8A); };
    const auto wood = [](Pixel p) { return Near(p, 0x8B, 0x5A, 0x2B); };
    EXPECT_GT(front.Share({1060, 134}, {1140, 146}, wood), 0.9) << "the board";
    EXPECT_GT(front.Share({1096, 60}, {1104, 120}, post), 0.9) << "the post under it";
    EXPECT_GT(front.Share({1134, -198}, {1146, -186}, wood), 0.9) << "its foot on the ground (its end)";
    EXPECT_LT(front.Share({1140, 60}, {1180, 120}, post), 0.05) << "sky beside the post";

    // The table's top (at 1900, 80 above the ground) on a leg at each end; the shelf's board
    // (at 1420, 20) on a bracket under each end.
    const Shot room = s.At(hall, 1500);
    const auto leg = [](Pixel p) { return Near(p, 0x8B, 0x5E, 0x3C); };
    for (float x : {1812.0f, 1988.0f}) {
        SCOPED_TRACE(x);
        EXPECT_GT(room.Share({x - 4, -190}, {x + 4, -140}, leg), 0.9) << "a table leg";
        EXPECT_LT(room.Share({x + 30, -190}, {x + 40, -140}, leg), 0.05) << "room between the legs";
    }
    const auto bracket = [](Pixel p) { return Near(p, 0x6B, 0x44, 0x23); };
    for (float x : {1342.0f, 1498.0f}) {
        SCOPED_TRACE(x);
        EXPECT_GT(room.Share({x - 4, 0}, {x + 4, 10}, bracket), 0.9) << "a bracket under the board";
        EXPECT_LT(room.Share({x - 4, 30}, {x + 4, 40}, bracket), 0.05) << "and none above it";
    }
}

// The duchess stands at x 700 with her feet on the ground; her picture puts her eyes 45 units
// above her middle (at y -120), her chin 13, her crown from 62 up, her hands 26 below.
TEST(PicturesBinaryTest, TheDuchessWearsGlassesAtHerEyesAndHoldsAKittenAtHerSideUnderHerWholeFace) {
    if (!ScreenPicture::kReadable) GTEST_SKIP() << "built without the front end: no screenshots to read";
    constexpr float kLeftEnd = 1366.0f / 2;  // the camera at the area's left end
    Touches t(4);
    t.Scroll(1200, kLeftEnd);
    const double bare = t.Now() + 0.5;
    t.Wait(1);
    t.Move({465, -190}, {700, -75});  // the glasses (before the bed) to her eyes
    t.Wait(1.5);
    const double glasses = t.Now();
    t.Move({820, -165}, {736, -146});  // the kitten into her right hand
    t.Wait(1.5);
    const double kitten = t.Now();
    const Session s(t, kitten + 0.5);
    ASSERT_EQ(s.run.exitCode, 0) << s.run.err;

    const Shot before = s.At(bare, kLeftEnd);
    const auto face = [](Pixel p) { return Near(p, 0xFF, 0xCA, 0x28, 16); };
    const auto hair = [](Pixel p) { return p.r >= 40 && p.r <= 120 && p.g < p.r && p.b < p.g; };
    const auto purple = [](Pixel p) { return p.r > 130 && p.b > 160 && p.g < 140; };
    // Her crown whole above her face: no hair in front of it.
    EXPECT_GT(before.Share({686, -52}, {694, -43}, face), 0.9) << "the crown's gold";
    // Her face down to the chin, just above her dress, and no garment over any of her: the only
    // purple on her is her crown's gems.
    EXPECT_GT(before.Share({693, -104}, {707, -100}, face), 0.9) << "her chin";
    EXPECT_LT(before.Count({640, -200}, {760, 0}, purple).first, 400) << "a garment over her";
    // Her hair curls on both shoulders.
    for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        EXPECT_GT(before.Share({700 + side * 38 - 4, -114}, {700 + side * 38 + 4, -106}, hair), 0.8);
    }

    // The lenses lie where her eyes were: her eyes are the dark grey of her picture, the only grey
    // between her shoulders and her crown.
    const Shot worn = s.At(glasses, kLeftEnd);
    const auto eye = [](Pixel p) {
        return p.r > 40 && p.r < 90 && std::abs(p.r - p.g) < 8 && std::abs(p.g - p.b) < 8;
    };
    const auto lens = [](Pixel p) { return p.b > p.r + 15 && p.g > p.r; };
    int eyes = 0, covered = 0;
    long sumX = 0, sumY = 0;  // where her eyes are, in pixels
    for (int y = Shot::PixelY(-160); y < Shot::PixelY(-40); y++)
        for (int x = before.PixelX(660); x < before.PixelX(740); x++)
            if (eye(before.picture.At(x, y))) {
                eyes++;
                covered += lens(worn.picture.At(x, y));
                sumX += x, sumY += y;
            }
    ASSERT_GT(eyes, 40) << "her eyes show";
    EXPECT_GT(covered, eyes * 7 / 10) << "behind the lenses";

    // The held kitten hangs at her right side, below her chin: her face from the eyes down to the
    // chin (25 pixels below them), and the glasses on it, are as they were.
    const Shot held = s.At(kitten, kLeftEnd);
    const int eyeX = static_cast<int>(sumX / eyes), eyeY = static_cast<int>(sumY / eyes);
    int changed = 0;
    for (int y = eyeY - 25; y <= eyeY + 10; y++)
        for (int x = eyeX - 28; x <= eyeX + 28; x++) {
            const Pixel a = worn.picture.At(x, y), b = held.picture.At(x, y);
            changed += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    EXPECT_EQ(changed, 0) << "pixels of her face";
    const auto cat = [](Pixel p) { return Near(p, 0xFF, 0xB8, 0x00); };
    EXPECT_GT(held.Count({720, -185}, {790, -120}, cat).first, 500) << "the kitten at her hand";
}

}  // namespace
