/*
 * Checks frame names against SpriteLibrary and works out a sprite's size and visible area.
 * ClippedLocalRect scales the clip, held as fractions from 0 to 1, by Size and applies the flips;
 * GetBounds then takes that rectangle to world space.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

bool Sprite::SetSprite(const std::string& frame) {
    // A name is refused only when its collection is known and lacks the frame. Blank names, and
    // names in an unknown collection, are accepted unchecked.
    if (!IsBlankSprite(frame) && SpriteLibrary::HasCollection(collection.name) &&
        !SpriteLibrary::HasFrame(collection.name, frame)) {
        Log::Warning("Sprite: no frame \"" + frame + "\" in collection \"" + collection.name + "\" on \"" +
                     GetSceneObject().GetName() + "\"; kept \"" + spriteName + "\"");
        return false;
    }
    spriteName = frame;
    return true;
}

void Sprite::SetClipRect(Rect r) {
    float x0 = math::Clamp01(r.x), y0 = math::Clamp01(r.y);
    // Edges are clamped, not the width: x -0.25 with width 0.5 runs from 0 to 0.25. A negative
    // width counts as 0.
    float x1 = math::Clamp01(r.x + std::max(0.0f, r.width)), y1 = math::Clamp01(r.y + std::max(0.0f, r.height));
    clipRect = {x0, y0, x1 - x0, y1 - y0};
}

Vector2 Sprite::Size() const {
    // Explicit dimensions win, then the frame's size in its collection, then the size known for
    // the sprite name, then the default.
    if (dimensions != Vector2{}) return dimensions;
    if (auto size = SpriteLibrary::FrameSize(collection.name, spriteName)) return *size;
    return SpriteLibrary::SpriteSize(spriteName).value_or(SpriteLibrary::DefaultSize());
}

Rect Sprite::ClippedLocalRect() const {
    Vector2 s = Size();
    float x0 = clipRect.x, x1 = clipRect.XMax(), y0 = clipRect.y, y1 = clipRect.YMax();
    // A flipped sprite shows the mirrored part of its area.
    if (flipX) std::tie(x0, x1) = std::pair(1 - x1, 1 - x0);
    if (flipY) std::tie(y0, y1) = std::pair(1 - y1, 1 - y0);
    // The local origin is the sprite's centre: width 100 clipped from 0.25 to 1 gives x -25 and
    // width 75.
    return {-s.x / 2 + x0 * s.x, -s.y / 2 + y0 * s.y, (x1 - x0) * s.x, (y1 - y0) * s.y};
}

Bounds Sprite::GetBounds() const { return WorldBoxOf(ClippedLocalRect()); }

bool Sprite::DrawsSomething() const {
    return !IsBlankSprite(spriteName) && clipRect.width > 0 && clipRect.height > 0;
}

void Sprite::Describe(DrawItem& item) const {
    item.image = spriteName;
    item.color = color;
}

void Sprite::VisitFields(FieldVisitor& v) {
    TintedRenderer::VisitFields(v);
    VisitAsset(v, "collection", collection, AssetKind::Sprite);
    Visit(v, "spriteName", spriteName);
    Visit(v, "clipRect", clipRect);
    Visit(v, "dimensions", dimensions);
}

}  // namespace engine
