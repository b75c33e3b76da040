#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;

// Component types by name, for content files (which name components by their type) and for
// copying (which needs a fresh instance of the same type). Types register explicitly from
// a registration function, never from static initialisers, so static linking keeps them.
class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();

    template <class T>
    static void Register(std::string_view name) {
        Add(name, std::type_index(typeid(T)), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }
    static void Add(std::string_view name, std::type_index type, Factory factory);

    // Null for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view name);
    static Factory FactoryOf(std::type_index type);
    // Empty for an unregistered type.
    static std::string_view NameOf(std::type_index type);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace engine
