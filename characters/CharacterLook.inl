#pragma once

// The template steps of CharacterLook.h.

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "world/DraggableObject.h"

namespace game::character_look {

template <class Table>
void ApplyObjects(Table& table, const std::vector<engine::Ref<engine::SceneObject>>& shown) {
    for (auto& row : table.rows) SetObjectsActive(row, false);
    SetObjectsActive(shown, true);
}

template <class Table>
void ApplyLoopEffects(DraggableObject& owner, Table& table, engine::ParticleEffect* shown) {
    for (auto& row : table.rows)
        if (engine::ParticleEffect* e = row.Get()) owner.StopEffect(e, false);
    if (shown) owner.PlayEffect(shown, true);
}

}  // namespace game::character_look
