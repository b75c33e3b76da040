/*
 * Supplies the building blocks of a scroll lesson; the routine that orders them belongs to the
 * derived quests. StartOnce must come before IsRewardDialogShown can find a dialog, and TakeCamera
 * before HasCameraMoved can report a move. ShowHint, ScrollDone and Finish then carry the lesson
 * to its end.
 */
#include "tutorials/ScrollHintQuest.h"

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/UiDialog.h"

namespace game {

void ScrollHintQuest::VisitFields(engine::FieldVisitor& v) {
    PointerQuest::VisitFields(v);
    engine::Visit(v, "focusBg", focusBg);
}

void ScrollHintQuest::InitQuest() {
    ShowPointer(false);
    ShowFocusBg(false);
}

void ScrollHintQuest::OnQuestStopped() {
    ShowPointer(false);
    ShowFocusBg(false);
}

void ScrollHintQuest::ShowFocusBg(bool show) {
    if (engine::SpriteRenderer* bg = focusBg.Get()) bg->GetSceneObject().SetActive(show);
}

void ScrollHintQuest::StartOnce() {
    if (hasStarted) return;
    Activate();
    const PlayScreen* screen = Screen();
    surpriseRewardDialog = screen ? screen->SurpriseRewardDialog() : nullptr;
    hasStarted = true;
}

bool ScrollHintQuest::IsRewardDialogShown() const {
    const UiDialog* dialog = surpriseRewardDialog.Get();
    // False as well when no dialog was cached, so a missing dialog does not count as shown.
    return dialog && dialog->IsDisplaying();
}

void ScrollHintQuest::TakeCamera() {
    watchedCamera = GameManager::GetMainCamera();
    startX = CameraX();
}

bool ScrollHintQuest::HasCameraMoved() const {
    // Only x is compared: with startX at 3, a camera at x 3.01 has moved, while one that changed
    // only its y has not. Without a watched camera the answer is false.
    const engine::Camera* camera = watchedCamera.Get();
    // Any difference counts, however small.
    return camera && camera->GetTransform().GetPosition().x != startX;
}

void ScrollHintQuest::ShowHint() {
    const float x = CameraX();
    MovePointer({x, 0});
    SetFacing({1, 1, 1});
    PlayGesture("scroll");
    if (engine::SpriteRenderer* bg = focusBg.Get()) {
        engine::Transform& t = bg->GetTransform();
        // The background keeps its own z, so only its place on the screen plane changes.
        t.SetPosition({x, 0, t.GetPosition().z});
    }
    ShowFocusBg(true);
}

void ScrollHintQuest::ScrollDone() {
    RaiseProgress(0);
    PlayGesture("idle");
    ShowFocusBg(false);
    // From here HasCameraMoved returns false until TakeCamera is called again.
    watchedCamera = {};
}

void ScrollHintQuest::Finish() {
    MarkCompleted();
    ShowPointer(false);
    ShowFocusBg(false);
    UnlockUiMode();
    UnlockScreen();
    // Comes after the locks are released, so listeners find the screen free and the record
    // completed.
    GameManager::TriggerEvent(GameEvent::UpdateQuest);
}

}  // namespace game
