#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/Tower.h"
#include "game-data/ConfigRecords.h"
#include "game-data/EnumNames.h"

// clang-format off
#define GAME_PUZZLE_TOWER_TOWER_STATE_NAMES(X) X(RoofFloor) X(TerraceFloor) X(SecretFloor)
#define GAME_PUZZLE_TOWER_SWITCH_STATE_NAMES(X) X(Down) X(Up)
// clang-format on

namespace engine {
class Sprite;
class TouchItem;
}  // namespace engine

namespace game {

// A tower worked by a switch: each tap takes it one floor further in the switch's direction,
// and the direction turns at the roof and at the secret floor, so the player works it down to
// its secret floor and back up. The switch shows the picture of the floor the tower goes to.
class PuzzleTower : public Tower {
public:
    enum class TowerState : int32_t { GAME_PUZZLE_TOWER_TOWER_STATE_NAMES(GAME_ENUM_ENUMERATOR) };
    enum class SwitchState : int32_t { GAME_PUZZLE_TOWER_SWITCH_STATE_NAMES(GAME_ENUM_ENUMERATOR) };
    static constexpr int kTowerStateCount = 0 GAME_PUZZLE_TOWER_TOWER_STATE_NAMES(GAME_ENUM_PLUS_ONE);

    struct TowerFloorData : FloorData {
        // The switch's picture while this floor is current.
        Texture2dString switchImage;

        void VisitFields(engine::FieldVisitor& v);
    };

    engine::Ref<engine::TouchItem> switchUiItem;
    engine::Ref<engine::Sprite> switchSprite;
    // One entry per TowerState, in the order of the values.
    std::vector<TowerFloorData> towerFloors;
    TowerState staterTowerState = TowerState::RoofFloor;
    SwitchState staterSwitchState = SwitchState::Down;

    PuzzleTower() : Tower(kTowerStateCount) {}

    TowerState CurrentTowerState() const { return static_cast<TowerState>(CurrentFloor()); }
    SwitchState CurrentSwitchState() const { return currentSwitchState; }
    std::vector<std::string_view> MissingReferences() const override;

    // Goes to a floor; refused while the tower is not ready or moving. Before set-up only the
    // starter floor changes.
    void SetTowerState(TowerState state, bool animate);
    // The switch's direction (its picture stays); before set-up the starter direction.
    void SetSwitchState(SwitchState state);
    // One floor in the switch's direction, then the switch turns at either end.
    void SwitchTowerState(bool animate);
    void HandleClick() { SwitchTowerState(true); }

    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "PuzzleTower"; }

protected:
    int ListedFloors() const override { return static_cast<int>(towerFloors.size()); }
    const FloorData& Floor(int floor) const override { return towerFloors[static_cast<size_t>(floor)]; }
    void SetUp() override;

private:
    SwitchState currentSwitchState = SwitchState::Down;
};

}  // namespace game

namespace engine {
GAME_NESTED_ENUM_TRAITS(PuzzleTower::TowerState, PuzzleTowerTowerState)
GAME_NESTED_ENUM_TRAITS(PuzzleTower::SwitchState, PuzzleTowerSwitchState)
}  // namespace engine
