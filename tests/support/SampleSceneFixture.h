#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/GameManager.h"
#include "game/GameHost.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "game-data/GameData.h"
#include "support/QuestsDone.h"

namespace testsupport {

// An engine set up as the game sets itself up, reading the sample content, with fresh device
// services and no save store loaded yet; a test loads the scenes it needs.
class SampleSceneTest : public testing::Test {
protected:
    engine::LogCapture log;
    engine::Engine eng;
    // A scene test about the tutorials plays them from a new player's save; every other one
    // starts with them all completed.
    bool newPlayerTutorials = false;

    void SetUp() override {
        engine::Assets::SetContentRoot(GAME_CONTENT_DIR);
        engine::Services::Reset();
        game::GameData::Shutdown();
        game::GameHost::RegisterComponents();
        game::GameHost::SetUpEngine(eng);
    }
    // The game scene on a fresh save held in memory, with the Play screen shown.
    void StartInPlayScreen() {
        engine::Services::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
        game::GameData::Init(false);
        if (!newPlayerTutorials) CompleteAllQuests();
        ASSERT_TRUE(engine::Assets::LoadSceneNow("Game"));
        eng.Advance(1.1f);
        game::GameManager::SwitchScreen(game::ScreenType::Play, false);
        eng.Advance(1.1f);
    }
    // A finger down and up over the object, as a player's tap, through the touch router.
    void Tap(const engine::SceneObject& o) {
        const engine::Camera* camera = game::GameManager::GetMainCamera();
        const engine::Vector3 s = camera->WorldToScreenPoint(o.GetTransform().GetPosition());
        engine::ScriptedInput& script = eng.GetModule<engine::InputModule>()->Script();
        const double now = eng.GetTimeState().unscaledTime;
        script.Press(now, 0, {s.x, s.y});
        script.Release(now + 0.05, 0, {s.x, s.y});
        eng.Advance(0.1f);
    }
    void TearDown() override {
        eng.DestroyAllObjects();
        game::GameData::Shutdown();
        engine::Services::Reset();
    }
};

}  // namespace testsupport
