#include "dock/DockPanel.h"

#include <algorithm>

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "items/Item.h"
#include "world/Area.h"
#include "world/World.h"

namespace game {

namespace {
std::string Flag(bool b) {
    return b ? "true" : "false";
}
}  // namespace

void DockPanel::VisitFields(engine::FieldVisitor& v) {
    UiObject::VisitFields(v);
    engine::Visit(v, "dockObject", dockObject);
}

bool DockPanel::IsInParent(const engine::Transform& t) const {
    return t.IsChildOf(GetTransform());
}

int DockPanel::CountCalls(std::string_view prefix) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const std::string& c) { return c.starts_with(prefix); }));
}

void DockPanel::InitData() {
    calls.emplace_back("InitData");
    isInitData = true;
}

void DockPanel::SetDockActivate(bool active) {
    calls.push_back("SetDockActivate(" + Flag(active) + ")");
    if (engine::SceneObject* o = dockObject.Get()) o->SetActive(active);
}

void DockPanel::Show(bool animate) {
    calls.push_back("Show(" + Flag(animate) + ")");
    UiObject::Show(animate);
}

void DockPanel::Hide(bool animate) {
    calls.push_back("Hide(" + Flag(animate) + ")");
    UiObject::Hide(animate);
}

void DockPanel::SetAllDockScrollSection(float section) {
    calls.push_back("SetAllDockScrollSection(" + std::to_string(static_cast<int>(section)) + ")");
}

engine::Transform& DockPanel::Holder() {
    engine::SceneObject* o = dockObject.Get();
    return o ? o->GetTransform() : GetTransform();
}

template <class T>
void DockPanel::Add(std::vector<engine::Ref<T>>& list, T* object, int index, const char* what) {
    if (!object) return;
    calls.push_back(std::string(what) + "(" + object->GetSceneObject().GetName() + ")");
    std::erase_if(list, [](const engine::Ref<T>& r) { return !r; });
    for (const auto& r : list)
        if (r.Get() == object) return;
    World::RemoveFromAllArea(object);
    const int at = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + at, engine::Ref<T>(object));
    object->GetTransform().SetParent(&Holder());
}

template <class T>
bool DockPanel::Remove(std::vector<engine::Ref<T>>& list, T* object, void (*toArea)(T*), const char* what) {
    if (!object) return false;
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const engine::Ref<T>& r) { return r.Get() == object; });
    if (it == list.end()) return false;
    calls.push_back(std::string(what) + "(" + object->GetSceneObject().GetName() + ")");
    list.erase(it);
    if (World::IsUpdatingCache()) {
        object->GetTransform().SetParent(World::GetCacheObjectParent());
    } else {
        toArea(object);
    }
    return true;
}

// An animal or an item given back by its box leaves the Collect mode and state it showed there,
// so that a spot may take it again.
template <class T>
void DockPanel::GiveBack(T& object) {
    object.NormalMode();
    object.IdleState(false);
}

// An item or an animal taken into a box leaves its holder and shows in the dock's Collect mode
// and state.
template <class T>
void DockPanel::TakeIn(std::vector<engine::Ref<T>>& list, T* object, int index, const char* what,
                       bool animate) {
    if (!object) return;
    object->ReleaseParent();
    Add(list, object, index, what);
    object->CollectMode();
    object->CollectState(animate);
}

namespace {
template <class T, void (Area::*add)(T*)>
void ToCurrentArea(T* object) {
    Area* area = World::CurrentArea();
    if (!area) return;
    if (engine::Transform* parent = area->DraggableObjectParent()) object->GetTransform().SetParent(parent);
    (area->*add)(object);
}
}  // namespace

void DockPanel::AddHumanAtIndex(Human* human, int index, bool, bool) {
    Add(humans, human, index, "AddHumanAtIndex");
}
void DockPanel::AddAnimalAtIndex(Animal* animal, int index, bool, bool animate) {
    TakeIn(animals, animal, index, "AddAnimalAtIndex", animate);
}
void DockPanel::AddSpiritAtIndex(Spirit* spirit, int index, bool, bool) {
    Add(spirits, spirit, index, "AddSpiritAtIndex");
}
void DockPanel::AddItemAtIndex(Item* item, int index, bool, bool animate) {
    TakeIn(items, item, index, "AddItemAtIndex", animate);
}
void DockPanel::RemoveHuman(Human* human, bool) {
    Remove(humans, human, &ToCurrentArea<Human, &Area::AddHuman>, "RemoveHuman");
}
void DockPanel::RemoveAnimal(Animal* animal, bool) {
    if (Remove(animals, animal, &ToCurrentArea<Animal, &Area::AddAnimal>, "RemoveAnimal")) GiveBack(*animal);
}
void DockPanel::RemoveSpirit(Spirit* spirit, bool) {
    Remove(spirits, spirit, &ToCurrentArea<Spirit, &Area::AddSpirit>, "RemoveSpirit");
}
void DockPanel::RemoveItem(Item* item, bool) {
    if (Remove(items, item, &ToCurrentArea<Item, &Area::AddItem>, "RemoveItem")) GiveBack(*item);
}

}  // namespace game
