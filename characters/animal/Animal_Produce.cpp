// The production of Animal: per trigger an item, by chance, with one cooldown for all triggers,
// and the discovery of a first special item.
#include "app/PoolExtensions.h"
#include "characters/Discovery.h"
#include "characters/animal/Animal.h"
#include "characters/animal/AnimalSeams.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TouchItem.h"
#include "game-data/GameData.h"
#include "game-data/ItemConfig.h"
#include "items/Item.h"
#include "ui/DiscoveriesDialog.h"
#include "world/Area.h"

namespace game {

void Animal::AnimalProduce::EventData::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "enabled", enabled);
    engine::Visit(v, "produceChance", produceChance);
    engine::Visit(v, "produceCooldown", produceCooldown);
    engine::Visit(v, "produceData", produceData);
}

void Animal::AnimalProduce::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "events", events);
}

void Animal::Produce(AnimalProduceTrigger trigger, bool animate) {
    // A running action, the shared cooldown or a status blocks production before any roll is made,
    // so a blocked trigger costs nothing.
    if (IsDoingSomething() || isProduceCooldown || HasStatus()) return;
    const auto index = static_cast<size_t>(trigger);
    // The trigger's number is the index into the configured events, so their order must match the
    // enum. A list shorter than the enum is allowed: triggers past its end produce nothing.
    if (index >= produces.events.size() || !produces.events[index].enabled) return;
    const AnimalProduce::EventData& entry = produces.events[index];
    // The chance is a percentage: at 30, a roll of 12 produces and a roll of 30 or more does not.
    // A failed roll returns before the cooldown starts, so the next trigger may roll again at
    // once.
    if (!(engine::Random::Shared().Range(0.0f, 100.0f) < entry.produceChance)) return;
    // The spawn position falls back from the produce point to the body point, and then to the
    // animal's own position.
    engine::SceneObject* place = points.produce ? points.produce.Get() : points.body.Get();
    const engine::Vector3 at = place ? place->GetTransform().GetPosition() : GetTransform().GetPosition();
    engine::SceneObject* prefab = AnimalSeams::Current().itemTemplate(entry.produceData);
    Area* area = GetAreaParent();
    // Checked before the effects and the cooldown, so an event without a template neither plays
    // anything nor blocks the other triggers.
    if (!prefab) {
        engine::Log::Warning("Animal : \"" + GetSceneObject().GetName() + "\" produces.events[" +
                             std::to_string(index) +
                             "].produceData names no item template; nothing is produced");
        return;
    }
    // Without an area there is no parent for the item and none is spawned, but the effects and the
    // cooldown below still run.
    if (area) {
        engine::SceneObject* copy = PoolExtensions::Spawn(prefab, area->DraggableObjectParent(), at, {});
        if (Item* item = copy ? copy->GetComponent<Item>() : nullptr) {
            DropAtAnimal(*item, animate);
            const int id = item->data.specialItemId;
            // A negative id marks an ordinary item, which has no discovery record to look up.
            if (id >= 0) {
                GameData::SpecialItemData* record = GameData::FindSpecialItem(id, "Animal produce");
                if (record && !record->IsDiscovered) {
                    // Set before the announcement, so another item with the same id finds the
                    // record discovered and isn't announced again.
                    record->IsDiscovered = true;
                    AnnounceDiscovery(engine::Ref<engine::Object>(item), 2.0f,
                                      [id](DiscoveriesDialog& d) { d.DiscoveryItem(id); });
                }
            }
        }
    }
    if (animate) {
        PlayShotEffect(GetProduceShotEffect(), place ? &place->GetTransform() : nullptr, at);
        PlayShotSound(GetProduceShotSound());
    }
    // The length comes from the event that fired, though the cooldown then holds back the other
    // triggers too.
    StartProduceCooldown(entry.produceCooldown);
}

}  // namespace game
