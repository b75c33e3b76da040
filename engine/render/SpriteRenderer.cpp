/*
 * Draws one named sprite whose size is looked up in SpriteLibrary on every call, so a size
 * registered later takes effect at once.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/SpriteLibrary.h"

namespace engine {

Vector2 SpriteRenderer::Size() const { return SpriteLibrary::SpriteSize(sprite.name).value_or(SpriteLibrary::DefaultSize()); }

Bounds SpriteRenderer::GetBounds() const {
    // A 2 by 4 sprite gives the local box (-1, -2, 2, 4), centred on the object.
    Vector2 s = Size();
    return WorldBoxOf({-s.x / 2, -s.y / 2, s.x, s.y});
}

bool SpriteRenderer::DrawsSomething() const { return !IsBlankSprite(sprite.name); }

void SpriteRenderer::Describe(DrawItem& item) const {
    item.image = sprite.name;
    item.color = color;
}

void SpriteRenderer::VisitFields(FieldVisitor& v) {
    TintedRenderer::VisitFields(v);
    VisitAsset(v, "sprite", sprite, AssetKind::Sprite);
}

}  // namespace engine
