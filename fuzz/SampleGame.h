#pragma once

// The sample game run in-process for the fuzzers, as the game binary runs it headless: the
// sample content, every component type, the engine set up from the project settings, a save
// (kept in memory, or a file), 30 frames a second on the virtual clock. The device clock is a
// fixed one that moves with the frames and the random sources start again from their seeds, so
// an input plays the same way every time it is run, whatever ran before it. Each run starts
// from nothing and leaves nothing behind.

#include <cstdlib>
#include <memory>
#include <string>

#include "game/GameHost.h"
#include "app/GameManager.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneHash.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/PreferenceFile.h"
#include "engine/services/Services.h"
#include "engine/services/TrustedClock.h"
#include "game-data/GameData.h"
#include "ui/Popup.h"

namespace fuzzgame {

// Once per process, from LLVMFuzzerInitialize. The game's log stays off the console unless
// FUZZ_LOG is set (to see what an input does when it is run again).
inline void SetUpProcess() {
    engine::Log::SetStderr(std::getenv("FUZZ_LOG") != nullptr);
    engine::Assets::SetContentRoot(GAME_CONTENT_DIR);
    game::GameHost::RegisterComponents();
}

class SampleGame {
public:
    // On a save kept in memory, empty: a first run.
    SampleGame() { Start(std::make_unique<engine::MemoryPreferenceStore>()); }
    // On the save file at `path`. Commits are not synced to the disk, which changes nothing but
    // speed.
    explicit SampleGame(const std::string& path) {
        Start(std::make_unique<engine::PreferenceFile>(path, engine::PreferenceFile::Options{.durable = false},
                                                       game::GameData::SaveFormat()));
    }
    // Closes as a player closing the game would (pause, then quit: the game saves), then
    // everything goes. With FUZZ_LOG set, the hash of the scene it leaves is logged first, to see
    // that an input plays the same way whatever ran before it.
    ~SampleGame() {
        if (std::getenv("FUZZ_LOG"))
            engine::Log::Info("fuzz: the scene's hash at the end: " +
                              std::to_string(engine::HashScene(eng->ActiveScene())));
        game::GameHost::Close(*eng);
        game::GameHost::TearDown(eng);
    }
    SampleGame(const SampleGame&) = delete;
    SampleGame& operator=(const SampleGame&) = delete;

    // As the game binary starts: the start-up scene, which loads the store, then the Game scene.
    // Nothing runs yet.
    bool LoadStartup() { return engine::Assets::LoadSceneNow(game::GameHost::kStartupSceneName); }

    // From the start-up scene until the Home screen is up (its loading popup come and gone), at
    // most `seconds` of game time. False when it never came up.
    bool BootToHome(double seconds = 10) {
        if (!LoadStartup()) return false;
        bool covered = false;
        const double end = Now() + seconds;
        while (Now() < end) {
            Frame();
            const game::Popup* load =
                game::GameManager::instance ? game::GameManager::GetPopup(game::GamePopupId::Load) : nullptr;
            if (!load) continue;
            if (load->IsActivate())
                covered = true;
            else if (covered && game::GameManager::GetCurrentScreen() == game::ScreenType::Home)
                return true;
        }
        return false;
    }

    // Straight into the Game scene on the store loaded, as the start-up scene leaves it, then the
    // Play screen on the area the save names, with its switch guard over.
    bool OpenPlay() {
        game::GameData::Init(false);
        if (!engine::Assets::LoadSceneNow("Game")) return false;
        Advance(1.1);
        return SwitchToPlay();
    }

    // From Home, the Play screen, with its switch guard over.
    bool SwitchToPlay() {
        if (!game::GameManager::instance) return false;
        game::GameManager::SwitchScreen(game::ScreenType::Play, false);
        Advance(1.1);
        return game::GameManager::GetCurrentScreen() == game::ScreenType::Play;
    }

    // Frames of 1 / the target frame rate until at least `seconds` of game time have passed, the
    // device clock moving along.
    void Advance(double seconds) {
        const double end = Now() + seconds - 1e-9;
        while (Now() < end) Frame();
    }
    void Frame() {
        const float dt = 1.0f / static_cast<float>(eng->TargetFrameRate());
        clock->Advance(dt);
        eng->RunFrame(dt);
    }

    engine::Engine& Eng() { return *eng; }
    double Now() const { return eng->GetTimeState().unscaledTime; }
    engine::ScriptedInput& Script() { return eng->GetModule<engine::InputModule>()->Script(); }
    engine::Camera* Camera() {
        return game::GameManager::instance ? game::GameManager::GetMainCamera() : nullptr;
    }

private:
    void Start(std::unique_ptr<engine::PreferenceStore> store) {
        engine::Services::Reset();
        game::GameData::Shutdown();
        auto deviceClock = std::make_shared<engine::FakeDeviceClock>();
        clock = deviceClock;
        engine::Services::SetClock(std::make_unique<engine::TrustedClock>(deviceClock));
        engine::Services::SetPreferences(std::move(store));
        eng = std::make_unique<engine::Engine>();
        // Both random sources as a new run of the game binary starts them (its --seed is 1).
        eng->GetRandom().Seed(1);
        engine::Random::Shared() = engine::Random();
        game::GameHost::SetUpEngine(*eng);
    }

    std::shared_ptr<engine::FakeDeviceClock> clock;
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace fuzzgame
