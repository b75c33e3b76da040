// The magic items of the starter area played through the game binary with scripted touches: the
// player opens the play screen, swipes to the door, calls the lamp's spirits, opens and closes
// the summoning book, opens the book of stars three times on one day, and taps the egg ten times
// (last: the animal it hatches is new to the book, whose discovery dialog would stop the rest).
// What is checked is what the game leaves behind: its analytics log, its save and its
// screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "TempFolder.h"
#include "engine/services/PreferenceFile.h"

namespace {

using gamebinary::Args;
using gamebinary::GameRun;
using gamebinary::RunGame;
using gamebinary::ScreenPicture;

// Screen pixels (1280 x 720, origin bottom-left) once the camera has been swiped to the door of
// the starter area (its view centred at x 1717): the egg, the lamp, the summoning book (its top,
// above what comes out of it) and the book of stars.
constexpr const char* kEgg = "679 210";
constexpr const char* kLamp = "773 205";
constexpr const char* kSummoningBookTop = "914 250";
constexpr const char* kSummoningBook = "914 215";
constexpr const char* kStarBook = "998 215";

std::string Tap(double t, const char* at) {
    std::ostringstream s;
    s << t << " press 1 " << at << "\n" << t + 0.05 << " release 1\n";
    return s.str();
}

std::string Script() {
    std::string s = Tap(5.0, "640 300");  // the Home screen's Play button
    // 517 units along, to the door, held still before the finger lifts so that the view stops.
    s += "7.0 press 1 1100 650\n";
    for (int i = 1; i <= 10; i++)
        s += std::to_string(7.2 + 0.08 * i) + " move 1 " + std::to_string(1100 - 48.5 * i) + " 650\n";
    s += "8.8 release 1 615 650\n";
    for (double t : {13.0, 15.0, 17.0}) s += Tap(t, kLamp);
    s += Tap(19.0, kSummoningBook);
    s += Tap(22.0, kSummoningBookTop);
    // Opened, closed and opened again within the day.
    s += Tap(24.0, kStarBook) + Tap(27.0, kStarBook) + Tap(28.5, kStarBook);
    for (int i = 0; i < 10; i++) s += Tap(30.0 + 0.3 * i, kEgg);
    return s;
}

TEST(MagicItemsBinaryTest, TheEggHatchesTheLampFairyClimbsAwayTheSummonGoesBackAndTheStarBookPaysThrice) {
    shelltest::TempFolder dir;
    dir.Write("touches.txt", Script());
    std::vector<std::string> args = Args(dir, "35");
    args.insert(args.end(), {"--script", dir.File("touches.txt")});
    if (ScreenPicture::kReadable) args.insert(args.end(), {"--screenshot-every", "0.5", dir.File("shots")});
    const GameRun run = RunGame(dir, args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.err.find("scene Game, screen Play"), std::string::npos) << run.err;
    // Nothing of the sample content is refused or missing on the way.
    EXPECT_EQ(gamebinary::UnusualLines(run.err), std::vector<std::string>{});

    std::ifstream log(dir.File("analytics.jsonl"));
    const std::string analytics((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    const bool kitten =
        analytics.find(R"({"event":"World_HatchEgg","parameters":{"Area":"FrontManor","Name":)"
                       R"("CommonEgg_01","Result":"BlackCat"}})") != std::string::npos;
    const bool puppy = analytics.find(R"({"event":"World_HatchEgg","parameters":{"Area":"FrontManor","Name":)"
                                      R"("CommonEgg_01","Result":"BichonFriseDog"}})") != std::string::npos;
    EXPECT_TRUE(kitten || puppy) << analytics;

    // The book of stars paid 5 three times (the second opening of the day nothing): the starting
    // 100 stars are 115, and its timer waits for the next midnight.
    engine::PreferenceFile save(dir.File("save.db"));
    EXPECT_EQ(save.Secure().GetInt("ZUNO_Player_Money_0", -1), 115);
    // The lamp called its fairy, and the book recorded it.
    EXPECT_EQ(save.Plain().GetInt("ZUNO_SpiritCharacter_2_IsDiscovered", 0), 1);
    // The hatchling is kept: the starter area's save places it (the black kitten is animal 8, the
    // bichon 9) where the egg stood, beside the starter kitten (the dog, not bought yet, has no
    // record).
    const std::string area = "ZUNO_World_Area_0_AnimalCharacter";
    std::vector<int> kept;
    float keptX = 0;
    for (int i = 0; i < save.Plain().GetInt(area + "Size", 0); i++) {
        const std::string record = area + "_" + std::to_string(i) + "_";
        kept.push_back(save.Plain().GetInt(record + "AnimalCharacterId", -1));
        if (kept.back() >= 8) keptX = save.Plain().GetFloat(record + "AreaPosition_X", 0);
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<int>{0, kitten ? 8 : 9}));
    EXPECT_NEAR(keptX, 1760, 40);

    if (!ScreenPicture::kReadable) GTEST_SKIP() << "built without the front end: no screenshots to read";
    auto picture = [&](double at) {
        char name[32];
        std::snprintf(name, sizeof name, "shots/shot-%04d.png", static_cast<int>(at / 0.5 + 0.5));
        return ScreenPicture(dir.File(name));
    };
    // The lamp fairy is the blue genie, the only thing of its blue on the screen but for its
    // picture in the discovery dialog that announces it, in the middle of the screen (left out
    // here). It comes out above the lamp, climbs, and leaves above the top of the screen for good.
    struct Seen {
        int pixels = 0;
        int height = 0;  // its lowest point, in pixels from the bottom
    };
    auto genie = [&](double at) {
        const ScreenPicture p = picture(at);
        Seen seen{0, 720};
        for (int y = 0; y < p.Height(); y += 2)
            for (int x = 0; x < p.Width(); x += 2) {
                if (x > 560 && x < 720 && y > 300 && y < 560) continue;
                const ScreenPicture::Pixel c = p.At(x, y);
                if (std::abs(c.r - 79) < 8 && std::abs(c.g - 195) < 8 && std::abs(c.b - 247) < 8) {
                    seen.pixels++;
                    seen.height = std::min(seen.height, y);
                }
            }
        return seen;
    };
    int highest = 0;
    bool cameOut = false;
    for (double at = 13.5; at <= 19.5; at += 0.5) {
        const Seen s = genie(at);
        if (s.pixels < 20) continue;
        if (!cameOut) {
            EXPECT_LT(s.height, 360) << "first seen just above the lamp, at " << at << " s";
        }
        cameOut = true;
        highest = std::max(highest, s.height);
    }
    EXPECT_TRUE(cameOut) << "a lamp fairy came out";
    EXPECT_GT(highest, 550) << "it climbed to the top of the screen";
    for (double at = 25; at <= 33; at += 2) EXPECT_LT(genie(at).pixels, 20) << "gone at " << at << " s";

    // The summoning book brought an animal out onto itself (a kitten or a puppy, both light and
    // warm beside the book's right edge, clear of the discovery dialog), and closing the book
    // took it back.
    auto summoned = [&](double at) {
        return picture(at).Count(922, 164, 28, 66, [](ScreenPicture::Pixel c) {
            return c.r > 240 && c.g > 170 && c.b < 190 && c.r - c.b > 60;
        });
    };
    EXPECT_LT(summoned(18.5), 20) << "nothing on the book before it opens";
    EXPECT_GT(summoned(21), 200) << "the summoned animal on the open book";
    EXPECT_LT(summoned(24), 20) << "taken back when the book closed";
}

}  // namespace
