#include "engine/render/SpriteLibrary.h"

#include <map>

namespace engine {

namespace {
struct Store {
    std::map<std::string, Vector2, std::less<>> sprites;
    std::map<std::string, std::map<std::string, Vector2, std::less<>>, std::less<>> collections;
    std::map<std::string, SpritePicture, std::less<>> pictures;
    // What the resolver answered, misses included, so each name is asked once.
    std::map<std::string, std::optional<SpritePicture>, std::less<>> resolved;
    SpriteLibrary::Resolver resolver;
};
Store& S() {
    static Store s;
    return s;
}
}  // namespace

void SpriteLibrary::Register(std::string name, Vector2 size) {
    S().sprites[std::move(name)] = size;
}

void SpriteLibrary::RegisterCollection(std::string collection,
                                       std::vector<std::pair<std::string, Vector2>> frames) {
    auto& c = S().collections[std::move(collection)];
    c.clear();
    for (auto& [name, size] : frames) c[name] = size;
}

void SpriteLibrary::RegisterPicture(std::string name, SpritePicture picture) {
    S().sprites[name] = picture.size;
    S().pictures[std::move(name)] = std::move(picture);
}

bool SpriteLibrary::HasCollection(std::string_view collection) {
    return S().collections.find(collection) != S().collections.end();
}

bool SpriteLibrary::HasFrame(std::string_view collection, std::string_view frame) {
    return FrameSize(collection, frame).has_value();
}

std::optional<Vector2> SpriteLibrary::SpriteSize(std::string_view name) {
    auto it = S().sprites.find(name);
    if (it != S().sprites.end()) return it->second;
    if (const SpritePicture* p = Picture(name)) return p->size;
    return std::nullopt;
}

std::optional<Vector2> SpriteLibrary::FrameSize(std::string_view collection, std::string_view frame) {
    auto c = S().collections.find(collection);
    if (c == S().collections.end()) return std::nullopt;
    auto f = c->second.find(frame);
    if (f == c->second.end()) return std::nullopt;
    return f->second;
}

const SpritePicture* SpriteLibrary::Picture(std::string_view name) {
    Store& s = S();
    if (auto it = s.pictures.find(name); it != s.pictures.end()) return &it->second;
    auto r = s.resolved.find(name);
    if (r == s.resolved.end()) {
        std::optional<SpritePicture> answer;
        if (s.resolver) answer = s.resolver(name);
        r = s.resolved.emplace(std::string(name), std::move(answer)).first;
    }
    return r->second ? &*r->second : nullptr;
}

void SpriteLibrary::SetResolver(Resolver resolver) {
    S().resolver = std::move(resolver);
    S().resolved.clear();
}

void SpriteLibrary::ForgetResolved() {
    S().resolved.clear();
}

}  // namespace engine
