/*
 * Keeps one process-wide store of sprite sizes, frame collections and pictures, and answers
 * lookups by name. A size lookup tries the registered sizes first and then the picture registry,
 * which may turn to the installed resolver. Frame lookups read the collections alone and never
 * reach the resolver.
 */
#include "engine/render/SpriteLibrary.h"

#include <map>

#include "engine/core/NamedRegistry.h"

namespace engine {

namespace {
// The transparent std::less<> lets find take a string_view without building a std::string for each
// lookup.
struct Store {
    std::map<std::string, Vector2, std::less<>> sprites;
    std::map<std::string, std::map<std::string, Vector2, std::less<>>, std::less<>> collections;
    NamedRegistry<SpritePicture> pictures;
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
    // Registering a collection again replaces its frames instead of merging them; if a frame name
    // occurs twice in the list, the later size wins.
    auto& c = S().collections[std::move(collection)];
    c.clear();
    for (auto& [name, size] : frames) c[name] = size;
}

void SpriteLibrary::RegisterPicture(std::string name, SpritePicture picture) {
    // This must come before the next statement, which moves name and picture away.
    S().sprites[name] = picture.size;
    S().pictures.Register(std::move(name), std::move(picture));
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
    return S().pictures.Find(name);
}

void SpriteLibrary::SetResolver(Resolver resolver) {
    S().pictures.SetResolver(std::move(resolver));
}

void SpriteLibrary::ForgetResolved() {
    S().pictures.ForgetResolved();
}

}  // namespace engine
