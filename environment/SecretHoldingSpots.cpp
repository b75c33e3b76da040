/*
 * Shows or hides a secret object depending on who occupies a wrapped spot and whether a lone
 * occupant is being touched. At start-up the base sets the secret's visibility and subscribes to
 * the spot's events; an added occupant then gets a touch-start handler, which is taken off when it
 * leaves or when this object is destroyed. RefreshSecretObject applies the result of ShowsSecret,
 * which the SecretSpotOf template works out for each type of spot.
 */
#include "environment/SecretHoldingSpots.h"

#include <type_traits>

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "engine/core/SceneObject.h"
#include "items/Item.h"
#include "spots/ClingSpot.h"
#include "spots/HangSpot.h"
#include "spots/IdleSpot.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"

namespace game {

namespace {

// These overloads let Follow and Unfollow, written once for every kind, find the touch event by
// the occupant's type, since each kind keeps it in a differently named member.
engine::Event<Human&>& TouchStartOf(Human& human) {
    return human.humanEvents.OnTouchStart;
}
engine::Event<Animal&>& TouchStartOf(Animal& animal) {
    return animal.animalEvents.OnTouchStart;
}
engine::Event<Spirit&>& TouchStartOf(Spirit& spirit) {
    return spirit.spiritEvents.OnTouchStart;
}
engine::Event<Item&>& TouchStartOf(Item& item) {
    return item.itemEvents.OnTouchStart;
}

// The rule over the occupants a member follows: none shows the secret, a single one shows it
// while it is touched, and two or more (or one that no longer exists) hide it.
template <class T>
bool ShownOver(const std::vector<engine::Ref<T>>& occupants) {
    // An empty list gives true, one touched occupant gives true, one at rest gives false, and two
    // give false even if both are touched.
    if (occupants.empty()) return true;
    if (occupants.size() > 1) return false;
    const T* only = occupants.front().Get();
    return only != nullptr && only->IsTouching();
}

// A seat holds at most one occupant that counts: its human, else its animal.
bool ShownOver(const DraggableObject* followed) {
    return followed == nullptr || followed->IsTouching();
}

}  // namespace

// ---- the family's base ----

void SecretHoldingSpot::AwakeHook() {
    isReady = MissingReferences().empty();
    if (!isReady) return;
    // The secret gets its correct visibility here without waiting for a first event from the spot.
    RefreshSecretObject();
    ListenToSpot();
}

void SecretHoldingSpot::DestroyHook() {
    // Occupants still in the spot have had no remove event, so their touch handlers are taken off
    // here. A spot that never became ready has followed nobody.
    if (isReady) ReleaseOccupantTouchEvents();
    SpotListenerOf<EnvironmentObject>::DestroyHook();
}

void SecretHoldingSpot::RefreshSecretObject() {
    // The wrapped spot may go first at the end of a scene; then there is nothing to follow.
    if (!isReady || !HasSpot()) return;
    if (engine::SceneObject* secret = secretObject.Get()) secret->SetActive(ShowsSecret());
}

template <class T>
void SecretHoldingSpot::Follow(T& occupant) {
    TouchStartOf(occupant).Add(this, &SecretHoldingSpot::HandleOccupantTouchStart<T>);
}

// Has to name the same owner and the same handler instance as Follow, or the removal would not
// match what was added.
template <class T>
void SecretHoldingSpot::Unfollow(T& occupant) {
    TouchStartOf(occupant).Remove(this, &SecretHoldingSpot::HandleOccupantTouchStart<T>);
}

// Generates three handlers for one kind of occupant, with the kind pasted into the names, as in
// HandleOrganizeChildHumanComplete. Adding only starts to follow the occupant; the secret is
// refreshed once the spot reports it organized. Removing unfollows first and refreshes at once.
#define GAME_SECRET_SPOT_HANDLERS(Kind)                                                                 \
    void SecretHoldingSpot::HandleAddChild##Kind(Kind& occupant, bool /*animate*/) {                    \
        Follow(occupant);                                                                               \
    }                                                                                                   \
    void SecretHoldingSpot::HandleRemoveChild##Kind(Kind& occupant, bool /*animate*/) {                 \
        Unfollow(occupant);                                                                             \
        RefreshSecretObject();                                                                          \
    }                                                                                                   \
    void SecretHoldingSpot::HandleOrganizeChild##Kind##Complete(Kind& /*occupant*/, bool /*animate*/) { \
        RefreshSecretObject();                                                                          \
    }
GAME_SECRET_SPOT_HANDLERS(Human)
GAME_SECRET_SPOT_HANDLERS(Animal)
GAME_SECRET_SPOT_HANDLERS(Spirit)
GAME_SECRET_SPOT_HANDLERS(Item)
#undef GAME_SECRET_SPOT_HANDLERS

// ---- what the members share ----

template <class Spot, class Self>
std::vector<std::string_view> SecretSpotOf<Spot, Self>::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!HasSpot()) missing.push_back(Self::kSpotField);
    if (!secretObject) missing.emplace_back("secretObject");
    return missing;
}

// Self is the concrete class deriving from this template, so the casts here and in WrappedSpot are
// valid only if each class passes itself as Self. Its kSpotField names the spot both here and in
// MissingReferences.
template <class Spot, class Self>
void SecretSpotOf<Spot, Self>::VisitFields(engine::FieldVisitor& v) {
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, Self::kSpotField, Self::Wrapped(static_cast<Self&>(*this)));
    engine::Visit(v, "secretObject", secretObject);
}

template <class Spot, class Self>
Spot* SecretSpotOf<Spot, Self>::WrappedSpot() const {
    return Self::Wrapped(static_cast<const Self&>(*this)).Get();
}

// ---- each member's rule, events and occupants ----

template <class Spot, class Self>
bool SecretSpotOf<Spot, Self>::ShowsSecret() const {
    // The spot must exist, which RefreshSecretObject checks before it asks.
    const Spot& spot = *WrappedSpot();
    // Only the branch chosen for Spot is compiled, so a type of spot needs just the members its
    // own branch uses. ListenToSpot and ReleaseOccupantTouchEvents choose by the same tests in the
    // same order; a new type of spot has to fit all three.
    if constexpr (std::is_base_of_v<ItemListSpot, Spot>) {
        return ShownOver(spot.childItems);
    } else if constexpr (std::is_same_v<Spot, ClingSpot>) {
        return ShownOver(spot.ChildAnimal());
    } else if constexpr (std::is_base_of_v<SeatSpot, Spot>) {
        const Human* human = spot.ChildHuman();
        // The cast gives both results one common type, as human and animal pointers do not convert
        // to each other. A seated human decides alone, even if an animal is there too.
        return ShownOver(human ? static_cast<const DraggableObject*>(human) : spot.ChildAnimal());
    } else {
        // One list is counted whatever the kinds, so a human and an item together make two and
        // hide the secret.
        return ShownOver(spot.childObjects);
    }
}

template <class Spot, class Self>
void SecretSpotOf<Spot, Self>::ListenToSpot() {
    Spot* spot = WrappedSpot();
    // The handlers are members of the base class, so the listener is passed as a base pointer to
    // match them.
    SecretHoldingSpot* self = this;
    if constexpr (std::is_base_of_v<ItemListSpot, Spot>) {
        ListenToItems(spot, self);
    } else if constexpr (std::is_same_v<Spot, ClingSpot>) {
        Listen(spot, &Spot::OnAddChildAnimal, self, &SecretHoldingSpot::HandleAddChildAnimal);
        Listen(spot, &Spot::OnRemoveChildAnimal, self, &SecretHoldingSpot::HandleRemoveChildAnimal);
        Listen(spot, &Spot::OnOrganizeChildAnimalComplete, self,
               &SecretHoldingSpot::HandleOrganizeChildAnimalComplete);
    } else if constexpr (std::is_base_of_v<SeatSpot, Spot>) {
        ListenToSeat(spot, self);
    } else {
        ListenToSeat(spot, self);
        Listen(spot, &Spot::OnAddChildSpirit, self, &SecretHoldingSpot::HandleAddChildSpirit);
        Listen(spot, &Spot::OnRemoveChildSpirit, self, &SecretHoldingSpot::HandleRemoveChildSpirit);
        Listen(spot, &Spot::OnOrganizeChildSpiritComplete, self,
               &SecretHoldingSpot::HandleOrganizeChildSpiritComplete);
        ListenToItems(spot, self);
    }
}

template <class Spot, class Self>
void SecretSpotOf<Spot, Self>::ReleaseOccupantTouchEvents() {
    Spot* spot = WrappedSpot();
    // If the wrapped spot is destroyed first, its occupant lists are gone and there is nothing to
    // walk.
    if (!spot) return;
    if constexpr (std::is_base_of_v<ItemListSpot, Spot>) {
        UnfollowEach(spot->childItems);
    } else if constexpr (std::is_same_v<Spot, ClingSpot>) {
        UnfollowIf(spot->ChildAnimal());
    } else if constexpr (std::is_base_of_v<SeatSpot, Spot>) {
        // Both occupants are unfollowed, although ShowsSecret looks at the animal only when no
        // human is seated.
        UnfollowIf(spot->ChildHuman());
        UnfollowIf(spot->ChildAnimal());
    } else {
        UnfollowEach(spot->childHumans);
        UnfollowEach(spot->childAnimals);
        UnfollowEach(spot->childSpirits);
        UnfollowEach(spot->childItems);
    }
}

// The template's members are defined in this source file, so these instantiations provide them to
// code elsewhere. A further pairing of spot and class needs its own line here, or its use would
// fail to link.
template class SecretSpotOf<IdleSpot, SecretIdleSpot>;
template class SecretSpotOf<SitSpot, SecretSitSpot>;
template class SecretSpotOf<SleepSpot, SecretSleepSpot>;
template class SecretSpotOf<ClingSpot, SecretClingSpot>;
template class SecretSpotOf<HangSpot, SecretHangSpot>;
template class SecretSpotOf<KeepSpot, SecretKeepSpot>;

}  // namespace game
