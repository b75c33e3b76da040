// A player's round of the top deck played through the game binary on the sample content and a
// fresh save: through the starter area's door to the royal hall and its door at x 330 to the top
// deck; the guitar put into the prince's hand plays its tune; two apples taken from the basket and
// no third offered; one fed to the prince, and a third offered a second after it is gone; the key
// opens the chest; the prince carried to the deck's left end and let go on the rocking horse's
// seat sets it rocking. A second session on the same save finds the chest, the key, the guitar and
// the basket as the scene made them. What is checked is what the player sees and hears (the
// screenshots, the recorded sound) and the analytics log.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "GameBinary.h"
#include "RecordedSound.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "ShotSeries.h"
#include "TempFolder.h"

namespace {

using gamebinary::ScreenPicture;
using gamebinary::Touches;
using Pixel = ScreenPicture::Pixel;

// The deck's view opens at its left end; the far view shows the basket, the chest and the prince.
constexpr float kLeftEnd = 1365.33f / 2;
constexpr float kFarView = 1800;
constexpr engine::Vector2 kBasket{1500, -155}, kGuitar{2000, -148}, kKey{1850, -170}, kKeyhole{1700, -165};
constexpr engine::Vector2 kPrince{2300, -110}, kPrinceLeftHand{2230, -163}, kPrinceMouth{2308, -90};
constexpr engine::Vector2 kHorseSeat{650, -50};
// Where the two apples taken out are put down, either side of the basket.
constexpr engine::Vector2 kFirstApple{1600, -170}, kSecondApple{1405, -170};

// Screenshots every tenth of a second.
constexpr double kEvery = 0.1;

// From the Play screen through the starter area's door and the royal hall's door at x 330.
Touches ToTheTopDeck() {
    return gamebinary::ThroughTheRoyalHall(330, kLeftEnd);
}

using gamebinary::View;

gamebinary::GameRun Play(const shelltest::TempFolder& dir, const Touches& t, const std::string& shots,
                         const std::string& wav) {
#ifdef GAME_TEST_HEARS_SOUNDS
    return gamebinary::RunScripted(dir, t, kEvery, shots, {"--sound", dir.File(wav)});
#else
    (void)wav;
    return gamebinary::RunScripted(dir, t, kEvery, shots);
#endif
}

using gamebinary::Red;
using gamebinary::Yellow;

// The shots of a run, read at moments of it, with the view where the script had it.
class Shots : public gamebinary::ShotSeries {
public:
    Shots(const shelltest::TempFolder& runDir, std::string shotFolder)
        : ShotSeries(runDir, std::move(shotFolder), kEvery) {}
};

TEST(TopDeckBinaryTest, APlayersRoundOfTheTopDeckAndTheNextSessionFindsItAsTheSceneMadeIt) {
    shelltest::TempFolder dir;
    Touches t = ToTheTopDeck();
    t.Scroll(kLeftEnd, kFarView);
    const Touches far = View(kFarView);
    const double handing = t.Now();
    t.Move(kGuitar, kPrinceLeftHand);
    const double handed = t.Now() - 0.7;  // the finger lifts 0.7 s before a move's end
    t.Wait(1);
    const double firstTaken = t.Now() + 0.3;  // picked up: the drag begins
    t.Move(kBasket, kFirstApple);
    t.Wait(1.5);
    const double secondTaken = t.Now() + 0.3;
    t.Move(kBasket, kSecondApple);
    t.Wait(2.5);
    t.Move(kFirstApple, kPrinceMouth);
    const double eaten = t.Now() - 0.7;
    t.Wait(4.5);
    t.Move(kKey, kKeyhole);
    t.Wait(2);
    // The prince carried to the screen's left edge, held there until the view has scrolled to the
    // deck's left end, and let go on the horse's seat.
    t.PickUp(kPrince);
    t.HoldAtLeftEdge(3, kLeftEnd);
    t.Carry(kHorseSeat);
    t.Wait(0.3);
    const double seated = t.Now();
    t.LetGo(kHorseSeat);
    t.Wait(3);

    const gamebinary::GameRun run = Play(dir, t, "shots", "first.wav");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.err.find("scene Game, screen Play"), std::string::npos) << run.err;
    for (const std::string& line : gamebinary::UnusualLines(run.err))
        for (const char* name : {"Prince", "Horse", "Guitar", "Apple", "Spawner", "Chest", "TopDeck"})
            EXPECT_EQ(line.find(name), std::string::npos) << line;
    const std::string analytics = gamebinary::Analytics(dir);
    EXPECT_NE(analytics.find(R"({"event":"World_SwitchArea","parameters":{"Area":"TopDeck",)"),
              std::string::npos)
        << analytics;
    EXPECT_EQ(
        gamebinary::Occurrences(
            analytics, R"({"event":"World_OpenChest","parameters":{"Area":"TopDeck","Name":"OldChest"}})"),
        1)
        << analytics;
#ifdef GAME_TEST_HEARS_SOUNDS
    {
        // The guitar's tune in his hand, many times louder than the deck's music alone, and still
        // playing, round after round of it, while he rides.
        const testsupport::Heard heard = gamebinary::ReadWav(dir.File("first.wav"));
        const double music = heard.Rms(handing - 3, handing);
        EXPECT_GT(music, 0.002) << "the deck's music";
        EXPECT_GT(heard.Rms(handed + 0.2, handed + 1.6), 4 * music) << "the tune, once in his hand";
        EXPECT_GT(heard.Rms(seated + 1.6, seated + 2.8), 4 * music)
            << "the tune, " << seated - handed << " s on";
    }
#endif

    if (!ScreenPicture::kReadable) return;
    const Shots shots(dir, "shots");
    // Each apple taken out of the basket is followed by another a second later, until two are
    // about; the one eaten leaves the world as food does, 2.5 s after it is eaten, and a second
    // after that the basket offers the third.
    const auto offering = [&](double at) {
        return shots.Count(at, far, {kBasket.x, kBasket.y + 20}, 80, 70, Red) > 150;
    };
    EXPECT_TRUE(offering(firstTaken - 0.5));
    EXPECT_FALSE(offering(firstTaken + 0.8));
    EXPECT_TRUE(offering(firstTaken + 1.4));
    EXPECT_FALSE(offering(secondTaken + 0.8));
    EXPECT_FALSE(offering(secondTaken + 6.0)) << "no third while two are about";
    EXPECT_GT(shots.Count(eaten - 0.2, far, kPrinceMouth, 90, 90, Red), 150) << "the apple at his mouth";
    EXPECT_EQ(shots.Count(eaten + 0.3, far, kPrinceMouth, 90, 90, Red), 0) << "eaten";
    EXPECT_FALSE(offering(eaten + 3.2));
    EXPECT_TRUE(offering(eaten + 3.8)) << "the third, a second after the eaten apple is gone";

    // The horse's pole, at rest on the ground while he is held over the seat, lifts off it as the
    // horse rocks once he is seated.
    const Touches near = View(kLeftEnd);
    const auto poleFoot = [&](double at) {
        const ScreenPicture shot = shots.At(at);
        const int x = static_cast<int>(near.Pixel({635, 0}).x) - 15;
        for (int y = 150; y < 400; y++)
            if (shot.Count(x, y, 30, 1, Yellow) >= 2) return y;
        return 0;
    };
    const int rest = poleFoot(seated - 0.2);
    EXPECT_GT(rest, 150);
    int highest = rest;
    for (double at = seated; at < seated + 1.5; at += kEvery) highest = std::max(highest, poleFoot(at));
    EXPECT_GT(highest, rest + 15) << "the horse rocks with its rider";

    // ---- the next session ----
    Touches second = ToTheTopDeck();
    second.Wait(2);
    second.Scroll(kLeftEnd, kFarView);
    const double atFarView = second.Now();
    second.Tap({1680, -130}, 2.5);  // the chest's lid: a locked chest only shakes
    const gamebinary::GameRun again = Play(dir, second, "again", "second.wav");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(gamebinary::Occurrences(gamebinary::Analytics(dir), "World_OpenChest"), 1)
        << "no opening this time";
    const Shots seen(dir, "again");
    EXPECT_GT(seen.Count(atFarView, far, {kBasket.x, kBasket.y + 20}, 80, 70, Red), 150)
        << "the basket offers";
    for (engine::Vector2 apple : {kFirstApple, kSecondApple})
        EXPECT_EQ(seen.Count(atFarView, far, apple, 70, 70, Red), 0)
            << "no apple of the last session at " << apple.x;
    // The chest shut (no gem or lit star over its lid), the key and the guitar back in their places.
    EXPECT_EQ(seen.Count(atFarView + 2, far, {1700, -95}, 70, 60,
                         [](Pixel p) { return p.g > 200 && (p.b > 200 || p.r > 200); }),
              0);
    EXPECT_GT(seen.Count(atFarView, far, kGuitar, 80, 100, Red), 100) << "the guitar";
}

}  // namespace
