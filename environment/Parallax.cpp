/*
 * Moves a layer by a share of the camera's position, measured from the place recorded at waking,
 * so repeated updates cannot build up drift. Waking caches the camera and the factors; enabling
 * then subscribes to screen moves and disabling unsubscribes.
 */
#include "environment/Parallax.h"

#include "app/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace game {

void Parallax::AwakeHook() {
    startPosition = GetTransform().GetPosition();
    if (engine::Camera* camera = GameManager::GetMainCamera()) cameraTransform = &camera->GetSceneObject();
    // A speed of 0.25 gives a factor of 0.75, so a camera at x 10 puts the layer 7.5 from its
    // start. The factors are computed only here; changing a speed later does not update them.
    followX = 1 - parallaxSpeedX;
    followY = 1 - parallaxSpeedY;
    isReady = true;
}

void Parallax::EnableHook() {
    if (!isReady) return;
    GameManager::StartListening(GameEvent::UpdateScreenPosition, this, &Parallax::OnUpdateScreenPosition);
    // Catches up with camera moves made while the layer was disabled.
    OnUpdateScreenPosition();
}

void Parallax::DisableHook() {
    if (!isReady) return;
    GameManager::StopListening(GameEvent::UpdateScreenPosition, this, &Parallax::OnUpdateScreenPosition);
}

void Parallax::OnUpdateScreenPosition() {
    // Without a camera there is no scroll to follow: the layer stays where it stands.
    const engine::SceneObject* camera = cameraTransform.Get();
    if (!camera) return;
    const engine::Vector3 c = camera->GetTransform().GetPosition();
    GetTransform().SetPosition({startPosition.x + c.x * followX, startPosition.y + c.y * followY, startPosition.z});
}

void Parallax::VisitFields(engine::FieldVisitor& v) {
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "parallaxSpeedX", parallaxSpeedX);
    engine::Visit(v, "parallaxSpeedY", parallaxSpeedY);
}

}  // namespace game
