/*
 * Moves a tower between floors by a switch that travels up and down. SetUp applies the starter
 * floor and direction once the tower is ready; before that the two setters only store the starter
 * values for it to pick up. SwitchTowerState picks the neighbouring floor, SetTowerState does the
 * move and the switch picture, and the direction turns at either end.
 */
#include "fixed-objects/PuzzleTower.h"

#include "engine/render/Sprite.h"
#include "engine/ui/TouchItem.h"

GAME_NESTED_ENUM_DEFINE_ENTRIES(PuzzleTower::TowerState, PuzzleTowerTowerState, GAME_PUZZLE_TOWER_TOWER_STATE_NAMES)
GAME_NESTED_ENUM_DEFINE_ENTRIES(PuzzleTower::SwitchState, PuzzleTowerSwitchState, GAME_PUZZLE_TOWER_SWITCH_STATE_NAMES)

namespace game {

void PuzzleTower::TowerFloorData::VisitFields(engine::FieldVisitor& v) {
    game::Visit(v, "switchImage", switchImage);
    FloorData::VisitFields(v);
}

std::vector<std::string_view> PuzzleTower::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!switchUiItem) missing.emplace_back("switchUiItem");
    if (!switchSprite) missing.emplace_back("switchSprite");
    if (!towerObject) missing.emplace_back("towerObject");
    return missing;
}

void PuzzleTower::SetUp() {
    if (!IsReady()) return;
    SetTowerState(staterTowerState, false);
    currentSwitchState = staterSwitchState;
}

void PuzzleTower::EnableHook() {
    if (engine::TouchItem* item = switchUiItem.Get(); IsReady() && item)
        item->OnClick.Add(this, &PuzzleTower::HandleClick);
}

void PuzzleTower::DisableHook() {
    if (engine::TouchItem* item = switchUiItem.Get(); IsReady() && item)
        item->OnClick.Remove(this, &PuzzleTower::HandleClick);
}

void PuzzleTower::SetTowerState(TowerState state, bool animate) {
    if (!IsReady()) {
        staterTowerState = state;
        return;
    }
    // TowerState values serve as floor indexes. A refused choice leaves picture and position as
    // they are.
    if (!ChooseFloor(static_cast<int>(state))) return;
    // Read after ChooseFloor, so CurrentFloor is already the new floor; towerFloors needs an entry
    // for it.
    if (engine::Sprite* sprite = switchSprite.Get())
        sprite->SetSprite(towerFloors[static_cast<size_t>(CurrentFloor())].switchImage.name);
    if (animate) {
        MoveToCurrentFloor(0);
    } else {
        PlaceAtCurrentFloor();
    }
}

void PuzzleTower::SetSwitchState(SwitchState state) {
    if (!IsReady()) {
        staterSwitchState = state;
        return;
    }
    currentSwitchState = state;
}

void PuzzleTower::SwitchTowerState(bool animate) {
    if (!IsReady()) return;
    constexpr int kLast = kTowerStateCount - 1;
    const int current = CurrentFloor();
    int target = 0;
    // At an end the step turns inward whatever the direction says, so the target stays in range:
    // Up on floor 0 goes to 1, Down on the last floor goes to the one before it.
    if (currentSwitchState == SwitchState::Up) {
        target = current == 0 ? current + 1 : current - 1;
    } else {
        target = current == kLast ? current - 1 : current + 1;
    }
    SetTowerState(static_cast<TowerState>(target), animate);
    // The direction turns from the floor the tower stands at or goes to, also when the change
    // was refused because the tower is moving.
    const int now = CurrentFloor();
    // Down raises the floor index. With three floors, starting at 0 and Down, the calls visit 1,
    // 2, 1, 0: reaching 2 sets Up and reaching 0 sets Down again.
    if (currentSwitchState == SwitchState::Down && now >= kLast) {
        currentSwitchState = SwitchState::Up;
    } else if (currentSwitchState == SwitchState::Up && now == 0) {
        currentSwitchState = SwitchState::Down;
    }
}

void PuzzleTower::VisitFields(engine::FieldVisitor& v) {
    Tower::VisitFields(v);
    engine::Visit(v, "switchUiItem", switchUiItem);
    engine::Visit(v, "switchSprite", switchSprite);
    engine::Visit(v, "towerFloors", towerFloors);
    engine::Visit(v, "staterTowerState", staterTowerState);
    engine::Visit(v, "staterSwitchState", staterSwitchState);
}

}  // namespace game
