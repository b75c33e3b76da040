#pragma once

#include "ui/UiObject.h"

namespace engine {
class Transform;
}

namespace game {

// Stands in for the dock until the dock is built: the play screen holds it and the world takes it
// from there at its set-up; nothing is kept in it yet.
class Animal;
class Item;

class DockPanel : public UiObject {
public:
    // The least of taking an item into a box: it leaves its holder and shows in the dock's
    // Collect mode and state; no box is kept yet.
    void AddItemAtIndex(Item* item, int index, bool animate);
    // The same for an animal.
    void AddAnimalAtIndex(Animal* animal, int index, bool animate);
    // Whether the transform is the dock panel's own or lies below it.
    bool IsInParent(const engine::Transform& t) const;

    std::string_view TypeName() const override { return "DockPanel"; }
};

}  // namespace game
