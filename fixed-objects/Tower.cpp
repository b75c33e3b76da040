/*
 * Carries out floor changes for the tower kinds derived from it. ChooseFloor records the target,
 * after which the kind either places the tower at once with PlaceAtCurrentFloor or starts
 * MoveToCurrentFloor, which runs through BeginMove and EndMove on timers. The steps share
 * currentFloor and isMoving; while isMoving is set the floor cannot change, so each step of a move
 * reads the same target.
 */
#include "fixed-objects/Tower.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "environment/ReadyProp.h"
#include "fixed-objects/FixedSteps.h"

namespace game {

void Tower::FloorData::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "position", position);
    engine::Visit(v, "childObjects", childObjects);
}

std::string Tower::FloorsProblem() const {
    const int listed = ListedFloors();
    // Extra entries do no harm: with 3 floors, a list of 4 passes, while a list of 2 gives a
    // problem, as floor 2 would have no entry.
    if (listed >= floorCount) return "";
    return "has " + std::to_string(listed) + " towerFloors, but its " + std::to_string(floorCount) +
           " floors need one entry each";
}

void Tower::AwakeHook() {
    isReady = MissingReferences().empty();
    if (isReady) {
        // A short list would be read past its end on the first move to a missing floor.
        if (const std::string problem = FloorsProblem(); !problem.empty()) {
            engine::Log::Warning(std::string(TypeName()) + " : \"" + engine::ObjectPath(GetSceneObject()) + "\" " +
                                 problem + "; it stays inert");
            isReady = false;
        }
    }
    // Called for an inert tower too, so an override has to check IsReady before it uses the
    // floors.
    SetUp();
}

// Only records the floor; showing it is left to the caller. The range is 0 to floorCount - 1,
// which FloorsProblem has matched against the list for a ready tower.
bool Tower::ChooseFloor(int floor) {
    if (isMoving) return false;
    if (floor < 0 || floor >= floorCount) {
        engine::Log::Warning(std::string(TypeName()) + " : \"" + engine::ObjectPath(GetSceneObject()) +
                             "\" has no floor " + std::to_string(floor) + "; it stays where it is");
        return false;
    }
    currentFloor = floor;
    return true;
}

void Tower::PlaceAtCurrentFloor() {
    if (engine::SceneObject* tower = towerObject.Get())
        tower->GetTransform().SetLocalPosition(Floor(currentFloor).position);
    ShowOnly(currentFloor);
}

void Tower::ShowOnly(int floor) {
    // Hide first, so that an object listed on two floors ends shown when one of them is current.
    for (int i = 0; i < ListedFloors(); i++)
        if (i != floor) SetObjectsActive(Floor(i).childObjects, false);
    SetObjectsActive(Floor(floor).childObjects, true);
}

void Tower::MoveToCurrentFloor(float wait) {
    // Set before the delay rather than at the slide, so that the target cannot change during the
    // wait. With a `wait` of 0.5 and the default times, the slide starts at 1.5 s and ends at 2.5
    // s.
    isMoving = true;
    DelayedStep(*this, wait + towerMoveDelay, &Tower::BeginMove);
}

void Tower::BeginMove() {
    const FloorData& floor = Floor(CurrentFloor());
    SetObjectsActive(floor.childObjects, true);
    PlayEffect(towerMoveBeginEffect.Get(), false);
    PlayShotSound(towerMoveBeginShotSound);
    engine::SceneObject* tower = towerObject.Get();
    // With no tower object there is nothing to slide, but the move must still end, or isMoving
    // would stay set and block later floor changes.
    if (!tower) {
        EndMove();
        return;
    }
    engine::Tweens::MoveLocal(tower->GetTransform(), floor.position, towerMoveDuration)
        .SetId(engine::TweenId::Text(GetInstanceID(), "_delayed-call"))
        .SetIgnoreTimeScale(true)
        .OnComplete([self = engine::Ref<Tower>(this)] {
            if (Tower* t = self.Get()) t->EndMove();
        });
}

void Tower::EndMove() {
    ShowOnly(CurrentFloor());
    PlayEffect(towerMoveCompleteEffect.Get(), false);
    PlayShotSound(towerMoveCompleteShotSound);
    // Cleared before MoveEnded, so that an override can already choose the next floor and start a
    // move.
    isMoving = false;
    MoveEnded();
}

void Tower::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "towerObject", towerObject);
    engine::Visit(v, "towerMoveBeginEffect", towerMoveBeginEffect);
    engine::Visit(v, "towerMoveCompleteEffect", towerMoveCompleteEffect);
    engine::VisitAsset(v, "towerMoveBeginShotSound", towerMoveBeginShotSound, engine::AssetKind::AudioClip);
    engine::VisitAsset(v, "towerMoveCompleteShotSound", towerMoveCompleteShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "towerMoveDelay", towerMoveDelay);
    engine::Visit(v, "towerMoveDuration", towerMoveDuration);
}

}  // namespace game
