#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "engine/anim/Animator.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEffect.h"
#include "engine/services/Analytics.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "game-data/EnumNames.h"
#include "game-data/GameData.h"
#include "support/SampleSceneFixture.h"
#include "tutorials/PointerQuest.h"
#include "world/Area.h"
#include "world/World.h"

namespace testsupport {

// The sample game on a save in which every quest is completed but the ones a test opens, each at
// the Progress it gives, so that only the quests under test run.
class QuestSceneTest : public SampleSceneTest {
protected:
    engine::RecordingAnalytics* analytics = nullptr;

    // `settle`: a second more after the Play screen shows; without it the test takes over as the
    // starter area opens, when the quests there start.
    void StartWithOpenQuests(const std::vector<std::pair<game::QuestId, int>>& open, bool settle = true) {
        newPlayerTutorials = true;
        engine::Services::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
        auto a = std::make_unique<engine::RecordingAnalytics>();
        analytics = a.get();
        engine::Services::SetAnalytics(std::move(a));
        game::GameData::Init(false);
        CompleteAllQuests();
        for (const auto& [quest, progress] : open) {
            game::GameData::QuestData& r = Record(quest);
            r.IsCompleted = false;
            r.Progress = progress;
        }
        ASSERT_TRUE(engine::Assets::LoadSceneNow("Game"));
        analytics->SetCollectionEnabled(true);
        eng.Advance(1.1f);
        game::GameManager::SwitchScreen(game::ScreenType::Play, false);
        if (settle) eng.Advance(1.1f);
    }

    static game::GameData::QuestData& Record(game::QuestId q) {
        return game::GameData::Quests.at(static_cast<size_t>(q));
    }
    static game::Area* AreaOf(game::AreaId id) {
        return game::World::instance->areas[static_cast<size_t>(id)].Get();
    }
    void ShowArea(game::AreaId id) {
        game::World::instance->SwitchArea(id);
        while (!AreaOf(id)->GetSceneObject().ActiveInHierarchy()) Step();
    }
    // A path under the area, or null.
    static engine::SceneObject* Find(game::AreaId id, std::string_view path) {
        engine::Transform* t = AreaOf(id)->GetTransform().Find(path);
        return t ? &t->GetSceneObject() : nullptr;
    }
    template <class T>
    static T* FindComponent(game::AreaId id, std::string_view path) {
        engine::SceneObject* o = Find(id, path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    void Step() { eng.RunFrame(eng.GetTimeState().fixedDeltaTime); }
    void StepFor(double seconds) {
        const double until = Now() + seconds;
        while (Now() < until - 1e-9) Step();
    }
    double Now() const { return eng.GetTimeState().unscaledTime; }

    int CountEvents(std::string_view name, std::string_view quest) const {
        int n = 0;
        for (const engine::AnalyticsEvent& e : analytics->Events()) {
            if (e.name != name) continue;
            const engine::AnalyticsValue* v = e.Find("Quest");
            if (v && std::get_if<std::string>(v) && *std::get_if<std::string>(v) == quest) n++;
        }
        return n;
    }

    static std::string Gesture(const game::PointerQuest& q) {
        const engine::Animator* a = q.pointer.Get();
        return a ? a->GetCurrentStateName(0) : std::string();
    }
    static bool RingPlays(const game::PointerQuest& q) {
        const engine::ParticleEffect* r = q.pointerRing.Get();
        return r && r->IsPlaying();
    }
    static bool PointerShown(const game::PointerQuest& q) {
        const engine::Animator* a = q.pointer.Get();
        return a && a->GetSceneObject().ActiveInHierarchy();
    }
    // As the player's open- and close-menu buttons do, without the animation's guard; refused
    // while a quest holds the UI mode.
    static void SwitchUiMode(game::UiMode mode) { game::GameManager::GetPlayScreen()->SwitchUiMode(mode, false); }
    static game::UiMode UiModeNow() { return game::GameManager::GetPlayScreen()->GetUiMode(); }
};

}  // namespace testsupport
