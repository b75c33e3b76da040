#pragma once

#include "items/Item.h"

namespace game {

// The states in which a click on an item is the player handling it: free, kept, hung, held in
// a hand or stacked; not previewed, collected, floating, sinking or in a kind's own state.
inline bool IsHandledState(ItemState state) {
    switch (state) {
        case ItemState::Idle:
        case ItemState::Keep:
        case ItemState::Hang:
        case ItemState::Hold:
        case ItemState::Stack:
            return true;
        default:
            return false;
    }
}

}  // namespace game
