#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/ui/TouchItem.h"
#include "world/EnvironmentObject.h"

namespace engine {
class ParticleEffect;
class SceneObject;
}  // namespace engine

namespace game {

// How every switchable prop (doors, drawers, curtains, blinds, flags, switchers) and tap spot
// (the reward and sticker spots) starts:
//   created: the references it cannot work without are checked once; a prop that lacks one stays
//            inert for good (no taps, its setters only store starter values), without a message;
//            a ready prop applies its starter state without animation, then its starter lock;
//   enabled / disabled: a ready prop binds / unbinds its tap handlers.
// Setters called before the prop is ready (by objects set up earlier) only overwrite the starter
// values, which the prop then applies.
class ReadyProp : public EnvironmentObject {
public:
    bool IsReady() const { return isReady; }
    // The required references that are not set, by field name (none for a prop that can start).
    virtual std::vector<std::string_view> MissingReferences() const = 0;

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;

protected:
    // The starter state, without animation.
    virtual void ApplyStarterState() = 0;
    // After the starter state: the starter lock of a lockable prop.
    virtual void ApplyStarterLock() {}
    // Listens to (or stops listening to) the prop's touchable UI items.
    virtual void BindTaps(bool bind) = 0;

    // The names of the empty ones among the required references.
    static std::vector<std::string_view> Missing(
        std::initializer_list<std::pair<std::string_view, bool>> fieldsAndSet);

    // Adds or removes a handler of a UI item's event; an empty item is skipped.
    template <class T>
    static void BindEvent(engine::TouchItem* item, engine::Event<> engine::TouchItem::*event, bool bind,
                          T* owner, void (T::*handler)());
    template <class T>
    static void BindPress(engine::TouchItem* item, bool bind, T* owner, void (T::*handler)());
    template <class T>
    static void BindClick(engine::TouchItem* item, bool bind, T* owner, void (T::*handler)());

private:
    bool isReady = false;
};

// A prop that a lock freezes: while locked it refuses every state change, from taps and from code;
// an animated request only plays the lock effect (when the prop is closed) and the lock sound.
// Before the prop is ready, Lock and Unlock set the starter lock, which start-up copies in after
// the starter state, so a prop that starts locked still starts in its starter state.
class LockableProp : public ReadyProp {
public:
    bool starterLockState = false;

    bool IsLocked() const { return isLocked; }
    virtual void Lock();
    virtual void Unlock();

protected:
    void ApplyStarterLock() override { isLocked = starterLockState; }
    // True (after the lock's effect and sound for an animated request) when the prop is locked.
    bool RefuseWhileLocked(bool animate, bool closed, engine::ParticleEffect* lockEffect,
                           const engine::AssetName& lockSound);
    // The effect and sound of an animated change.
    void PlayFeedback(bool animate, engine::ParticleEffect* effect, const engine::AssetName& sound);

private:
    bool isLocked = false;
};

// Shows one of two prepared image sets: for on, the objects of the on-state UI item and the
// on-state object are activated and the off-state ones deactivated; for off, the reverse. Empty
// objects are skipped; the UI items always switch, so only the one matching the state is tapped.
void ShowTwoStates(bool isOn, engine::TouchItem* onUiItem, engine::TouchItem* offUiItem,
                   engine::SceneObject* onObject, engine::SceneObject* offObject);
// Activates or deactivates every entry; empty entries are skipped.
void SetObjectsActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active);
// Activates or deactivates the object of a UI item, when there is one.
void SetUiItemActive(engine::TouchItem* item, bool active);

template <class T>
void ReadyProp::BindEvent(engine::TouchItem* item, engine::Event<> engine::TouchItem::*event, bool bind,
                          T* owner, void (T::*handler)()) {
    if (!item) return;
    engine::Event<>& e = item->*event;
    bind ? e.Add(owner, handler) : e.Remove(owner, handler);
}

template <class T>
void ReadyProp::BindPress(engine::TouchItem* item, bool bind, T* owner, void (T::*handler)()) {
    BindEvent(item, &engine::TouchItem::OnDown, bind, owner, handler);
}

template <class T>
void ReadyProp::BindClick(engine::TouchItem* item, bool bind, T* owner, void (T::*handler)()) {
    BindEvent(item, &engine::TouchItem::OnClick, bind, owner, handler);
}

}  // namespace game
