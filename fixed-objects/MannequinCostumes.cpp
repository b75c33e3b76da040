#include "fixed-objects/Mannequin.h"

namespace game {

bool Mannequin::CostumeReferencesSet() const { return true; }
void Mannequin::InitCostumes() {}
void Mannequin::WearCostume(Item_Human_Costume*, bool) {}
void Mannequin::SubscribePartUiItems(bool) {}
void Mannequin::ReleaseTakenOffCostumes() {}
void Mannequin::RefreshPartUiItems() {}

}  // namespace game
