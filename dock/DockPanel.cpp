#include "dock/DockPanel.h"

#include "engine/core/Transform.h"

namespace game {

bool DockPanel::IsInParent(const engine::Transform& t) const {
    return t.IsChildOf(GetTransform());
}

}  // namespace game
