#pragma once

#include <string>
#include <vector>

#include "app/DockService.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class Animal;
class DraggableObject;
class Human;
class Item;
class Spirit;

// Stands in for the dock until the dock is built: the play screen holds it, shows and hides it
// with the menu and switches its dock object on and off; the world takes it from there at its
// set-up and the area cache parks found objects in it. It keeps the objects it is given under
// its dock object (one list per kind, newest first at the index asked) and notes every call made
// on it in `calls`, so that what the play screen and the cache ask of it can be read back.
class DockPanel : public DockService {
public:
    // The dock's own object, switched with the menu.
    engine::Ref<engine::SceneObject> dockObject;

    std::vector<engine::Ref<Human>> humans;
    std::vector<engine::Ref<Animal>> animals;
    std::vector<engine::Ref<Spirit>> spirits;
    std::vector<engine::Ref<Item>> items;
    bool isInitData = false;
    // Every call made on the dock, in order: "InitData", "SetDockActivate(true)", "Show(false)",
    // "AddHumanAtIndex(<object name>)", "RemoveItem(<object name>)", "SetAllDockScrollSection(0)".
    std::vector<std::string> calls;

    // Whether the transform is the dock panel's own or lies below it.
    bool IsInParent(const engine::Transform& t) const override;

    void InitData() override;
    void SetDockActivate(bool active) override;
    void Show(bool animate) override;
    void Hide(bool animate) override;

    // Nothing when the dock holds the object already; else it goes to the index (clamped to the
    // list) under the dock object.
    using DockService::AddAnimalAtIndex;
    using DockService::AddHumanAtIndex;
    using DockService::AddItemAtIndex;
    using DockService::AddSpiritAtIndex;
    void AddHumanAtIndex(Human* human, int index, bool cacheMode, bool animate) override;
    void AddAnimalAtIndex(Animal* animal, int index, bool cacheMode, bool animate) override;
    void AddSpiritAtIndex(Spirit* spirit, int index, bool cacheMode, bool animate) override;
    void AddItemAtIndex(Item* item, int index, bool cacheMode, bool animate) override;
    // Gives the object back: under the cache parent while the cache is updating, else into the
    // current area. Nothing when the dock does not hold it.
    void RemoveHuman(Human* human, bool animate) override;
    void RemoveAnimal(Animal* animal, bool animate) override;
    void RemoveSpirit(Spirit* spirit, bool animate) override;
    void RemoveItem(Item* item, bool animate) override;
    void SetAllDockScrollSection(float section) override;

    // How many calls whose text begins with `prefix` the dock has seen.
    int CountCalls(std::string_view prefix) const;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "DockPanel"; }

private:
    engine::Transform& Holder();
    template <class T>
    void Add(std::vector<engine::Ref<T>>& list, T* object, int index, const char* what);
    template <class T>
    void TakeIn(std::vector<engine::Ref<T>>& list, T* object, int index, const char* what, bool animate);
    template <class T>
    bool Remove(std::vector<engine::Ref<T>>& list, T* object, void (*toArea)(T*), const char* what);
    template <class T>
    static void GiveBack(T& object);
};

}  // namespace game
