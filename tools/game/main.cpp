// The game binary. Until the game scene boots, it runs a small engine demo on the virtual clock.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"

namespace {

class Orbiter final : public engine::Behaviour {
public:
    int laps = 0;
    void Start() override { StartRoutine(Spin()); }
    engine::Routine Spin() {
        for (;;) {
            co_await engine::Seconds(1.0f);
            laps++;
            auto& t = GetTransform();
            t.SetLocalEulerAngles({0, 0, t.GetLocalEulerAngles().z + 36.0f});
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Mosswick Hollow"};
    bool headless = false;
    float seconds = 60.0f;
    std::string savePath, contentDir = "content", scriptPath, logPath;
    uint64_t seed = 1;
    app.add_flag("--headless", headless, "run on the virtual clock without a window");
    app.add_option("--seconds", seconds, "seconds of game time to run");
    app.add_option("--save", savePath, "save file");
    app.add_option("--content", contentDir, "content folder");
    app.add_option("--script", scriptPath, "scripted touches");
    app.add_option("--seed", seed, "random seed");
    app.add_option("--log", logPath, "log file");
    CLI11_PARSE(app, argc, argv);

    if (!logPath.empty() && !engine::Log::SetFile(logPath)) {
        std::fprintf(stderr, "cannot open log file %s\n", logPath.c_str());
        return 2;
    }
    engine::Engine eng;
    eng.GetRandom().Seed(seed);
    auto& obj = engine::SceneObject::Create("Orbiter");
    auto& orbiter = obj.AddComponent<Orbiter>();
    eng.Advance(seconds);
    engine::Log::Info("demo: " + std::to_string(orbiter.laps) + " laps in " + std::to_string(seconds) +
                      " s of game time");
    eng.SendApplicationPause(true);
    eng.SendApplicationQuit();
    return 0;
}
