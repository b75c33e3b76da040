#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "world/FixedObject.h"

namespace engine {
class ParticleEffect;
class SceneObject;
}  // namespace engine

namespace game {

// What both towers share: a tower object that slides between floors, each floor showing its own
// objects while the tower stands at it. A move waits, shows the target floor's objects, slides
// the tower there and only then hides the other floors' objects; from the request to the end of
// the slide the tower is moving and refuses other floor changes. Nothing of it is saved.
class Tower : public FixedObject {
public:
    // One floor: where the tower object stands (its local position) and what shows there.
    struct FloorData {
        engine::Vector3 position{};
        // Empty entries are skipped.
        std::vector<engine::Ref<engine::SceneObject>> childObjects;

        void VisitFields(engine::FieldVisitor& v);
    };

    engine::Ref<engine::SceneObject> towerObject;
    engine::Ref<engine::ParticleEffect> towerMoveBeginEffect;
    engine::Ref<engine::ParticleEffect> towerMoveCompleteEffect;
    engine::AssetName towerMoveBeginShotSound;
    engine::AssetName towerMoveCompleteShotSound;
    float towerMoveDelay = 1;
    float towerMoveDuration = 1;

    // `floors`: the values of the kind's TowerState.
    explicit Tower(int floors) : floorCount(floors) {}

    bool IsReady() const { return isReady; }
    bool IsMoving() const { return isMoving; }
    // The required references that are not set, by field name.
    virtual std::vector<std::string_view> MissingReferences() const = 0;
    // Why the floor list cannot serve every floor the tower has ("" when it can): the floors are
    // indexed by floor value, so the list needs one entry per value.
    std::string FloorsProblem() const;

    void AwakeHook() final;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    // The entries of the kind's floor list.
    virtual int ListedFloors() const = 0;
    virtual const FloorData& Floor(int floor) const = 0;
    int CurrentFloor() const { return currentFloor; }
    // Once readiness is known; a ready tower applies its starter floor here.
    virtual void SetUp() = 0;
    // At the end of every move, after the tower has settled.
    virtual void MoveEnded() {}

    // Without animation: the tower stands at the current floor and only its objects show.
    void PlaceAtCurrentFloor();
    // The animated move to the current floor: after `wait` plus towerMoveDelay seconds, the
    // floor's objects show and the tower slides there; the other floors' objects hide at the end.
    void MoveToCurrentFloor(float wait);
    // Takes the floor as the current one, unless the tower is moving or has no such floor (which
    // is logged); false when refused.
    bool ChooseFloor(int floor);

private:
    void BeginMove();
    void EndMove();
    void ShowOnly(int floor);

    const int floorCount;
    int currentFloor = 0;
    bool isReady = false;
    bool isMoving = false;
};

}  // namespace game
