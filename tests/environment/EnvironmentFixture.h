#pragma once

#include <string>

#include "app/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TouchItem.h"
#include "game-data/GameData.h"
#include "tests/world/WorldFixture.h"

namespace envtest {

// The world of the world tests on the Play screen, its starter area (FrontManor) shown and the
// switch guard over, so that the game manager takes day/night requests.
class EnvironmentTest : public worldtest::WorldTest {
public:
    void SetUp() override {
        WorldTest::SetUp();
        Wake();
        eng.Advance(1.1f);  // the Home screen's guard
        game::GameManager::SwitchScreen(game::ScreenType::Play, false);
        eng.Advance(1.1f);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        WorldTest::TearDown();
    }

    game::Area& Shown() { return AreaOf(game::AreaId::FrontManor); }
    engine::Transform& Props(game::AreaId id = game::AreaId::FrontManor) {
        return *AreaOf(id).EnvironmentParent();
    }
    // An inactive object under `parent`, to be given its components and fields before it wakes.
    static engine::SceneObject& Inactive(const std::string& name, engine::Transform& parent) {
        engine::SceneObject& o = engine::SceneObject::Create(name, &parent);
        o.SetActive(false);
        return o;
    }
    // A touch item with a 60x60 box of its own.
    static engine::TouchItem& TapItem(const std::string& name, engine::Transform& parent) {
        engine::SceneObject& o = engine::SceneObject::Create(name, &parent);
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.SetTrigger(true);
        box.SetSize({60, 60});
        auto& item = o.AddComponent<engine::TouchItem>();
        item.SetCollider(&box);
        return item;
    }
    static engine::SpriteRenderer& Glow(const std::string& name, engine::Transform& parent, engine::Color color) {
        engine::SceneObject& o = engine::SceneObject::Create(name, &parent);
        auto& sprite = o.AddComponent<engine::SpriteRenderer>();
        sprite.SetColor(color);
        return sprite;
    }
    // Frames of one fixed step for about `seconds`.
    void RunFor(float seconds) { StepOnce(static_cast<int>(seconds / Step() + 0.5f)); }
    // A finger's tap at world point `at`, over in three frames.
    void Tap(engine::Vector3 at) {
        Script().Press(Now() + Step() / 2, 1, ScreenOf(at));
        Script().Release(Now() + Step() * 1.5, 1, ScreenOf(at));
        StepOnce(3);
    }
    game::TimeCycle Cycle() const { return game::GameData::World.Cycle; }
};

}  // namespace envtest
