/*
 * Holds component factories in two maps, one keyed by name and one by C++ type. Add fills both,
 * while the lookups read the map that suits their key and answer an unknown key with an empty
 * result.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

namespace {
struct RegistryData {
    // The transparent comparator lets Create search with a string_view, without building a string.
    std::map<std::string, ComponentRegistry::Factory, std::less<>> byName;
    std::unordered_map<std::type_index, std::pair<std::string, ComponentRegistry::Factory>> byType;
};
RegistryData& Data() {
    static RegistryData d;
    return d;
}
}  // namespace

void ComponentRegistry::Add(std::string_view name, std::type_index type, Factory factory) {
    auto& d = Data();
    d.byName[std::string(name)] = factory;
    d.byType[type] = {std::string(name), factory};
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    auto& d = Data();
    auto it = d.byName.find(name);
    if (it == d.byName.end()) return nullptr;
    auto c = it->second();
    c->SetFactory(it->second);
    return c;
}

ComponentRegistry::Factory ComponentRegistry::FactoryOf(std::type_index type) {
    auto& d = Data();
    auto it = d.byType.find(type);
    return it == d.byType.end() ? nullptr : it->second.second;
}

std::string_view ComponentRegistry::NameOf(std::type_index type) {
    auto& d = Data();
    auto it = d.byType.find(type);
    // The view points into the string held by the map, so registering the same type again can
    // invalidate it.
    return it == d.byType.end() ? std::string_view{} : std::string_view(it->second.first);
}

bool ComponentRegistry::Has(std::string_view name) { return Data().byName.count(name) > 0; }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [n, f] : Data().byName) out.push_back(n);
    return out;
}

}  // namespace engine
