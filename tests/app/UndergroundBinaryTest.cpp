// The underground's secret places played through the game binary with scripted touches, on a
// fresh save that starts there: the two torches lying by the treasure cave hung on the hooks
// beside its boulder open the cave (its first chamber with its jewel shows), the third on the hook
// inside opens the inner door; then, scrolled to the secret waterfall, a tap stops its water and
// shows the crown behind it. What is checked is what the game leaves behind: the analytics log,
// the log lines and the last screenshot of each run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "TempFolder.h"

namespace {

using gamebinary::GameRun;
using gamebinary::RunGame;
using gamebinary::ScreenPicture;
using gamebinary::Touches;

constexpr float kAreaLength = 3000;
constexpr float kCaveX = 600;
// The view asked to open on the cave opens as far left as it goes: its centre half a view's width
// (1365.33 units) from the area's left end, the whole cave and the torches in sight.
constexpr float kCaveView = 1365.3334f / 2;
constexpr float kSecretWaterfallX = 1920;
// Where the torches lie, and the hooks' detectors (a little under each hook).
constexpr engine::Vector2 kTorches[] = {{130, -150}, {190, -150}, {250, -150}};
constexpr engine::Vector2 kOutsideHooks[] = {{330, -90}, {400, -90}};
constexpr engine::Vector2 kInsideHook{570, -90};
constexpr engine::Vector2 kJewel{640, -180};
constexpr engine::Vector2 kCrown{kSecretWaterfallX, -30};

GameRun Play(const shelltest::TempFolder& dir, const Touches& t) {
    dir.Write("touches.txt", t.Text());
    std::vector<std::string> args = {"--headless", "--seconds", std::to_string(t.Now()), "--save",
                                     dir.File("save.db"), "--content",
                                     gamebinary::ContentStartingIn(dir, "Underground", kCaveX / kAreaLength),
                                     "--script", dir.File("touches.txt")};
    if (ScreenPicture::kReadable) args.insert(args.end(), {"--screenshot", dir.File("last.png")});
    return RunGame(dir, args);
}

// Carries what lies at `from` to `to` and lets it go there.
void Carry(Touches& t, engine::Vector2 from, engine::Vector2 to) {
    t.PickUp(from);
    t.Carry(to);
    t.LetGo(to);
}

std::string SolveOf(const std::string& type) {
    return R"({"event":"World_SolvePuzzles","parameters":{"Area":"Underground","Name":)" +
           std::string(type == "SecretWaterfall" ? R"("SecretWaterfall")" : R"("TreasureCave")") +
           R"(,"Type":")" + type + R"("}})";
}

// The pixels around a world point of a view that `pred` picks, in a box of 70 x 60 pixels.
template <class Pred>
int Around(const std::string& picture, float cameraX, engine::Vector2 world, Pred pred) {
    const engine::Vector2 at = gamebinary::View(cameraX).Pixel(world);
    return ScreenPicture(picture).Count(static_cast<int>(at.x) - 35, static_cast<int>(at.y) - 30, 70, 60, pred);
}
// The jewel's and the crown's colours: light blue, and gold.
bool Jewel(ScreenPicture::Pixel p) {
    return p.b > 180 && p.g > 140 && p.r < 170;
}
bool Gold(ScreenPicture::Pixel p) {
    return p.r > 200 && p.g > 150 && p.b < 90;
}

TEST(UndergroundBinaryTest, TorchesOnTheHooksOpenTheTreasureCaveDoorByDoor) {
    // One torch hung: the boulder stays shut.
    shelltest::TempFolder one;
    Touches first(5);
    first.ViewAt(kCaveView);
    Carry(first, kTorches[0], kOutsideHooks[0]);
    first.Wait(3);
    const GameRun shut = Play(one, first);
    ASSERT_EQ(shut.exitCode, 0) << shut.err;
    ASSERT_NE(shut.err.find("scene Game, screen Play"), std::string::npos) << shut.err;
    EXPECT_TRUE(gamebinary::UnusualLines(shut.err).empty()) << shut.err;
    EXPECT_EQ(gamebinary::Occurrences(gamebinary::Analytics(one), "World_SolvePuzzles"), 0);

    // Both outside hooks: the outside door opens; the third torch on the inside hook opens the
    // inner door. Each is reported once.
    shelltest::TempFolder all;
    Touches t(5);
    t.ViewAt(kCaveView);
    Carry(t, kTorches[0], kOutsideHooks[0]);
    Carry(t, kTorches[1], kOutsideHooks[1]);
    t.Wait(3);
    Carry(t, kTorches[2], kInsideHook);
    t.Wait(3);
    const GameRun run = Play(all, t);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(gamebinary::UnusualLines(run.err).empty()) << run.err;
    const std::string analytics = gamebinary::Analytics(all);
    EXPECT_EQ(gamebinary::Occurrences(analytics, SolveOf("TreasureCave_OutsideDoor")), 1) << analytics;
    EXPECT_EQ(gamebinary::Occurrences(analytics, SolveOf("TreasureCave_InsideDoor")), 1) << analytics;

    if (ScreenPicture::kReadable) {
        EXPECT_LT(Around(one.File("last.png"), kCaveView, kJewel, Jewel), 20) << "behind the boulder";
        EXPECT_GT(Around(all.File("last.png"), kCaveView, kJewel, Jewel), 60) << "in the open first chamber";
    }
}

TEST(UndergroundBinaryTest, ATapOnTheSecretWaterfallStopsItAndShowsItsCrown) {
    shelltest::TempFolder still;
    Touches look(5);
    look.ViewAt(kCaveView);
    look.Scroll(kCaveView, kSecretWaterfallX);
    look.Wait(2);
    const GameRun running = Play(still, look);
    ASSERT_EQ(running.exitCode, 0) << running.err;
    EXPECT_TRUE(gamebinary::UnusualLines(running.err).empty()) << running.err;

    shelltest::TempFolder tapped;
    Touches tap(5);
    tap.ViewAt(kCaveView);
    tap.Scroll(kCaveView, kSecretWaterfallX);
    tap.Tap({kSecretWaterfallX, 100}, 2);
    const GameRun run = Play(tapped, tap);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(gamebinary::UnusualLines(run.err).empty()) << run.err;
    EXPECT_EQ(gamebinary::Occurrences(gamebinary::Analytics(tapped), SolveOf("SecretWaterfall")), 1);
    EXPECT_EQ(gamebinary::Occurrences(gamebinary::Analytics(still), "World_SolvePuzzles"), 0);

    if (ScreenPicture::kReadable) {
        EXPECT_LT(Around(still.File("last.png"), kSecretWaterfallX, kCrown, Gold), 20) << "behind the water";
        EXPECT_GT(Around(tapped.File("last.png"), kSecretWaterfallX, kCrown, Gold), 60) << "shown";
    }
}

}  // namespace
