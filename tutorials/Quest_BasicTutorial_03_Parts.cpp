/*
 * Locates the tutor animal's pointing spots and puts quest items into the world at a given spot.
 * Both public point lookups share one private helper, which falls back from the named point to the
 * animal's own position. Summoning resolves the item template first, logs and gives null when the
 * point or template is absent, and otherwise leaves the creation to the pools. GrowIn is a
 * separate call for the caller to make on the spawned item.
 */
#include "tutorials/Quest_BasicTutorial_03_Parts.h"

#include <string>

#include "app/PoolExtensions.h"
#include "characters/animal/Animal_Tutor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game-data/ItemConfig.h"
#include "items/Item.h"
#include "tutorials/Quest_BasicTutorial_03.h"

namespace game::tutorial3 {

engine::Vector2 XY(const engine::Transform& t) {
    const engine::Vector3 p = t.GetPosition();
    return {p.x, p.y};
}

engine::Vector2 XY(const engine::SceneObject& o) {
    return XY(o.GetTransform());
}

namespace {

engine::Vector2 TutorPoint(const Quest_BasicTutorial_03& quest, bool mouth) {
    const Animal_Tutor* animal = quest.tutorAnimal.Get();
    // With no animal the default Vector2 is returned, so callers get a value they can't tell apart
    // from a real position.
    if (!animal) return {};
    const engine::SceneObject* point =
        mouth ? animal->tutorPoints().mouth.Get() : animal->tutorPoints().body.Get();
    return point ? XY(*point) : XY(animal->GetTransform());
}

std::string IdsOf(const ItemData& d) {
    return std::to_string(d.typeId) + "/" + std::to_string(d.subtypeId) + "/" + std::to_string(d.subtype2Id) + "/" +
           std::to_string(d.prefabId);
}

}  // namespace

engine::Vector2 TutorBodyPoint(const Quest_BasicTutorial_03& quest) {
    return TutorPoint(quest, false);
}

engine::Vector2 TutorMouthPoint(const Quest_BasicTutorial_03& quest) {
    return TutorPoint(quest, true);
}

Item* SummonAtPoint(Quest_BasicTutorial_03& quest, const ItemData& data, const engine::SceneObject* point, int step,
                    std::string_view what) {
    const std::string head = "Progree [" + std::to_string(step) + "] > Tutor summon " + std::string(what);
    if (!point) {
        quest.LogQuest(head + " point not found !!");
        return nullptr;
    }
    engine::SceneObject* prefab = ItemConfig::Prefab().GetPrefab(data);
    // A missing prefab and a prefab without an Item component both end in the log line below.
    Item* prefabItem = prefab ? prefab->GetComponent<Item>() : nullptr;
    if (!prefabItem) {
        quest.LogQuest(head + " has no item template (ItemData " + IdsOf(data) + ") !!");
        return nullptr;
    }
    const engine::Vector3 at = point->GetTransform().GetPosition();
    // The extent is read from the template, before any instance exists. A point at y 100 with an
    // extent of 40 spawns the item at y 140.
    const float bottom = prefabItem->GetBottomExtents(false);
    return PoolExtensions::Spawn(prefabItem, quest.DraggableParent(), {at.x, at.y + bottom, at.z},
                                 engine::Quaternion{});
}

void GrowIn(Item& item) {
    // The scale is tiny but not zero, so the transform can still be inverted. It is set before the
    // state call.
    item.GetTransform().SetLocalScale({0.001f, 0.001f, 0.001f});
    item.IdleState(true);
}

}  // namespace game::tutorial3
