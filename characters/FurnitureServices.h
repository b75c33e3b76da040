#pragma once

// What a human or an animal asks of the furniture it uses. The furniture (fixed-objects/Toilet)
// implements these; characters hold the furniture by them, so that nothing below the fixed
// objects' folder includes it.

#include "world/FixedObject.h"

namespace game {

class Item;

// The toilet: it takes the poo a user drops. The toilet is furniture that listens to its seat,
// so this is what it offers besides being a FixedObject; a user holds the toilet it uses as that
// FixedObject.
class ToiletService {
public:
    virtual ~ToiletService() = default;
    // Takes the poo (with animation); a toilet that is not set up lets it lie.
    virtual void DropPoo(Item* poo) = 0;
};

// Hands the poo of a user to the toilet it uses: false when it uses none, and the user drops it
// where it stands.
inline bool DropPooInToilet(const engine::Ref<FixedObject>& toilet, Item* poo) {
    auto* service = dynamic_cast<ToiletService*>(toilet.Get());
    if (!service) return false;
    service->DropPoo(poo);
    return true;
}

// The bed: a user sleeps on it; it asks nothing of the bed yet.
class BedService : public FixedObject {};

}  // namespace game
