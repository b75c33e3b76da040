// The old chest of the top deck played through the game binary with scripted touches: the player
// drags its key onto it and it opens a second later, logged once for analytics; a second run on
// the same save finds it locked again, since the world's items are as the scene makes them. The
// sample content is copied with the top deck as the starter area (its view opening at x 1500),
// as no door leads there yet. What is checked is what the game leaves behind: its analytics log
// and its last screenshot.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "TempFolder.h"
#include "support/TempDir.h"

namespace {

using gamebinary::GameRun;
using gamebinary::RunGame;
using gamebinary::ScreenPicture;
using gamebinary::Touches;

constexpr engine::Vector2 kKey{1850, -170};
constexpr engine::Vector2 kKeyhole{1700, -165};
constexpr engine::Vector2 kChestLid{1680, -130};

// The sample content, starting on the top deck with its view centred at x 1500.
std::string TopDeckContent(const shelltest::TempFolder& dir) {
    return gamebinary::StarterAreaContent(dir, "TopDeck", 0.3125);
}

GameRun Play(const shelltest::TempFolder& dir, const std::string& content, const Touches& t, double seconds,
             const std::string& screenshot) {
    dir.Write("touches.txt", t.Text());
    std::vector<std::string> args = {"--headless", "--seconds",         std::to_string(seconds),
                                     "--save",     dir.File("save.db"), "--content",
                                     content,      "--script",          dir.File("touches.txt")};
    if (ScreenPicture::kReadable) args.insert(args.end(), {"--screenshot", dir.File(screenshot)});
    return RunGame(dir, args);
}

int OpenChestLines(const shelltest::TempFolder& dir) {
    std::ifstream log(dir.File("analytics.jsonl"));
    const std::string analytics((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    int n = 0;
    for (size_t at = analytics.find("World_OpenChest"); at != std::string::npos;
         at = analytics.find("World_OpenChest", at + 1))
        n++;
    return n;
}

TEST(ChestBinaryTest, TheKeyOpensTheChestASecondLaterAndTheNextRunFindsItLockedAgain) {
    shelltest::TempFolder dir;
    const std::string content = TopDeckContent(dir);

    Touches first(5);
    first.Scroll(1500, 1500);  // no stroke: the view opens there
    first.Move(kKey, kKeyhole);
    first.Wait(3);
    const GameRun run = Play(dir, content, first, first.Now(), "opened.png");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.err.find("scene Game, screen Play"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Misc_OldChest"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Item_Chest"), std::string::npos) << run.err;
    std::ifstream log(dir.File("analytics.jsonl"));
    const std::string analytics((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(
        analytics.find(R"({"event":"World_OpenChest","parameters":{"Area":"TopDeck","Name":"OldChest"}})"),
        std::string::npos)
        << analytics;
    EXPECT_EQ(OpenChestLines(dir), 1);

    // The next session: a tap on the chest only shakes it, as the scene made it locked.
    Touches second(5);
    second.Scroll(1500, 1500);
    second.Tap(kChestLid, 2);
    const GameRun again = Play(dir, content, second, second.Now(), "locked.png");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(OpenChestLines(dir), 1) << "no opening in the second run";
    if (ScreenPicture::kReadable) {
        // Above the chest's lid: the gem and the lit star while it is open, sky while it is shut.
        const auto bright = [](ScreenPicture::Pixel p) { return p.g > 200 && (p.b > 200 || p.r > 200); };
        EXPECT_GT(ScreenPicture(dir.File("opened.png")).Count(795, 240, 70, 60, bright), 50);
        EXPECT_EQ(ScreenPicture(dir.File("locked.png")).Count(795, 240, 70, 60, bright), 0);
    }

    // The same tap does open a chest without a lock: it lands on the chest.
    shelltest::TempFolder plain;
    const std::string plainContent = TopDeckContent(plain);
    const std::string chest = plainContent + "/templates/Misc_OldChest.json";
    std::string text = testsupport::ReadFileBytes(chest);
    const size_t at = text.find(R"("useKeyToUnlock": true)");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(R"("useKeyToUnlock": true)").size(), R"("useKeyToUnlock": false)");
    testsupport::WriteFileBytes(chest, text);
    const GameRun unlocked = Play(plain, plainContent, second, second.Now(), "unlocked.png");
    ASSERT_EQ(unlocked.exitCode, 0) << unlocked.err;
    EXPECT_EQ(OpenChestLines(plain), 1);
}

}  // namespace
