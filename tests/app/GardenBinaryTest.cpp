// The garden's crop plots played through the game binary on a fresh save, its world starting in
// the garden: the lily seed bag held over the empty plot sows it; the watering can, brought over
// the plot as often as each stage asks, grows it to a ripe lily; a press on the lily pulls it out
// into the finger, which carries it away. A second session on the same save finds the plots at
// their starter crops again: ripe strawberries on the first, nothing on the second. What is checked
// is what the player sees (the screenshots) and the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "ShotSeries.h"
#include "TempFolder.h"
#include "support/ContentCopy.h"

namespace {

using gamebinary::ScreenPicture;
using gamebinary::Touches;

constexpr float kView = 700;
constexpr engine::Vector2 kLilySeeds{1110, -165}, kCan{475, -165};
// Over the empty plot, high enough to leave its crop in sight (its detector spans x 520 to 780
// and y -200 to 40), the crop's picture, and the press area
// of a ripe lily (the plot's first place).
constexpr engine::Vector2 kOverPlot{650, 0}, kCrop{650, -140}, kRipeLily{650, -110};
// Beside the plot's detector, the bag (60 wide) clear of it; carried from there over the plot in a
// second, it comes into the detector about a tenth of a second after it sets off.
constexpr engine::Vector2 kBesidePlot{840, 0};
constexpr double kIntoDetector = 0.11;
constexpr engine::Vector2 kStrawberries{300, -120};
// The can carried to and fro: its spout (45 units right of it) out of the plot's detector at the
// first point, inside it at the second.
constexpr engine::Vector2 kCanOut{430, -60}, kCanIn{640, -60};
// Where the seed bag, the can and the pulled lily are let go.
constexpr engine::Vector2 kBagDown{1000, -170}, kCanDown{470, -170}, kLilyDown{880, -150};
constexpr double kEvery = 0.1;

// The sample content, its world starting in the garden with the view at x 700.
std::string GardenContent(const shelltest::TempFolder& dir) {
    return testsupport::ContentStartingIn(dir.File("content"), "Garden", kView / 3600);
}

gamebinary::GameRun Play(const shelltest::TempFolder& dir, const std::string& content, const Touches& t,
                         const std::string& shots) {
    dir.Write("touches.txt", t.Text());
    std::vector<std::string> args = gamebinary::Args(dir, std::to_string(t.Now()).c_str());
    args[static_cast<size_t>(std::find(args.begin(), args.end(), "--content") - args.begin()) + 1] = content;
    args.insert(args.end(), {"--script", dir.File("touches.txt")});
    if (ScreenPicture::kReadable)
        args.insert(args.end(), {"--screenshot-every", std::to_string(kEvery), dir.File(shots)});
    return gamebinary::RunGame(dir, args);
}

bool Green(ScreenPicture::Pixel p) {
    return p.g > 140 && p.r < 150 && p.b < 110;
}

void ExpectNothingAboutTheGarden(const gamebinary::GameRun& run) {
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.err.find("scene Game, screen Play"), std::string::npos) << run.err;
    for (const std::string& line : gamebinary::UnusualLines(run.err))
        for (const char* name : {"CropSpot", "Plot", "Lily", "Strawberry", "Seed", "WateringCan", "Garden"})
            EXPECT_EQ(line.find(name), std::string::npos) << line;
}

TEST(GardenBinaryTest, ASownLilyIsWateredRipeAndPulledAndTheNextSessionFindsTheStarterCrops) {
    shelltest::TempFolder dir;
    const std::string content = GardenContent(dir);
    Touches t(4);
    t.ViewAt(kView);
    const Touches view = gamebinary::View(kView);
    t.Wait(1);
    const double before = t.Now();
    // The lily bag held over the empty plot for a second and a half, then put down.
    t.PickUp(kLilySeeds);
    t.Carry(kBesidePlot);
    const double entered = t.Now() + kIntoDetector;
    t.Carry(kOverPlot);
    t.Wait(1.5);
    t.Carry(kBagDown);
    t.LetGo(kBagDown);
    const double sown = t.Now();
    // The can: six round trips of its spout into the plot (one watering for each of the first two
    // stages, two for each of the next two), then put down between the plots.
    t.PickUp(kCan);
    t.Carry(kCanOut);
    t.Stroke(kCanOut, kCanIn, 6.2);
    t.Carry(kCanDown);
    t.LetGo(kCanDown);
    t.Wait(1);
    const double ripe = t.Now();
    // A press on the ripe lily, carried away by the same finger and let go.
    t.PickUp(kRipeLily);
    t.Carry(kLilyDown);
    t.LetGo(kLilyDown);
    t.Wait(1.5);
    const double pulled = t.Now();

    const gamebinary::GameRun first = Play(dir, content, t, "first");
    ExpectNothingAboutTheGarden(first);

    Touches again(4);
    again.ViewAt(kView);
    again.Wait(1);
    const double restarted = again.Now();
    const gamebinary::GameRun second = Play(dir, content, again, "second");
    ExpectNothingAboutTheGarden(second);

    if (!ScreenPicture::kReadable) return;
    const gamebinary::ShotSeries shots(dir, "first", kEvery);
    // The empty plot shows nothing growing; ripe strawberries on the other.
    EXPECT_LT(shots.Count(before, view, kCrop, 60, 60, Green), 20) << "nothing grows yet";
    EXPECT_GT(shots.Count(before, view, kStrawberries, 110, 110, gamebinary::Red), 200) << "ripe strawberries";
    // A second after the bag came over it (half to pour, half to sow) the seedling shows.
    EXPECT_LT(shots.Count(entered + 0.75, view, kCrop, 60, 60, Green), 20) << "not sown before a second";
    EXPECT_GT(shots.Count(entered + 1.5, view, kCrop, 60, 60, Green), 40) << "the seedling";
    EXPECT_LT(shots.Count(sown, view, {650, -90}, 90, 90, gamebinary::Yellow), 20) << "no flower yet";
    // Watered ripe: the lily's flower.
    EXPECT_GT(shots.Count(ripe, view, {650, -90}, 90, 90, gamebinary::Yellow), 200) << "the ripe lily";
    // Pulled out: the plot is empty, the lily lies where the finger let it go.
    EXPECT_LT(shots.Count(pulled, view, {650, -90}, 90, 90, gamebinary::Yellow), 20) << "the plot is empty";
    EXPECT_LT(shots.Count(pulled, view, kCrop, 60, 60, Green), 20);
    EXPECT_GT(shots.Count(pulled, view, kLilyDown, 70, 90, gamebinary::Yellow), 150) << "the lily, let go";

    // The next session: the starter crops again.
    const gamebinary::ShotSeries next(dir, "second", kEvery);
    EXPECT_GT(next.Count(restarted, view, kStrawberries, 110, 110, gamebinary::Red), 200) << "ripe strawberries";
    EXPECT_LT(next.Count(restarted, view, {650, -90}, 90, 90, gamebinary::Yellow), 20) << "no lily";
    EXPECT_LT(next.Count(restarted, view, kCrop, 60, 60, Green), 20) << "nothing sown";
}

}  // namespace
