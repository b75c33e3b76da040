/*
 * Passes one object's current touch to another object's UI item as a press, then updates, then a
 * release.
 */
#include "world/TouchHandOver.h"

#include "engine/core/Behaviour.h"
#include "engine/ui/TouchItem.h"
#include "world/DraggableObject.h"

namespace game {

void HandOverTouch(const engine::TouchItem* from, DraggableObject& to) {
    if (!from) return;
    if (engine::TouchItem* press = to.uiItem.Get()) press->Press(from->CurrentTouch());
}

void ReleaseHandedTouch(DraggableObject& to) {
    if (engine::TouchItem* press = to.uiItem.Get()) press->Release();
}

bool ForwardHandedTouch(const engine::TouchItem* from, DraggableObject* to) {
    if (!from || !to) return false;
    if (engine::TouchItem* itemPress = to->uiItem.Get()) itemPress->UpdateTouch(from->CurrentTouch());
    // Also true when the target has no UI item: the step then passes nothing on.
    return true;
}

}  // namespace game
