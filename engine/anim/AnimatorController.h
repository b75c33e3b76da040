#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace engine {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };
template <>
struct EnumTraits<AnimatorParameterType> {
    static constexpr std::string_view typeName = "AnimatorParameterType";
    static std::span<const EnumEntry> Entries();
};

// How a transition condition compares its parameter: If / IfNot for bools and triggers
// (a trigger counts as true while set), the others for numbers.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
template <>
struct EnumTraits<AnimatorConditionMode> {
    static constexpr std::string_view typeName = "AnimatorConditionMode";
    static std::span<const EnumEntry> Entries();
};

// An animation controller as a content asset: parameters with defaults, and layers of named
// states. A state lasts `length` seconds (at speed 1); when it has a `nextState` it moves on to
// it by itself at its end, otherwise it loops (or holds its last frame when `loop` is off).
// Transitions fire from a state (or from any state, with an empty `from`) as soon as all their
// conditions hold and, with `exitTime` >= 0, once the state's normalised time has reached it;
// the triggers they test are used up.
struct AnimatorController {
    struct Parameter {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Bool;
        bool defaultBool = false;
        int defaultInt = 0;
        float defaultFloat = 0;
        void VisitFields(FieldVisitor& v);
    };
    struct Condition {
        std::string parameter;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0;
        void VisitFields(FieldVisitor& v);
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::vector<Condition> conditions;
        float exitTime = -1;
        void VisitFields(FieldVisitor& v);
    };
    struct State {
        std::string name;
        float length = 1;
        float speed = 1;
        bool loop = true;
        std::string nextState;
        void VisitFields(FieldVisitor& v);
    };
    struct Layer {
        std::string name;
        std::string defaultState;  // empty: the first state
        std::vector<State> states;
        std::vector<Transition> transitions;
        void VisitFields(FieldVisitor& v);
        // -1 when there is no such state.
        int IndexOf(std::string_view state) const;
        int DefaultIndex() const;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    void VisitFields(FieldVisitor& v);
    const Parameter* FindParameter(std::string_view parameter) const;

    // Checks names and numbers, dropping what cannot work with a log line naming `source` and
    // the field: a transition, next state or default state naming a missing state, a condition on
    // a missing parameter, duplicate names, a length that is not positive (made 1). True when
    // nothing had to be dropped or fixed.
    bool Validate(std::string_view source);
    // The same checks and fixes, each problem handed to `report` as (field, why) instead of being
    // logged. Fields read like "layers[0].states[2].nextState", with list positions as they stood
    // before anything was dropped, so that they point into the file the controller came from.
    using ProblemReport = std::function<void(const std::string& field, const std::string& why)>;
    bool Validate(const ProblemReport& report);

    // Controllers by name. Registering validates a copy; the same name again replaces it (animators
    // bound to the old one keep it until they bind again).
    static void Register(std::string controllerName, AnimatorController controller);
    // A registered controller, else the resolver's answer for the name, else null.
    static std::shared_ptr<const AnimatorController> Find(std::string_view controllerName);

    // Supplies controllers nobody registered (the content layer installs one that reads them from
    // content files). Find asks it at most once per name: it returns the controller, or nothing
    // after logging why there is none. What it returns is validated like a registered controller.
    using Resolver = std::function<std::optional<AnimatorController>(std::string_view controllerName)>;
    static void SetResolver(Resolver resolver);
    // Forgets what the resolver supplied and the names it had nothing for, so that Find asks again
    // (the content changed). Registered controllers stay.
    static void ForgetResolved();
};

}  // namespace engine
