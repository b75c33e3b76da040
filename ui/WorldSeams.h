#pragma once

// What the discoveries dialog asks of a shown object that is none of the game's humans, animals,
// spirits or items (those it poses through their own classes).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game-data/GameEnums.h"

namespace game {

// Its lock mode and preview pose, and its data's name and rarity.
class DiscoveryPreview : public engine::Behaviour {
public:
    virtual void LockMode() = 0;
    virtual void PreviewState(bool animate) = 0;
    virtual std::string DataName() const = 0;
    // Characters only.
    virtual RarityLevel DataRarityLevel() const { return RarityLevel{}; }
};

}  // namespace game
