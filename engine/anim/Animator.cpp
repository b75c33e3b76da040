/*
 * Public calls that touch parameters, layers or states first go through Bind, which turns the
 * controller name into a shared controller and rebuilds the layer states and parameter values when
 * it picks up a new one. Setters write parameters through Slot, getters read them through Find,
 * and Advance, driven by Update, tests transitions against that same values map. While a
 * controller is bound, layers runs parallel to bound->layers, so one index serves both. With none
 * bound, setters still fill values and Play fills looseState.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
const char* ParamTypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}
// Enough for any sane chain of states shorter than one frame.
constexpr int kMaxStepsPerAdvance = 64;
}  // namespace

void Animator::Warn(const std::string& message) const {
    if (logWarnings) Log::Warning("Animator on \"" + GetSceneObject().GetName() + "\": " + message);
}

// Cheap to call repeatedly: once bound under the current name it returns at the first test.
// Comparing names, rather than testing for a pointer alone, is what notices a controller field
// changed without SetController, for instance through VisitFields.
void Animator::Bind() const {
    if (bound && boundName == controller.name) return;
    // Nothing to look up without a name. A name that was not found does not stop here, so later
    // calls ask again and pick up a controller registered in the meantime.
    if (!bound && boundName == controller.name && controller.name.empty()) return;
    std::shared_ptr<const AnimatorController> c =
        controller.name.empty() ? nullptr : AnimatorController::Find(controller.name);
    if (!c) {
        // Since the lookup is repeated on later calls, this logs a missing name once, and again
        // only after the name changes or SetController clears warnedMissing.
        if (!controller.name.empty() && (!warnedMissing || boundName != controller.name))
            Log::Warning("Animator on \"" + GetSceneObject().GetName() + "\": controller \"" + controller.name +
                         "\" is not registered");
        warnedMissing = true;
        bound.reset();
        boundName = controller.name;
        return;
    }
    bound = std::move(c);
    boundName = controller.name;
    // State indices belong to one controller's layer lists, so those from an earlier controller
    // must not survive the switch.
    ResetLayers();
    // Values set before binding stay when they fit the controller; the rest take the defaults.
    std::map<std::string, Value, std::less<>> next;
    for (const AnimatorController::Parameter& p : bound->parameters) {
        Value v;
        auto old = values.find(p.name);
        // The type must match as well as the name: a float "Speed" set early is kept for a float
        // parameter "Speed", but gives way to the default if the controller declares it as an int.
        // Values the controller does not declare are left out of next and so disappear.
        if (old != values.end() && old->second.type == p.type) {
            v = old->second;
        } else {
            v.type = p.type;
            v.b = p.defaultBool;
            v.i = p.defaultInt;
            v.f = p.defaultFloat;
        }
        next[p.name] = v;
    }
    values = std::move(next);
}

// Does not call Bind, which itself calls this. A layer without states gets index -1, which Advance
// and the getters test for before indexing.
void Animator::ResetLayers() const {
    layers.clear();
    if (!bound) return;
    for (const AnimatorController::Layer& l : bound->layers) layers.push_back({l.DefaultIndex(), 0});
}

void Animator::SetController(std::string controllerName) {
    controller.name = std::move(controllerName);
    bound.reset();
    // Clearing both bound and boundName forces a fresh lookup even for the same name, so this is
    // how an animator moves to a controller that was registered again.
    boundName.clear();
    warnedMissing = false;
    Bind();
}

const AnimatorController* Animator::GetController() const {
    Bind();
    return bound.get();
}

// The pointer goes into the values map, which a later Bind may replace, so callers use it at once
// and do not keep it.
Animator::Value* Animator::Slot(std::string_view name, AnimatorParameterType type, const char* what) {
    Bind();
    auto it = values.find(name);
    if (!bound) {
        if (it == values.end()) {
            Value v;
            v.type = type;
            it = values.emplace(std::string(name), v).first;
        }
        // With no controller to declare types, the last write decides: SetInteger after SetFloat
        // on one name turns it into an int, and GetFloat then returns 0.
        it->second.type = type;
        return &it->second;
    }
    if (it == values.end() || it->second.type != type) {
        Warn(std::string(what) + ": no " + ParamTypeName(type) + " parameter \"" + std::string(name) + "\"");
        return nullptr;
    }
    return &it->second;
}

const Animator::Value* Animator::Find(std::string_view name, AnimatorParameterType type, const char* what) const {
    Bind();
    auto it = values.find(name);
    if (it != values.end() && it->second.type == type) return &it->second;
    // Quiet while unbound, where any name is allowed and one not set yet simply reads as false or
    // 0.
    if (bound) Warn(std::string(what) + ": no " + ParamTypeName(type) + " parameter \"" + std::string(name) + "\"");
    return nullptr;
}

bool Animator::HasParameter(std::string_view name) const {
    Bind();
    return values.find(name) != values.end();
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Slot(name, AnimatorParameterType::Bool, "SetBool")) v->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Value* v = Find(name, AnimatorParameterType::Bool, "GetBool");
    return v && v->b;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Slot(name, AnimatorParameterType::Int, "SetInteger")) v->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const Value* v = Find(name, AnimatorParameterType::Int, "GetInteger");
    return v ? v->i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Slot(name, AnimatorParameterType::Float, "SetFloat")) v->f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Value* v = Find(name, AnimatorParameterType::Float, "GetFloat");
    return v ? v->f : 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Slot(name, AnimatorParameterType::Trigger, "SetTrigger")) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Slot(name, AnimatorParameterType::Trigger, "ResetTrigger")) v->b = false;
}
bool Animator::GetTrigger(std::string_view name) const {
    const Value* v = Find(name, AnimatorParameterType::Trigger, "GetTrigger");
    return v && v->b;
}

int Animator::LayerCount() const {
    Bind();
    // Unbound, the single layer is the one whose state looseState stands for.
    return bound ? static_cast<int>(bound->layers.size()) : 1;
}

bool Animator::HasState(int layer, std::string_view state) const {
    Bind();
    if (!bound || layer < 0 || layer >= static_cast<int>(bound->layers.size())) return false;
    return bound->layers[static_cast<size_t>(layer)].IndexOf(state) >= 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Bind();
    // The finite test comes first to catch NaN, which the comparison with 0 would let through into
    // the layer's time.
    if (!std::isfinite(normalizedTime) || normalizedTime < 0) normalizedTime = 0;
    if (!bound) {
        // Both -1 and 0 mean the single loose layer here. The name is recorded unchecked, and it
        // is not carried over into layers when a controller binds later.
        if (layer > 0) Warn("Play(\"" + std::string(state) + "\"): no layer " + std::to_string(layer));
        else looseState = std::string(state);
        return;
    }
    int n = static_cast<int>(bound->layers.size());
    if (layer < 0) {
        // The loop stops as soon as layer is set, so the lowest layer with the state wins.
        for (int i = 0; i < n && layer < 0; i++)
            if (HasState(i, state)) layer = i;
        if (layer < 0) {
            Warn("Play: no state \"" + std::string(state) + "\" on any layer");
            return;
        }
    } else if (layer >= n || !HasState(layer, state)) {
        Warn("Play: no state \"" + std::string(state) + "\" on layer " + std::to_string(layer));
        return;
    }
    const AnimatorController::Layer& l = bound->layers[static_cast<size_t>(layer)];
    LayerState& ls = layers[static_cast<size_t>(layer)];
    ls.state = l.IndexOf(state);
    // Layer time is kept in seconds: starting at 0.5 in a state of length 2 stores 1.0.
    ls.time = normalizedTime * l.states[static_cast<size_t>(ls.state)].length;
}

std::string Animator::GetCurrentStateName(int layer) const {
    Bind();
    if (!bound) return layer == 0 ? looseState : std::string();
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return {};
    const LayerState& ls = layers[static_cast<size_t>(layer)];
    if (ls.state < 0) return {};
    return bound->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)].name;
}

float Animator::GetCurrentNormalizedTime(int layer) const {
    Bind();
    if (!bound || layer < 0 || layer >= static_cast<int>(layers.size())) return 0;
    const LayerState& ls = layers[static_cast<size_t>(layer)];
    if (ls.state < 0) return 0;
    // Validation makes every length positive before a controller is registered, so this does not
    // divide by zero.
    return ls.time / bound->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)].length;
}

bool Animator::ConditionHolds(const AnimatorController::Condition& c) const {
    auto it = values.find(c.parameter);
    // A missing parameter fails every mode, IfNot included.
    if (it == values.end()) return false;
    const Value& v = it->second;
    float number = v.type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
    // If and IfNot work on numbers too: an int of 3 is true and 0 is false.
    bool truth = v.type == AnimatorParameterType::Bool || v.type == AnimatorParameterType::Trigger ? v.b : number != 0;
    switch (c.mode) {
        case AnimatorConditionMode::If: return truth;
        case AnimatorConditionMode::IfNot: return !truth;
        case AnimatorConditionMode::Greater: return number > c.threshold;
        case AnimatorConditionMode::Less: return number < c.threshold;
        case AnimatorConditionMode::Equals: return number == c.threshold;
        case AnimatorConditionMode::NotEqual: return number != c.threshold;
    }
    return false;
}

void Animator::Advance(float seconds) {
    Bind();
    // Written as a negated test so that NaN is refused along with zero and negative steps. A zero
    // step therefore fires no transitions either, even when their conditions hold.
    if (!bound || !(seconds > 0)) return;
    for (size_t li = 0; li < layers.size(); li++) {
        const AnimatorController::Layer& l = bound->layers[li];
        LayerState& ls = layers[li];
        if (ls.state < 0) continue;
        // The two speeds multiply: 0.1 s at animator speed 2 in a state of speed 0.5 adds 0.1 s.
        ls.time += seconds * speed * l.states[static_cast<size_t>(ls.state)].speed;

        // One parameter transition per layer and step, as soon as it holds.
        const std::string& current = l.states[static_cast<size_t>(ls.state)].name;
        // List order is priority: the first transition that passes is taken and the rest wait for
        // the next call. This runs before the nextState loop, so a transition with exitTime 1 wins
        // over the automatic move at the state's end.
        for (const AnimatorController::Transition& t : l.transitions) {
            if (!t.from.empty() && t.from != current) continue;
            // An any-state transition into the current state would otherwise restart it on each
            // call while its conditions hold. A transition that names the state in from may still
            // restart it.
            if (t.from.empty() && t.to == current) continue;
            float normalized = ls.time / l.states[static_cast<size_t>(ls.state)].length;
            // Time is not wrapped at the state's end, so an exitTime of 1.5 is reachable in a
            // looping state, halfway through its second pass. A negative exitTime skips the test.
            if (t.exitTime >= 0 && normalized < t.exitTime) continue;
            bool all = true;
            for (const auto& c : t.conditions) all = all && ConditionHolds(c);
            if (!all) continue;
            // Triggers are cleared only once the whole transition passes, so one still waiting for
            // exitTime or another condition keeps its trigger. Values are shared by the layers, so
            // a trigger used here is already off for later layers in this same call.
            for (const auto& c : t.conditions) {
                auto it = values.find(c.parameter);
                if (it != values.end() && it->second.type == AnimatorParameterType::Trigger) it->second.b = false;
            }
            ls.state = l.IndexOf(t.to);
            // Unlike the automatic move below, a parameter transition drops any overshoot. At time
            // 0, below any valid length, the loop below then ends at once.
            ls.time = 0;
            break;
        }

        // States with a next state move on by themselves at their end, carrying the time over.
        for (int step = 0; step < kMaxStepsPerAdvance; step++) {
            const AnimatorController::State& s = l.states[static_cast<size_t>(ls.state)];
            if (s.nextState.empty() || ls.time < s.length) break;
            // With A and B each 0.5 long and pointing at each other, A at 1.2 becomes B at 0.7 and
            // then A at 0.2.
            ls.time -= s.length;
            ls.state = l.IndexOf(s.nextState);
        }
    }
}

void Animator::Awake() { Bind(); }

void Animator::OnDisable() {
    // Parameter values are left alone, so a trigger that is still set outlives the disable.
    if (!keepAnimatorStateOnDisable) ResetLayers();
}

void Animator::Update() { Advance(Time::DeltaTime()); }

void Animator::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    VisitAsset(v, "controller", controller, AssetKind::AnimatorController);
    Visit(v, "keepAnimatorStateOnDisable", keepAnimatorStateOnDisable);
    Visit(v, "speed", speed);
    Visit(v, "logWarnings", logWarnings);
}

}  // namespace engine
