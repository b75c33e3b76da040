#pragma once

// The live copies that UI panels show of a character, item or food: the discoveries dialog, the
// book's tabs, the shop and the star key dialog all make them the same way. A copy is taken from
// the pool under a display point, held still (lock mode, so it neither falls nor answers a touch)
// in its preview state at local position zero; before a new copy is made, whatever the point held
// goes back to the pools.

#include <string>

#include "engine/core/SceneObject.h"
#include "game-data/GameEnums.h"

namespace game {

struct UiPreview {
    // What a posed copy says of itself.
    struct Preview {
        bool shown = false;
        std::string name;
        RarityLevel rarity{};
    };
    // Poses a copy (lock mode, preview state) and reads its name and rarity; false when the copy
    // is not of the poser's kind. Each kind that panels show adds one at start-up (PoseKind serves
    // any kind with LockMode, PreviewState and data); a copy that none takes is posed as a
    // DiscoveryPreview.
    using Poser = bool (*)(engine::SceneObject& copy, Preview& out);
    static void AddPoser(Poser poser);
    template <class Shown>
    static bool PoseKind(engine::SceneObject& copy, Preview& out);

    // Every child of the point back to its pool; nothing for a missing point.
    static void Recycle(engine::SceneObject* point);
    // Empties the point, then a posed copy of the template under it at local position zero. Null
    // (the point emptied) without a point or a template.
    static engine::SceneObject* Spawn(engine::SceneObject* template_, engine::SceneObject* point,
                                      Preview* out = nullptr);
    // The same, as the component the caller reads the shown values from (null when the copy has
    // none).
    template <class Shown>
    static Shown* SpawnAs(engine::SceneObject* template_, engine::SceneObject* point) {
        engine::SceneObject* copy = Spawn(template_, point);
        return copy ? copy->GetComponent<Shown>() : nullptr;
    }

    // The object template of a configuration entry, by its index in the kind's list; null when
    // the index is outside the list or the entry has none.
    static engine::SceneObject* HumanTemplate(int index);
    static engine::SceneObject* AnimalTemplate(int index);
    static engine::SceneObject* SpiritTemplate(int index);
    static engine::SceneObject* ItemTemplate(int index);
    static engine::SceneObject* FoodTemplate(int index);
};

template <class Shown>
bool UiPreview::PoseKind(engine::SceneObject& copy, Preview& out) {
    Shown* shown = copy.GetComponent<Shown>();
    if (!shown) return false;
    shown->LockMode();
    shown->PreviewState(true);
    if constexpr (requires { shown->DataName(); }) {
        out.name = shown->DataName();
        out.rarity = shown->DataRarityLevel();
    } else {
        out.name = shown->data.name;
        out.rarity = shown->data.RarityLevel();
    }
    out.shown = true;
    return true;
}

}  // namespace game
