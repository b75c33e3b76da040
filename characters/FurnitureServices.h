#pragma once

// What a human or an animal asks of the furniture it uses. The furniture (fixed-objects/Toilet)
// implements these; characters hold the furniture by them, so that nothing below the fixed
// objects' folder includes it.

#include "world/FixedObject.h"

namespace game {

class Item;

// The toilet: it takes the poo a user drops.
class ToiletService : public FixedObject {
public:
    // Takes the poo (with animation); a toilet with nowhere to put it lets it lie.
    virtual void DropPoo(Item* poo) = 0;
};

// The bed: a user sleeps on it; it asks nothing of the bed yet.
class BedService : public FixedObject {};

}  // namespace game
