#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

// Runs an animator controller (named by `controller`, looked up with AnimatorController::Find):
// one current state per layer, moving on by itself and through its transitions with scaled time
// times `speed` while enabled and active.
//
// Parameter values live in the component: values set while it is disabled (or before it binds
// its controller) persist. Without `keepAnimatorStateOnDisable`, disabling puts every layer back
// on its default state at time 0; a state played while disabled is kept for the next enable.
//
// Without a controller (none named, or the name is not registered) the animator still records
// what it is told: parameters of any name, and the last state played as layer 0's state. With
// one, unknown parameters and states are refused with a warning (unless `logWarnings` is off).
class Animator : public Behaviour {
public:
    Animator() { IgnoreContacts(); }
    const std::string& GetControllerName() const { return controller.name; }
    // Binds the named controller at once (layers start on their default states).
    void SetController(std::string controllerName);
    // The bound controller, null when none.
    const AnimatorController* GetController() const;

    bool GetKeepAnimatorStateOnDisable() const { return keepAnimatorStateOnDisable; }
    void SetKeepAnimatorStateOnDisable(bool keep) { keepAnimatorStateOnDisable = keep; }
    float GetSpeed() const { return speed; }
    void SetSpeed(float s) { speed = s; }
    bool GetLogWarnings() const { return logWarnings; }
    void SetLogWarnings(bool w) { logWarnings = w; }

    bool HasParameter(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // Set until a transition uses it up or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;

    int LayerCount() const;
    // Plays a state from a normalised time (0 = its start): on `layer`, or with layer -1 on the
    // first layer that has it.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    bool HasState(int layer, std::string_view state) const;
    // Empty for a layer out of range.
    std::string GetCurrentStateName(int layer) const;
    bool IsInState(int layer, std::string_view state) const { return GetCurrentStateName(layer) == state; }
    // Time in the current state over its length (grows past 1 while a state loops or holds).
    float GetCurrentNormalizedTime(int layer) const;

    // Moves the animator on by `seconds` of its own time (Update passes the frame's scaled time).
    void Advance(float seconds);

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Animator"; }

private:
    struct Value {
        AnimatorParameterType type = AnimatorParameterType::Bool;
        bool b = false;
        int i = 0;
        float f = 0;
    };
    struct LayerState {
        int state = -1;
        float time = 0;  // seconds into the state
    };
    void Bind() const;
    void ResetLayers() const;
    // The parameter's value slot if it may be written as `type`; null (with a warning) if not.
    Value* Slot(std::string_view name, AnimatorParameterType type, const char* what);
    const Value* Find(std::string_view name, AnimatorParameterType type, const char* what) const;
    bool ConditionHolds(const AnimatorController::Condition& c) const;
    void Warn(const std::string& message) const;

    AssetName controller;
    bool keepAnimatorStateOnDisable = false;
    float speed = 1;
    bool logWarnings = true;

    // Bound lazily, so calls before Awake work; mutable for that reason only.
    mutable std::shared_ptr<const AnimatorController> bound;
    mutable std::string boundName;
    mutable bool warnedMissing = false;
    mutable std::vector<LayerState> layers;
    mutable std::map<std::string, Value, std::less<>> values;
    std::string looseState;  // the last state played without a controller
};

}  // namespace engine
