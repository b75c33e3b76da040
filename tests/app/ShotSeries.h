#pragma once

// The screenshots of a run of the game binary (--screenshot-every), read at moments of the run
// with the view where the script had it, in world points.

#include <string>
#include <utility>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "TempFolder.h"

namespace gamebinary {

class ShotSeries {
public:
    // The shots of `folder` in the run's folder, one every `every` seconds.
    ShotSeries(const shelltest::TempFolder& runDir, std::string folder, double every)
        : dir(runDir), folderName(std::move(folder)), period(every) {}
    ScreenPicture At(double t) const { return ScreenPicture(dir.File(folderName + "/" + ShotName(t, period))); }
    // The pixels for which `pred` holds in a box `w` x `h` pixels around world point `at`.
    template <class Pred>
    int Count(double t, const Touches& view, engine::Vector2 at, int w, int h, Pred pred) const {
        const engine::Vector2 p = view.Pixel(at);
        return At(t).Count(static_cast<int>(p.x) - w / 2, static_cast<int>(p.y) - h / 2, w, h, pred);
    }
    // The mean of one channel (0 red, 1 green, 2 blue) over a box `size` pixels square around
    // world point `at`: how bright it is drawn.
    double Mean(double t, const Touches& view, engine::Vector2 at, int size, int channel) const {
        const ScreenPicture picture = At(t);
        const engine::Vector2 p = view.Pixel(at);
        double sum = 0;
        for (int y = 0; y < size; y++)
            for (int x = 0; x < size; x++) {
                const ScreenPicture::Pixel px =
                    picture.At(static_cast<int>(p.x) - size / 2 + x, static_cast<int>(p.y) - size / 2 + y);
                sum += channel == 0 ? px.r : channel == 1 ? px.g : px.b;
            }
        return sum / (size * size);
    }

private:
    const shelltest::TempFolder& dir;
    std::string folderName;
    double period;
};

// Plays the touches of `t` through the game binary on the save in `dir` with the content in
// `content`, for as long as they last, with a screenshot every `every` seconds into `folder` when
// this build can read them; `extra` options go after the others.
inline GameRun RunScriptedOn(const shelltest::TempFolder& dir, const std::string& content, const Touches& t,
                             double every, const std::string& folder = "shots",
                             const std::vector<std::string>& extra = {}) {
    dir.Write("touches.txt", t.Text());
    std::vector<std::string> args = Args(dir, std::to_string(t.Now()).c_str());
    args[6] = content;
    args.insert(args.end(), {"--script", dir.File("touches.txt")});
    if (ScreenPicture::kReadable)
        args.insert(args.end(), {"--screenshot-every", std::to_string(every), dir.File(folder)});
    args.insert(args.end(), extra.begin(), extra.end());
    return RunGame(dir, args);
}

// The same on the sample content.
inline GameRun RunScripted(const shelltest::TempFolder& dir, const Touches& t, double every,
                           const std::string& folder = "shots", const std::vector<std::string>& extra = {}) {
    return RunScriptedOn(dir, GAME_CONTENT_DIR, t, every, folder, extra);
}

}  // namespace gamebinary
