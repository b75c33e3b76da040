#pragma once

// Handing a released object back to the world where its carrier stands: the object falls to
// the floor under the carrier's top-most draggable ancestor and joins the idle spot, keep spot
// or water area that holds that ancestor, so that what an animal in a pool lets go lands in the
// pool. Characters and items carry this one procedure.

namespace game {

class Animal;
class DraggableObject;
class Human;
class Item;
class Spirit;

// `carrier` has already let go of the object. The holders come from the carrier's root by its
// tag ("Human", "Animal", "Spirit", "Item"; the root's component of that kind); a root of
// another tag, or without that component, takes nothing and nothing is dropped. Only an item
// joins a keep spot, and a spirit only an idle spot. Animated, the hand-over runs one fixed step
// plus 0.5 s later (unscaled), under the object's move tween id, so that grabbing, placing or
// removing the object in between cancels it.
void DropToDragObjectParent(DraggableObject& carrier, Item& item, bool animate);
void DropToDragObjectParent(DraggableObject& carrier, Human& human, bool animate);
void DropToDragObjectParent(DraggableObject& carrier, Animal& animal, bool animate);
void DropToDragObjectParent(DraggableObject& carrier, Spirit& spirit, bool animate);

}  // namespace game
