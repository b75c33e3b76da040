#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/input/Touch.h"

namespace engine {

class Collider2D;

// A touchable item: a collider is its hit area (the `collider` field, else the Collider2D on
// its object). The touch router presses it with the finger that comes down on it (the front-most
// enabled item under the finger takes the touch), keeps its touch up to date, and releases it when
// the finger lifts: OnRelease always, then OnClick when the finger lifted over the hit area.
// A parent item also receives the presses of its child (press, touch updates, release; its own
// click only when the finger lifts over its own hit area).
//
// Code can press an item with a touch handed over from another item (the finger id stays),
// update that touch (once per fixed step, say) and release it; the router leaves such a press
// alone, and a release from code raises OnRelease without a click.
//
// A disabled or deactivated item takes no presses and raises nothing; one that is disabled or
// deactivated while pressed stops reporting at once: no release, no click, and the press it
// passed to its parent ends with it, silently too.
class TouchItem : public Behaviour {
public:
    TouchItem() { IgnoreContacts(); }
    Event<> OnDown;
    Event<> OnRelease;
    Event<> OnClick;

    bool IsPressed() const { return pressed; }
    // The touch of the current (or last) press, screen pixels.
    const Touch& CurrentTouch() const { return touch; }
    // Where the current (or last) press began, screen pixels.
    Vector2 PressPosition() const { return pressPosition; }
    // Moves on with every new press.
    uint64_t PressSerial() const { return serial; }
    bool IsPressedByCode() const { return pressed && source == Source::Code; }

    Collider2D* GetCollider() const;
    void SetCollider(Collider2D* c);
    TouchItem* GetParentUiItem() const { return parentUiItem.Get(); }
    void SetParentUiItem(TouchItem* parent);

    // Whether the world point lies in the enabled hit area.
    bool HitTest(Vector2 worldPoint) const;

    // Code-driven use. Press refuses (false) while disabled, inactive or already pressed.
    bool Press(const Touch& handedOver);
    void UpdateTouch(const Touch& t);
    void Release();

    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "TouchItem"; }

    // The item a toolkit component works with: its `uiItem` field when set, else the item on the
    // component's own object.
    static TouchItem* FieldOrOwn(const Ref<TouchItem>& field, const Component& owner);

    // Every item attached to a live object, in attach order (valid for the current call).
    static std::vector<TouchItem*> All();

protected:
    void OnAttached() override;
    void OnTeardown() override;

private:
    friend class TouchRouter;
    enum class Source { None, Router, Code, Child };
    bool BeginPress(const Touch& t, Source from, int depth = 0);
    void SetTouch(const Touch& t);
    // `releaseWorld`: where the finger lifted (a click when it lies in the hit area); none for
    // a release from code.
    void EndPress(std::optional<Vector2> releaseWorld);
    void StopReporting();
    // The parent item this press also pressed, while that press lasts.
    TouchItem* PressedParent() const {
        TouchItem* p = pressedParent.Get();
        return p && p->pressed && p->serial == pressedParentSerial ? p : nullptr;
    }

    Ref<Collider2D> collider;
    Ref<TouchItem> parentUiItem;

    bool pressed = false;
    Source source = Source::None;
    Touch touch;
    Vector2 pressPosition;
    uint64_t serial = 0;
    Ref<TouchItem> pressedParent;  // the parent this press also pressed
    uint64_t pressedParentSerial = 0;
};

}  // namespace engine
