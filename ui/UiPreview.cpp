/*
 * Makes and gives back the copies that panels show under a display point. Spawn empties the point,
 * takes a copy from the template's pool, offers it to the registered posers and centres it. The
 * template lookups turn a configuration index into the object to hand to Spawn, which accepts the
 * null they give for a bad index.
 */
#include "ui/UiPreview.h"

#include <algorithm>
#include <vector>

#include "app/PoolExtensions.h"
#include "engine/core/Transform.h"
#include "game-data/AnimalConfig.h"
#include "game-data/FoodConfig.h"
#include "game-data/HumanConfig.h"
#include "game-data/ItemConfig.h"
#include "game-data/SpiritConfig.h"
#include "ui/WorldSeams.h"

namespace game {

namespace {

std::vector<UiPreview::Poser>& Posers() {
    // Built at first use, so a poser can be added during static initialisation, whatever order the
    // source files are initialised in.
    static std::vector<UiPreview::Poser> posers;
    return posers;
}

template <class List>
const typename List::value_type* At(const List& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void UiPreview::AddPoser(Poser poser) {
    auto& posers = Posers();
    // A poser added twice is kept once. They are asked in the order they were added, and the first
    // to accept a copy ends the asking.
    if (std::find(posers.begin(), posers.end(), poser) == posers.end()) posers.push_back(poser);
}

void UiPreview::Recycle(engine::SceneObject* point) {
    if (!point) return;
    // Recycling takes each copy out of the list.
    const std::vector<engine::Transform*> children = point->GetTransform().Children();
    for (engine::Transform* child : children)
        if (!child->GetSceneObject().IsDestroyed()) PoolExtensions::Recycle(&child->GetSceneObject());
}

engine::SceneObject* UiPreview::Spawn(engine::SceneObject* template_, engine::SceneObject* point, Preview* out) {
    Recycle(point);
    if (!point || !template_) return nullptr;
    // Panels show the same few templates over and over: a copy given back waits in the
    // template's pool for the next preview instead of being destroyed.
    PoolManager::CreatePool(template_, 0);
    engine::SceneObject* copy =
        PoolExtensions::Spawn(template_, &point->GetTransform(), {}, engine::Quaternion{});
    if (!copy) return nullptr;
    Preview preview;
    bool posed = false;
    for (Poser pose : Posers())
        if (!posed) posed = pose(*copy, preview);
    // If this fails too, the copy is still returned, unposed, and `preview` keeps `shown` false.
    if (!posed) PoseKind<DiscoveryPreview>(*copy, preview);
    // Set after posing, so it overrides any position the pose gave the copy.
    copy->GetTransform().SetLocalPosition({0, 0, 0});
    if (out) *out = std::move(preview);
    return copy;
}

engine::SceneObject* UiPreview::HumanTemplate(int index) {
    const auto* e = At(HumanConfig::HumanCharacters(), index);
    return e ? e->prefab.Get() : nullptr;
}
engine::SceneObject* UiPreview::AnimalTemplate(int index) {
    const auto* e = At(AnimalConfig::AnimalCharacters(), index);
    return e ? AnimalConfig::Prefab().GetPrefab(e->animalData) : nullptr;
}
engine::SceneObject* UiPreview::SpiritTemplate(int index) {
    const auto* e = At(SpiritConfig::SpiritCharacters(), index);
    return e ? SpiritConfig::Prefab().GetPrefab(e->spiritData) : nullptr;
}
engine::SceneObject* UiPreview::ItemTemplate(int index) {
    const auto* e = At(ItemConfig::SpecialItems(), index);
    return e ? ItemConfig::Prefab().GetPrefab(e->itemData) : nullptr;
}
engine::SceneObject* UiPreview::FoodTemplate(int index) {
    const auto* e = At(FoodConfig::SpecialFoods(), index);
    // Foods are looked up among the item prefabs.
    return e ? ItemConfig::Prefab().GetPrefab(e->foodData) : nullptr;
}

}  // namespace game
