/*
 * Decides which renderers are seen and builds the sorted list of what to draw. Both paths skip
 * renderers that are disabled or draw nothing, and test world boxes against a camera's view
 * rectangle. The visibility pass compares the result with the flag stored on each renderer and
 * notifies behaviours only on a change, while the draw list leaves that flag alone.
 */
#include "engine/render/Visibility.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
bool Overlaps(const Rect& view, const Bounds& b) {
    Vector3 lo = b.Min(), hi = b.Max();
    // Boxes that merely touch the view's edge count as overlapping; z plays no part.
    return lo.x <= view.XMax() && view.x <= hi.x && lo.y <= view.YMax() && view.y <= hi.y;
}

bool SeenBy(const Renderer& r, const std::vector<Camera*>& cameras) {
    if (!r.IsActiveAndEnabled() || !r.DrawsSomething()) return false;
    Bounds b = r.GetBounds();
    // With no active camera any_of is false, so every renderer becomes invisible.
    return std::any_of(cameras.begin(), cameras.end(), [&](Camera* c) { return Overlaps(c->WorldViewRect(), b); });
}
}  // namespace

void VisibilityModule::UpdateVisibility() {
    std::vector<Camera*> cameras = Camera::AllActive();
    for (Renderer* r : Renderer::All()) {
        bool now = SeenBy(*r, cameras);
        if (now == r->isVisible) continue;
        r->isVisible = now;
        // Callbacks may destroy or disable other behaviours on the object, so references are
        // gathered first and each is checked again just before its call.
        std::vector<Ref<Behaviour>> targets;
        for (Behaviour* b : r->GetSceneObject().GetComponents<Behaviour>()) targets.emplace_back(b);
        for (const Ref<Behaviour>& ref : targets) {
            Behaviour* b = ref.Get();
            if (!b || !b->IsActiveAndEnabled()) continue;
            if (now) b->OnBecameVisible();
            else b->OnBecameInvisible();
        }
    }
}

std::vector<DrawItem> CollectDrawList(const Camera* cullTo) {
    struct Entry {
        std::vector<SortKeyPart> key;
        DrawItem item;
    };
    std::vector<Entry> entries;
    for (Renderer* r : Renderer::All()) {
        if (!r->IsActiveAndEnabled() || !r->DrawsSomething()) continue;
        Bounds b = r->GetBounds();
        if (cullTo && !Overlaps(cullTo->WorldViewRect(), b)) continue;
        Entry e;
        e.key = r->SortPath();
        e.item.renderer = r;
        e.item.kind = r->Kind();
        e.item.objectName = r->GetSceneObject().GetName();
        e.item.sortingLayer = r->SortingLayerIndex();
        e.item.sortingOrder = r->GetSortingOrder();
        e.item.depth = r->GetTransform().GetPosition().z;
        e.item.bounds = b;
        // Runs after the common fields are filled, so a renderer's own Describe has the last word
        // on the item.
        r->Describe(e.item);
        entries.push_back(std::move(e));
    }
    // Stability keeps renderers with equal keys in the order Renderer::All() gave them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return DrawsBefore(a.key, b.key); });
    std::vector<DrawItem> out;
    out.reserve(entries.size());
    for (Entry& e : entries) out.push_back(std::move(e.item));
    return out;
}

}  // namespace engine
