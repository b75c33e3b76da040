#pragma once

// The sample content played as the game plays it: the Game scene loaded on a save file, the Play
// screen opened, scripted touches. The items under test are those the starter area holds; a
// test stands the one it taps in front of the camera first.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/GameHost.h"
#include "app/GameManager.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/services/TrustedClock.h"
#include "game-data/GameData.h"
#include "support/TempDir.h"
#include "world/Area.h"
#include "world/DraggableObject.h"
#include "world/World.h"
#include "support/QuestsDone.h"

namespace itemtest {

// Every captured line, for a failure message.
inline std::string Joined(const engine::LogCapture& log) {
    std::string all;
    for (const std::string& line : log.Lines()) all += line + "\n";
    return all;
}

class SampleItemRun {
public:
    // The device clock starts at noon, 2024-01-01, and moves with the frames. `contentRoot`: the
    // sample content, or a changed copy of it.
    explicit SampleItemRun(const std::string& contentRoot = GAME_CONTENT_DIR) {
        engine::Services::Reset();
        game::GameData::Shutdown();
        engine::Assets::SetContentRoot(contentRoot);
        game::GameHost::RegisterComponents();
        eng = std::make_unique<engine::Engine>();
        game::GameHost::SetUpEngine(*eng);
        clock = std::make_shared<engine::FakeDeviceClock>(
            engine::DateTime(2024, 1, 1, 12, 0, 0, engine::DateTimeKind::Utc));
        engine::Services::SetClock(std::make_unique<engine::TrustedClock>(clock));
        game::GameHost::OpenSave(dir.File("save.db"));
        game::GameData::Init(false);
        testsupport::CompleteAllQuests();
        loaded = engine::Assets::LoadSceneNow("Game");
        engine::Services::Analytics().SetCollectionEnabled(true);
        Advance(1.1f);
        game::GameManager::SwitchScreen(game::ScreenType::Play, false);
        Advance(1.1f);
    }
    ~SampleItemRun() {
        game::GameHost::TearDown(eng);
        engine::Assets::SetContentRoot("content");
    }

    void Advance(float seconds) {
        clock->Advance(seconds);
        eng->Advance(seconds);
    }
    engine::Engine& Eng() { return *eng; }
    game::Area& Starter() { return *game::World::CurrentArea(); }
    template <class T = game::DraggableObject>
    T* Find(const char* name) {
        return FindIn<T>(Starter(), name);
    }
    // The component T of the area's object of that name; null when either is missing.
    template <class T>
    static T* FindIn(game::Area& area, const char* name) {
        engine::Transform* t = area.DraggableObjectParent()->Find(name);
        return t ? t->GetSceneObject().GetComponent<T>() : nullptr;
    }
    // Another area of the sample world made current, its objects settled for 1.5 s.
    game::Area& ShowArea(game::AreaId id) {
        game::World::instance->SwitchArea(id);
        Advance(1.5f);
        return *game::World::CurrentArea();
    }
    template <class T>
    T& Object(const char* name) {
        T* found = Find<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Every object of kind T in the starter area.
    template <class T>
    std::vector<T*> All() {
        return Starter().DraggableObjectParent()->GetSceneObject().GetComponentsInChildren<T>(false);
    }
    engine::Camera& Camera() { return *game::GameManager::GetMainCamera(); }
    engine::ScriptedInput& Script() { return eng->GetModule<engine::InputModule>()->Script(); }
    double Now() const { return eng->GetTimeState().unscaledTime; }
    engine::Vector2 ScreenOf(engine::Vector3 world) { return Camera().WorldToScreenPoint(world).XY(); }
    // Stands the object on the ground in front of the camera, `dx` world units from its centre.
    void BringIntoView(game::DraggableObject& d, float dx = 0) {
        const engine::Vector3 at = d.GetTransform().GetPosition();
        d.GetTransform().SetPosition({Camera().GetTransform().GetPosition().x + dx, at.y, at.z});
        Advance(1.0f);
    }
    // A quick tap on the object, `dy` world units above its centre; then `after` seconds pass (by
    // default enough for the object's one-second click cooldown to end).
    void Tap(game::DraggableObject& d, float after = 1.05f, float dy = 0) {
        const engine::Vector2 p = ScreenOf(d.GetTransform().GetPosition() + engine::Vector3{0, dy, 0});
        const double t = Now() + 0.01;
        Script().Press(t, 1, p);
        Script().Release(t + 0.05, 1, p);
        Advance(after);
    }
    engine::RecordingAnalytics& Analytics() {
        return static_cast<engine::RecordingAnalytics&>(engine::Services::Analytics());
    }

    testsupport::TempDir dir;
    std::shared_ptr<engine::FakeDeviceClock> clock;
    bool loaded = false;

private:
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace itemtest
