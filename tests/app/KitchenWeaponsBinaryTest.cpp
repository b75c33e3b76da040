// The kitchen's sword played through the game binary with scripted touches: the player opens the
// play screen, goes through the starter area's door to the royal hall, swipes to its left end and
// takes the door to the kitchen, holds the sword over the egg until its knocks hatch it, and goes
// back through the kitchen's door. What is checked is what the game leaves behind: its analytics
// log, its save and its log lines.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "GameBinary.h"
#include "TempFolder.h"
#include "engine/services/PreferenceFile.h"

namespace {

using gamebinary::Args;
using gamebinary::GameRun;
using gamebinary::RunGame;

std::string Tap(double t, const char* at) {
    std::ostringstream s;
    s << t << " press 1 " << at << "\n" << t + 0.05 << " release 1\n";
    return s.str();
}

// A swipe of the view at the top of the screen from x0 to x1 pixels, held still before the finger
// lifts so that the view stops where it was left.
std::string Swipe(double t, double x0, double x1) {
    std::ostringstream s;
    s << t << " press 1 " << x0 << " 650\n";
    for (int i = 1; i <= 10; i++)
        s << t + 0.2 + 0.08 * i << " move 1 " << x0 + (x1 - x0) * i / 10 << " 650\n";
    s << t + 1.8 << " release 1 " << x1 << " 650\n";
    return s.str();
}

// Screen pixels (1280 x 720, origin bottom-left; 0.9375 pixels a world unit). The starter area's
// door once the view is centred at x 1717; the royal hall's kitchen door with the view at its left
// end; the kitchen's sword and egg with its view moved 300 units right, and its door back with the
// view at its left end again.
std::string Script() {
    std::string s = Tap(5.0, "640 300");  // the Home screen's Play button
    s += Swipe(7.0, 1100, 615);
    s += Tap(10.0, "858 238");    // the door to the royal hall
    s += Swipe(13.0, 200, 1000);  // to the royal hall's left end
    s += Tap(16.0, "188 238");    // the door at x 200, to the kitchen
    s += Swipe(19.0, 900, 620);
    // The sword picked up, carried onto the egg and held there: a knock a little over every two
    // seconds (an attack of one second, then a second's rest), ten of them hatch the egg.
    s += "22.0 press 1 656 212\n";
    for (int i = 1; i <= 10; i++)
        s += std::to_string(22.35 + 0.045 * i) + " move 1 " + std::to_string(656 + 28.1 * i) + " 210\n";
    s += "46.0 release 1 937 210\n";
    s += Swipe(52.0, 300, 700);  // back to the kitchen's left end
    s += Tap(55.0, "94 238");    // the door at x 100, back to the royal hall
    return s;
}

TEST(KitchenWeaponsBinaryTest, TheSwordHeldOverTheKitchenEggHatchesItAndTheDoorsLeadThereAndBack) {
    shelltest::TempFolder dir;
    dir.Write("touches.txt", Script());
    std::vector<std::string> args = Args(dir, "60");
    args.insert(args.end(), {"--script", dir.File("touches.txt")});
    const GameRun run = RunGame(dir, args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.err.find("scene Game, screen Play"), std::string::npos) << run.err;
    // Nothing of the doors, the kitchen's weapons or its egg is refused or missing on the way.
    std::istringstream lines(run.err);
    for (std::string line; std::getline(lines, line);)
        for (const char* name : {"Sword", "Slingshot", "Weapon", "Egg", "Door", "Kitchen", "Pebble"})
            EXPECT_EQ(line.find(name), std::string::npos) << line;

    // In order: the starter area, the royal hall, the kitchen, the egg hatched there, and the
    // royal hall again.
    std::ifstream log(dir.File("analytics.jsonl"));
    const std::string analytics((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    std::vector<std::string> seen;
    std::istringstream events(analytics);
    for (std::string line; std::getline(events, line);) {
        if (line.find(R"("event":"World_SwitchArea")") != std::string::npos) {
            const size_t at = line.find(R"("Area":")") + 8;
            seen.push_back(line.substr(at, line.find('"', at) - at));
        }
        if (line.find(R"({"event":"World_HatchEgg","parameters":{"Area":"Kitchen","Name":"CommonEgg_01",)") !=
            std::string::npos)
            seen.push_back("hatched");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"FrontManor", "RoyalHall", "Kitchen", "hatched", "RoyalHall"}))
        << analytics;

    // The hatchling (the black kitten is animal 8, the bichon 9) is kept by the kitchen, where the
    // egg stood.
    engine::PreferenceFile save(dir.File("save.db"));
    const std::string area = "ZUNO_World_Area_5_AnimalCharacter";
    ASSERT_EQ(save.Plain().GetInt(area + "Size", 0), 1);
    const int kind = save.Plain().GetInt(area + "_0_AnimalCharacterId", -1);
    EXPECT_TRUE(kind == 8 || kind == 9) << kind;
    EXPECT_NEAR(save.Plain().GetFloat(area + "_0_AreaPosition_X", 0), 1300, 40);
}

}  // namespace
