#include "dock/DockPanel.h"

#include "characters/animal/Animal.h"
#include "engine/core/Transform.h"
#include "items/Item.h"

namespace game {

bool DockPanel::IsInParent(const engine::Transform& t) const {
    return t.IsChildOf(GetTransform());
}

}  // namespace game

namespace game {

namespace {
template <class T>
void TakeIn(DockPanel& dock, T* object, bool animate) {
    if (!object) return;
    object->ReleaseParent();
    object->GetTransform().SetParent(&dock.GetTransform(), true);
    object->CollectMode();
    object->CollectState(animate);
}
}  // namespace

void DockPanel::AddItemAtIndex(Item* item, int /*index*/, bool animate) {
    TakeIn(*this, item, animate);
}
void DockPanel::AddAnimalAtIndex(Animal* animal, int /*index*/, bool animate) {
    TakeIn(*this, animal, animate);
}

}  // namespace game
