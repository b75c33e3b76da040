// The discovery book played through the game binary on a fresh save: the menu's book button opens
// it on the human tab, page 1 of 3, with the princess drawn with her NEW badge; turning to every
// page that holds something new (the humans' second page, both animal pages, the spirits and both
// item pages) leaves nothing new, so the heads-up badge on the book button, shown before, is gone once
// the book is closed. The save keeps each entry drawn as displayed, so the princess's badge does
// not come back in the next session.
#include <gtest/gtest.h>

#include <string>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "TempFolder.h"
#include "engine/services/PreferenceFile.h"

namespace {

using gamebinary::GameRun;
using gamebinary::ScreenPicture;
using Pixel = ScreenPicture::Pixel;

// Screen pixels, from the bottom left, of what the script taps and reads.
constexpr int kMenu[] = {78, 650};
constexpr int kBookButton[] = {302, 650};
constexpr int kTabY = 658;
constexpr int kAnimalTab = 321, kSpiritTab = 452, kItemTab = 584;
constexpr int kClose[] = {1193, 658};
constexpr int kNext[] = {1238, 369};
// The heads-up badge on the book button, and the NEW badge of the page's first box.
constexpr int kBadge[] = {331, 683};
constexpr int kFirstBoxNew[] = {321, 562};
constexpr int kHumanTabDot[] = {237, 686};

std::string Tap(double at, const int (&p)[2]) {
    return std::to_string(at) + " press 0 " + std::to_string(p[0]) + " " + std::to_string(p[1]) + "\n" +
           std::to_string(at + 0.1) + " release 0 " + std::to_string(p[0]) + " " + std::to_string(p[1]) + "\n";
}
std::string TapTab(double at, int x) {
    const int p[2] = {x, kTabY};
    return Tap(at, p);
}

// The Play button, the menu, then the book.
std::string OpenBook() {
    return "2.5 press 0 640 300\n2.6 release 0 640 300\n" + Tap(4.5, kMenu) + Tap(6.5, kBookButton);
}

// The blue of the NEW badge.
bool NewBlue(Pixel p) {
    return p.b > 150 && p.b > p.r + 40;
}

int Saved(const shelltest::TempFolder& dir, const std::string& key) {
    engine::PreferenceFile save(dir.File("save.db"));
    return save.Plain().GetInt(key, -1);
}

TEST(BookBinaryTest, TheBookShowsTheNewPrincessAndSeeingEverythingNewClearsTheBadge) {
    shelltest::TempFolder dir;
    const std::string script = OpenBook() + Tap(7.5, kNext) + TapTab(8.5, kAnimalTab) + Tap(9.5, kNext) +
                               TapTab(10.5, kSpiritTab) + TapTab(11.5, kItemTab) + Tap(12.0, kNext) +
                               Tap(12.5, kClose);
    const GameRun run = gamebinary::PlayScript(dir, GAME_CONTENT_DIR, script, 14, ScreenPicture::kReadable);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* key : {"ZUNO_HumanCharacter_0_IsDisplayed", "ZUNO_HumanCharacter_5_IsDisplayed",
                            "ZUNO_HumanCharacter_6_IsDisplayed", "ZUNO_AnimalCharacter_0_IsDisplayed",
                            "ZUNO_AnimalCharacter_7_IsDisplayed", "ZUNO_SpiritCharacter_3_IsDisplayed",
                            "ZUNO_SpecialItem_0_IsDisplayed", "ZUNO_SpecialItem_4_IsDisplayed"})
        EXPECT_EQ(Saved(dir, key), 1) << key;
    // Never drawn: undiscovered entries stay as they were.
    EXPECT_EQ(Saved(dir, "ZUNO_HumanCharacter_1_IsDisplayed"), 0);
    if (!ScreenPicture::kReadable) return;
    auto shot = [&dir](double t) { return ScreenPicture(dir.File("shots/" + gamebinary::ShotName(t, 0.25))); };
    EXPECT_GT(shot(6.25).Count(kBadge[0] - 12, kBadge[1] - 12, 24, 24, gamebinary::Red), 100) << "the badge before";
    EXPECT_GT(shot(7.25).Count(kFirstBoxNew[0] - 20, kFirstBoxNew[1] - 20, 40, 40, NewBlue), 300)
        << "the princess's NEW badge";
    EXPECT_LT(shot(13.75).Count(kBadge[0] - 12, kBadge[1] - 12, 24, 24, gamebinary::Red), 10) << "the badge after";
}

TEST(BookBinaryTest, TheNewBadgeOfAnEntryShowsInOneSessionOnly) {
    shelltest::TempFolder dir;
    ASSERT_EQ(gamebinary::PlayScript(dir, GAME_CONTENT_DIR, OpenBook(), 8, false).exitCode, 0);
    EXPECT_EQ(Saved(dir, "ZUNO_HumanCharacter_0_IsDisplayed"), 1);
    const GameRun next = gamebinary::PlayScript(dir, GAME_CONTENT_DIR, OpenBook(), 8, ScreenPicture::kReadable);
    ASSERT_EQ(next.exitCode, 0) << next.err;
    if (!ScreenPicture::kReadable) return;
    const ScreenPicture shot(dir.File("shots/" + gamebinary::ShotName(7.25, 0.25)));
    EXPECT_LT(shot.Count(kFirstBoxNew[0] - 20, kFirstBoxNew[1] - 20, 40, 40, NewBlue), 20) << "no NEW badge";
    // The human tab's dot: the duchess and the jester still wait on its second page.
    EXPECT_GT(shot.Count(kHumanTabDot[0] - 12, kHumanTabDot[1] - 12, 24, 24, gamebinary::Red), 100)
        << "the human tab's new-entry dot";
}

}  // namespace
