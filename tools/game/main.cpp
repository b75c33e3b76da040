// The game binary: boots the start-up scene, which loads the save and then the game scene.
// Headless, it runs on the virtual clock (as fast as the machine allows) for the game time asked,
// then closes as a player closing the game would: pause, then quit, so the game saves.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/GameHost.h"
#include "app/GameManager.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/render/Camera.h"
#include "ui/SmallPopups.h"
#ifdef GAME_HAS_WINDOW
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/SdlFrontEnd.h"
#include "engine/sdl/SoundPlayer.h"
#endif

namespace {

// Reads the options, checks files and content, sets up the engine and then plays either in a
// window or on the virtual clock. Setup runs in order: log file, content root, engine and
// components, save, scripted input, capture modules, and last the start-up scene, which relies on
// what came before. After the run the last frame may be drawn, a summary is logged and the game is
// closed so that it saves. Setup failures that main finds itself return 2, a requested screenshot
// that could not be written returns 1.
bool HasDisplay() {
    // A variable that is set but empty counts as no display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

// Two decimals for the log: 3.14159 becomes "3.14". snprintf cuts a text too long for the buffer
// instead of writing past it.
std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", s);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Mosswick Hollow"};
    bool headless = false;
    float seconds = 60.0f;
    std::string savePath, contentDir, scriptPath, logPath;
    uint64_t seed = 1;
    cli.add_flag("--headless", headless,
                 "run on the virtual clock without a window (the default without a display)");
    // The option object is kept because the value cannot tell a default 60 from a typed one; its
    // count decides later whether a window runs for a set time or until closed.
    auto* secondsOption =
        cli.add_option("--seconds", seconds,
                       "seconds of game time to run, then close (headless default 60; in a window, until closed)")
            ->check(CLI::NonNegativeNumber);
    cli.add_option("--save", savePath,
                   "save file (default $XDG_DATA_HOME/mosswick-hollow/save.db, or ~/.local/share/...); "
                   "its key file <save>.key and analytics.jsonl go in the same folder");
    cli.add_option("--content", contentDir,
                   "content folder (default: the sample content beside the executable or in the source tree)")
        ->check(CLI::ExistingDirectory);
    cli.footer("Saves go to the --save file; the key that guards its values is written beside it as "
               "<save>.key, and the analytics log beside it as analytics.jsonl.");
    cli.add_option("--script", scriptPath, "scripted touches")->check(CLI::ExistingFile);
    cli.add_option("--seed", seed, "random seed");
    cli.add_option("--log", logPath, "also write the log to this file");
    std::string screenshotPath;
    cli.add_option("--screenshot", screenshotPath, "after the run, draw the last frame offscreen into this PNG file");
    std::vector<std::string> screenshotEvery;
    // Takes S and DIR as a pair, so code that finds the vector filled can read both entries.
    cli.add_option("--screenshot-every", screenshotEvery,
                   "S DIR: draw a frame offscreen every S seconds of game time into DIR/shot-0001.png, ...")
        ->expected(2);
    std::string soundPath;
    cli.add_option("--sound", soundPath,
                   "headless: record what the run plays into this WAV file, as it would have sounded");
    bool mute = false;
    cli.add_flag("--mute", mute, "in a window, play no sound (no audio device is opened)");
    CLI11_PARSE(cli, argc, argv);
    double screenshotPeriod = 0;
    if (!screenshotEvery.empty()) {
        char* end = nullptr;
        screenshotPeriod = std::strtod(screenshotEvery[0].c_str(), &end);
        // The three tests reject text with no number ("abc"), trailing characters ("5s") and
        // values not above 0. Writing the last as a negated comparison also rejects NaN, which a
        // plain "<= 0" would let through.
        if (end == screenshotEvery[0].c_str() || *end != '\0' || !(screenshotPeriod > 0)) {
            std::fprintf(stderr, "--screenshot-every: %s is not a number of seconds above 0\n",
                         screenshotEvery[0].c_str());
            return 2;
        }
    }

    // Opened before the content checks, so their errors reach the file too.
    if (!logPath.empty() && !engine::Log::SetFile(logPath)) {
        std::fprintf(stderr, "cannot open log file %s\n", logPath.c_str());
        return 2;
    }
    // Without --content the sample content is found from any working directory.
    if (contentDir.empty()) contentDir = engine::Assets::FindContentRoot();
    if (contentDir.empty()) {
        engine::Log::Error("no content folder found beside the executable or in the source tree; give --content");
        return 2;
    }
    engine::Assets::SetContentRoot(contentDir);
    if (!engine::Assets::HasScene(game::GameHost::kStartupSceneName)) {
        engine::Log::Error("no start-up scene \"" + std::string(game::GameHost::kStartupSceneName) +
                           "\" in " + contentDir);
        return 2;
    }
    // Scripted touches replay on the virtual clock, so a script always runs headless.
    bool windowed = !headless && HasDisplay() && scriptPath.empty();
#ifndef GAME_HAS_WINDOW
    if (windowed) engine::Log::Info("this build has no window front end: running headless");
    windowed = false;
#endif

    engine::Engine eng;
    game::DisableEngineAnalytics::OnRuntimeLoad();
    // Seeded before the scene loads, so draws made while loading already follow the seed. Without
    // --seed it is 1, not a value that changes from run to run.
    eng.GetRandom().Seed(seed);
    game::GameHost::RegisterComponents();
    game::GameHost::SetUpEngine(eng);

    // Settled here because the path also decides the folder of the analytics log.
    if (savePath.empty()) savePath = game::GameHost::DefaultSavePath();
    game::GameHost::OpenSave(savePath);
    // Other analytics services have no log file to set and are left alone. A bare "save.db" has an
    // empty parent path, which puts analytics.jsonl in the working directory.
    if (auto* analytics = dynamic_cast<engine::RecordingAnalytics*>(&engine::Services::Analytics()))
        analytics->SetLogFile((std::filesystem::path(savePath).parent_path() / "analytics.jsonl").string());

    if (!scriptPath.empty()) {
        auto* input = eng.GetModule<engine::InputModule>();
        // A script that cannot be loaded ends the program before any scene starts, rather than
        // playing a run without its touches.
        if (!input || !input->Script().LoadFile(scriptPath)) return 2;
    }

#ifdef GAME_HAS_WINDOW
    // The period is above 0 only after --screenshot-every was parsed, so the folder entry exists
    // here.
    if (screenshotPeriod > 0) eng.AddModule<engine::ScreenshotSeries>(screenshotPeriod, screenshotEvery[1]);
#else
    // Only a warning: in a build without a front end the run goes on, and the missing picture does
    // not change the exit code.
    if (screenshotPeriod > 0 || !screenshotPath.empty())
        engine::Log::Warning("this build has no front end: no screenshots are taken");
    if (!soundPath.empty()) engine::Log::Warning("this build has no front end: no sound is recorded");
#endif

#ifdef GAME_HAS_WINDOW
    // Declared after the engine, so it is destroyed before it. The object exists in a headless run
    // too, where it is never opened.
    engine::SdlFrontEnd window;
    window.SetMuted(mute);
    // A failed open clears windowed, so the choices below treat the run as headless: --sound then
    // records, and the clock advances by seconds.
    if (windowed && !window.Open(eng, "Mosswick Hollow", engine::Screen::Width(), engine::Screen::Height())) {
        engine::Log::Info("no window could be opened: running headless");
        windowed = false;
    }
    // A headless run is silent unless its sound is recorded, as it draws nothing unless asked.
    engine::SoundRecording* recording = nullptr;
    if (!soundPath.empty() && windowed) {
        engine::Log::Info("--sound records headless runs; the window plays its sound instead");
    } else if (!soundPath.empty()) {
        recording = &eng.AddModule<engine::SoundRecording>(engine::SoundPlayer::Attach(eng), soundPath);
        // Checked before playing, so an output file that cannot be opened fails at once and not
        // after a long run.
        if (!recording->Opened()) return 2;
    }
#endif

    if (!engine::Assets::LoadSceneNow(game::GameHost::kStartupSceneName)) return 2;
    // Taken after the start-up scene has loaded, so the reported real time leaves that loading
    // out.
    const auto wallStart = std::chrono::steady_clock::now();
#ifdef GAME_HAS_WINDOW
    // A window without --seconds gets -1 and runs until it is closed; with "--seconds 60" it gets
    // 60. The headless run uses the value either way.
    if (windowed) window.Run(eng, secondsOption->count() > 0 ? seconds : -1.0);
    else eng.Advance(seconds);
#else
    (void)secondsOption;
    eng.Advance(seconds);
#endif
    // Measured before the screenshot, whose drawing and writing would otherwise count as playing
    // time.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // A failure is remembered instead of returned at once, so the game still closes and saves.
    bool screenshotFailed = false;

#ifdef GAME_HAS_WINDOW
    // Drawn before closing, so the picture is the last frame played.
    if (!screenshotPath.empty()) {
        engine::OffscreenCanvas canvas;
        if (canvas.Render() && canvas.SavePng(screenshotPath))
            engine::Log::Info("Screenshot: wrote " + screenshotPath);
        else
            screenshotFailed = true;
    }
#endif

    // Scene and screen are read before Close, so the summary shows where the play ended.
    const std::string scene = eng.ActiveScene().GetName();
    // The current screen is asked for only when a game manager exists; otherwise the summary says
    // "none".
    const std::string screen = game::GameManager::instance
                                   ? game::EnumNameOrNumber(game::GameManager::GetCurrentScreen())
                                   : std::string("none");
    engine::Log::Info("game: " + Seconds(eng.GetTimeState().unscaledTime) + " s of game time in " +
                      Seconds(wall) + " s; scene " + scene + ", screen " + screen);

    // Closing as a player would: the game saves on the pause notice and again on quit.
    game::GameHost::Close(eng);
#ifdef GAME_HAS_WINDOW
    // Finished after Close, so the recording stays open through the pause and quit notices. The
    // pointer is null when no recording was set up.
    if (recording) {
        const double heard = recording->Finish();
        engine::Log::Info("Sounds: wrote " + soundPath + " (" + Seconds(heard) + " s)");
    }
#endif
    // The game has saved; a screenshot that was asked for and not written still fails the run.
    return screenshotFailed ? 1 : 0;
}
