/*
 * Keeps an object under the finger by storing the offset between the two when it is grabbed and
 * adding it back each frame. The touch item's press serial ties the drag to one press: Follow
 * grabs when it sees a new serial, and Release records the current one so that the same press is
 * not grabbed again.
 */
#include "engine/ui/DragItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LiveList.h"
#include "engine/ui/TouchItem.h"
#include "engine/ui/TouchRouter.h"

namespace engine {

void DragItem::OnAttached() { LiveList<DragItem>::Of().Add(*this); }
void DragItem::OnTeardown() { LiveList<DragItem>::Of().Remove(*this); }
std::vector<DragItem*> DragItem::All() { return LiveList<DragItem>::Of().Snapshot(); }

TouchItem* DragItem::GetUiItem() const { return TouchItem::FieldOrOwn(uiItem, *this); }

void DragItem::SetUiItem(TouchItem* item) { uiItem.Reset(item); }

// Both callers have already checked that there is an item. With the object at x 5 and the finger
// at 3 the offset is 2, so a finger at 4 puts the object at 6.
void DragItem::Grab(const Camera* camera, Vector2 screen) {
    seenSerial = GetUiItem()->PressSerial();
    engaged = true;
    grabOffset = GetTransform().GetPosition().XY() - TouchWorldPoint(camera, screen);
}

void DragItem::Release() {
    engaged = false;
    if (TouchItem* item = GetUiItem()) seenSerial = item->PressSerial();
}

void DragItem::Press() {
    TouchItem* item = GetUiItem();
    if (!item || !item->IsPressed()) return;
    Grab(Camera::Main(), item->CurrentTouch().position);
}

bool DragItem::IsDragging() const {
    TouchItem* item = GetUiItem();
    return engaged && item && item->IsPressed() && item->PressSerial() == seenSerial;
}

void DragItem::Follow(const Camera* camera) {
    TouchItem* item = GetUiItem();
    if (!item || !item->IsPressed()) {
        engaged = false;
        return;
    }
    // A new press grabs the point where it began.
    if (item->PressSerial() != seenSerial) Grab(camera, item->PressPosition());
    // Reached with a known serial after Release(): the finger is still down, but this press no
    // longer moves the object.
    if (!engaged) return;
    Vector2 target = TouchWorldPoint(camera, item->CurrentTouch().position) + grabOffset;
    Transform& t = GetTransform();
    Vector3 p = t.GetPosition();
    // Writes only on a real change, so a resting finger does not touch the transform.
    if (p.x != target.x || p.y != target.y) t.SetPosition({target.x, target.y, p.z});
}

void DragItem::OnDisable() { Release(); }

void DragItem::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "uiItem", uiItem);
}

}  // namespace engine
