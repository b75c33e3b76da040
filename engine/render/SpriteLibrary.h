#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Sprite sizes in world units, by name: single sprites for sprite renderers and frame
// collections for toolkit sprites. Headless, a size is all a sprite is; the front end maps the
// same names to images. A sprite the library does not know draws at DefaultSize().
class SpriteLibrary {
public:
    static void Register(std::string name, Vector2 size);
    static void RegisterCollection(std::string collection, std::vector<std::pair<std::string, Vector2>> frames);
    static bool HasCollection(std::string_view collection);
    static bool HasFrame(std::string_view collection, std::string_view frame);
    static std::optional<Vector2> SpriteSize(std::string_view name);
    static std::optional<Vector2> FrameSize(std::string_view collection, std::string_view frame);
    static Vector2 DefaultSize() { return {1, 1}; }
};

// The frame name that, by content convention, shows nothing.
inline constexpr std::string_view kBlankSprite = "blank";
inline bool IsBlankSprite(std::string_view name) { return name.empty() || name == kBlankSprite; }

}  // namespace engine
