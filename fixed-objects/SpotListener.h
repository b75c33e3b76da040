#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "world/FixedObject.h"

namespace game {

class ItemListSpot;
class SeatSpot;
class WaterArea;

// Furniture that only reacts to the spots it dresses up (a chair's seat, a table's top, a
// pool's water): it binds its handlers once it is ready at waking and keeps them, also while
// disabled, until it is destroyed, when every binding made through Listen is undone. A spot
// destroyed first is simply skipped then.
//
// A kind that overrides DestroyHook calls SpotListener::DestroyHook from it.
//
// `Base` is the FixedObject the kind is: FixedObject itself, or the service by which characters
// know it (a bed is a BedService), which derives from FixedObject.
template <class Base>
class SpotListenerOf : public Base {
public:
    void DestroyHook() override { StopListening(); }

protected:
    // Binds `method` of `self` to the event `member` of `spot` until destruction. A null spot
    // binds nothing.
    template <class S, class Owner, class... Args, class C>
    void Listen(S* spot, engine::Event<Args...> Owner::*member, C* self, void (C::*method)(Args...)) {
        if (!spot) return;
        (spot->*member).Add(self, method);
        engine::Ref<S> ref(spot);
        unbind.emplace_back([ref, member, self, method] {
            if (S* s = ref.Get()) (s->*member).Remove(self, method);
        });
    }

    // The six occupant events of a seat (a sit, sleep or swing spot) to the handlers of the same
    // names: HandleAddChildHuman ... HandleOrganizeChildAnimalComplete.
    template <class S, class C>
    void ListenToSeat(S* spot, C* self) {
        Listen(spot, &S::OnAddChildHuman, self, &C::HandleAddChildHuman);
        Listen(spot, &S::OnRemoveChildHuman, self, &C::HandleRemoveChildHuman);
        Listen(spot, &S::OnOrganizeChildHumanComplete, self, &C::HandleOrganizeChildHumanComplete);
        Listen(spot, &S::OnAddChildAnimal, self, &C::HandleAddChildAnimal);
        Listen(spot, &S::OnRemoveChildAnimal, self, &C::HandleRemoveChildAnimal);
        Listen(spot, &S::OnOrganizeChildAnimalComplete, self, &C::HandleOrganizeChildAnimalComplete);
    }

    // The three item events of a spot that keeps or hangs items (or of a water area) to
    // HandleAddChildItem, HandleRemoveChildItem and HandleOrganizeChildItemComplete.
    template <class S, class C>
    void ListenToItems(S* spot, C* self) {
        Listen(spot, &S::OnAddChildItem, self, &C::HandleAddChildItem);
        Listen(spot, &S::OnRemoveChildItem, self, &C::HandleRemoveChildItem);
        Listen(spot, &S::OnOrganizeChildItemComplete, self, &C::HandleOrganizeChildItemComplete);
    }

    // The nine occupant events of a water area: the six of a seat and the three of items.
    template <class S, class C>
    void ListenToWater(S* spot, C* self) {
        ListenToSeat(spot, self);
        ListenToItems(spot, self);
    }

    // Undoes every binding, last first; DestroyHook runs it.
    void StopListening() {
        for (auto it = unbind.rbegin(); it != unbind.rend(); ++it) (*it)();
        unbind.clear();
    }

private:
    std::vector<std::function<void()>> unbind;
};

class SpotListener : public SpotListenerOf<FixedObject> {};

}  // namespace game
