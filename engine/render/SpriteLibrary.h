#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// How a named sprite looks: a picture from the picture font (one or more code points drawn as
// one glyph), or a flat box when it has no glyph; tinted, and drawn at `size` world units
// before the transform (a glyph keeps its proportions inside that box).
struct SpritePicture {
    std::string glyph;  // UTF-8; empty for a flat box
    Color tint;
    Vector2 size{1, 1};
    bool operator==(const SpritePicture&) const = default;
};

// Sprite sizes in world units, by name: single sprites for sprite renderers and frame
// collections for toolkit sprites; and the picture each name shows. Headless, a size is all a
// sprite is; the front end draws the pictures. A sprite the library does not know draws at
// DefaultSize() (and the front end shows it as a box labelled with its name). A toolkit sprite
// whose collection holds no such frame is looked up by its frame name alone.
class SpriteLibrary {
public:
    static void Register(std::string name, Vector2 size);
    static void RegisterCollection(std::string collection,
                                   std::vector<std::pair<std::string, Vector2>> frames);
    // A picture and, with it, the name's size.
    static void RegisterPicture(std::string name, SpritePicture picture);
    static bool HasCollection(std::string_view collection);
    static bool HasFrame(std::string_view collection, std::string_view frame);
    static std::optional<Vector2> SpriteSize(std::string_view name);
    static std::optional<Vector2> FrameSize(std::string_view collection, std::string_view frame);
    static Vector2 DefaultSize() { return {1, 1}; }

    // The picture of a name: a registered one, else the resolver's; null when neither knows it.
    // The pointer stays valid until the name is registered again or ForgetResolved runs.
    static const SpritePicture* Picture(std::string_view name);

    // Supplies pictures nobody registered (the content layer installs one that reads the
    // content's sprite library). Asked at most once per name.
    using Resolver = std::function<std::optional<SpritePicture>(std::string_view name)>;
    static void SetResolver(Resolver resolver);
    // Forgets what the resolver supplied and the names it had nothing for (the content changed).
    static void ForgetResolved();
};

// The frame name that, by content convention, shows nothing.
inline constexpr std::string_view kBlankSprite = "blank";
inline bool IsBlankSprite(std::string_view name) {
    return name.empty() || name == kBlankSprite;
}

}  // namespace engine
