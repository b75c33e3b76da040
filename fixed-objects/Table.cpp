/*
 * Runs a looping effect and sound for as long as the table's spot holds something, and a single
 * effect and sound when an item settles with animation. The handlers keep no count of their own
 * but read the spot's item list.
 */
#include "fixed-objects/Table.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleEffect.h"
#include "items/Item.h"
#include "spots/KeepSpot.h"

namespace game {

std::vector<std::string_view> Table::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!keepSpot) missing.emplace_back("keepSpot");
    return missing;
}

void Table::AwakeHook() {
    isReady = MissingReferences().empty();
    if (isReady) ListenToItems(keepSpot.Get(), this);
}

void Table::HandleAddChildItem(Item& /*item*/, bool /*animate*/) {
    // Relies on the new item being in the list already: a size of 1 means the table was empty
    // before, while a second item makes it 2 and leaves the running loop alone.
    if (!keepSpot || keepSpot->ChildItems().size() != 1) return;
    PlayEffect(keepingLoopEffect.Get(), true);
    PlaySound(keepingLoopSound, true);
}

void Table::HandleRemoveChildItem(Item& /*item*/, bool /*animate*/) {
    // Relies on the item having left the list, so that only the last removal stops the loop.
    if (keepSpot && !keepSpot->ChildItems().empty()) return;
    StopEffect(keepingLoopEffect.Get(), false);
    StopSound();
}

void Table::HandleOrganizeChildItemComplete(Item& /*item*/, bool animate) {
    if (!animate || !keepSpot) return;
    PlayShotEffect(keepShotEffect.Get(), keepSpot->GetChildParent()->GetPosition());
    PlayShotSound(keepShotSound);
}

void Table::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "keepSpot", keepSpot);
    engine::Visit(v, "keepingLoopEffect", keepingLoopEffect);
    engine::VisitAsset(v, "keepingLoopSound", keepingLoopSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "keepShotEffect", keepShotEffect);
    engine::VisitAsset(v, "keepShotSound", keepShotSound, engine::AssetKind::AudioClip);
}

}  // namespace game
