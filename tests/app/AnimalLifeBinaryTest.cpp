// The baby fire dragon of the royal hall played through the game binary with scripted touches:
// the player goes through the door, picks up the pet brush and strokes the dragon with it. Each
// time the dragon wants brushing, five strokes meet the want, pay hearts and earn it experience;
// three met wants evolve it into the young dragon. On a night the young dragon sleeps, and a tap
// wakes it. What is checked is what the game leaves behind: its save and its screenshots.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "TempFolder.h"
#include "engine/services/PreferenceFile.h"

namespace {

using gamebinary::Args;
using gamebinary::GameRun;
using gamebinary::RunGame;
using gamebinary::ScreenPicture;
using gamebinary::Touches;

constexpr engine::Vector2 kDoor{1950, -130};
constexpr engine::Vector2 kBrush{1300, -160};
// The pet brush's bristles sit right of its handle; with the handle held at this height they
// sweep across the dragon's body from one end of the stroke to the other.
constexpr engine::Vector2 kStrokeFrom{1000, -170}, kStrokeTo{1200, -170};

// From the Home screen into the royal hall, whose view opens at its door.
Touches IntoTheRoyalHall() {
    Touches t(4);
    t.Scroll(1200, 1717);
    t.ThroughDoor(kDoor, 1500, 2.5);
    return t;
}

GameRun Play(const shelltest::TempFolder& dir, const Touches& t, double seconds,
             const std::vector<std::string>& more = {}) {
    dir.Write("touches.txt", t.Text());
    std::vector<std::string> args = Args(dir, std::to_string(seconds).c_str());
    args.insert(args.end(), {"--script", dir.File("touches.txt")});
    args.insert(args.end(), more.begin(), more.end());
    return RunGame(dir, args);
}

struct Saved {
    int dragonId = -1;
    float dragonX = 0, dragonY = 0;
    int hearts = -1;
    bool juniorDiscovered = false;
};

Saved Read(const shelltest::TempFolder& dir) {
    engine::PreferenceFile save(dir.File("save.db"));
    constexpr const char* record = "ZUNO_World_Area_1_AnimalCharacter_0_";
    Saved s;
    s.dragonId = save.Plain().GetInt(std::string(record) + "AnimalCharacterId", -1);
    s.dragonX = save.Plain().GetFloat(std::string(record) + "AreaPosition_X", 0);
    s.dragonY = save.Plain().GetFloat(std::string(record) + "AreaPosition_Y", 0);
    s.hearts = save.Secure().GetInt("ZUNO_Player_Money_1", -1);
    s.juniorDiscovered = save.Plain().GetInt("ZUNO_AnimalCharacter_3_IsDiscovered", 0) != 0;
    return s;
}

// The brushing: the pet brush picked up and swept across the dragon for 45 s.
Touches Brushing() {
    Touches t = IntoTheRoyalHall();
    t.PickUp(kBrush);
    t.Stroke(kStrokeFrom, kStrokeTo, 45);
    t.LetGo({1300, -100});
    return t;
}

TEST(AnimalLifeBinaryTest, BrushedWhenItWantsItTheBabyDragonEarnsHeartsAndEvolvesAfterThreeWants) {
    const Touches t = Brushing();
    {
        // Some way into the brushing: the first want is met, the dragon is still a baby. (The wants
        // come from the game's one seeded random source, which every object of the starter area
        // that draws at its start advances: new content there moves these times.)
        shelltest::TempFolder dir;
        const GameRun run = Play(dir, t, 28);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const Saved s = Read(dir);
        EXPECT_EQ(s.dragonId, 2) << "the baby fire dragon";
        EXPECT_GT(s.hearts, 20) << "the starting 20 hearts and the reward for five strokes";
        EXPECT_FALSE(s.juniorDiscovered);
    }
    shelltest::TempFolder dir;
    const GameRun run = Play(dir, t, t.Now() + 1);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Saved s = Read(dir);
    EXPECT_EQ(s.dragonId, 3) << "the save holds the young dragon in the baby's place";
    EXPECT_TRUE(s.juniorDiscovered);
    EXPECT_GE(s.hearts, 23) << "three met wants paid at least a heart each";
    EXPECT_NEAR(s.dragonX, 1150, 40);

    // The next run starts at night, as a player's last session could have left it: the young
    // dragon comes back from the save, asleep, and wakes when tapped.
    {
        engine::PreferenceFile save(dir.File("save.db"));
        save.Plain().SetInt("ZUNO_World_Cycle", 1);
        ASSERT_TRUE(save.FlushAll());
    }
    Touches night = IntoTheRoyalHall();
    night.Wait(2);
    const double asleep = night.Now();
    night.Tap({s.dragonX, s.dragonY + 10}, 2);
    const double awake = night.Now();
    if (!ScreenPicture::kReadable) GTEST_SKIP() << "built without the front end: no screenshots to read";
    const GameRun second = Play(dir, night, awake + 0.5, {"--screenshot-every", "0.5", dir.File("shots")});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(Read(dir).dragonId, 3);

    // Above the dragon's head the snore shows while it sleeps: blue on the night sky.
    const engine::Vector2 head = night.Pixel({s.dragonX + 30, s.dragonY + 45});
    auto snore = [&](double at) {
        char name[32];
        std::snprintf(name, sizeof name, "shots/shot-%04d.png", static_cast<int>(at / 0.5 + 0.5));
        const ScreenPicture picture(dir.File(name));
        EXPECT_EQ(picture.Width(), 1280) << name;
        return picture.Count(static_cast<int>(head.x) - 25, static_cast<int>(head.y) - 25, 50, 50,
                             [](ScreenPicture::Pixel p) { return p.b >= 50 && p.b > p.g + 20 && p.r < 40; });
    };
    EXPECT_GT(snore(asleep), 40) << "asleep at night";
    EXPECT_EQ(snore(awake), 0) << "awake after the tap";
}

}  // namespace
