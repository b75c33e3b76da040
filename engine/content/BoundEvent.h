#pragma once

#include <string>
#include <vector>

#include "engine/content/BoundOperations.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"

namespace engine {

class SceneObject;

// One callback bound in content: an operation offered by name on a target object, with its one
// argument when the operation takes one:
//     {"target": {"ref": "MusicBox/Lid"}, "operation": "SceneObject.SetActive", "argument": true}
// The argument's JSON type is the operation's (true/false, an integer, a number, a string); left
// out, it is false, 0 or empty. Reading checks the call: an operation nobody offers, a target
// that is missing or carries no component offering it, an argument of the wrong type and one
// given to an operation that takes none are content errors naming the file and the field, and
// the object holding the call is left out.
struct BoundCall {
    Ref<SceneObject> target;
    std::string operation;
    BoundArgument argument;

    // Runs the operation on its target; nothing when the target is gone.
    void Invoke() const;
    void VisitFields(FieldVisitor& v);
};

// An ordered list of bound callbacks, invoked together: {"calls": [call, ...]}.
struct BoundEvent {
    std::vector<BoundCall> calls;

    void Invoke() const;
    bool Empty() const { return calls.empty(); }
    void VisitFields(FieldVisitor& v);
};

}  // namespace engine
