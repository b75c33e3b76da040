// What a player sees on the screens, through the game binary's screenshots: the Home screen it
// opens on, the Play screen with its menu open, and the parental gate. Pixels are counted from
// the screen's bottom-left, as the scripted touches are.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "TempFolder.h"

namespace {

using gamebinary::Args;
using gamebinary::GameRun;
using gamebinary::RunGame;
using gamebinary::ScreenPicture;
using Pixel = ScreenPicture::Pixel;

int Luma(Pixel p) {
    return (299 * p.r + 587 * p.g + 114 * p.b) / 1000;
}
// The dark letters the screens' labels, counts and questions are written in (not the black of
// a screen where nothing is drawn).
bool Letter(Pixel p) {
    return Luma(p) >= 15 && Luma(p) < 90;
}

// Runs the game for `seconds` with scripted touches and reads its last frame.
ScreenPicture Shot(const shelltest::TempFolder& dir, const std::string& touches, const char* seconds) {
    dir.Write("touches.txt", touches);
    std::vector<std::string> args = Args(dir, seconds);
    args.insert(args.end(), {"--script", dir.File("touches.txt"), "--screenshot", dir.File("shot.png")});
    const GameRun run = RunGame(dir, args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return ScreenPicture(dir.File("shot.png"));
}

// The Home screen, once the loading cover of the game scene's first frame is gone: sky above,
// ground below, the game's name, and the Play button (where the touches tap it) with its picture
// and its label on a green plate.
TEST(ScreensBinaryTest, TheHomeScreenShowsTheGamesNameSkyGroundAndAPicturedPlayButton) {
    if (!ScreenPicture::kReadable) GTEST_SKIP() << "built without the front end: no screenshots to read";
    shelltest::TempFolder dir;
    const ScreenPicture home = Shot(dir, "", "3");
    ASSERT_EQ(home.Width(), 1280);

    const int all = 1280 * 720;
    EXPECT_LT(home.Count(0, 0, 1280, 720, [](Pixel p) { return Luma(p) < 20; }), all / 100) << "not black";
    EXPECT_GT(home.Count(0, 600, 1280, 120, [](Pixel p) { return p.b > 220 && p.b > p.r + 60; }), 60000)
        << "the sky at the top";
    EXPECT_GT(home.Count(0, 0, 1280, 150, [](Pixel p) { return p.g > p.r + 30 && p.g > p.b + 30; }), 150000)
        << "the ground at the bottom";
    EXPECT_GT(home.Count(300, 470, 680, 100, [](Pixel p) { return Letter(p) && p.b > p.r + 30; }), 3000)
        << "the game's name, in dark blue letters";

    // The Play button around (640, 300): a green plate, the play picture left, "Play" right.
    EXPECT_GT(home.Count(490, 240, 300, 120, [](Pixel p) { return p.g > 200 && p.g > p.b + 80; }), 15000)
        << "the button's plate";
    EXPECT_GT(home.Count(510, 260, 80, 80, [](Pixel p) { return p.r > 200 && p.g > 100 && p.b < 90; }), 2000)
        << "the play picture";
    EXPECT_GT(home.Count(620, 270, 130, 60, Letter), 600) << "the label";
}

// With the menu open the three money panels show their counts, the dock's background reaches up
// to the ground with nothing black between them, and the daily reward button stands in the
// menu's top row, clear of the starter area's sign.
TEST(ScreensBinaryTest, TheOpenMenuShowsTheStarCountAndLeavesNoBlackBandAndTheSignInView) {
    if (!ScreenPicture::kReadable) GTEST_SKIP() << "built without the front end: no screenshots to read";
    shelltest::TempFolder dir;
    // Play, then the menu button at the top left once the starter area is shown.
    const ScreenPicture menu = Shot(dir,
                                    "3 press 0 640 300\n3.1 release 0 640 300\n"
                                    "4.5 press 0 78 650\n4.6 release 0 78 650\n",
                                    "7");
    ASSERT_EQ(menu.Width(), 1280);

    // The star panel's count ("100" at the start) in dark figures on the panel's light plate.
    EXPECT_GT(menu.Count(690, 650, 90, 40, Letter), 150) << "the star count";
    EXPECT_GT(menu.Count(660, 650, 140, 40, [](Pixel p) { return Luma(p) > 200; }), 1500) << "its plate";

    EXPECT_LT(menu.Count(0, 0, 1280, 720, [](Pixel p) { return p.r < 30 && p.g < 30 && p.b < 30; }), 200)
        << "nothing black between the ground and the dock";

    // The sign's board, at world (600, -110) under the lowered camera: its welcome in dark
    // letters, and none of the gift button's red on it.
    EXPECT_GT(menu.Count(10, 465, 110, 50, Letter), 150) << "\"Welcome!\" on the sign";
    EXPECT_LT(menu.Count(0, 460, 150, 65, [](Pixel p) { return p.r > 200 && p.g < 90 && p.b < 90; }), 40)
        << "the daily reward button is clear of the sign";
}

// The settings button at the top right opens the parental gate, whose question reads on its sheet.
TEST(ScreensBinaryTest, TheParentalGatesQuestionReads) {
    if (!ScreenPicture::kReadable) GTEST_SKIP() << "built without the front end: no screenshots to read";
    shelltest::TempFolder dir;
    const ScreenPicture gate = Shot(dir, "3 press 0 1090 641\n3.1 release 0 1090 641\n", "3.6");
    ASSERT_EQ(gate.Width(), 1280);
    EXPECT_GT(gate.Count(330, 620, 620, 45, Letter), 1500) << "\"Ask a grown-up: what is the answer?\"";
    EXPECT_GT(gate.Count(330, 620, 620, 45, [](Pixel p) { return Luma(p) > 220; }), 10000) << "on its sheet";
}

// The README's pictures come from one command, which makes each of them from its touch script on
// a save of its own and writes them where it is told; the README shows every one of them. Each
// save is a copy of one whose tutorials are completed, except for a script that starts as a new
// player.
TEST(ScreensBinaryTest, OneCommandMakesEveryPictureTheReadmeShows) {
    if (!ScreenPicture::kReadable) GTEST_SKIP() << "built without the front end: no screenshots to read";
    shelltest::TempFolder dir;
    const std::string command = std::string(GAME_SOURCE_DIR) + "/scripts/readme-pictures";
    const std::string out = dir.File("pictures");
    std::vector<std::string> args{"/bin/bash", command, out};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string questsDone = dir.File("quests-done.db");
    testsupport::WriteQuestsDoneSave(questsDone);
    std::vector<std::string> env{"GAME=" + std::string(GAME_BIN_DIR) + "/game", "PATH=/usr/bin:/bin",
                                 "HOME=" + dir.File("home"), "GAME_QUESTS_DONE_SAVE=" + questsDone};
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, "/bin/bash", nullptr, nullptr, argv.data(), envp.data()), 0);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/README.md");
    const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(readme.find("scripts/readme-pictures docs"), std::string::npos);
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GAME_SOURCE_DIR) + "/docs")) {
        if (entry.path().extension() != ".script") continue;
        scripts++;
        const std::string name = entry.path().stem().string();
        const ScreenPicture picture(out + "/" + name + ".png");
        EXPECT_EQ(picture.Width(), 1280) << name;
        EXPECT_NE(readme.find("(docs/" + name + ".png)"), std::string::npos) << "the README shows " << name;
    }
    EXPECT_GE(scripts, 4);
    // Each run had a save of its own, none of them in the user's data folder.
    EXPECT_FALSE(std::filesystem::exists(dir.File("home/.local/share")));
}

}  // namespace
