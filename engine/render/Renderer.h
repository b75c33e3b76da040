#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/SortingLayers.h"

namespace engine {

enum class DrawKind { Sprite, ToolkitSprite, Line, Text, Particles };

// One entry of what would be drawn this frame. Headless runs read these; the window front end
// draws them. `renderer` is valid for the current call only.
struct DrawItem {
    class Renderer* renderer = nullptr;
    DrawKind kind = DrawKind::Sprite;
    std::string objectName;
    std::string image;  // sprite or frame name, plain text, or line material
    Color color;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float depth = 0;  // world z
    Bounds bounds;
};

// Anything that draws: a sorting layer by name and an order in it, a world box, and the
// visibility the camera pass keeps (raising OnBecameVisible / OnBecameInvisible on change).
class Renderer : public Behaviour {
public:
    Renderer();
    ~Renderer() override;

    const std::string& GetSortingLayerName() const { return sortingLayerName; }
    // An unknown name is kept but sorts as "Default" (logged once).
    void SetSortingLayerName(std::string name);
    int SortingLayerIndex() const;
    int GetSortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // Whether the scene's light falls on it (true by default); a glow or a halo is drawn at its
    // own brightness in a dark scene, as the heads-up display is.
    bool IsLit() const { return lit; }
    void SetLit(bool l) { lit = l; }

    // Seen by an active camera as of the last visibility pass.
    bool IsVisible() const { return isVisible; }

    // The world box of what it draws (z is the world z, no depth).
    virtual Bounds GetBounds() const = 0;
    // False when it would draw nothing now ("blank" sprite, no points, no live particles).
    virtual bool DrawsSomething() const { return true; }
    virtual DrawKind Kind() const = 0;
    // Fills the kind-specific part of a draw entry (image and colour).
    virtual void Describe(DrawItem& item) const = 0;

    // The draw-order key of this renderer, sorting groups above it included.
    std::vector<SortKeyPart> SortPath() const;

    void VisitFields(FieldVisitor& v) override;

    // Every renderer attached to a live object, in attach order (valid for the current call).
    static std::vector<Renderer*> All();

protected:
    void OnAttached() override;
    void OnTeardown() override;
    // The world box of a rectangle given in the object's local space.
    Bounds WorldBoxOf(Rect local) const;

private:
    friend class VisibilityModule;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool lit = true;
    bool isVisible = false;
    mutable bool warnedLayer = false;
};

// A renderer with a tint and a flip: the two sprite kinds.
class TintedRenderer : public Renderer {
public:
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    bool GetFlipX() const { return flipX; }
    void SetFlipX(bool f) { flipX = f; }
    bool GetFlipY() const { return flipY; }
    void SetFlipY(bool f) { flipY = f; }

    void VisitFields(FieldVisitor& v) override;

protected:
    Color color;
    bool flipX = false;
    bool flipY = false;
};

// The draw-order key of whatever draws an object: its first renderer, else the sorting groups
// above it (empty when neither exists). Touch routing uses it to break depth ties.
std::vector<SortKeyPart> SortPathOf(const SceneObject& object);

}  // namespace engine
