// The magic items of the starter area played through the game binary with scripted touches: the
// player opens the play screen, swipes to the end of the area, taps the egg ten times, calls
// the lamp's spirits, opens and closes the summoning book, and opens the book of stars three
// times on one day. What is checked is what the game leaves behind: its analytics log and its save.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "GameBinary.h"
#include "TempFolder.h"
#include "engine/services/PreferenceFile.h"

namespace {

using gamebinary::Args;
using gamebinary::GameRun;
using gamebinary::RunGame;

// Screen pixels (1280 x 720, origin bottom-left) once the camera has been swiped to the end of
// the starter area: the egg, the lamp, the summoning book (its top, above what comes out of
// it) and the book of stars.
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
    std::string s = Tap(5.0, "640 300");          // the Home screen's Play button
    s += "7.0 drag 1 1100 650 200 650 0.5 10\n";  // to the end of the area
    for (int i = 0; i < 10; i++) s += Tap(9.0 + 0.3 * i, kEgg);
    for (double t : {13.0, 15.0, 17.0}) s += Tap(t, kLamp);
    s += Tap(19.0, kSummoningBook);
    s += Tap(22.0, kSummoningBookTop);
    // Opened, closed and opened again within the day.
    s += Tap(24.0, kStarBook) + Tap(27.0, kStarBook) + Tap(28.5, kStarBook);
    return s;
}

TEST(MagicItemsBinaryTest, TheEggHatchesOnTheTenthTapAndTheBookOfStarsPaysThreeTimesADay) {
    shelltest::TempFolder dir;
    dir.Write("touches.txt", Script());
    std::vector<std::string> args = Args(dir, "34");
    args.insert(args.end(), {"--script", dir.File("touches.txt")});
    const GameRun run = RunGame(dir, args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.err.find("scene Game, screen Play"), std::string::npos) << run.err;
    // Nothing of the sample content is refused or missing on the way.
    std::istringstream lines(run.err);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line == "Disable engine analytics" || line.starts_with("DATA : ") ||
                    line.starts_with("game: "))
            << line;

    std::ifstream log(dir.File("analytics.jsonl"));
    const std::string analytics((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    const bool kitten =
        analytics.find(R"({"event":"World_HatchEgg","parameters":{"Area":"FrontManor","Name":)"
                       R"("CommonEgg_01","Result":"WhiteCat"}})") != std::string::npos;
    const bool puppy = analytics.find(R"({"event":"World_HatchEgg","parameters":{"Area":"FrontManor","Name":)"
                                      R"("CommonEgg_01","Result":"ShibaDog"}})") != std::string::npos;
    EXPECT_TRUE(kitten || puppy) << analytics;

    // The book of stars paid 5 three times (the second opening of the day nothing): the starting
    // 100 stars are 115, and its timer waits for the next midnight.
    engine::PreferenceFile save(dir.File("save.db"));
    EXPECT_EQ(save.Secure().GetInt("ZUNO_Player_Money_0", -1), 115);
}

}  // namespace
