// The book's sticker tab played through the game binary: on a save in which two stickers of the
// enchanted forest have been found, one of them already seen in the book, the menu and the book
// open on the sticker tab. Both found stickers show in colour and the others dark; the sticker the
// book had not shown yet is saved as displayed. In this content copy the tab starts shown, as the
// book shows it once its sticker tab is chosen. What is checked is what the game leaves behind:
// its save, its log and its last screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "TempFolder.h"
#include "engine/services/PreferenceFile.h"
#include "support/TempDir.h"

namespace {

using gamebinary::GameRun;
using gamebinary::ScreenPicture;
using Pixel = ScreenPicture::Pixel;

// The Play button, the menu, then the heads-up book button.
constexpr const char* kOpenBook =
    "2.5 press 0 640 300\n2.6 release 0 640 300\n4.5 press 0 78 650\n4.6 release 0 78 650\n"
    "6.0 press 0 302 650\n6.1 release 0 302 650\n";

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
    const std::string content = dir.File("content");
    std::filesystem::copy(GAME_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const std::string tabFile = content + "/dialogs/BookStickerTab.json";
    std::string tab = testsupport::ReadFileBytes(tabFile);
    const std::string hidden = R"("name": "StickerCollectionTab",
  "layer": "UI",
  "active": false,)";
    const size_t at = tab.find(hidden);
    ASSERT_NE(at, std::string::npos);
    tab.replace(at, hidden.size(), R"("name": "StickerCollectionTab", "layer": "UI", "active": true,)");
    testsupport::WriteFileBytes(tabFile, tab);

    std::vector<std::string> args = gamebinary::Args(dir, "7");
    args[6] = content;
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
