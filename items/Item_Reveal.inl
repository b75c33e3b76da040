#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"

namespace game::item_reveal {

template <class Record>
Record EntryOr(const std::vector<Record>& list, size_t index, std::string_view owner,
               std::string_view field) {
    if (index < list.size()) return list[index];
    engine::Log::Warning("Item : \"" + std::string(owner) + "\" " + std::string(field) + " has no entry " +
                         std::to_string(index) + " (it holds " + std::to_string(list.size()) +
                         "); the kind with all ids 0 is used");
    return Record{};
}

template <class T>
T* TaggedOn(engine::Collider2D& collider, std::string_view tag) {
    engine::SceneObject& o = collider.GetSceneObject();
    return o.CompareTag(tag) ? o.GetComponent<T>() : nullptr;
}

}  // namespace game::item_reveal
