#pragma once

// What the game manager and the play screen ask of the world. The world (world/World) implements
// it; the game manager holds the world by it, so that the shell never includes the world.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "game-data/GameEnums.h"

namespace game {

class WorldService : public engine::Behaviour {
public:
    // Once per scene, after the save store has loaded.
    virtual void InitWorld() = 0;
    virtual void SwitchArea(AreaId area) = 0;
    virtual void SwitchTimeCycle(TimeCycle cycle) = 0;
    virtual void HideAllArea() = 0;
    virtual AreaId CurrentWorldArea() const = 0;
    virtual AreaId StarterArea() const = 0;
    // The camera's place in the starter area, as a fraction of its length.
    virtual float StarterAreaSection() const = 0;
    // Of the current area: its day or night music (none without an area) and its length (0).
    virtual const engine::AssetName* CurrentAreaMusic() const = 0;
    virtual float CurrentAreaLength() const = 0;

    // The world that InitWorld set up last, or none.
    static WorldService* Current() { return current.Get(); }

protected:
    static engine::Ref<WorldService> current;
};

}  // namespace game
