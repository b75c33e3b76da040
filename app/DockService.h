#pragma once

// What the play screen, the world's area cache and the characters and items ask of the dock. The
// dock (dock/DockPanel) implements it; the play screen holds the dock by it, so that nothing below
// the dock's own folder includes the dock.

#include "ui/UiObject.h"

namespace engine {
class Transform;
}

namespace game {

class Animal;
class Human;
class Item;
class Spirit;

class DockService : public UiObject {
public:
    // Sets up the dock's contents, once.
    virtual void InitData() = 0;
    // Switches the dock's own object on or off (with the menu).
    virtual void SetDockActivate(bool active) = 0;
    // Whether the transform is the dock's own or lies below it.
    virtual bool IsInParent(const engine::Transform& t) const = 0;

    // Opens a box at the index for the object; nothing when the dock holds it already. The
    // world's cache update adds in cache mode; carriers handing what they hold to the dock do not.
    virtual void AddHumanAtIndex(Human* human, int index, bool cacheMode, bool animate) = 0;
    virtual void AddAnimalAtIndex(Animal* animal, int index, bool cacheMode, bool animate) = 0;
    virtual void AddSpiritAtIndex(Spirit* spirit, int index, bool cacheMode, bool animate) = 0;
    virtual void AddItemAtIndex(Item* item, int index, bool cacheMode, bool animate) = 0;
    void AddHumanAtIndex(Human* human, int index, bool animate) { AddHumanAtIndex(human, index, false, animate); }
    void AddAnimalAtIndex(Animal* animal, int index, bool animate) {
        AddAnimalAtIndex(animal, index, false, animate);
    }
    void AddSpiritAtIndex(Spirit* spirit, int index, bool animate) {
        AddSpiritAtIndex(spirit, index, false, animate);
    }
    void AddItemAtIndex(Item* item, int index, bool animate) { AddItemAtIndex(item, index, false, animate); }
    // Gives the object's box up; nothing when the dock does not hold it.
    virtual void RemoveHuman(Human* human, bool animate) = 0;
    virtual void RemoveAnimal(Animal* animal, bool animate) = 0;
    virtual void RemoveSpirit(Spirit* spirit, bool animate) = 0;
    virtual void RemoveItem(Item* item, bool animate) = 0;
    // Scrolls every dock list to the section.
    virtual void SetAllDockScrollSection(float section) = 0;
};

}  // namespace game
