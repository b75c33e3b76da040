#pragma once

// A player's touches written as a script for the game binary, in world points of the area on
// screen, for the end-to-end tests.

#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/Math.h"

namespace gamebinary {

// Scripted touches in screen pixels of an area's view (1280 x 720 for 1365.33 x 768 world units,
// camera height 0): the Play button, taps and drags of objects from one world point to another
// (held still a moment before moving, so that the press becomes a drag, and after, so that a
// camera drag stops dead), at a camera x the script has scrolled to.
class Touches {
public:
    explicit Touches(double start) : time(start) {
        Line(3.0, "press 0 640 300");
        Line(3.1, "release 0");
    }
    // Drags the camera so that the view's centre moves to `cameraX` (the sky is empty there).
    // A long way goes in strokes of at most 520 units, each around the screen's middle: a stroke
    // that starts near the left edge lands on the HUD's menu button.
    void Scroll(float from, float to) {
        const int strokes = static_cast<int>(std::ceil(std::abs(to - from) / 520));
        for (int i = 0; i < strokes; i++) {
            const float dx = (from - to) / static_cast<float>(strokes) / kUnitsPerPixel;
            Drag({640 - dx / 2, 650}, {640 + dx / 2, 650}, 0.6);
        }
        camera = to;
    }
    // Drags whatever stands at world point `from` to world point `to`.
    void Move(engine::Vector2 from, engine::Vector2 to) { Drag(Pixel(from), Pixel(to), 0.3); }
    // Taps world point `at`, and gives the game `wait` seconds to answer.
    void Tap(engine::Vector2 at, double wait) { TapPixel(Pixel(at), wait); }
    // Taps a door at world point `at`; the next area's view opens at `arrivalX` after `wait`.
    void ThroughDoor(engine::Vector2 at, float arrivalX, double wait) {
        Tap(at, wait);
        camera = arrivalX;
    }
    // Picks up what stands at world point `at` and holds it there a moment, so that the press
    // becomes a drag; the finger stays down until `LetGo`.
    void PickUp(engine::Vector2 at) {
        Line(time, "press 1 " + Point(Pixel(at)));
        held = Pixel({at.x - 10, at.y + 10});
        Line(time + 0.3, "move 1 " + Point(held));
        time += 0.6;
    }
    // Carries the held finger to world point `to` in a second.
    void Carry(engine::Vector2 to) { CarryToPixel(Pixel(to)); }
    // Carries the held finger to the screen's left edge in a second and holds it there for
    // `seconds`, while the view scrolls left and stops with its centre at `cameraX` (the area's
    // left end, when it is held long enough).
    void HoldAtLeftEdge(double seconds, float cameraX) {
        CarryToPixel({50, held.y});
        time += seconds;
        camera = cameraX;
    }
    // Moves the held finger to and fro between world points `a` and `b` for `seconds`, a round
    // trip a second in steps of a twentieth of one.
    void Stroke(engine::Vector2 a, engine::Vector2 b, double seconds) {
        const int steps = static_cast<int>(seconds * 20);
        for (int k = 0; k < steps; k++) {
            const float phase = static_cast<float>(k % 20) / 10;
            const float f = phase <= 1 ? phase : 2 - phase;
            Line(time + 0.05 * k, "move 1 " + Point(Pixel({a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)})));
        }
        time += 0.05 * steps;
    }
    // A finger drawn from world point `a` to world point `b` in a second, lifted there: a swipe
    // over something that follows the finger rather than being carried.
    void Swipe(engine::Vector2 a, engine::Vector2 b) {
        PressPixel(Pixel(a));
        for (int i = 1; i <= 20; i++) {
            const float f = static_cast<float>(i) / 20;
            MovePixel(0.05 * i, Pixel({a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)}));
        }
        ReleasePixel(1.1, Pixel(b));
        time += 1.1;
    }
    // Lifts the held finger at world point `at`.
    void LetGo(engine::Vector2 at) {
        Line(time, "release 1 " + Point(Pixel(at)));
        time += 0.5;
    }
    void Wait(double seconds) { time += seconds; }
    // Taps screen pixel `at` (a button of the heads-up display), and gives the game `wait`
    // seconds to answer.
    void TapPixel(engine::Vector2 at, double wait) { TapWith(1, at, wait); }
    // A finger at screen pixels, timed from now (which they leave alone): down now, moved to `to`
    // and lifted at `at`, `after` seconds from now.
    void PressPixel(engine::Vector2 at) { Line(time, "press 1 " + Point(at)); }
    void MovePixel(double after, engine::Vector2 to) { Line(time + after, "move 1 " + Point(to)); }
    void ReleasePixel(double after, engine::Vector2 at) { Line(time + after, "release 1 " + Point(at)); }
    // Taps screen pixel `pixel` with finger 0, which is free while finger 1 holds something (the
    // HUD's menu button at (78, 650), the dock's tabs), and gives the game `wait` seconds.
    void TapScreen(engine::Vector2 pixel, double wait) { TapWith(0, pixel, wait); }
    // Picks up what shows at screen pixel `pixel` (a box of the dock), held as PickUp holds.
    void PickUpScreen(engine::Vector2 pixel) {
        Line(time, "press 1 " + Point(pixel));
        held = {pixel.x, pixel.y + 10};
        Line(time + 0.3, "move 1 " + Point(held));
        time += 0.6;
    }
    // Carries the held finger to screen pixel `to` in a second, and lifts it there.
    void CarryToScreen(engine::Vector2 to) { CarryToPixel(to); }
    void LetGoScreen(engine::Vector2 pixel) {
        Line(time, "release 1 " + Point(pixel));
        time += 0.5;
    }
    // The view is centred on `cameraX` (an area that opens there, without a scroll).
    void ViewAt(float cameraX) { camera = cameraX; }
    double Now() const { return time; }
    std::string Text() const { return text.str(); }

    static constexpr float kUnitsPerPixel = 768.0f / 720.0f;
    // Where world point `world` is on the screen, in pixels from the bottom-left.
    engine::Vector2 Pixel(engine::Vector2 world) const {
        return {640 + (world.x - camera) / kUnitsPerPixel, 360 + world.y / kUnitsPerPixel};
    }

private:
    void CarryToPixel(engine::Vector2 to) {
        const engine::Vector2 from = held;
        for (int i = 1; i <= 20; i++) {
            const float f = static_cast<float>(i) / 20;
            Line(time + 0.05 * i,
                 "move 1 " + Point({from.x + f * (to.x - from.x), from.y + f * (to.y - from.y)}));
        }
        held = to;
        time += 1.0;
    }
    void Drag(engine::Vector2 a, engine::Vector2 b, double hold) {
        Line(time, "press 1 " + Point(a));
        for (int i = 1; i <= 20; i++) {
            const float f = static_cast<float>(i) / 20;
            Line(time + 0.3 + f, "move 1 " + Point({a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)}));
        }
        Line(time + 1.3 + hold, "release 1 " + Point(b));
        time += 2.0 + hold;
    }
    static std::string Point(engine::Vector2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
    // A tap of `finger` at screen pixel `at`, then `wait` seconds for the game to answer.
    void TapWith(int finger, engine::Vector2 at, double wait) {
        const std::string f = std::to_string(finger);
        Line(time, "press " + f + " " + Point(at));
        Line(time + 0.05, "release " + f + " " + Point(at));
        time += wait;
    }
    void Line(double at, const std::string& event) { text << at << " " << event << "\n"; }

    double time;
    float camera = 1200;
    // Where the held finger is, in pixels.
    engine::Vector2 held;
    std::ostringstream text;
};

// The view of an area centred on `cameraX`, for reading screenshots in world points.
inline Touches View(float cameraX) {
    Touches v(0);
    v.ViewAt(cameraX);
    return v;
}

// From the Play screen through the starter area's door to the royal hall, scrolled to its left
// end, and through its door at `doorX` there to the area behind it, whose view opens at its left
// end (`leftEnd`).
inline Touches ThroughTheRoyalHall(float doorX, float leftEnd) {
    Touches t(4);
    t.Scroll(1200, 1717);
    t.ThroughDoor({1950, -130}, 1500, 2.5);
    t.Scroll(1500, leftEnd);
    t.ThroughDoor({doorX, -130}, leftEnd, 2.5);
    return t;
}

}  // namespace gamebinary
