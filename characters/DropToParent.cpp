/*
 * Passes an object its carrier has let go of to whatever holds the carrier's top-most parent. Each
 * public overload enters one template, which reads the root's holders into a snapshot, drops the
 * object, then hands it to the first holder that can take it. Without animation the hand-over
 * follows the drop directly; with it, a delayed call does it later from the same snapshot.
 */
#include "characters/DropToParent.h"

#include <type_traits>

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "items/Item.h"
#include "spots/IdleSpot.h"
#include "spots/KeepSpot.h"
#include "spots/WaterArea.h"

namespace game {

namespace {

constexpr float kHandOverDelay = 0.5f;

// The spots that hold a carrier's root, read by the root's tag.
struct Holders {
    // True once the root is a known kind, even if no spot holds it: that object is still dropped,
    // while an unknown root leaves it untouched.
    bool found = false;
    engine::Ref<IdleSpot> idle;
    engine::Ref<KeepSpot> keep;
    engine::Ref<WaterArea> water;
};

template <class T>
T* TaggedComponent(engine::SceneObject& object, const char* tag) {
    return object.CompareTag(tag) ? object.GetComponent<T>() : nullptr;
}

// A root with a matching tag but no such component falls through to the next kind. Only an item
// can fill `keep`, and a spirit leaves `water` empty.
Holders HoldersOf(DraggableObject& root) {
    engine::SceneObject& object = root.GetSceneObject();
    Holders h;
    if (Human* human = TaggedComponent<Human>(object, "Human")) {
        h.found = true;
        h.idle = human->idleSpotParent;
        h.water = human->waterAreaParent;
    } else if (Animal* animal = TaggedComponent<Animal>(object, "Animal")) {
        h.found = true;
        h.idle = animal->idleSpotParent;
        h.water = animal->waterAreaParent;
    } else if (Spirit* spirit = TaggedComponent<Spirit>(object, "Spirit")) {
        h.found = true;
        h.idle = spirit->idleSpotParent;
    } else if (Item* item = TaggedComponent<Item>(object, "Item")) {
        h.found = true;
        h.idle = item->idleSpotParent;
        h.keep = item->keepSpotParent;
        h.water = item->waterAreaParent;
    }
    return h;
}

void AddTo(IdleSpot& s, Item& x, bool animate) {
    s.AddChildItem(&x, animate);
}
void AddTo(IdleSpot& s, Human& x, bool animate) {
    s.AddChildHuman(&x, animate);
}
void AddTo(IdleSpot& s, Animal& x, bool animate) {
    s.AddChildAnimal(&x, animate);
}
void AddTo(IdleSpot& s, Spirit& x, bool animate) {
    s.AddChildSpirit(&x, animate);
}
void AddTo(WaterArea& s, Item& x, bool animate) {
    s.AddChildItem(&x, animate);
}
void AddTo(WaterArea& s, Human& x, bool animate) {
    s.AddChildHuman(&x, animate);
}
void AddTo(WaterArea& s, Animal& x, bool animate) {
    s.AddChildAnimal(&x, animate);
}

// The first holder still there, in the order idle spot, keep spot, water area, takes the object.
template <class X>
void HandOver(X& object, const Holders& h, bool animate) {
    if (IdleSpot* idle = h.idle.Get()) {
        AddTo(*idle, object, animate);
        return;
    }
    if constexpr (std::is_same_v<X, Item>) {
        if (KeepSpot* keep = h.keep.Get()) {
            keep->AddChildItem(&object, animate);
            return;
        }
    }
    if constexpr (!std::is_same_v<X, Spirit>) {
        if (WaterArea* water = h.water.Get()) AddTo(*water, object, animate);
    }
}

template <class X>
void DropTo(DraggableObject& carrier, X& object, bool animate) {
    DraggableObject* root = carrier.GetDragObjectParent();
    Holders h = HoldersOf(*root);
    if (!h.found) return;
    // Holders this kind cannot enter are cleared first, so `held` agrees with what HandOver can
    // do. A human let go by an item that only a keep spot holds is dropped with `held` false.
    if constexpr (!std::is_same_v<X, Item>) h.keep = {};
    if constexpr (std::is_same_v<X, Spirit>) h.water = {};
    const bool held = h.idle || h.keep || h.water;
    // With the root's base at y 5 and an object size z of 2, Drop gets 3.
    object.Drop(root->GetBasePosition().y - object.GetSize().z, held, animate);
    if (!held) return;
    if (!animate) {
        HandOver(object, h, false);
        return;
    }
    // Runs on unscaled time: a fixed step of 0.02 gives 0.52 seconds. Sharing the object's move
    // tween id means that killing that id also cancels the hand-over.
    engine::Tweens::DelayedCall(engine::Time::FixedDeltaTime() + kHandOverDelay,
                                [ref = engine::Ref<X>(object), h] {
                                    // Object and holders are looked up again here, since any may
                                    // have gone during the wait; a lost idle spot gives way to the
                                    // next holder.
                                    if (X* o = ref.Get()) HandOver(*o, h, true);
                                })
        .SetId(object.MoveTweenId())
        .SetIgnoreTimeScale(true);
}

}  // namespace

void DropToDragObjectParent(DraggableObject& carrier, Item& item, bool animate) {
    DropTo(carrier, item, animate);
}
void DropToDragObjectParent(DraggableObject& carrier, Human& human, bool animate) {
    DropTo(carrier, human, animate);
}
void DropToDragObjectParent(DraggableObject& carrier, Animal& animal, bool animate) {
    DropTo(carrier, animal, animate);
}
void DropToDragObjectParent(DraggableObject& carrier, Spirit& spirit, bool animate) {
    DropTo(carrier, spirit, animate);
}

}  // namespace game
