/*
 * Keeps the process-wide table of bindable operations and runs the calls that content binds to
 * them. A call holds its operation by name, so both reading and invoking look that name up again;
 * an operation must therefore be registered before content naming it is read. Reading reports what
 * does not fit, while invoking quietly skips it.
 */
#include "engine/content/BoundEvent.h"

#include <algorithm>
#include <map>

#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Built on first use, so registration may run at any time, even during static initialisation.
// std::less<> lets Find search by string_view without making a string.
std::map<std::string, BoundOperations::Operation, std::less<>>& Table() {
    static std::map<std::string, BoundOperations::Operation, std::less<>> table;
    return table;
}

}  // namespace

void BoundOperations::Add(Operation operation) {
    // The key is built before operation is moved from. Adding a name again replaces the entry in
    // place.
    std::string key = operation.QualifiedName();
    Table().insert_or_assign(std::move(key), std::move(operation));
}

const BoundOperations::Operation* BoundOperations::Find(std::string_view qualifiedName) {
    auto it = Table().find(qualifiedName);
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> BoundOperations::Names() {
    std::vector<std::string> names;
    for (const auto& [name, op] : Table()) names.push_back(name);
    return names;
}

void BoundCall::VisitFields(FieldVisitor& v) {
    Visit(v, "target", target);
    Visit(v, "operation", operation);
    const BoundOperations::Operation* op = BoundOperations::Find(operation);
    if (!op) {
        v.Problem("operation", operation.empty() ? "a bound call needs an \"operation\" (\"Type.Operation\")"
                                                 : "no type offers the operation \"" + operation + "\"");
        return;
    }
    switch (op->argument) {
        // The field is not visited, so an argument given here is left over and reported as
        // unknown.
        case BoundArgumentKind::None:
            break;
        case BoundArgumentKind::Bool:
            Visit(v, "argument", argument.boolValue);
            break;
        case BoundArgumentKind::Int:
            Visit(v, "argument", argument.intValue);
            break;
        case BoundArgumentKind::Float:
            Visit(v, "argument", argument.floatValue);
            break;
        case BoundArgumentKind::String:
            Visit(v, "argument", argument.stringValue);
            break;
    }
    // The target can be judged only in a pass that resolves references; before that it may still
    // be unset.
    if (!v.ResolvesReferences()) return;
    SceneObject* t = target.Get();
    if (!t) {
        v.Problem("target", "the call to \"" + operation + "\" has no target object");
    } else if (!op->find(*t)) {
        v.Problem("target",
                  "\"" + t->GetName() + "\" has no " + op->typeName + " offering \"" + operation + "\"");
    }
}

void BoundCall::Invoke() const {
    SceneObject* t = target.Get();
    if (!t) return;
    const BoundOperations::Operation* op = BoundOperations::Find(operation);
    if (!op) return;
    if (Object* self = op->find(*t)) op->call(*self, argument);
}

void BoundEvent::Invoke() const {
    // A call may change the list's owner; each call is looked up as it comes.
    for (size_t i = 0; i < calls.size(); i++) calls[i].Invoke();
}

void BoundEvent::VisitFields(FieldVisitor& v) {
    Visit(v, "calls", calls);
}

}  // namespace engine
