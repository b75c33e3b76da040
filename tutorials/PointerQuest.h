#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "tutorials/QuestManager.h"

namespace engine {
class Animator;
class ParticleEffect;
class SceneObject;
class TouchItem;
}  // namespace engine

namespace game {

class Animal;
class DiscoveriesDialog;
class DraggableObject;
class Item;
class Popup;

// A quest that points with the tutorial hand: the pointer's gestures, the ring, the tap hint,
// the drag demonstration, the walk through the discoveries dialog and the book, keeping a tutor
// object on screen and the camera's scroll. Every quest is one; the quests hold only their own
// steps and call these by name.
class PointerQuest : public QuestManager {
public:
    // The hand; its controller's states are the gestures "idle", "tap" (then "tap-loop"),
    // "taptap" (then "taptap-loop"), "drag", "scroll" and "wipe".
    engine::Ref<engine::Animator> pointer;
    // Played under the pointer or at what to touch; not every quest has one.
    engine::Ref<engine::ParticleEffect> pointerRing;

    // The routine's one-time set-up has run for this object.
    bool hasStarted = false;
    // Taken by CacheScreenValues at the one-time set-up of the quests that use them.
    float pointerZ = 0;
    float halfScreenWidth = 0;
    engine::Ref<Popup> bookPopup;
    engine::Ref<DiscoveriesDialog> discoveriesDialog;

    // pointerZ, halfScreenWidth, bookPopup (the popup Book) and the play screen's discoveries
    // dialog.
    void CacheScreenValues();

    // --- the hand and the ring --------------------------------------------------------------
    void ShowPointer(bool show);
    void ShowRing(bool show);
    engine::SceneObject* PointerObject() const;
    engine::Vector3 PointerPosition() const;
    // Every pointer move and delayed pointer call carries this id: the component's instance id
    // followed by "_animate-pointer".
    engine::TweenId PointerTweenId() const;
    bool IsPointerTweening() const;
    void KillPointerTween();
    // The gesture rule: "tap" and "taptap" are entered only when the hand is in neither the
    // gesture nor its loop; "drag", "scroll" and "wipe" always restart; "idle" always enters.
    void PlayGesture(std::string_view gesture);
    // "idle" unless the hand rests already.
    void RestPointer();
    // (1, 1, 1) normal, (-1, 1, 1) mirrored, (-1, -1, 1) in the dialog walk-through.
    void SetFacing(engine::Vector3 facing);
    // World x and y; the pointer keeps its depth.
    void MovePointer(engine::Vector2 xy);
    void MoveRing(engine::Vector2 xy);
    // The ring to the pointer's x, y and z.
    void MoveRingToPointer();
    // Plays the ring unless it plays; stops it, clearing, if it plays.
    void PlayRing();
    void StopRing();
    // Kill the pointer tween, "idle", the ring stopped (clearing): what a quest does when it sees
    // a step done.
    void EndPointing();
    // The hand taps at a point: kill the pointer tween if one runs, move there, face, "tap" by the
    // gesture rule, the ring to the pointer and playing.
    void PointAndTap(engine::Vector2 xy, engine::Vector3 facing, std::string_view gesture = "tap");
    // The hand rests at a point: as PointAndTap, but resting with the ring stopped.
    void PointAndRest(engine::Vector2 xy, engine::Vector3 facing);

    // --- polls (each is one poll; the caller waits its physics step) -------------------------
    static bool IsMenuMode();
    // The tap hint step: in the menu mode the hand rests and the ring stops; else "tap" and the
    // ring plays.
    void TapHintStep();
    // The ring at the object's x and y while it is not touched (and playing), stopped while it is.
    void FollowRing(const DraggableObject& object);
    // Keeping a tutor object on screen, while it is not touched: released from its holder when
    // `releaseFromHolder` (the caller knows which holders the Part allows), and, in the Normal
    // mode, pulled back inside the camera's view by its extents as it faces.
    void KeepOnScreen(Item& item, bool releaseFromHolder);
    void KeepOnScreen(Animal& animal, bool releaseFromHolder);
    // The second half of it: back inside the camera's view, in the Normal mode only.
    void KeepInView(DraggableObject& object) const;

    // The drag demonstration of one step. The cooldown starts at 0 with the step; a cycle
    // jumps to the source, rests, pulses it, and 0.5 s later plays the gesture, pulses it again
    // and moves to the target in `moveDuration` after a 0.5 s delay; the next cycle begins
    // `repeat` seconds after the jump (the 0.5 s wait counts towards it).
    struct DragDemo {
        float cooldown = 0;
        float repeat = 2.5f;
        float moveDuration = 1.5f;
        std::string gesture = "drag";
        engine::Vector3 facing{1, 1, 1};
        // Just before the pointer tween is killed at a new cycle (a block area refreshed).
        std::function<void()> beforeRepoint;
        // When the hand jumps to the source (a hint hidden).
        std::function<void()> onRepoint;
        // When the gesture starts (a hint shown).
        std::function<void()> onGesture;
        // When the move to the target completes (the wipe gesture); it carries no pointer id.
        std::function<void()> onMoveComplete;
    };
    // One poll: counts the cooldown down and waits one physics step, or runs a cycle (with its
    // 0.5 s wait) and then waits one physics step. `target` is read when the move starts.
    engine::Routine DragDemoStep(DragDemo& demo, engine::Ref<DraggableObject> source,
                                 std::function<engine::Vector2()> target);

    // The walk through the discoveries dialog and the book, until neither is shown: on the
    // dialog the hand taps `dialogButton` (+10, 0) one in front of it, facing (-1, -1, 1); on the
    // book, after `bookPause` seconds of rest (counted from the last poll that saw the dialog),
    // its close button (-20, 0). Then the pointer's depth goes back to pointerZ, "idle", the
    // ring stops, and the routine waits `after` seconds (0: none).
    engine::Routine DialogWalkThrough(bool pointAtView, float bookPause, float after);
    bool IsDialogOrBookShown() const;

    // --- the camera ------------------------------------------------------------------------
    // The screen freeze's placement: unlock the screen, the camera at `section` of the area's
    // length, lock the screen.
    void PlaceCamera(float section);
    // Glides the camera linearly to the target's x (read again at every step) over
    // min(|dx| × factor, cap) seconds, one physics step at a time, with the screen unlocked;
    // then locks the screen and waits 1 s. A zero distance ends after one step.
    engine::Routine ScrollCamera(std::function<float()> targetX, float factor, float cap);
    static float CameraX();
    static float StepLength();

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "PointerQuest"; }
};

}  // namespace game
