#pragma once

// A press that goes on in another object: the finger that pressed a prop (a hanger, a crop plot)
// drags what the prop hands it. The object's UI item is pressed with the prop's touch, follows
// that touch once a fixed step while the prop says it is still handing over, and is released
// when the prop's press ends.

#include <functional>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Behaviour;
class TouchItem;
}  // namespace engine

namespace game {

class DraggableObject;

// Presses the object's UI item with the touch of `from`; nothing when either is missing.
void HandOverTouch(const engine::TouchItem* from, DraggableObject& to);
// Releases the object's UI item, when it has one.
void ReleaseHandedTouch(DraggableObject& to);
// The routine of `owner` that passes the touch of `from` on to the UI item of `handedTo()` at
// every fixed step, until `handedTo()` gives none or `from` is gone.
// One fixed step of a hand-over: the touch pressing `from` passed on to `to` as an update; false
// once either is gone, which ends the hand-over.
bool ForwardHandedTouch(const engine::TouchItem* from, DraggableObject* to);

}  // namespace game
