#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "world/DraggableObject.h"

namespace game {

class HangSpot;
class IdleSpot;
class KeepSpot;
class WaterArea;

// Stands in for the item base until the items are built: the identity (special item id and
// family), the registry switch, the removal and recycle events and flag, the Idle state that a
// recycled item comes back in, which the world, the areas and their recycle items use, and the
// spots holding it, which the characters' drops read.
class Item : public DraggableObject {
public:
    struct ItemInfo {
        // The position of the item's entry in ItemConfig's special items and in the saved list;
        // -1 for an ordinary item.
        int specialItemId = -1;
        // The item family (2 books, 5 plants, 12 accessories...).
        int typeId = 0;
        std::string name;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct ItemEvent {
        engine::Event<Item&> OnRemove;
        // Raised at the end of a removal when somebody listens; the listener decides what becomes
        // of the inactive item.
        engine::Event<Item&> OnRecycle;
    };

    ItemInfo data;
    // Never registered in the world's registry.
    bool ignoreAuthentication = false;
    bool allowCollect = true;
    ItemEvent itemEvents;
    bool isRemoving = false;
    // What holds the item now; the spots set these.
    engine::Ref<IdleSpot> idleSpotParent;
    engine::Ref<KeepSpot> keepSpotParent;
    engine::Ref<WaterArea> waterAreaParent;
    engine::Ref<HangSpot> hangSpotParent;

    template <class C>
    void AddOnRemove(C* listenerOwner, void (C::*listener)(Item&)) {
        itemEvents.OnRemove.Add(listenerOwner, listener);
    }
    template <class C>
    void RemoveOnRemove(C* listenerOwner, void (C::*listener)(Item&)) {
        itemEvents.OnRemove.Remove(listenerOwner, listener);
    }
    template <class C>
    void AddOnRecycle(C* listenerOwner, void (C::*listener)(Item&)) {
        itemEvents.OnRecycle.Add(listenerOwner, listener);
    }

    // Back to the idle look: here, the scale the item woke with (over 0.25 s when animated).
    virtual void IdleState(bool animate);

    void AwakeSetup() override;
    void KillTweens() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item"; }

private:
    engine::Vector3 idleScale{1, 1, 1};
};

}  // namespace game
