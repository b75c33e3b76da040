#include "dock/DockPanel.h"

#include "engine/core/Transform.h"
#include "items/Item.h"

namespace game {

bool DockPanel::IsInParent(const engine::Transform& t) const {
    return t.IsChildOf(GetTransform());
}

}  // namespace game

namespace game {

void DockPanel::AddItemAtIndex(Item* item, int /*index*/, bool animate) {
    if (!item) return;
    item->ReleaseParent();
    item->GetTransform().SetParent(&GetTransform(), true);
    item->CollectMode();
    item->CollectState(animate);
}

}  // namespace game
