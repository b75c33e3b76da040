#pragma once

// What the discoveries dialog uses of the characters and items, until those exist: it stands in
// for them and holds only what the dialog calls; when they land, the dialog names their own
// classes and this goes.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game-data/GameEnums.h"

namespace game {

// Stands in for what the discoveries dialog calls on a spawned human, animal, spirit or item:
// its lock mode and preview pose, and its data's name and rarity.
class DiscoveryPreview : public engine::Behaviour {
public:
    virtual void LockMode() = 0;
    virtual void PreviewState(bool animate) = 0;
    virtual std::string DataName() const = 0;
    // Characters only.
    virtual RarityLevel DataRarityLevel() const { return RarityLevel{}; }
};

}  // namespace game
