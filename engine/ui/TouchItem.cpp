/*
 * Keeps the press state of a touch item and passes a press up its chain of parents. BeginPress,
 * SetTouch and EndPress carry a press from start to release, whether the router or code drives it,
 * and StopReporting ends it silently. A press is known by its serial, since listeners may end it,
 * start another or destroy the item while an event is being raised.
 */
#include "engine/ui/TouchItem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LiveList.h"

namespace engine {

namespace {
// Shared by all items and raised before use, so the first press gets 1 and a serial of 0 means the
// item has not been pressed yet.
uint64_t nextSerial = 0;
// Parent chains longer than this are cut (a cycle of parents would otherwise never end).
constexpr int kMaxParentDepth = 16;
}  // namespace

void TouchItem::OnAttached() { LiveList<TouchItem>::Of().Add(*this); }
void TouchItem::OnTeardown() { LiveList<TouchItem>::Of().Remove(*this); }
std::vector<TouchItem*> TouchItem::All() { return LiveList<TouchItem>::Of().Snapshot(); }

TouchItem* TouchItem::FieldOrOwn(const Ref<TouchItem>& field, const Component& owner) {
    if (TouchItem* t = field.Get()) return t;
    return owner.GetComponent<TouchItem>();
}

Collider2D* TouchItem::GetCollider() const {
    if (Collider2D* c = collider.Get()) return c;
    return GetComponent<Collider2D>();
}

void TouchItem::SetCollider(Collider2D* c) { collider.Reset(c); }

void TouchItem::SetParentUiItem(TouchItem* parent) {
    // Only the direct loop is refused here. In a longer one, such as A to B to A, BeginPress stops
    // at A because it is already pressed.
    if (parent == this) {
        Log::Warning("TouchItem: \"" + GetSceneObject().GetName() + "\" cannot be its own parent item");
        return;
    }
    parentUiItem.Reset(parent);
}

bool TouchItem::HitTest(Vector2 worldPoint) const {
    Collider2D* c = GetCollider();
    return c && c->IsActiveAndEnabled() && c->OverlapPoint(worldPoint);
}

bool TouchItem::BeginPress(const Touch& t, Source from, int depth) {
    if (pressed || !IsActiveAndEnabled()) return false;
    Ref<TouchItem> self(this);
    pressed = true;
    source = from;
    touch = t;
    pressPosition = t.position;
    serial = ++nextSerial;
    uint64_t mine = serial;
    pressedParent.Reset();
    OnDown.Raise();
    // A listener may have released, disabled or destroyed the item.
    if (!self || !pressed || serial != mine) return true;
    TouchItem* parent = parentUiItem.Get();
    // A parent that is disabled or already pressed refuses, and the child's press then stands
    // alone. Depth starts at 0, so at most 16 parents are pressed.
    if (parent && depth < kMaxParentDepth && parent->BeginPress(t, Source::Child, depth + 1)) {
        if (self && pressed && serial == mine) {
            pressedParent.Reset(parent);
            pressedParentSerial = parent->serial;
        }
    }
    return true;
}

void TouchItem::SetTouch(const Touch& t) {
    touch = t;
    TouchItem* p = pressedParent.Get();
    if (p && p->pressed && p->serial == pressedParentSerial) p->SetTouch(t);
}

void TouchItem::EndPress(std::optional<Vector2> releaseWorld) {
    if (!pressed) return;
    Ref<TouchItem> self(this);
    // Copied before the event: a release listener may press this item again, which would overwrite
    // both fields with the new press's parent.
    Ref<TouchItem> parent = pressedParent;
    uint64_t parentSerial = pressedParentSerial;
    pressed = false;
    source = Source::None;
    pressedParent.Reset();
    // Tested before OnRelease, so a listener that moves the item does not change whether this lift
    // counts as a click.
    bool click = releaseWorld && HitTest(*releaseWorld);
    OnRelease.Raise();
    // A release listener may have disabled, deactivated or destroyed the item: then no click.
    if (click && self && IsActiveAndEnabled()) OnClick.Raise();
    TouchItem* p = parent.Get();
    if (p && p->pressed && p->serial == parentSerial) p->EndPress(releaseWorld);
}

void TouchItem::StopReporting() {
    if (!pressed) return;
    pressed = false;
    source = Source::None;
    TouchItem* p = pressedParent.Get();
    // The serial check leaves the parent alone when it has since been released and pressed anew by
    // another touch.
    if (p && p->pressed && p->serial == pressedParentSerial) p->StopReporting();
    pressedParent.Reset();
}

bool TouchItem::Press(const Touch& handedOver) { return BeginPress(handedOver, Source::Code); }

void TouchItem::UpdateTouch(const Touch& t) {
    if (pressed) SetTouch(t);
}

void TouchItem::Release() { EndPress(std::nullopt); }

void TouchItem::OnDisable() { StopReporting(); }

void TouchItem::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "collider", collider);
    Visit(v, "parentUiItem", parentUiItem);
}

}  // namespace engine
