// The sky land's secret spots played through the game binary on a fresh save, its world starting
// at the sky land's left end: the player picks up the magnifying glass and holds its lens over the
// money spot, then (carried high, clear of the other spots) over the sticker spot, the foal's spot
// and the flower spot. The save gains three payouts of stars and the money's timer waits for the
// next midnight; the sticker and the foal are in the book. A second session on the same save
// finds the money and the sticker gone for now, but the foal comes out again. What is checked is
// the save, the log and the screenshots.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "ShotSeries.h"
#include "TempFolder.h"
#include "engine/services/DateTime.h"
#include "engine/services/PreferenceFile.h"

namespace {

using gamebinary::ScreenPicture;
using gamebinary::Touches;

// The view opens at the area's left end: its centre at half the screen's width.
constexpr float kView = 1365.3333f / 2;
constexpr engine::Vector2 kGlass{120, -150};
// The glass held over a spot's detector (x ± 65 around the spot, y -200 to -50), its lens inside.
constexpr float kOver = -120;
// High above the spots, where the glass is carried from one to the next.
constexpr float kHigh = 150;
constexpr float kReward = 200, kAnimal = 350, kSticker = 550, kFlowers = 700;
constexpr double kEvery = 0.5;

gamebinary::GameRun Play(const shelltest::TempFolder& dir, const std::string& content, const Touches& t,
                         const std::string& shots) {
    return gamebinary::RunScriptedOn(dir, content, t, kEvery, shots);
}

// The glass carried from where it is held to above spot `x`, down over it, held there `wait`
// seconds, and back up.
void Search(Touches& t, float fromX, float x, double wait) {
    t.Carry({fromX, kHigh});
    t.Carry({x, kHigh});
    t.Carry({x, kOver});
    t.Wait(wait);
    t.Carry({x, kHigh});
}

struct Marks {
    double rewardHeld = 0, stickerHeld = 0, animalHeld = 0, flowersHeld = 0;
};

// The whole search: the glass picked up, each spot searched in turn, the glass put back down.
Touches Searching(Marks& m) {
    Touches t(5);
    t.ViewAt(kView);
    t.PickUp(kGlass);
    t.Carry({kReward, kOver});
    m.rewardHeld = t.Now();
    t.Wait(3.5);
    t.Carry({kReward, kHigh});
    Search(t, kReward, kSticker, 0);
    m.stickerHeld = t.Now() - 1;
    t.Wait(4.5);  // the dialog comes 3.5 s after the lens
    t.Wait(6);    // and goes 5 s later
    Search(t, kSticker, kAnimal, 0);
    m.animalHeld = t.Now() - 1;
    t.Wait(5);
    t.Wait(6);
    Search(t, kAnimal, kFlowers, 0);
    m.flowersHeld = t.Now() - 1;
    t.Wait(3.5);
    t.Carry({kGlass.x, kHigh});
    t.Carry(kGlass);
    t.LetGo(kGlass);
    t.Wait(1);
    return t;
}

std::string Shot(const shelltest::TempFolder& dir, const std::string& folder, double at) {
    char name[32];
    std::snprintf(name, sizeof name, "/shot-%04d.png", static_cast<int>(at / kEvery + 0.5));
    return dir.File(folder) + name;
}

// The hint's glint: a pale gold sparkle.
bool Glint(ScreenPicture::Pixel p) {
    return p.r > 220 && p.g > 190 && p.b < 150 && p.b > 40;
}
// The foal's brown coat.
bool Coat(ScreenPicture::Pixel p) {
    return p.r > 120 && p.r < 230 && p.g > 60 && p.g < 160 && p.b < 100 && p.r > p.g + 30;
}
int InBox(const ScreenPicture& p, const Touches& t, engine::Vector2 center, float w, float h,
          bool (*pred)(ScreenPicture::Pixel)) {
    const engine::Vector2 c = t.Pixel(center);
    return p.Count(static_cast<int>(c.x - w / 2), static_cast<int>(c.y - h / 2), static_cast<int>(w),
                   static_cast<int>(h), pred);
}

int64_t SavedTime(engine::PreferenceFile& save, const std::string& key) {
    return std::stoll(save.Plain().GetString(key, "0"));
}

TEST(SkyLandSecretsBinaryTest, TheGlassFindsMoneyAStickerAndAFoalAndTheNextSessionOnlyTheFoalAgain) {
    shelltest::TempFolder dir;
    const std::string content = gamebinary::ContentStartingIn(dir, "SkyLand", 0);
    Marks m;
    const Touches first = Searching(m);
    const gamebinary::GameRun run = Play(dir, content, first, "first");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.err.find("scene Game, screen Play"), std::string::npos) << run.err;
    EXPECT_EQ(gamebinary::UnusualLines(run.err), std::vector<std::string>{});

    const std::string timer = "ZUNO_Time_SecretReward_SkyLand_01";
    int stars = 0;
    int64_t due = 0;
    {
        engine::PreferenceFile save(dir.File("save.db"));
        // Three payouts of 5 to 10 stars onto the starting 100.
        stars = save.Secure().GetInt("ZUNO_Player_Money_0", -1);
        EXPECT_GE(stars, 115);
        EXPECT_LE(stars, 130);
        // The money waits for the next midnight.
        due = SavedTime(save, timer);
        const engine::DateTime at = engine::DateTime::FromBinary(due);
        const engine::DateTime now = engine::DateTime(engine::DateTime::UtcNow().ToLocalTime().Ticks());
        EXPECT_EQ(at.TimeOfDay().count(), 0);
        EXPECT_GT(at, now);
        EXPECT_LE(at, now.AddDays(1));
        EXPECT_EQ(save.Plain().GetInt("ZUNO_StickerCollection_12_Sticker_1_IsDiscovered", 0), 1);
        EXPECT_EQ(save.Plain().GetInt("ZUNO_AnimalCharacter_11_IsDiscovered", 0), 1);
    }

    if (ScreenPicture::kReadable) {
        // Every spot but the resting one shows its glint before the glass comes; the money's
        // glint has gone once the glass has found it, and the foal stands on its pasture after
        // its find.
        const ScreenPicture start(Shot(dir, "first", 4.5));
        Touches view(0);
        view.ViewAt(kView);
        for (float x : {kReward, kAnimal, kSticker, kFlowers})
            EXPECT_GT(InBox(start, view, {x, -155}, 60, 60, Glint), 20) << x;
        EXPECT_EQ(InBox(start, view, {800, -155}, 60, 60, Glint), 0) << "the resting spot";
        EXPECT_EQ(InBox(ScreenPicture(Shot(dir, "first", m.rewardHeld + 4.5)), view, {kReward, -155}, 60, 60, Glint), 0);
        EXPECT_GT(InBox(ScreenPicture(Shot(dir, "first", m.animalHeld + 3.5)), view, {450, -140}, 140, 120, Coat), 200);
        EXPECT_LT(InBox(start, view, {450, -140}, 140, 120, Coat), 100) << "only grass (and the far hills) there";
    }

    // The next session: the money is not due and the sticker is in the book, so neither waits;
    // the foal comes out again, and the book's record stays.
    Marks again;
    const Touches second = Searching(again);
    const gamebinary::GameRun next = Play(dir, content, second, "second");
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(gamebinary::UnusualLines(next.err), std::vector<std::string>{});
    {
        engine::PreferenceFile save(dir.File("save.db"));
        EXPECT_EQ(save.Secure().GetInt("ZUNO_Player_Money_0", -1), stars);
        EXPECT_EQ(SavedTime(save, timer), due);
        EXPECT_EQ(save.Plain().GetInt("ZUNO_AnimalCharacter_11_IsDiscovered", 0), 1);
    }
    if (ScreenPicture::kReadable) {
        const ScreenPicture start(Shot(dir, "second", 4.5));
        Touches view(0);
        view.ViewAt(kView);
        EXPECT_EQ(InBox(start, view, {kReward, -155}, 60, 60, Glint), 0);
        EXPECT_EQ(InBox(start, view, {kSticker, -155}, 60, 60, Glint), 0);
        EXPECT_GT(InBox(start, view, {kAnimal, -155}, 60, 60, Glint), 20);
        EXPECT_GT(InBox(ScreenPicture(Shot(dir, "second", again.animalHeld + 5)), view, {450, -140}, 140, 120, Coat),
                  200);
    }
}

}  // namespace
