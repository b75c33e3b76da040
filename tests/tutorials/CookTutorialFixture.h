#pragma once

// The cooking tutorial in the sample game scene: a player who has played every other tutorial
// (so that only the cooking lesson runs in the kitchen), with the cook record at a chosen
// Progress, is taken to the kitchen with the camera at a chosen x.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "engine/anim/Animator.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEffect.h"
#include "engine/services/Analytics.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "environment/PropLight.h"
#include "fixed-objects/CookingMachine.h"
#include "game-data/GameData.h"
#include "game-data/GameDataChecks.h"
#include "items/Item.h"
#include "items/Item_Cooking.h"
#include "spots/KeepSpot.h"
#include "support/SampleSceneFixture.h"
#include "tutorials/Quest_CookTutorial.h"
#include "world/Area.h"
#include "world/World.h"

namespace cooktest {

using game::GameData;
using game::Item;
using game::KeepSpot;
using game::Quest_CookTutorial;

constexpr size_t kCook = static_cast<size_t>(game::QuestId::CookTutorial);
constexpr float kAreaLength = 5200;
constexpr float kStep = 0.02f;

class CookTutorialTest : public testsupport::SampleSceneTest {
protected:
    void SetUp() override {
        SampleSceneTest::SetUp();
        game::UnloadConfigs();
        newPlayerTutorials = true;
    }

    // The game on a save whose quests are all completed but the cooking tutorial, which stands
    // at `progress`; `edit` may change the placed quest before the kitchen is first shown.
    void StartAt(int progress, float cameraX = 700, const std::function<void(Quest_CookTutorial&)>& edit = {}) {
        engine::Services::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
        GameData::Init(false);
        for (GameData::QuestData& q : GameData::Quests) q.IsCompleted = true;
        GameData::Quests[kCook] = {};
        GameData::Quests[kCook].Progress = progress;
        ASSERT_TRUE(engine::Assets::LoadSceneNow("Game"));
        eng.Advance(1.1f);
        game::GameManager::SwitchScreen(game::ScreenType::Play, false);
        eng.Advance(1.1f);
        // As the app's start-up does once the player has agreed.
        engine::Services::Analytics().SetCollectionEnabled(true);
        quest = FindQuest();
        ASSERT_NE(quest, nullptr);
        if (edit) edit(*quest);
        game::GameManager::SwitchArea(game::AreaId::Kitchen, cameraX / kAreaLength, false);
    }

    Quest_CookTutorial* FindQuest() const {
        const game::GameManager* gm = game::GameManager::instance.Get();
        auto* world = gm ? dynamic_cast<game::World*>(gm->world.Get()) : nullptr;
        if (!world) return nullptr;
        for (const auto& a : world->areas)
            if (game::Area* area = a.Get())
                for (auto* q : area->GetSceneObject().GetComponentsInChildren<Quest_CookTutorial>(true)) return q;
        return nullptr;
    }

    static GameData::QuestData& Record() { return GameData::Quests[kCook]; }
    static game::PlayScreen& Screen() { return *game::GameManager::GetPlayScreen(); }
    static float CameraX() { return game::GameManager::GetMainCamera()->GetTransform().GetPosition().x; }
    static bool ScreenLocked() { return Screen().isLockScreen; }

    double Now() const { return eng.GetTimeState().time; }
    // Frames of one physics step each until `done`, at most `seconds` of game time; the time it
    // took.
    template <class F>
    float StepUntil(F done, float seconds) {
        const double start = Now();
        while (!done() && Now() - start < seconds) eng.RunFrame(kStep);
        return static_cast<float>(Now() - start);
    }

    std::vector<Item*> Kept(KeepSpot* spot) const {
        std::vector<Item*> items;
        if (!spot) return items;
        for (const auto& r : spot->ChildItems())
            if (Item* i = r.Get()) items.push_back(i);
        return items;
    }
    // The first live item of the kitchen with this template-given name that is not one of the
    // lesson's, to play a foreign item.
    Item* KitchenItem(const std::string& name) const {
        game::Area* kitchen = quest->area.Get();
        if (!kitchen) return nullptr;
        for (Item* i : kitchen->GetSceneObject().GetComponentsInChildren<Item>(true))
            if (i->GetSceneObject().GetName() == name && !i->IsRemoving()) return i;
        return nullptr;
    }
    // What a player's drop does: the item picked up from where it lies (which frees it) and let
    // go over the spot.
    static void PutInto(Item* item, KeepSpot* spot) {
        item->ReleaseParent();
        spot->AddChildItem(item, false);
    }
    bool PointerShown() const { return quest->pointer && quest->pointer->GetSceneObject().ActiveSelf(); }
    engine::Vector3 PointerAt() const { return quest->pointer->GetSceneObject().GetTransform().GetPosition(); }

    static std::vector<engine::AnalyticsEvent> Logged(std::string_view name) {
        return dynamic_cast<engine::RecordingAnalytics&>(engine::Services::Analytics()).EventsNamed(name);
    }
    static int QuestEvents(std::string_view name) {
        int n = 0;
        for (const auto& e : Logged(name)) {
            const engine::AnalyticsValue* v = e.Find("Quest");
            if (v && std::holds_alternative<std::string>(*v) && std::get<std::string>(*v) == "CookTutorial") n++;
        }
        return n;
    }

    std::string LogText() const {
        std::string all;
        for (const std::string& line : log.Lines()) all += line + "\n";
        return all;
    }

    Quest_CookTutorial* quest = nullptr;
};

}  // namespace cooktest
