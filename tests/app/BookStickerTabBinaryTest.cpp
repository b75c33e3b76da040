// The book's sticker tab played through the game binary: on a save in which two stickers of the
// enchanted forest have been found, one of them already seen in the book, the menu and the book
// open, and the book's sticker tab is chosen. Both found stickers show in colour and the others
// dark; the sticker the book had not shown yet is saved as displayed. What is checked is what the
// game leaves behind: its save, its log and its last screenshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "TempFolder.h"
#include "engine/services/PreferenceFile.h"

namespace {

using gamebinary::GameRun;
using gamebinary::ScreenPicture;
using Pixel = ScreenPicture::Pixel;

// The Play button, the menu, the heads-up book button, then the book's sticker tab.
constexpr const char* kOpenBook =
    "2.5 press 0 640 300\n2.6 release 0 640 300\n4.5 press 0 78 650\n4.6 release 0 78 650\n"
    "6.0 press 0 302 650\n6.1 release 0 302 650\n7.0 press 0 846 658\n7.1 release 0 846 658\n";

// Screen pixels (from the bottom left) of the enchanted forest page's first stickers: the
// mushroom and the fox in the top row, the maple leaf below the mushroom.
constexpr int kMushroom[] = {288, 407};
constexpr int kFox[] = {429, 407};
constexpr int kMaple[] = {288, 219};

std::string Key(int sticker, const char* flag) {
    return "ZUNO_StickerCollection_0_Sticker_" + std::to_string(sticker) + "_" + flag;
}

bool Orange(Pixel p) {
    return p.r > 220 && p.g > 90 && p.g < 170 && p.b < 60;
}
// Any strong colour: what a silhouette tinted black at a quarter opacity never shows.
bool Colourful(Pixel p) {
    return p.r > p.b + 90 || p.b > p.r + 90;
}
int Around(const ScreenPicture& shot, const int at[2], bool (*pred)(Pixel)) {
    return shot.Count(at[0] - 40, at[1] - 40, 80, 80, pred);
}

TEST(BookStickerTabBinaryTest, FoundStickersShowInColourAndTheNewOneIsSavedAsSeen) {
    shelltest::TempFolder dir;
    // A fresh save, then two stickers found: the fox new to the book, the maple leaf seen before.
    ASSERT_EQ(gamebinary::RunGame(dir, gamebinary::Args(dir, "1")).exitCode, 0);
    {
        engine::PreferenceFile save(dir.File("save.db"));
        save.Plain().SetInt(Key(1, "IsDiscovered"), 1);
        save.Plain().SetInt(Key(6, "IsDiscovered"), 1);
        save.Plain().SetInt(Key(6, "IsDisplayed"), 1);
        ASSERT_TRUE(save.FlushAll());
    }
    std::vector<std::string> args = gamebinary::Args(dir, "8.5");
    dir.Write("touches.txt", kOpenBook);
    args.insert(args.end(), {"--script", dir.File("touches.txt"), "--screenshot", dir.File("book.png")});
    const GameRun run = gamebinary::RunGame(dir, args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(gamebinary::UnusualLines(run.err).empty()) << run.err;

    engine::PreferenceFile save(dir.File("save.db"));
    EXPECT_EQ(save.Plain().GetInt(Key(1, "IsDisplayed"), 0), 1) << "the fox seen for the first time";
    EXPECT_EQ(save.Plain().GetInt(Key(6, "IsDisplayed"), 0), 1);
    EXPECT_EQ(save.Plain().GetInt(Key(0, "IsDisplayed"), 1), 0) << "the mushroom is still to be found";
    if (!ScreenPicture::kReadable) return;
    const ScreenPicture shot(dir.File("book.png"));
    EXPECT_GT(Around(shot, kFox, Orange), 300) << "the fox in its colours";
    EXPECT_GT(Around(shot, kMaple, Colourful), 300) << "the maple leaf in its colours";
    EXPECT_EQ(Around(shot, kMushroom, Colourful), 0) << "the mushroom a dark silhouette";
}

}  // namespace
