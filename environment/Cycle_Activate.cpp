/*
 * Switches a list of scene objects on or off to match the world's current phase, at once or
 * through a delayed call that a later phase change can cancel by its tween id.
 */
#include "environment/Cycle_Activate.h"

#include "engine/tween/Tweens.h"
#include "game-data/GameData.h"

namespace game {

void Cycle_Activate::AwakeHook() {
    // Counts entries, not live objects: a list holding only empty references still makes this
    // ready.
    isReady = !targetObjects.empty();
}

void Cycle_Activate::ApplyTimeCycle(bool animate) {
    // Done before the animate test, so an unanimated apply also drops a waiting switch that would
    // otherwise undo it later.
    engine::Tweens::Kill(AnimateTweenId());
    const bool day = GameData::World.Cycle == TimeCycle::Day;
    const bool active = day ? dayActivate : nightActivate;
    if (!animate) {
        SetTargetsActive(active);
        return;
    }
    engine::Tweens::DelayedCall(day ? dayDelay : nightDelay,
                                [self = engine::Ref<Cycle_Activate>(this), active] {
                                    // The object is looked up again when the delay ends, since it
                                    // may be gone by then.
                                    if (Cycle_Activate* c = self.Get()) c->SetTargetsActive(active);
                                })
        .SetId(AnimateTweenId())
        .SetIgnoreTimeScale(true);
}

void Cycle_Activate::SetTargetsActive(bool active) {
    for (const auto& target : targetObjects)
        if (engine::SceneObject* o = target.Get()) o->SetActive(active);
}

void Cycle_Activate::VisitFields(engine::FieldVisitor& v) {
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "targetObjects", targetObjects);
    engine::Visit(v, "dayActivate", dayActivate);
    engine::Visit(v, "dayDelay", dayDelay);
    engine::Visit(v, "nightActivate", nightActivate);
    engine::Visit(v, "nightDelay", nightDelay);
}

}  // namespace game
