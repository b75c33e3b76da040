#pragma once

// A dock for the world, character and item tests: it implements what the play screen, the
// world's area cache and the carriers ask of the dock, keeps the objects it is given under its
// dock object (one list per kind, at the index asked) and notes every call made on it in
// `calls`, so that a test can read back what was asked of it.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/DockService.h"
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "items/Item.h"
#include "world/Area.h"
#include "world/World.h"

namespace game {

class RecordingDock : public DockService {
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

    bool IsInParent(const engine::Transform& t) const override;

    void InitData() override;
    void SetDockActivate(bool active) override;
    void Show(bool animate) override;
    void Hide(bool animate) override;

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

    std::string_view TypeName() const override { return "RecordingDock"; }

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

namespace recording_detail {
inline std::string Flag(bool b) {
    return b ? "true" : "false";
}
}  // namespace

inline bool RecordingDock::IsInParent(const engine::Transform& t) const {
    return t.IsChildOf(GetTransform());
}

inline int RecordingDock::CountCalls(std::string_view prefix) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const std::string& c) { return c.starts_with(prefix); }));
}

inline void RecordingDock::InitData() {
    calls.emplace_back("InitData");
    isInitData = true;
}

inline void RecordingDock::SetDockActivate(bool active) {
    calls.push_back("SetDockActivate(" + recording_detail::Flag(active) + ")");
    if (engine::SceneObject* o = dockObject.Get()) o->SetActive(active);
}

inline void RecordingDock::Show(bool animate) {
    calls.push_back("Show(" + recording_detail::Flag(animate) + ")");
    UiObject::Show(animate);
}

inline void RecordingDock::Hide(bool animate) {
    calls.push_back("Hide(" + recording_detail::Flag(animate) + ")");
    UiObject::Hide(animate);
}

inline void RecordingDock::SetAllDockScrollSection(float section) {
    calls.push_back("SetAllDockScrollSection(" + std::to_string(static_cast<int>(section)) + ")");
}

inline engine::Transform& RecordingDock::Holder() {
    engine::SceneObject* o = dockObject.Get();
    return o ? o->GetTransform() : GetTransform();
}

template <class T>
inline void RecordingDock::Add(std::vector<engine::Ref<T>>& list, T* object, int index, const char* what) {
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
inline bool RecordingDock::Remove(std::vector<engine::Ref<T>>& list, T* object, void (*toArea)(T*), const char* what) {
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
inline void RecordingDock::GiveBack(T& object) {
    object.NormalMode();
    object.IdleState(false);
}

// An item or an animal taken into a box leaves its holder and shows in the dock's Collect mode
// and state.
template <class T>
inline void RecordingDock::TakeIn(std::vector<engine::Ref<T>>& list, T* object, int index, const char* what,
                       bool animate) {
    if (!object) return;
    object->ReleaseParent();
    Add(list, object, index, what);
    object->CollectMode();
    object->CollectState(animate);
}

namespace recording_detail {
template <class T, void (Area::*add)(T*)>
void ToCurrentArea(T* object) {
    Area* area = World::CurrentArea();
    if (!area) return;
    if (engine::Transform* parent = area->DraggableObjectParent()) object->GetTransform().SetParent(parent);
    (area->*add)(object);
}
}  // namespace

inline void RecordingDock::AddHumanAtIndex(Human* human, int index, bool, bool) {
    Add(humans, human, index, "AddHumanAtIndex");
}
inline void RecordingDock::AddAnimalAtIndex(Animal* animal, int index, bool, bool animate) {
    TakeIn(animals, animal, index, "AddAnimalAtIndex", animate);
}
inline void RecordingDock::AddSpiritAtIndex(Spirit* spirit, int index, bool, bool) {
    Add(spirits, spirit, index, "AddSpiritAtIndex");
}
inline void RecordingDock::AddItemAtIndex(Item* item, int index, bool, bool animate) {
    TakeIn(items, item, index, "AddItemAtIndex", animate);
}
inline void RecordingDock::RemoveHuman(Human* human, bool) {
    Remove(humans, human, &recording_detail::ToCurrentArea<Human, &Area::AddHuman>, "RemoveHuman");
}
inline void RecordingDock::RemoveAnimal(Animal* animal, bool) {
    if (Remove(animals, animal, &recording_detail::ToCurrentArea<Animal, &Area::AddAnimal>, "RemoveAnimal")) GiveBack(*animal);
}
inline void RecordingDock::RemoveSpirit(Spirit* spirit, bool) {
    Remove(spirits, spirit, &recording_detail::ToCurrentArea<Spirit, &Area::AddSpirit>, "RemoveSpirit");
}
inline void RecordingDock::RemoveItem(Item* item, bool) {
    if (Remove(items, item, &recording_detail::ToCurrentArea<Item, &Area::AddItem>, "RemoveItem")) GiveBack(*item);
}

}  // namespace game
