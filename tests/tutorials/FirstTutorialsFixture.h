#pragma once

// The game scene from a new player's save, for the first tutorials' scene tests: quest records
// set as a test asks before the scene loads, the Play screen shown, and the quests, areas and
// world objects looked up by what they are.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "engine/anim/Animator.h"
#include "engine/content/Assets.h"
#include "engine/render/Camera.h"
#include "engine/services/Analytics.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "game-data/GameData.h"
#include "game-data/GameEnums.h"
#include "support/SampleSceneFixture.h"
#include "world/Area.h"
#include "world/World.h"

namespace firsttutorials {

class FirstTutorialsTest : public testsupport::SampleSceneTest {
protected:
    void SetUp() override {
        SampleSceneTest::SetUp();
        newPlayerTutorials = true;
    }

    static game::GameData::QuestData& Record(game::QuestId q) {
        return game::GameData::Quests[static_cast<size_t>(q)];
    }

    // A new player's save whose quest records `prepare` sets, the game scene loaded on it and,
    // unless `beforePlay` says otherwise after its look at the loaded scene, the Play screen
    // shown (the starter area then shows one physics step later).
    void StartWith(const std::function<void()>& prepare, const std::function<void()>& beforePlay = {}) {
        engine::Services::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
        game::GameData::Init(false);
        if (prepare) prepare();
        ASSERT_TRUE(engine::Assets::LoadSceneNow("Game"));
        eng.Advance(1.1f);
        Analytics().SetCollectionEnabled(true);
        if (beforePlay) beforePlay();
        game::GameManager::SwitchScreen(game::ScreenType::Play, false);
        eng.Advance(0.1f);
    }

    static game::Area& AreaOf(game::AreaId id) { return *game::World::instance->areas[static_cast<size_t>(id)]; }

    // The one component of type T under the area, inactive ones included; null when there is none.
    template <class T>
    static T* Find(game::AreaId id) {
        const std::vector<T*> all = AreaOf(id).GetSceneObject().template GetComponentsInChildren<T>(true);
        return all.empty() ? nullptr : all.front();
    }

    static game::PlayScreen& Play() { return *game::GameManager::GetPlayScreen(); }
    static float CameraX() { return game::GameManager::GetMainCamera()->GetTransform().GetPosition().x; }

    static engine::RecordingAnalytics& Analytics() {
        return static_cast<engine::RecordingAnalytics&>(engine::Services::Analytics());
    }
    // How many times `event` was logged for the quest.
    static int Logged(const std::string& event, const std::string& quest) {
        int n = 0;
        for (const engine::AnalyticsEvent& e : Analytics().EventsNamed(event)) {
            const auto* value = e.Find("Quest");
            if (value && std::get<std::string>(*value) == quest) n++;
        }
        return n;
    }

    // Steps the game in physics steps until `done` holds or `seconds` have passed; whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) {
            if (done()) return true;
            eng.Advance(0.02f);
        }
        return done();
    }

    static bool InState(const engine::Animator* a, const char* state) { return a && a->IsInState(0, state); }
};

}  // namespace firsttutorials
