#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "GameBinary.h"
#include "TempFolder.h"
#include "engine/services/PreferenceFile.h"

namespace {

// The screen is 1280 x 720 pixels for 768 world units of height, origin bottom-left; the camera
// stands at the middle of the screen.
constexpr float kPixelsPerUnit = 720.0f / 768.0f;

// A script of touches written as a player would make them, in screen pixels.
class Script {
public:
    // A tap at a point `local` world units from the camera's centre.
    double Tap(double t, float x, float y) {
        const float px = 640 + kPixelsPerUnit * x;
        const float py = 360 + kPixelsPerUnit * y;
        Line(t, "press 0", px, py);
        Line(t + 0.05, "release 0", px, py);
        return t + 0.15;
    }
    // Drags the sky `dx` world units to the right, so that the camera goes as far to the left,
    // held still before and after the move so that it stops dead.
    double DragSky(double t, float dx) {
        const float y = 360 + kPixelsPerUnit * 300;
        Line(t, "press 0", 640 - kPixelsPerUnit * dx / 2, y);
        for (int i = 1; i <= 20; i++)
            Line(t + 0.3 + 0.05 * i, "move 0", 640 + kPixelsPerUnit * dx * (static_cast<float>(i) / 20 - 0.5f), y);
        Line(t + 1.9, "release 0", 640 + kPixelsPerUnit * dx / 2, y);
        return t + 2.5;
    }
    void Line(double t, const char* what, float x, float y) {
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, "%.3f %s %.1f %.1f\n", t, what, x, y);
        text += buffer;
    }
    // Every answer the quiz gate can ask for, after one that is always wrong: the gate shakes and
    // asks again after each wrong one, and closes after the right one. The popups stand where
    // the camera looks; the keypad's keys are at these places in them.
    double AnswerGate(double t) {
        static const float kKeys[10][2] = {{0, -230}, {-80, -20}, {0, -20},    {80, -20}, {-80, -90},
                                           {0, -90},  {80, -90},  {-80, -160}, {0, -160}, {80, -160}};
        std::vector<int> answers = {0};
        for (int a = 10; a <= 18; a++) answers.push_back(a);
        for (int a : {20, 24, 25, 28, 30, 32, 35, 36, 40, 45}) answers.push_back(a);
        for (int answer : answers) {
            t = Tap(t, kKeys[answer / 10][0], kKeys[answer / 10][1]);
            t = Tap(t, kKeys[answer % 10][0], kKeys[answer % 10][1]);
            t += 1.3;  // judged, shaken, asked again
        }
        return t;
    }
    std::string text;
};

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

// A player's session with a fixed seed: into the Play screen, the menu open and closed, home
// through the menu for the settings (behind the gate) where the music goes off and the store page
// opens behind the gate again, into the Play screen once more, the crate dragged into the right
// edge zone (the camera scrolls to the area's end while it is held), the camera dragged back to
// the music box, tapped four times, and through the door to the royal hall and back.
TEST(PlayScreenRunTest, AScriptedSessionPlaysTheHudTheSettingsTheEdgeScrollAndTheAreaSwitch) {
    shelltest::TempFolder dir;
    Script s;
    double t = s.Tap(2.5, 0, -64);  // Home: Play
    t = s.Tap(4.0, -600, 310);      // the menu opens...
    t = s.Tap(5.5, -600, 310);      // ...and closes
    t = s.Tap(7.0, -600, 310);      // open again, then home
    t = s.Tap(8.3, -480, 310);
    t = s.Tap(10.0, 500, 300);  // the settings button, behind the gate
    t = s.AnswerGate(t + 0.5);
    t = s.Tap(t, -200, 120);       // music off
    t = s.Tap(t + 0.5, 300, -80);  // the store link, behind the gate
    t = s.AnswerGate(t + 0.5);
    t = s.Tap(t, 600, 320);      // close the settings
    t = s.Tap(t + 0.5, 0, -64);  // Play again
    t += 1.5;
    // The crate (world x 900, the camera at 1200) dragged into the right edge zone and held.
    const double drag = t;
    s.Line(drag, "press 0", 640 + kPixelsPerUnit * -300, 360 + kPixelsPerUnit * -145);
    for (int i = 1; i <= 10; i++)
        s.Line(drag + 0.3 + 0.05 * i, "move 0", 640 + kPixelsPerUnit * (-300 + 93 * i),
               360 + kPixelsPerUnit * -145);
    s.Line(drag + 8.5, "release 0", 640 + kPixelsPerUnit * 630, 360 + kPixelsPerUnit * -145);
    t = drag + 10;
    // The camera has reached the end of the area (x 4117 of its 4800) and is dragged back by 2000
    // to x 2117: the music box at 1800, the door at 1950. Four taps, the second inside the
    // one-second cooldown of the first.
    for (int i = 0; i < 4; i++) t = s.DragSky(t, 500);
    const float cameraX = 4800 - 1280 / kPixelsPerUnit / 2 - 2000;
    t = s.Tap(t, 1800 - cameraX, -150);
    t = s.Tap(t + 0.3, 1800 - cameraX, -150);
    for (int i = 0; i < 3; i++) t = s.Tap(t + 1.2, 1800 - cameraX, -150);
    t = s.Tap(t + 1.0, 1950 - cameraX, -130);  // the door to the royal hall
    t = s.Tap(t + 2.5, 0, -130);               // and the one back (the hall's middle)
    const double end = t + 3;
    std::ofstream(dir.File("session.script")) << s.text;

    const gamebinary::GameRun run =
        gamebinary::RunGame(dir, {"--headless", "--save", dir.File("save.db"), "--content", GAME_CONTENT_DIR,
                                  "--seed", "7", "--script", dir.File("session.script"), "--seconds",
                                  std::to_string(end), "--screenshot", dir.File("end.png")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("screen Play"), std::string::npos) << run.err;
    // Each gate turned away the wrong answer and let the right one through once.
    EXPECT_GE(Count(run.err, "ParentalGate : wrong answer, asking again"), 2) << run.err;
    EXPECT_EQ(Count(run.err, "ParentalGate : answered"), 2) << run.err;
    EXPECT_EQ(Count(run.err, "Links: open \"https://play.google.com/store/apps/details?id="), 1) << run.err;
    EXPECT_EQ(run.err.find("Warning"), std::string::npos) << run.err;

    // Through the door and back: the world switched into the royal hall, then the starter area.
    std::ifstream analytics(dir.File("analytics.jsonl"));
    const std::string events((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
    const size_t hall = events.find(R"("Area":"RoyalHall")");
    ASSERT_NE(hall, std::string::npos) << events;
    EXPECT_NE(events.find(R"("Area":"FrontManor")", hall), std::string::npos) << events;

    engine::PreferenceFile save(dir.File("save.db"));
    EXPECT_FLOAT_EQ(save.Plain().GetFloat("ZUNO_Setting_AudioMusicVolume", -1), 0);
}

}  // namespace
