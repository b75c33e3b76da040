#pragma once

#include <vector>

#include "app/Area.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game-data/GameEnums.h"

namespace game {

// The one component of the game scene that owns the areas, in AreaId order, knows the current
// one, and switches areas and the day/night cycle. Its static operations answer "none" or false
// and change nothing until InitWorld has run.
//
// This holds what the game manager needs today; the registry of characters and the area cache
// join it later.
class World : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> cacheObjectParent;
    std::vector<engine::Ref<Area>> areas;
    AreaId starterArea = AreaId::FrontManor;
    float starterAreaSection = 0;
    TimeCycle starterCycle = TimeCycle::Day;
    AreaId currentWorldArea = AreaId::FrontManor;
    bool isInitialized = false;

    static engine::Ref<World> instance;

    AreaId StarterArea() const { return starterArea; }
    float StarterAreaSection() const { return starterAreaSection; }
    TimeCycle StarterCycle() const { return starterCycle; }
    AreaId CurrentWorldArea() const { return currentWorldArea; }

    // Once per scene, after the save store has loaded.
    void InitWorld();
    // Makes `area` current, tells the bus while the old area is still shown, hides every area and
    // shows the new one a fixed physics step later.
    void SwitchArea(AreaId area);
    // Stores the cycle in the save and tells the bus, also when it does not change.
    void SwitchTimeCycle(TimeCycle cycle);
    void HideAllArea();

    static Area* CurrentArea();
    // The first area that holds the object, else the current area.
    static Area* GetAreaParent(const engine::SceneObject& obj);
    static bool IsInParent(const engine::Transform& t);
    static engine::Transform* GetCacheObjectParent();
    static bool IsUpdatingCache() { return false; }

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "World"; }

private:
    void ActivateCurrentArea();
    Area* AreaAt(AreaId id) const;
};

}  // namespace game
