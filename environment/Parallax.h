#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "world/EnvironmentObject.h"

namespace engine {
class SceneObject;
}

namespace game {

// A background layer that moves against the camera's scroll: speed 1 keeps it in the world like
// the foreground, 0 fixes it to the screen, and in between it lags behind. Its place follows the
// main camera whenever it is enabled and after every camera move of the play screen:
//     position = start position + (camera x * (1 - parallaxSpeedX), camera y * (1 - parallaxSpeedY))
// in world space, the start position being where the layer stood when it was created.
class Parallax : public EnvironmentObject {
public:
    float parallaxSpeedX = 1;
    float parallaxSpeedY = 1;

    engine::Vector3 StartPosition() const { return startPosition; }
    void OnUpdateScreenPosition();

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Parallax"; }

private:
    engine::Vector3 startPosition;
    engine::Ref<engine::SceneObject> cameraTransform;
    float followX = 0;
    float followY = 0;
    bool isReady = false;
};

}  // namespace game
