#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "world/FixedObject.h"

namespace engine {
class Animator;
class ParticleEffect;
class SceneObject;
class TouchItem;
class Transform;
}  // namespace engine

namespace game {

class Door_Swing;
class MagicCarriage;
class SitSpot;

// What the pumpkin and the carriage share: a tap area, the readiness decided once when the
// machine wakes (a machine without its references says so and stays inert), and the lock that
// tutorials set. Before the machine is ready Lock and Unlock only change starterLockState, which
// it adopts when it wakes; tutorials rely on it. A locked machine refuses only its tap's action.
class MagicTapMachine : public FixedObject {
public:
    engine::Ref<engine::TouchItem> uiItem;
    bool starterLockState = false;

    void Lock();
    void Unlock();
    bool IsLocked() const { return isLocked; }
    bool IsReady() const { return isReady; }
    // The references the machine cannot work without that are not set, by field name.
    virtual std::vector<std::string_view> MissingReferences() const = 0;

    // The tap on uiItem.
    virtual void HandleClick() = 0;

    void EnableHook() override;
    void DisableHook() override;

protected:
    // At waking: ready when no reference is missing (else logged), then the starter lock adopted.
    bool WakeReady();

private:
    bool isLocked = false;
    bool isReady = false;
};

// The magic pumpkin, which a tap turns into the carriage for a while: the pumpkin hides while
// the carriage is out and shows again when the carriage's stay ends. Nothing is saved.
class MagicPumpkin : public MagicTapMachine {
public:
    engine::Ref<MagicCarriage> magicCarriage;
    // How long the carriage stays once its door has opened.
    float transformDuration = 30;

    // Sends the carriage out for transformDuration and hides the pumpkin until it is back.
    void TransformToCarriage();
    std::vector<std::string_view> MissingReferences() const override;

    void HandleClick() override;
    void HandleSummonTimeOut(MagicCarriage& carriage);

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "MagicPumpkin"; }
};

// The carriage: it shows up for a timed stay and opens its door after 1 s, so that a human and
// an animal may take its seat; a tap drives a ride (away, back past its place and home, about
// 8.4 s) with the door shut and locked. When the stay is up (or 1 s after the ride that was
// running then arrives) it drops its riders, closes its door and vanishes 0.9 s later, raising
// OnSummonTimeOut. A locked carriage refuses rides only. Nothing is saved.
class MagicCarriage : public MagicTapMachine {
public:
    // Raised once at the end of each stay, with the carriage.
    engine::Event<MagicCarriage&> OnSummonTimeOut;

    engine::Ref<engine::Animator> animator;
    engine::Ref<Door_Swing> door;
    engine::Ref<SitSpot> sitSpot;
    // Its height is where riders are dropped to.
    engine::Ref<engine::SceneObject> dropObjectPoint;
    engine::Ref<engine::SceneObject> summonEffectPoint;
    engine::Ref<engine::ParticleEffect> startSummonShotEffect;
    engine::AssetName startSummonShotSound;
    engine::Ref<engine::ParticleEffect> stopSummonShotEffect;
    engine::AssetName stopSummonShotSound;
    engine::Ref<engine::ParticleEffect> movingLoopEffect;
    engine::AssetName movingLoopSound;

    // Shows the carriage for a stay that ends `duration` seconds after its door opens.
    void StartSummon(float duration);
    // Ends the stay; during a ride only marks it pending, for 1 s after the arrival.
    void StopSummon();
    // The ride; a tap calls it.
    void Move();
    bool IsMoving() const { return isMoving; }
    bool IsStopPending() const { return isStopPending; }
    std::vector<std::string_view> MissingReferences() const override;

    void HandleClick() override;

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "MagicCarriage"; }

private:
    // Leg `leg` of the ride (0 to 2); the last one is followed by the arrival.
    void Leg(int leg);
    void Arrive();
    void Vanish();

    bool isMoving = false;
    bool isStopPending = false;
    // Counts the stays, so that the timer of a stay that ended early cannot end a later one.
    int stayNumber = 0;
};

}  // namespace game
