#pragma once

// The screenshots a run of the game binary wrote with --screenshot-every, read at moments of the
// run with the view where the script had it.

#include <string>
#include <utility>

#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "TempFolder.h"

namespace gamebinary {

class Shots {
public:
    Shots(const shelltest::TempFolder& runDir, std::string shotFolder, double shotEvery)
        : dir(runDir), folder(std::move(shotFolder)), every(shotEvery) {}
    ScreenPicture At(double t) const { return ScreenPicture(dir.File(folder + "/" + ShotName(t, every))); }
    // The pixels for which `pred` holds in a box `w` x `h` pixels around world point `at`.
    template <class Pred>
    int Count(double t, const Touches& view, engine::Vector2 at, int w, int h, Pred pred) const {
        const engine::Vector2 p = view.Pixel(at);
        return At(t).Count(static_cast<int>(p.x) - w / 2, static_cast<int>(p.y) - h / 2, w, h, pred);
    }

private:
    const shelltest::TempFolder& dir;
    std::string folder;
    double every;
};

}  // namespace gamebinary
