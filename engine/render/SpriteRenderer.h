#pragma once

#include <string>
#include <utility>

#include "engine/core/FieldVisitor.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

// An engine sprite: a named sprite drawn centred on the object, tinted and optionally flipped.
class SpriteRenderer : public TintedRenderer {
public:
    const std::string& GetSprite() const { return sprite.name; }
    void SetSprite(std::string name) { sprite.name = std::move(name); }
    // The sprite's size in world units before the transform.
    Vector2 Size() const;
    // Set at run time only (content files name no material): a sprite made in code may be given
    // a material of its own.
    const Material& GetMaterial() const { return material; }
    void SetMaterial(Material m) { material = std::move(m); }

    Bounds GetBounds() const override;
    bool DrawsSomething() const override;
    DrawKind Kind() const override { return DrawKind::Sprite; }
    void Describe(DrawItem& item) const override;

    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "SpriteRenderer"; }

private:
    AssetName sprite;
    Material material;
};

}  // namespace engine
