#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Values by name: those code registers, and those a resolver supplies (the content layer installs
// resolvers that read content files). The resolver is asked at most once per name; its misses are
// remembered too.
template <class T>
class NamedRegistry {
public:
    using Resolver = std::function<std::optional<T>(std::string_view name)>;

    void Register(std::string name, T value) { registered[std::move(name)] = std::move(value); }
    // A registered value, else the resolver's; null when neither knows the name. The pointer stays
    // valid until the name is registered again or the resolver's answers are forgotten.
    const T* Find(std::string_view name) {
        if (auto it = registered.find(name); it != registered.end()) return &it->second;
        auto r = resolved.find(name);
        if (r == resolved.end()) {
            std::optional<T> answer;
            if (resolver && !name.empty()) answer = resolver(name);
            r = resolved.emplace(std::string(name), std::move(answer)).first;
        }
        return r->second ? &*r->second : nullptr;
    }
    void SetResolver(Resolver r) {
        resolver = std::move(r);
        resolved.clear();
    }
    // Forgets what the resolver answered (the content changed).
    void ForgetResolved() { resolved.clear(); }

private:
    std::map<std::string, T, std::less<>> registered;
    std::map<std::string, std::optional<T>, std::less<>> resolved;
    Resolver resolver;
};

}  // namespace engine
