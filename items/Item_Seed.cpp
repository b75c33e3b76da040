/*
 * Plays the pouring show of a seed bag and reports the bag as busy while it pours or is being
 * removed.
 */
#include "items/Item_Seed.h"

#include "items/BusyShow.h"

namespace game {

void Item_Seed::PourSeedAnimate(CropSpot* /*plot*/) {
    PlayBusyShow(*this, &Item_Seed::isPouring, isStackParent, "swing", pourSeedEffect.Get(), pourSeedShotSound,
                 kPourTime);
}

bool Item_Seed::IsDoingSomething() {
    return isPouring || isRemoving;
}

// Clears the flag so that a bag removed in mid-pour does not stay busy.
void Item_Seed::OnItemRemoveEnd() {
    isPouring = false;
}

void Item_Seed::VisitFields(engine::FieldVisitor& v) {
    Item::VisitFields(v);
    engine::Visit(v, "pourSeedEffect", pourSeedEffect);
    engine::VisitAsset(v, "pourSeedShotSound", pourSeedShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "crop", crop);
}

}  // namespace game
