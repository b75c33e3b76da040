#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/render/Renderer.h"

namespace engine {

// The toolkit sprite: a frame chosen by name from a collection, tinted, flipped, optionally
// drawn at a sliced size and clipped to a part of itself. The frame "blank" draws nothing.
class Sprite : public TintedRenderer {
public:
    const std::string& GetCollection() const { return collection.name; }
    void SetCollection(std::string name) { collection.name = std::move(name); }
    // Shows a frame by name. A name the (registered) collection does not hold is refused with a
    // log line; "blank" is always accepted.
    bool SetSprite(const std::string& frame);
    const std::string& CurrentSpriteName() const { return spriteName; }


    // The visible part as fractions of the sprite (x, y from the bottom-left, width, height),
    // each kept within 0..1. The whole sprite is (0, 0, 1, 1).
    Rect GetClipRect() const { return clipRect; }
    void SetClipRect(Rect r);
    // The sliced size in world units; (0, 0), the default, draws the frame at its own size.
    Vector2 GetDimensions() const { return dimensions; }
    void SetDimensions(Vector2 d) { dimensions = d; }
    // The size drawn before clipping: the sliced size when set, else the frame's own (from its
    // collection, else the library's sprite of the frame's name).
    Vector2 Size() const;

    Bounds GetBounds() const override;
    bool DrawsSomething() const override;
    DrawKind Kind() const override { return DrawKind::ToolkitSprite; }
    void Describe(DrawItem& item) const override;

    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Sprite"; }

private:
    Rect ClippedLocalRect() const;

    AssetName collection;
    std::string spriteName;
    Rect clipRect{0, 0, 1, 1};
    Vector2 dimensions;
};

}  // namespace engine
