// The operations of Animal that its wants, care, sleep, statuses, accessories, evolution and
// production fill in. Until they come, each one does the least its callers rely on: a stop
// clears its flag and its timed call, the wants stay empty, and the rest does nothing. The
// enhance effects are whole already: the removal's reset gives them back.
#include "app/PoolExtensions.h"
#include "characters/animal/Animal.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "items/Item.h"
#include "world/FixedObject.h"

namespace game {

// ---- accessories and riders ----

void Animal::AddAccessoryToHead(Item* /*accessory*/, bool /*animate*/) {}
void Animal::AddAccessoryToEye(Item* /*accessory*/, bool /*animate*/) {}
void Animal::AddAccessoryToBody(Item* /*accessory*/, bool /*animate*/) {}
void Animal::RemoveAccessoryFromHead(bool /*animate*/) {}
void Animal::RemoveAccessoryFromEye(bool /*animate*/) {}
void Animal::RemoveAccessoryFromBody(bool /*animate*/) {}
void Animal::DropAccessoryFromHead(bool /*animate*/) {}
void Animal::DropAccessoryFromEye(bool /*animate*/) {}
void Animal::DropAccessoryFromBody(bool /*animate*/) {}
void Animal::OrganizeHeadWearAccessory(bool /*animate*/) {}
void Animal::OrganizeEyeWearAccessory(bool /*animate*/) {}
void Animal::OrganizeBodyWearAccessory(bool /*animate*/) {}
void Animal::FocusHeadWearAccessory() {}
void Animal::FocusEyeWearAccessory() {}
void Animal::FocusBodyWearAccessory() {}
void Animal::InitStarterAccessories() {}

// What the animal wears and carries goes into the world, each animated.
void Animal::ReleaseChildObjects() {
    DropAccessoryFromHead(true);
    DropAccessoryFromEye(true);
    DropAccessoryFromBody(true);
    DropHumanInChildSitSpot(true);
    DropAnimalInChildSitSpot(true);
    DropAnimalInChildClingSpot(true);
}

void Animal::CollectChildObject(bool /*onlySpecialItems*/, bool /*animate*/) {}
void Animal::DropHumanInChildSitSpot(bool /*animate*/) {}
void Animal::DropAnimalInChildSitSpot(bool /*animate*/) {}
void Animal::DropAnimalInChildClingSpot(bool /*animate*/) {}

// ---- evolution ----

void Animal::InitEvolution() {}
void Animal::EarnExp(int /*exp*/) {}
void Animal::Evolution(bool /*animate*/) {}
void Animal::RollbackEvolution(bool /*animate*/) {}
bool Animal::VerifyEvolutionStone(Item* /*stone*/) {
    return false;
}
bool Animal::VerifyRollbackStone(Item* /*stone*/) {
    return false;
}
void Animal::UseEvolutionStone(Item* /*stone*/, bool /*animate*/) {}
void Animal::UseRollbackStone(Item* /*stone*/, bool /*animate*/) {}

}  // namespace game
