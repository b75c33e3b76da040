#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/PuzzleSolve.h"
#include "fixed-objects/Tower.h"
#include "game-data/EnumNames.h"

// clang-format off
#define GAME_SECRET_TOWER_TOWER_STATE_NAMES(X) X(RoofFloor) X(SecretFloor)
// clang-format on

namespace game {

class Flag;

// A tower locked by two flags: when both show their key images the camera scrolls to the tower
// and it sinks to its secret floor; when either leaves its key, it rises to its roof again.
// While it moves both flags are locked. The first match after the scene loads is reported as
// solved (once per tower), also when the tower was already down.
class SecretTower : public Tower {
public:
    enum class TowerState : int32_t { GAME_SECRET_TOWER_TOWER_STATE_NAMES(GAME_ENUM_ENUMERATOR) };
    static constexpr int kTowerStateCount = 0 GAME_SECRET_TOWER_TOWER_STATE_NAMES(GAME_ENUM_PLUS_ONE);
    // Seconds a scroll across the whole area takes.
    static constexpr float kFullScrollSeconds = 2.5f;

    struct TowerFloorData : FloorData {};

    engine::Ref<Flag> leftFlag;
    engine::Ref<Flag> rightFlag;
    engine::Ref<engine::ParticleEffect> flagMatchEffect;
    engine::Ref<engine::ParticleEffect> flagUnMatchEffect;
    engine::AssetName flagMatchShotSound;
    engine::AssetName flagUnMatchShotSound;
    int leftFlagKeyIndex = 0;
    int rightFlagKeyIndex = 0;
    // The play screen's scroll fraction (0 the area's left end, 1 its right end) the camera
    // goes to before the tower moves.
    float targetScreenSection = 0;
    float scrollScreenDelay = 1;
    bool analyticsEvent = false;
    std::string analyticsEventName = "???";
    // One entry per TowerState, in the order of the values.
    std::vector<TowerFloorData> towerFloors;
    TowerState staterTowerState = TowerState::RoofFloor;

    SecretTower() : Tower(kTowerStateCount) {}

    TowerState CurrentTowerState() const { return static_cast<TowerState>(CurrentFloor()); }
    bool IsReported() const { return report.IsReported(); }
    std::vector<std::string_view> MissingReferences() const override;

    // Goes to a floor; refused while the tower moves (and, as it would read floors it may not
    // have, while it is not ready). Before set-up only the starter floor changes.
    void SetTowerState(TowerState state, bool animate);
    // Compares both flags with their keys, on every switch of either.
    void HandleSwitchFlag(int index);

    void DestroyHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "SecretTower"; }

protected:
    int ListedFloors() const override { return static_cast<int>(towerFloors.size()); }
    const FloorData& Floor(int floor) const override { return towerFloors[static_cast<size_t>(floor)]; }
    void SetUp() override;
    void MoveEnded() override;

private:
    bool FlagsMatch() const;
    // Locks or unlocks both flags.
    void LockFlags(bool lock);
    // Seconds before the move may start: the camera's scroll to the tower, when it is elsewhere.
    float ScrollToTower();

    SolveReport report;
};

}  // namespace game

namespace engine {
GAME_NESTED_ENUM_TRAITS(SecretTower::TowerState, SecretTowerTowerState)
}  // namespace engine
