#pragma once

// Fills a water area with ten humans, ten animals and ten floating items let go across it, each
// taken with the player's animation (the pool benchmarks' load).

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "items/Item.h"
#include "spots/WaterArea.h"
#include "world/Area.h"

namespace benchsupport {

// The templates the filling uses; a SampleScene loads them.
inline constexpr const char* kPoolKinds[] = {"Human_Duchess", "Animal_WhiteCat", "Food_Apple"};

inline void FillPool(game::WaterArea& water, game::Area& area, int eachKind = 10) {
    const engine::Vector3 centre = water.waterSpace->GetTransform().GetPosition();
    for (int i = 0; i < 3 * eachKind; i++) {
        const float x = centre.x - 180 + 360 * static_cast<float>(i) / static_cast<float>(3 * eachKind);
        engine::SceneObject* o = engine::Instantiate(engine::Assets::GetTemplate(kPoolKinds[i % 3]), {x, centre.y, 0},
                                                     engine::Quaternion{}, area.DraggableObjectParent());
        if (!o) continue;
        if (auto* h = o->GetComponent<game::Human>()) water.AddChildHuman(h, true);
        if (auto* a = o->GetComponent<game::Animal>()) water.AddChildAnimal(a, true);
        if (auto* item = o->GetComponent<game::Item>()) water.AddChildItem(item, true);
    }
}

}  // namespace benchsupport
