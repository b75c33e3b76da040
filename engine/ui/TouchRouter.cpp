#include "engine/ui/TouchRouter.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/DragItem.h"
#include "engine/ui/ScrollableArea.h"
#include "engine/ui/TouchItem.h"

namespace engine {

Vector2 TouchWorldPoint(const Camera* camera, Vector2 screen) {
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}).XY() : screen;
}

TouchItem* TouchRouter::ItemAt(Vector2 worldPoint) {
    TouchItem* best = nullptr;
    float bestZ = 0;
    std::vector<SortKeyPart> bestKey;
    for (TouchItem* item : TouchItem::All()) {
        if (!item->IsActiveAndEnabled() || !item->HitTest(worldPoint)) continue;
        float z = item->GetCollider()->WorldZ();
        if (best) {
            if (z > bestZ) continue;
            if (z == bestZ) {
                std::vector<SortKeyPart> key = SortPathOf(item->GetSceneObject());
                // Front-most: drawn later; then the newer item.
                if (DrawsBefore(key, bestKey)) continue;
                if (!DrawsBefore(bestKey, key) && item->GetInstanceID() < best->GetInstanceID()) continue;
                best = item;
                bestKey = std::move(key);
                continue;
            }
        }
        best = item;
        bestZ = z;
        bestKey = SortPathOf(item->GetSceneObject());
    }
    return best;
}

TouchItem* TouchRouter::Bound(const Binding& b) const {
    TouchItem* item = b.item.Get();
    if (!item || !item->pressed || item->serial != b.serial || item->source != TouchItem::Source::Router)
        return nullptr;
    return item;
}

TouchItem* TouchRouter::ItemOf(int fingerId) const {
    // A finger first, then the mouse (finger 0).
    for (bool mouse : {false, true})
        for (const Binding& b : bindings)
            if (b.finger == fingerId && b.mouse == mouse) return Bound(b);
    return nullptr;
}

void TouchRouter::Route(const Touch& t, bool mouse) {
    auto it = std::find_if(bindings.begin(), bindings.end(),
                           [&](const Binding& b) { return b.finger == t.fingerId && b.mouse == mouse; });
    if (t.phase == TouchPhase::Began) {
        if (it != bindings.end()) {
            // The finger's previous touch ended unseen: let its item go without a click.
            Binding old = *it;
            bindings.erase(it);
            if (TouchItem* item = Bound(old)) item->EndPress(std::nullopt);
        }
        Vector2 world = TouchWorldPoint(Camera::Main(), t.position);
        TouchItem* item = ItemAt(world);
        if (!item || item->pressed) return;
        uint64_t before = item->serial;
        item->BeginPress(t, TouchItem::Source::Router);
        // A listener may already have released it; Bound() sees that from the serial.
        if (item->serial != before) bindings.push_back({t.fingerId, mouse, Ref<TouchItem>(item), item->serial});
        return;
    }
    if (it == bindings.end()) return;
    TouchItem* item = Bound(*it);
    if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) {
        if (item) item->SetTouch(t);
        else bindings.erase(it);
        return;
    }
    bindings.erase(it);
    if (!item) return;
    item->SetTouch(t);
    if (t.phase == TouchPhase::Ended) {
        // A lift can carry the last move of the finger: what is dragged ends under it, whether
        // its item was pressed directly or through a child.
        std::vector<TouchItem*> chain;
        for (TouchItem* p = item; p && chain.size() <= 16; p = p->PressedParent()) chain.push_back(p);
        for (DragItem* d : DragItem::All())
            if (d->IsActiveAndEnabled() && std::find(chain.begin(), chain.end(), d->GetUiItem()) != chain.end())
                d->Follow(Camera::Main());
        item->EndPress(TouchWorldPoint(Camera::Main(), t.position));
    } else {
        item->EndPress(std::nullopt);
    }
}

bool TouchRouter::MousePointer(Touch& out) {
    InputModule* input = Input::Module();
    if (!input) return false;
    double now = Engine::CurrentOrNull() ? Engine::CurrentOrNull()->GetTimeState().unscaledTime : 0.0;
    Vector2 pos = input->MousePosition();
    out.fingerId = 0;
    out.position = pos;
    if (input->MouseButtonDown()) {
        out.phase = TouchPhase::Began;
    } else if (input->MouseButton() && mouseWasDown) {
        out.phase = pos == lastMouse ? TouchPhase::Stationary : TouchPhase::Moved;
    } else if (input->MouseButtonUp() && mouseWasDown) {
        out.phase = TouchPhase::Ended;
    } else {
        mouseWasDown = false;
        return false;
    }
    if (out.phase != TouchPhase::Began) {
        out.deltaPosition = pos - lastMouse;
        out.deltaTime = static_cast<float>(now - lastMouseAt);
    }
    mouseWasDown = out.phase != TouchPhase::Ended;
    lastMouse = pos;
    // Time runs from the pointer's last change, so a still pointer keeps counting.
    if (out.phase != TouchPhase::Stationary) lastMouseAt = now;
    return true;
}

void TouchRouter::RouteInput() {
    // Copy: listeners may read input while the list is walked.
    const std::vector<Touch> list = Input::Touches();
    for (const Touch& t : list) Route(t, false);
    // The mouse is finger 0 of its own, also while fingers are down.
    if (Touch mouse; MousePointer(mouse)) Route(mouse, true);

    const Camera* camera = Camera::Main();
    for (DragItem* d : DragItem::All())
        if (d->IsActiveAndEnabled()) d->Follow(camera);
    float dt = Engine::CurrentOrNull() ? Time::UnscaledDeltaTime() : 0.0f;
    for (ScrollableArea* s : ScrollableArea::All())
        if (s->IsActiveAndEnabled()) s->Follow(camera, dt);
}

}  // namespace engine
