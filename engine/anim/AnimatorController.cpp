/*
 * Describes controllers as visitable data, repairs them and keeps them in a registry by name. Both
 * ways in, Register and the resolver answer fetched by Find, pass through Prepared, which
 * validates the controller and freezes it as a shared const object. Code holding one can therefore
 * rely on unique state names, positive finite lengths and links that lead to existing states.
 * Registry entries carry a resolved flag that separates what ForgetResolved may drop from what was
 * registered.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// The numbers follow the enum's declaration order, so a new or moved enumerator needs its entry
// changed here too. The array is static because the returned span only points at it.
std::span<const EnumEntry> EnumTraits<AnimatorParameterType>::Entries() {
    static constexpr std::array<EnumEntry, 4> entries{
        {{"Bool", 0}, {"Int", 1}, {"Float", 2}, {"Trigger", 3}}};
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

// Returns the first match. Validation drops duplicate names, so in a registered controller the
// match is unique and the index stays valid for the controller's life.
int AnimatorController::Layer::IndexOf(std::string_view state) const {
    for (size_t i = 0; i < states.size(); i++)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

int AnimatorController::Layer::DefaultIndex() const {
    if (states.empty()) return -1;
    int i = defaultState.empty() ? 0 : IndexOf(defaultState);
    // An unknown default falls back to the first state, so -1 comes only from a layer without
    // states.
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

namespace {

// The checks behind both Validate overloads. `filePositions` names list entries by their place
// before anything was dropped; otherwise by their place in the list as it is being fixed.
bool ValidateController(AnimatorController& c, bool filePositions,
                        const AnimatorController::ProblemReport& problem) {
    using State = AnimatorController::State;
    // Turned false by the report helper alone, so a fix made without reporting it would make the
    // result wrong.
    bool clean = true;
    auto report = [&](const std::string& field, const std::string& why) {
        clean = false;
        problem(field, why);
    };
    // With states A, A, B the second A is dropped, and a problem in B then reads states[2] by file
    // position but states[1] by current position.
    auto at = [filePositions](std::string_view list, size_t now, size_t given) {
        return std::string(list) + "[" + std::to_string(filePositions ? given : now) + "]";
    };

    std::set<std::string> seen;
    // given counts every original entry, while i moves on only past kept ones, because an erase
    // shifts the next entry into slot i. Parameters come before layers so that transition
    // conditions are checked against the final list.
    for (size_t i = 0, given = 0; i < c.parameters.size(); given++) {
        const std::string& name = c.parameters[i].name;
        // insert fails on a name already seen, so the first of several duplicates is kept.
        if (name.empty() || !seen.insert(name).second) {
            // Report before erasing: name refers into the element about to be removed.
            report(at("parameters", i, given) + ".name",
                   "empty or duplicate parameter \"" + name + "\"; dropped");
            c.parameters.erase(c.parameters.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        i++;
    }

    for (size_t li = 0; li < c.layers.size(); li++) {
        AnimatorController::Layer& layer = c.layers[li];
        // Layers are never dropped, so the current and the original position are the same.
        std::string lf = at("layers", li, li);
        std::set<std::string> names;
        // Needed because nextState is checked in a second pass, when the original positions can no
        // longer be worked out from the indices.
        std::vector<size_t> givenAt;  // where each kept state stood
        for (size_t si = 0, given = 0; si < layer.states.size(); given++) {
            State& s = layer.states[si];
            std::string sf = lf + "." + at("states", si, given);
            if (s.name.empty() || !names.insert(s.name).second) {
                report(sf + ".name", "empty or duplicate state \"" + s.name + "\"; dropped");
                layer.states.erase(layer.states.begin() + static_cast<std::ptrdiff_t>(si));
                continue;
            }
            // The negated comparison catches NaN and the finite test catches infinity. Animator
            // divides by the length and subtracts it to leave a state, so zero would break both.
            if (!(s.length > 0) || !std::isfinite(s.length)) {
                report(sf + ".length", "must be positive; 1 used");
                s.length = 1;
            }
            if (!std::isfinite(s.speed)) {
                report(sf + ".speed", "not a number; 1 used");
                s.speed = 1;
            }
            givenAt.push_back(given);
            si++;
        }
        // A separate pass, since nextState may name a state further down the list, or one that the
        // first pass has dropped.
        for (size_t si = 0; si < layer.states.size(); si++) {
            State& s = layer.states[si];
            if (!s.nextState.empty() && layer.IndexOf(s.nextState) < 0) {
                report(lf + "." + at("states", si, givenAt[si]) + ".nextState",
                       "no state \"" + s.nextState + "\"; the state holds instead");
                s.nextState.clear();
            }
        }
        if (!layer.defaultState.empty() && layer.IndexOf(layer.defaultState) < 0) {
            report(lf + ".defaultState", "no state \"" + layer.defaultState + "\"; the first state is used");
            layer.defaultState.clear();
        }
        // Runs after the states are settled, so a link to a dropped state is caught as well.
        for (size_t ti = 0, given = 0; ti < layer.transitions.size(); given++) {
            const AnimatorController::Transition& t = layer.transitions[ti];
            std::string tf = lf + "." + at("transitions", ti, given);
            std::string why;
            if (!t.from.empty() && layer.IndexOf(t.from) < 0)
                why = "from: no state \"" + t.from + "\"";
            else if (layer.IndexOf(t.to) < 0)
                why = "to: no state \"" + t.to + "\"";
            for (const AnimatorController::Condition& cond : t.conditions)
                if (why.empty() && !c.FindParameter(cond.parameter))
                    why = "condition on missing parameter \"" + cond.parameter + "\"";
            if (!why.empty()) {
                // The text in why is a copy, so nothing refers to t any more when the erase
                // invalidates it.
                report(tf, why + "; dropped");
                layer.transitions.erase(layer.transitions.begin() + static_cast<std::ptrdiff_t>(ti));
                continue;
            }
            ti++;
        }
    }
    return clean;
}

// A registered controller, one the resolver supplied, or (null) a name the resolver had nothing for.
struct Entry {
    std::shared_ptr<const AnimatorController> controller;
    bool resolved = false;
};

struct Registry {
    std::map<std::string, Entry, std::less<>> entries;
    AnimatorController::Resolver resolver;
};

// Built on first use, so it is ready even for code that registers controllers during static
// initialisation.
Registry& Controllers() {
    static Registry r;
    return r;
}

std::shared_ptr<const AnimatorController> Prepared(std::string_view controllerName,
                                                   AnimatorController controller) {
    // A controller that brings its own name keeps it, even when it differs from the name it is
    // registered under. Lookups go by the registered name.
    if (controller.name.empty()) controller.name = controllerName;
    // The result is ignored on purpose of use: a controller with problems is still registered, in
    // its repaired form.
    controller.Validate(controllerName);
    return std::make_shared<const AnimatorController>(std::move(controller));
}

}  // namespace

bool AnimatorController::Validate(std::string_view source) {
    return ValidateController(*this, false, [source](const std::string& field, const std::string& why) {
        Log::Warning("Animator controller " + std::string(source) + ": " + field + ": " + why);
    });
}

bool AnimatorController::Validate(const ProblemReport& report) {
    return ValidateController(*this, true, report);
}

void AnimatorController::Register(std::string controllerName, AnimatorController controller) {
    // Prepared needs the name, so it must run before the name is moved into the map key.
    auto prepared = Prepared(controllerName, std::move(controller));
    Controllers().entries[std::move(controllerName)] = Entry{std::move(prepared), false};
}

std::shared_ptr<const AnimatorController> AnimatorController::Find(std::string_view controllerName) {
    Registry& r = Controllers();
    auto it = r.entries.find(controllerName);
    // May return null for a remembered miss, which keeps the resolver from being asked again.
    if (it != r.entries.end()) return it->second.controller;
    // Without a resolver a miss is not stored, so a resolver installed later is still asked for
    // that name.
    if (!r.resolver || controllerName.empty()) return nullptr;
    // Remembered before asking, so that a resolver that looks the name up again ends.
    r.entries.emplace(std::string(controllerName), Entry{nullptr, true});
    std::optional<AnimatorController> found = r.resolver(controllerName);
    if (!found) return nullptr;
    auto prepared = Prepared(controllerName, std::move(*found));
    // The resolver may have changed the registry; look the entry up again.
    Entry& e = r.entries[std::string(controllerName)];
    // If the resolver registered this name itself, the entry is no longer marked resolved, and
    // that registration wins over the returned controller.
    if (e.resolved) e.controller = prepared;
    return e.controller;
}

// Earlier answers and misses stay in place; ForgetResolved is what makes names go to the new
// resolver.
void AnimatorController::SetResolver(Resolver resolver) {
    Controllers().resolver = std::move(resolver);
}

void AnimatorController::ForgetResolved() {
    // Animators bound to a dropped controller share ownership of it, so it lives on until they let
    // go.
    std::erase_if(Controllers().entries, [](const auto& kv) { return kv.second.resolved; });
}

}  // namespace engine
