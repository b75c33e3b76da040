#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine {

// What a callback bound in content hands to its operation: nothing, or one value.
enum class BoundArgumentKind { None, Bool, Int, Float, String };

struct BoundArgument {
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// The operations that content may bind by name, per type: "SceneObject.SetActive",
// "BasicSprite.SetSprite" and so on. A type lists its own next to its fields,
//     static void DeclareOperations(engine::OperationList<BasicSprite>& ops) {
//         ops.Add("SetSprite", &BasicSprite::SetSprite);
//     }
// and the registration code calls BoundOperations::Declare<BasicSprite>("BasicSprite"). An
// operation of a base type serves every component derived from it.
class BoundOperations {
public:
    struct Operation {
        std::string typeName;
        std::string name;  // without the type
        BoundArgumentKind argument = BoundArgumentKind::None;
        // The object on `target` that offers the operation (the object itself or one of its
        // components), or null.
        std::function<Object*(SceneObject& target)> find;
        std::function<void(Object& self, const BoundArgument& argument)> call;

        std::string QualifiedName() const { return typeName + "." + name; }
    };

    static void Add(Operation operation);
    template <class T>
    static void Declare(std::string_view typeName);

    // By "Type.Operation"; null when nobody offers it.
    static const Operation* Find(std::string_view qualifiedName);
    // Every operation, "Type.Operation", sorted.
    static std::vector<std::string> Names();
};

// The list a type fills in its DeclareOperations.
template <class T>
class OperationList {
public:
    explicit OperationList(std::string_view type) : typeName(type) {}

    void Add(std::string_view name, void (T::*method)()) {
        Put(name, BoundArgumentKind::None, [method](T& t, const BoundArgument&) { (t.*method)(); });
    }
    void Add(std::string_view name, void (T::*method)(bool)) {
        Put(name, BoundArgumentKind::Bool,
            [method](T& t, const BoundArgument& a) { (t.*method)(a.boolValue); });
    }
    void Add(std::string_view name, void (T::*method)(int)) {
        Put(name, BoundArgumentKind::Int,
            [method](T& t, const BoundArgument& a) { (t.*method)(a.intValue); });
    }
    void Add(std::string_view name, void (T::*method)(float)) {
        Put(name, BoundArgumentKind::Float,
            [method](T& t, const BoundArgument& a) { (t.*method)(a.floatValue); });
    }
    void Add(std::string_view name, void (T::*method)(const std::string&)) {
        Put(name, BoundArgumentKind::String,
            [method](T& t, const BoundArgument& a) { (t.*method)(a.stringValue); });
    }
    // Operations whose result the binding ignores, or that need a lambda.
    template <class F>
    void AddCall(std::string_view name, BoundArgumentKind kind, F&& f) {
        Put(name, kind, std::function<void(T&, const BoundArgument&)>(std::forward<F>(f)));
    }

private:
    void Put(std::string_view name, BoundArgumentKind kind,
             std::function<void(T&, const BoundArgument&)> fn) {
        BoundOperations::Operation op;
        op.typeName = std::string(typeName);
        op.name = std::string(name);
        op.argument = kind;
        if constexpr (std::is_same_v<T, SceneObject>) {
            op.find = [](SceneObject& target) -> Object* { return &target; };
        } else {
            op.find = [](SceneObject& target) -> Object* { return target.GetComponent<T>(); };
        }
        op.call = [fn = std::move(fn)](Object& self, const BoundArgument& a) {
            fn(static_cast<T&>(self), a);
        };
        BoundOperations::Add(std::move(op));
    }

    std::string_view typeName;
};

template <class T>
void BoundOperations::Declare(std::string_view typeName) {
    OperationList<T> list(typeName);
    T::DeclareOperations(list);
}

// The engine's own bindable operations (scene objects, audio sources, particle effects,
// animators, toolkit sprites and text).
void DeclareEngineOperations();

}  // namespace engine
