/*
 * Lets an item go only if it names this spot as hangSpotParent.
 */
#include "spots/HangSpot.h"

#include "items/Item.h"

namespace game {

void HangSpot::RemoveChildItem(Item* item, bool animate) {
    if (item && item->hangSpotParent.Get() == this) Item::LetGo(*item, animate);
}

}  // namespace game
