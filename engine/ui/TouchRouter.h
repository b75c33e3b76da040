#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Touch.h"

namespace engine {

class Camera;
class TouchItem;

// A touch's screen point in the world plane of the camera (screen pixels as world units when
// there is no camera).
Vector2 TouchWorldPoint(const Camera* camera, Vector2 screen);

// Routes the frame's touches to the toolkit before Update. A touch that begins goes to the
// front-most enabled item whose hit area holds its point (lowest collider world z first, then
// the item that draws later, then the newer item); disabled items and items with a disabled hit
// area are passed over, and a touch that lands on an item already pressed by another finger
// goes nowhere. One item per finger. The mouse acts as finger 0, a pointer of its own beside
// the fingers (also while fingers are down): releasing the button releases what it pressed.
// Screen points become world points through the main camera (without one, screen pixels are
// taken as world units). After the touches, drag items follow and scrollable areas scroll.
class TouchRouter : public EngineModule {
public:
    void RouteInput() override;

    // The item the router would give a touch beginning at this world point.
    static TouchItem* ItemAt(Vector2 worldPoint);
    // The item a finger is pressing through the router (null when none).
    TouchItem* ItemOf(int fingerId) const;

private:
    struct Binding {
        int finger = 0;
        bool mouse = false;
        Ref<TouchItem> item;
        uint64_t serial = 0;
    };
    TouchItem* Bound(const Binding& b) const;
    void Route(const Touch& t, bool mouse);
    bool MousePointer(Touch& out);

    std::vector<Binding> bindings;
    bool mouseWasDown = false;
    Vector2 lastMouse;
    double lastMouseAt = 0;
};

}  // namespace engine
