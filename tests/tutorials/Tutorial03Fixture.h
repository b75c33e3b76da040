#pragma once

// The sample game with the third tutorial to play: every other quest completed, the third's record
// at a chosen Progress, the game on the play screen in the front manor. Find the tutorial's
// objects by their paths in the front manor ("Environment/FrontManorTutorial3/Quest/...").

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "dock/DockPanel.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/services/Analytics.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "game-data/GameData.h"
#include "game-data/GameEnums.h"
#include "support/SampleSceneFixture.h"
#include "tutorials/Quest_BasicTutorial_03.h"
#include "world/Area.h"
#include "world/World.h"

namespace tutorial3 {

constexpr const char* kPart = "Environment/FrontManorTutorial3";
constexpr const char* kQuest = "Environment/FrontManorTutorial3/Quest";

class Tutorial03Test : public testsupport::SampleSceneTest {
protected:
    game::Area* manor = nullptr;
    engine::RecordingAnalytics* analytics = nullptr;

    void SetUp() override {
        SampleSceneTest::SetUp();
        newPlayerTutorials = true;
    }

    // The game on a fresh save in memory, the third tutorial's record at `progress` (and
    // IsActived when `actived`), every other quest completed; `beforeLoad` may change the records
    // further before the scene loads. On the play screen with the front manor shown.
    void Start(int32_t progress, bool actived = true, const std::function<void()>& beforeLoad = {}) {
        engine::Services::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
        auto recording = std::make_unique<engine::RecordingAnalytics>();
        recording->SetCollectionEnabled(true);
        analytics = recording.get();
        engine::Services::SetAnalytics(std::move(recording));
        game::GameData::Init(false);
        testsupport::CompleteAllQuests();
        game::GameData::QuestData& r = Record();
        r = {};
        r.Progress = progress;
        r.IsActived = actived;
        if (beforeLoad) beforeLoad();
        ASSERT_TRUE(engine::Assets::LoadSceneNow("Game"));
        eng.Advance(1.1f);
        game::GameManager::SwitchScreen(game::ScreenType::Play, false);
        eng.Advance(1.1f);
        manor = game::World::instance->areas[static_cast<size_t>(game::AreaId::FrontManor)].Get();
        ASSERT_NE(manor, nullptr);
    }

    static game::GameData::QuestData& Record() {
        return game::GameData::Quests[static_cast<size_t>(game::QuestId::BasicTutorial_03)];
    }
    static int32_t Progress() { return Record().Progress; }

    // An object of the front manor by its path, or null.
    engine::SceneObject* Find(std::string_view path) const {
        engine::Transform* t = manor ? manor->GetTransform().Find(path) : nullptr;
        return t ? &t->GetSceneObject() : nullptr;
    }
    template <class T>
    T* FindComponent(std::string_view path) const {
        engine::SceneObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // The quest component; null once it has removed itself.
    game::Quest_BasicTutorial_03* Quest() const { return FindComponent<game::Quest_BasicTutorial_03>(kQuest); }

    static game::PlayScreen* Screen() { return game::GameManager::GetPlayScreen(); }
    static game::DockPanel* Dock() {
        game::PlayScreen* s = Screen();
        return s ? dynamic_cast<game::DockPanel*>(s->DockPanel()) : nullptr;
    }
    // How many times `event` was logged for this quest.
    int CountAnalytics(std::string_view event) const {
        int n = 0;
        for (const auto& e : analytics->Events()) {
            const auto* q = e.Find("Quest");
            if (e.name == event && q && std::get<std::string>(*q) == "BasicTutorial_03") n++;
        }
        return n;
    }
    static float CameraX() { return engine::Camera::Main()->GetTransform().GetPosition().x; }
    // The camera where the player would have scrolled it, by hand (the screen must be unlocked).
    static void PutCamera(float x) {
        if (game::PlayScreen* s = Screen()) s->SetCameraPosition(x);
    }

    void Step() { eng.RunFrame(eng.GetTimeState().fixedDeltaTime); }
    void StepFor(double seconds) {
        const double until = Now() + seconds;
        while (Now() < until) Step();
    }
    // Steps until `done` holds, at most `seconds`; whether it came to hold.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        const double until = Now() + seconds;
        while (!done()) {
            if (Now() >= until) return false;
            Step();
        }
        return true;
    }
    double Now() const { return eng.GetTimeState().unscaledTime; }

    // Disabling and enabling the quest's object, as leaving the area and coming back does.
    void RestartOnSameObject() {
        engine::SceneObject& o = Quest()->GetSceneObject();
        o.SetActive(false);
        o.SetActive(true);
    }
};

}  // namespace tutorial3
