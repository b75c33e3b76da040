#pragma once

#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "tutorials/PointerQuest.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace game {

class UiDialog;

// What the two scroll tutorials share: the hand plays "scroll" in the middle of the screen over
// a focus background until the camera has moved, in any way and from any cause. Each has two
// steps (saved Progress): 0 scroll once, 1 done.
class ScrollHintQuest : public PointerQuest {
public:
    engine::Ref<engine::SpriteRenderer> focusBg;
    // The play screen's surprise reward dialog, taken at the one-time set-up.
    engine::Ref<UiDialog> surpriseRewardDialog;

    void InitQuest() override;
    void OnQuestStopped() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "ScrollHintQuest"; }

protected:
    // First activation and the one-time set-up, which only caches the surprise reward dialog.
    void StartOnce();
    bool IsRewardDialogShown() const;
    // The camera and where it stood when the quest began to watch it.
    void TakeCamera();
    bool HasCameraMoved() const;
    // The hand at (camera x, 0) facing right, playing "scroll" from its start, over the focus
    // background moved there and shown.
    void ShowHint();
    // Progress 0 to 1, the hand rests, the background hides and the camera is forgotten.
    void ScrollDone();
    // The last step: the hand and the background hidden, the play screen's locks released and
    // UpdateQuest raised (after what the quest itself releases).
    void Finish();
    void ShowFocusBg(bool show);

    engine::Ref<engine::Camera> watchedCamera;
    float startX = 0;
};

}  // namespace game
