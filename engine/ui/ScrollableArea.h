#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

class Camera;
class TouchItem;

enum class ScrollAxes { XAxis, YAxis };
template <>
struct EnumTraits<ScrollAxes> {
    static constexpr std::string_view typeName = "ScrollAxes";
    static std::span<const EnumEntry> Entries();
};

// A list that scrolls its content container along one axis. The value runs 0..1 over the
// scroll range (content length minus visible length, none when the content fits): along x the
// container's local x is -value * range, along y its local y is value * range; the other
// coordinates stay. Dragging the background item scrolls with the finger; letting go coasts
// with the last speed, slowing to rest (when inertia is allowed).
class ScrollableArea : public Behaviour {
public:
    ScrollableArea() { IgnoreContacts(); }
    Event<> OnScroll;

    SceneObject* GetContentContainer() const { return contentContainer.Get(); }
    void SetContentContainer(SceneObject* c);
    float GetContentLength() const { return contentLength; }
    void SetContentLength(float length);
    float GetVisibleAreaLength() const { return visibleAreaLength; }
    void SetVisibleAreaLength(float length);
    float ScrollRange() const;

    float GetValue() const { return value; }
    // Clamped to 0..1; OnScroll is raised when the value changes.
    void SetValue(float v);
    void SetValueWithoutEvent(float v);

    TouchItem* GetBackgroundUiItem() const;
    void SetBackgroundUiItem(TouchItem* item);
    ScrollAxes GetScrollAxes() const { return scrollAxes; }
    void SetScrollAxes(ScrollAxes a) { scrollAxes = a; }

    // Called by the router each frame: drag with the background item, or coast.
    void Follow(const Camera* camera, float unscaledDeltaTime);
    bool IsCoasting() const { return coastVelocity != 0; }

    void Awake() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "ScrollableArea"; }

    static std::vector<ScrollableArea*> All();

protected:
    void OnAttached() override;
    void OnTeardown() override;

private:
    void ApplyPosition();
    // Moves the value by a distance along the axis in world units; false at an end.
    bool ScrollBy(float distance);
    float AlongAxis(Vector2 p) const { return scrollAxes == ScrollAxes::XAxis ? p.x : p.y; }

    Ref<SceneObject> contentContainer;
    Ref<TouchItem> backgroundUiItem;
    float contentLength = 0;
    float visibleAreaLength = 0;
    float value = 0;
    ScrollAxes scrollAxes = ScrollAxes::XAxis;
    bool allowSwipeScrollingInertia = true;

    uint64_t dragSerial = 0;
    bool dragging = false;
    float lastPointer = 0;
    float dragVelocity = 0;  // world units per second, along the axis
    float coastVelocity = 0;
};

}  // namespace engine
