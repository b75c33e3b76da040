#pragma once

#include <functional>
#include <map>
#include <string>
#include "engine/core/Object.h"

namespace engine {
class ParticleEffect;
class SceneObject;
class SpriteRenderer;
class TouchItem;
}  // namespace engine

namespace game {

class IdleSpot;
class SitSpot;
class SleepSpot;

// The fields a character that is cared for (the humans and the animals) carries besides its
// kind's own: its mind bubble's parts, the spots that may hold it, its enhance effects and the
// flags of the cares and statuses under way. Each kind still visits the template fields itself
// and keeps its own status getters (tests and tables take them as members of the kind).
struct CareStatus {
    // ---- set on the template ----
    engine::Ref<engine::SpriteRenderer> mindIcon;
    engine::Ref<engine::SceneObject> mindPoint;
    engine::Ref<engine::TouchItem> mindUiItem;
    engine::Ref<engine::SceneObject> mindDialog;

    // ---- kept at run time ----
    // What holds the character now (at most one); the spots set and clear these.
    engine::Ref<IdleSpot> idleSpotParent;
    engine::Ref<SitSpot> sitSpotParent;
    engine::Ref<SleepSpot> sleepSpotParent;
    std::map<std::string, engine::Ref<engine::ParticleEffect>, std::less<>> enhanceEffects;
    bool isForceHideMind = false;
    bool isHideMind = false;
    bool isEating = false;
    bool isEatCooldown = false;
    bool isBrushingTeeth = false;
    bool isBrushTeethCooldown = false;
    bool isRubbingSoap = false;
    bool isRubSoapCooldown = false;
    bool isExcreting = false;
    bool isExcreteCooldown = false;
    bool isExtinguishing = false;
    bool isDefrosting = false;
    bool isDetoxifying = false;
    bool isHealing = false;
    bool isUsingToilet = false;
    bool isUsingBed = false;
    bool isBurnedStatus = false;
    bool isFrozenStatus = false;
    bool isPoisonedStatus = false;
    bool isSickStatus = false;

    IdleSpot* IdleSpotParent() const;
    SitSpot* SitSpotParent() const;
    SleepSpot* SleepSpotParent() const;

protected:
    // No care or cure under way any more (the kind clears its own brushing flag beside these).
    void ClearCareActions();
};

}  // namespace game
