#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

// The renderer visibility pass, after LateUpdate. A renderer is visible when it is enabled on an
// active object, draws something, and its box overlaps the view of an active camera. On a change
// every active and enabled behaviour on the renderer's object gets OnBecameVisible or
// OnBecameInvisible; a renderer that goes inactive turns invisible without calls (its object's
// behaviours are inactive with it).
class VisibilityModule : public EngineModule {
public:
    void UpdateVisibility() override;
};

// What would be drawn now, back to front: sorting layer, order in layer, then depth (a lower
// world z is nearer and drawn later), sorting groups sorting their renderers as one unit. With a
// camera, only what overlaps its view.
std::vector<DrawItem> CollectDrawList(const Camera* cullTo = nullptr);

}  // namespace engine
