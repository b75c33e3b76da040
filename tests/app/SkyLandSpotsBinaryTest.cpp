// The sky land's reward cloud and rainbow sticker played through the game binary with scripted
// touches, on a fresh save whose world starts there: the cloud shows a token on the first visit
// and a tap on it pays that currency into the save; a press on the sticker records it as found
// and the discoveries dialog opens on it a second later; the next session on the same save shows
// no sticker any more. What is checked is what the game leaves behind: its save and its
// screenshots.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "ShotSeries.h"
#include "TempFolder.h"
#include "engine/services/PreferenceFile.h"

namespace {

using gamebinary::GameRun;
using gamebinary::ScreenPicture;
using gamebinary::Touches;

constexpr float kViewX = 1040;
constexpr double kEvery = 0.5;
constexpr engine::Vector2 kToken{950, -90};
constexpr engine::Vector2 kSticker{1030, -150};
// The mysterious land's third sticker, which only the rainbow spot hides.
constexpr const char* kStickerKey = "ZUNO_StickerCollection_12_Sticker_2_IsDiscovered";

// The sample content, starting in the sky land with its view centred at x 1040.
std::string SkyLandContent(const shelltest::TempFolder& dir) {
    return gamebinary::ContentStartingIn(dir, "SkyLand", kViewX / 3200);
}

GameRun Play(const shelltest::TempFolder& dir, const std::string& content, const Touches& t,
             const std::string& shots) {
    return gamebinary::RunScriptedOn(dir, content, t, kEvery, shots);
}

ScreenPicture Shot(const shelltest::TempFolder& dir, const std::string& shots, double at) {
    char name[32];
    std::snprintf(name, sizeof name, "/shot-%04d.png", static_cast<int>(at / kEvery + 0.5));
    return ScreenPicture(dir.File(shots + name));
}

// The rainbow's red band, which nothing else near the sticker shows.
bool RainbowRed(ScreenPicture::Pixel p) {
    return p.r > 200 && p.g < 110 && p.b < 110;
}
// The dialog's cream panel: light and warm, where the sky behind it is blue and the cloud white.
bool Panel(ScreenPicture::Pixel p) {
    return p.r > 230 && p.g > 220 && p.b + 5 < p.r && p.b > 180;
}

int Around(const ScreenPicture& picture, engine::Vector2 world, int size,
           bool (*pred)(ScreenPicture::Pixel)) {
    const engine::Vector2 at = gamebinary::View(kViewX).Pixel(world);
    return picture.Count(static_cast<int>(at.x) - size / 2, static_cast<int>(at.y) - size / 2, size, size,
                         pred);
}

TEST(SkyLandSpotsBinaryTest, TheCloudPaysATappedTokenAndTheStickerIsFoundOnceForGood) {
    shelltest::TempFolder dir;
    const std::string content = SkyLandContent(dir);

    Touches first(5);
    first.ViewAt(kViewX);
    first.Tap(kToken, 1.5);
    const double beforeSticker = first.Now();
    first.Tap(kSticker, 2.5);
    const GameRun run = Play(dir, content, first, "first");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.err.find("scene Game, screen Play"), std::string::npos) << run.err;
    EXPECT_EQ(gamebinary::UnusualLines(run.err), std::vector<std::string>{});
    {
        // A fresh purse holds 100 stars, 20 hearts and 5 diamonds; the cloud pays 2-5 stars,
        // 1-3 hearts or a diamond.
        engine::PreferenceFile save(dir.File("save.db"));
        const int stars = save.Secure().GetInt("ZUNO_Player_Money_0", -1) - 100;
        const int hearts = save.Secure().GetInt("ZUNO_Player_Money_1", -1) - 20;
        const int diamonds = save.Secure().GetInt("ZUNO_Player_Money_2", -1) - 5;
        const bool paidOne = (stars >= 2 && stars <= 5 && hearts == 0 && diamonds == 0) ||
                             (stars == 0 && hearts >= 1 && hearts <= 3 && diamonds == 0) ||
                             (stars == 0 && hearts == 0 && diamonds == 1);
        EXPECT_TRUE(paidOne) << stars << " stars, " << hearts << " hearts, " << diamonds << " diamonds more";
        EXPECT_EQ(save.Plain().GetInt(kStickerKey, 0), 1);
    }

    Touches second(5);
    second.ViewAt(kViewX);
    second.Wait(2);
    const GameRun again = Play(dir, content, second, "second");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(gamebinary::UnusualLines(again.err), std::vector<std::string>{});
    engine::PreferenceFile save(dir.File("save.db"));
    EXPECT_EQ(save.Plain().GetInt(kStickerKey, 0), 1);

    if (!ScreenPicture::kReadable) return;
    // Left of the view's middle, where the canvas beside the sticker does not reach.
    const engine::Vector2 centre{kViewX - 60, 0};
    EXPECT_GT(Around(Shot(dir, "first", beforeSticker - kEvery), kSticker, 60, RainbowRed), 100) << "the sticker shows";
    EXPECT_LT(Around(Shot(dir, "first", beforeSticker - kEvery), centre, 200, Panel), 100) << "no dialog yet";
    EXPECT_GT(Around(Shot(dir, "first", first.Now() - 0.5), centre, 200, Panel), 10000)
        << "the discoveries dialog on the find";
    EXPECT_EQ(Around(Shot(dir, "second", second.Now() - 0.5), kSticker, 60, RainbowRed), 0)
        << "found for good";
}

}  // namespace
