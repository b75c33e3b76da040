#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/Log.h"

namespace engine {

std::span<const EnumEntry> EnumTraits<AnimatorParameterType>::Entries() {
    static constexpr std::array<EnumEntry, 4> entries{{{"Bool", 0}, {"Int", 1}, {"Float", 2}, {"Trigger", 3}}};
    return entries;
}

std::span<const EnumEntry> EnumTraits<AnimatorConditionMode>::Entries() {
    static constexpr std::array<EnumEntry, 6> entries{
        {{"If", 0}, {"IfNot", 1}, {"Greater", 2}, {"Less", 3}, {"Equals", 4}, {"NotEqual", 5}}};
    return entries;
}

void AnimatorController::Parameter::VisitFields(FieldVisitor& v) {
    Visit(v, "name", name);
    Visit(v, "type", type);
    Visit(v, "defaultBool", defaultBool);
    Visit(v, "defaultInt", defaultInt);
    Visit(v, "defaultFloat", defaultFloat);
}

void AnimatorController::Condition::VisitFields(FieldVisitor& v) {
    Visit(v, "parameter", parameter);
    Visit(v, "mode", mode);
    Visit(v, "threshold", threshold);
}

void AnimatorController::Transition::VisitFields(FieldVisitor& v) {
    Visit(v, "from", from);
    Visit(v, "to", to);
    Visit(v, "conditions", conditions);
    Visit(v, "exitTime", exitTime);
}

void AnimatorController::State::VisitFields(FieldVisitor& v) {
    Visit(v, "name", name);
    Visit(v, "length", length);
    Visit(v, "speed", speed);
    Visit(v, "loop", loop);
    Visit(v, "nextState", nextState);
}

void AnimatorController::Layer::VisitFields(FieldVisitor& v) {
    Visit(v, "name", name);
    Visit(v, "defaultState", defaultState);
    Visit(v, "states", states);
    Visit(v, "transitions", transitions);
}

int AnimatorController::Layer::IndexOf(std::string_view state) const {
    for (size_t i = 0; i < states.size(); i++)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

int AnimatorController::Layer::DefaultIndex() const {
    if (states.empty()) return -1;
    int i = defaultState.empty() ? 0 : IndexOf(defaultState);
    return i < 0 ? 0 : i;
}

void AnimatorController::VisitFields(FieldVisitor& v) {
    Visit(v, "name", name);
    Visit(v, "parameters", parameters);
    Visit(v, "layers", layers);
}

const AnimatorController::Parameter* AnimatorController::FindParameter(std::string_view parameter) const {
    for (const Parameter& p : parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

bool AnimatorController::Validate(std::string_view source) {
    bool clean = true;
    auto report = [&](const std::string& field, const std::string& why) {
        clean = false;
        Log::Warning("Animator controller " + std::string(source) + ": " + field + ": " + why);
    };

    std::set<std::string> seen;
    for (size_t i = 0; i < parameters.size();) {
        std::string field = "parameters[" + std::to_string(i) + "]";
        if (parameters[i].name.empty() || !seen.insert(parameters[i].name).second) {
            report(field + ".name", "empty or duplicate parameter \"" + parameters[i].name + "\"; dropped");
            parameters.erase(parameters.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        i++;
    }

    for (size_t li = 0; li < layers.size(); li++) {
        Layer& layer = layers[li];
        std::string lf = "layers[" + std::to_string(li) + "]";
        std::set<std::string> names;
        for (size_t si = 0; si < layer.states.size();) {
            State& s = layer.states[si];
            std::string sf = lf + ".states[" + std::to_string(si) + "]";
            if (s.name.empty() || !names.insert(s.name).second) {
                report(sf + ".name", "empty or duplicate state \"" + s.name + "\"; dropped");
                layer.states.erase(layer.states.begin() + static_cast<std::ptrdiff_t>(si));
                continue;
            }
            if (!(s.length > 0) || !std::isfinite(s.length)) {
                report(sf + ".length", "must be positive; 1 used");
                s.length = 1;
            }
            if (!std::isfinite(s.speed)) {
                report(sf + ".speed", "not a number; 1 used");
                s.speed = 1;
            }
            si++;
        }
        for (size_t si = 0; si < layer.states.size(); si++) {
            State& s = layer.states[si];
            if (!s.nextState.empty() && layer.IndexOf(s.nextState) < 0) {
                report(lf + ".states[" + std::to_string(si) + "].nextState",
                       "no state \"" + s.nextState + "\"; the state holds instead");
                s.nextState.clear();
            }
        }
        if (!layer.defaultState.empty() && layer.IndexOf(layer.defaultState) < 0) {
            report(lf + ".defaultState", "no state \"" + layer.defaultState + "\"; the first state is used");
            layer.defaultState.clear();
        }
        for (size_t ti = 0; ti < layer.transitions.size();) {
            const Transition& t = layer.transitions[ti];
            std::string tf = lf + ".transitions[" + std::to_string(ti) + "]";
            std::string why;
            if (!t.from.empty() && layer.IndexOf(t.from) < 0) why = "from: no state \"" + t.from + "\"";
            else if (layer.IndexOf(t.to) < 0) why = "to: no state \"" + t.to + "\"";
            for (const Condition& c : t.conditions)
                if (why.empty() && !FindParameter(c.parameter)) why = "condition on missing parameter \"" + c.parameter + "\"";
            if (!why.empty()) {
                report(tf, why + "; dropped");
                layer.transitions.erase(layer.transitions.begin() + static_cast<std::ptrdiff_t>(ti));
                continue;
            }
            ti++;
        }
    }
    return clean;
}

namespace {
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Controllers() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> m;
    return m;
}
}  // namespace

void AnimatorController::Register(std::string controllerName, AnimatorController controller) {
    if (controller.name.empty()) controller.name = controllerName;
    controller.Validate(controllerName);
    Controllers()[std::move(controllerName)] = std::make_shared<const AnimatorController>(std::move(controller));
}

std::shared_ptr<const AnimatorController> AnimatorController::Find(std::string_view controllerName) {
    auto it = Controllers().find(controllerName);
    return it == Controllers().end() ? nullptr : it->second;
}

}  // namespace engine
