/*
 * Drives the tutorial hand and its particle ring for the quests built on it. Small methods set one
 * thing at a time (gesture, facing, position, ring), and the larger ones combine them into poses
 * that can be asked for again at each physics step. Three coroutines, the drag demonstration, the
 * dialog walk and the camera glide, suspend between physics steps and read their objects anew
 * after waiting. They share the pointer tween's id, by which a running move is found and killed,
 * and the values taken by CacheScreenValues, which must run before KeepInView or DialogWalkThrough
 * is used.
 */
#include "tutorials/PointerQuest.h"

#include <algorithm>
#include <cmath>

#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "characters/animal/Animal.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "items/Item.h"
#include "ui/DiscoveriesDialog.h"
#include "ui/Popup.h"
#include "world/DraggableObject.h"

namespace game {

namespace {

// Matches one exact state name: a hand in "tap-loop" is not in "tap", so callers that mean both
// must ask for both.
bool InGesture(const engine::Animator& a, std::string_view state) {
    return a.IsInState(0, state);
}

}  // namespace

// Covers the two references that content sets; the cached screen values and hasStarted are runtime
// state and stay out.
void PointerQuest::VisitFields(engine::FieldVisitor& v) {
    QuestManager::VisitFields(v);
    engine::Visit(v, "pointer", pointer);
    engine::Visit(v, "pointerRing", pointerRing);
}

// Call this while the hand is still at its usual depth, because DialogWalkThrough later restores
// pointerZ. Without a camera halfScreenWidth keeps its former value, which is 0 at first.
void PointerQuest::CacheScreenValues() {
    pointerZ = PointerPosition().z;
    if (const engine::Camera* camera = GameManager::GetMainCamera())
        halfScreenWidth = camera->ScreenExtents().width * 0.5f;
    bookPopup = GameManager::GetPopup(GamePopupId::Book);
    const PlayScreen* screen = Screen();
    discoveriesDialog = screen ? screen->DiscoveriesDialog() : nullptr;
}

void PointerQuest::ShowPointer(bool show) {
    if (engine::SceneObject* o = PointerObject()) o->SetActive(show);
}

void PointerQuest::ShowRing(bool show) {
    if (engine::ParticleEffect* ring = pointerRing.Get()) ring->GetSceneObject().SetActive(show);
}

engine::SceneObject* PointerQuest::PointerObject() const {
    engine::Animator* a = pointer.Get();
    return a ? &a->GetSceneObject() : nullptr;
}

// Without a hand this gives the origin, so a caller that must tell the two apart has to ask
// PointerObject.
engine::Vector3 PointerQuest::PointerPosition() const {
    engine::SceneObject* o = PointerObject();
    return o ? o->GetTransform().GetPosition() : engine::Vector3{};
}

// The instance id keeps the tweens of two quests apart, so killing one quest's move leaves the
// other's running.
engine::TweenId PointerQuest::PointerTweenId() const {
    return engine::TweenId::Text(GetInstanceID(), "_animate-pointer");
}

bool PointerQuest::IsPointerTweening() const {
    return engine::Tweens::IsTweening(PointerTweenId());
}

// Comes before any direct placement of the hand, since a move still running would go on writing
// its own positions over the new one.
void PointerQuest::KillPointerTween() {
    if (IsPointerTweening()) engine::Tweens::Kill(PointerTweenId());
}

// Polling callers ask for the same gesture at each step, and restarting a tap each time would hold
// it at its first frame. Asking for "tap" during "tap-loop" therefore does nothing, while asking
// for "taptap" during "tap-loop" matches neither of its own states and plays.
void PointerQuest::PlayGesture(std::string_view gesture) {
    engine::Animator* a = pointer.Get();
    if (!a) return;
    if (gesture == "tap" || gesture == "taptap") {
        const std::string loop = std::string(gesture) + "-loop";
        if (InGesture(*a, gesture) || InGesture(*a, loop)) return;
    }
    a->Play(gesture, 0, 0);
}

// The form of "idle" for polls: PlayGesture("idle") would restart the state on each call.
void PointerQuest::RestPointer() {
    engine::Animator* a = pointer.Get();
    if (a && !InGesture(*a, "idle")) a->Play("idle", 0, 0);
}

void PointerQuest::SetFacing(engine::Vector3 facing) {
    if (engine::SceneObject* o = PointerObject()) o->GetTransform().SetLocalScale(facing);
}

// Does not stop a running tween; callers that may have one kill it first.
void PointerQuest::MovePointer(engine::Vector2 xy) {
    engine::SceneObject* o = PointerObject();
    if (!o) return;
    engine::Transform& t = o->GetTransform();
    t.SetPosition({xy.x, xy.y, t.GetPosition().z});
}

void PointerQuest::MoveRing(engine::Vector2 xy) {
    engine::ParticleEffect* ring = pointerRing.Get();
    if (!ring) return;
    engine::Transform& t = ring->GetTransform();
    t.SetPosition({xy.x, xy.y, t.GetPosition().z});
}

void PointerQuest::MoveRingToPointer() {
    if (engine::ParticleEffect* ring = pointerRing.Get()) ring->GetTransform().SetPosition(PointerPosition());
}

// The check lets polls call this at each step without starting a running effect over.
void PointerQuest::PlayRing() {
    engine::ParticleEffect* ring = pointerRing.Get();
    if (ring && !ring->IsPlaying()) ring->Play();
}

void PointerQuest::StopRing() {
    engine::ParticleEffect* ring = pointerRing.Get();
    if (ring && ring->IsPlaying()) StopEffect(ring, true);
}

// The tween goes first so that the hand halts where it is. Hand and ring stay shown; hiding them
// is left to the caller.
void PointerQuest::EndPointing() {
    KillPointerTween();
    PlayGesture("idle");
    StopRing();
}

// The ring is placed after the hand because it copies the hand's position. Repeating the call at
// each step is fine: the gesture and ring checks keep both running, and the hand follows a point
// that moves.
void PointerQuest::PointAndTap(engine::Vector2 xy, engine::Vector3 facing, std::string_view gesture) {
    KillPointerTween();
    MovePointer(xy);
    SetFacing(facing);
    PlayGesture(gesture);
    MoveRingToPointer();
    PlayRing();
}

void PointerQuest::PointAndRest(engine::Vector2 xy, engine::Vector3 facing) {
    KillPointerTween();
    MovePointer(xy);
    SetFacing(facing);
    RestPointer();
    MoveRingToPointer();
    StopRing();
}

bool PointerQuest::IsMenuMode() {
    const PlayScreen* s = Screen();
    return s && s->GetUiMode() == UiMode::Menu;
}

// Moves nothing, so the caller must have placed the hand and the ring beforehand.
void PointerQuest::TapHintStep() {
    if (IsMenuMode()) {
        RestPointer();
        StopRing();
        return;
    }
    PlayGesture("tap");
    PlayRing();
}

void PointerQuest::FollowRing(const DraggableObject& object) {
    if (object.IsTouching()) {
        StopRing();
        return;
    }
    const engine::Vector3 p = object.GetTransform().GetPosition();
    MoveRing({p.x, p.y});
    PlayRing();
}

// The touch check comes first so that an object under the player's finger is neither released nor
// shifted.
void PointerQuest::KeepOnScreen(Item& item, bool releaseFromHolder) {
    if (item.IsTouching()) return;
    if (releaseFromHolder) item.ReleaseParent();
    KeepInView(item);
}

void PointerQuest::KeepOnScreen(Animal& animal, bool releaseFromHolder) {
    if (animal.IsTouching()) return;
    if (releaseFromHolder) animal.ReleaseParent();
    KeepInView(animal);
}

// Extents are distances from the object's position to its edges. With the camera at 100, a half
// width of 400 and a left extent of 50, the view starts at -300; an object at -280 reaches to -330
// and is put at -250. When both sides stick out, the left edge wins.
void PointerQuest::KeepInView(DraggableObject& object) const {
    if (object.GetDraggableMode() != DraggableMode::Normal) return;
    const float c = CameraX();
    const float h = halfScreenWidth;
    engine::Transform& t = object.GetTransform();
    engine::Vector3 p = t.GetPosition();
    const float l = object.GetLeftExtents(false);
    const float r = object.GetRightExtents(false);
    if (p.x - l < c - h) {
        p.x = c - h + l;
        t.SetPosition(p);
    } else if (p.x + r > c + h) {
        p.x = c + h - r;
        t.SetPosition(p);
    }
}

// The demo is held by reference across the waits, so the caller must keep it alive until this
// finishes. With the defaults, the hand jumps at 0 s, starts its gesture at 0.5 s, leaves at 1 s
// and arrives at 2.5 s, when the cooldown has run out too. A longer move would be cut short by the
// next cycle.
engine::Routine PointerQuest::DragDemoStep(DragDemo& demo, engine::Ref<DraggableObject> source,
                                           std::function<engine::Vector2()> target) {
    if (demo.cooldown > 0) {
        demo.cooldown -= StepLength();
        co_await engine::NextFixedStep();
        co_return;
    }
    DraggableObject* s = source.Get();
    // Even with nothing to point at a step is waited, or the caller's loop would spin without
    // yielding.
    if (!s) {
        co_await engine::NextFixedStep();
        co_return;
    }
    if (demo.beforeRepoint) demo.beforeRepoint();
    KillPointerTween();
    demo.cooldown = demo.repeat;
    const engine::Vector3 from = s->GetTransform().GetPosition();
    MovePointer({from.x, from.y});
    SetFacing(demo.facing);
    PlayGesture("idle");
    if (!s->IsTouching()) s->TriggerAnimate();
    if (demo.onRepoint) demo.onRepoint();
    co_await engine::Seconds(0.5f);
    // The half second counts towards the next cycle, which thus starts `repeat` after the jump.
    demo.cooldown -= 0.5f;
    // Source and hand may have gone during the wait, so the earlier pointer is not used again.
    s = source.Get();
    engine::SceneObject* hand = PointerObject();
    if (s && hand) {
        PlayGesture(demo.gesture);
        if (!s->IsTouching()) s->TriggerAnimate();
        if (demo.onGesture) demo.onGesture();
        const engine::Vector2 to = target();
        engine::Transform& t = hand->GetTransform();
        auto move = engine::Tweens::Move(t, {to.x, to.y, t.GetPosition().z}, demo.moveDuration)
                        .SetDelay(0.5f)
                        .SetId(PointerTweenId());
        // The callback is copied into the tween because the move can outlast the demo it came
        // from.
        if (demo.onMoveComplete) move.OnComplete([done = demo.onMoveComplete] { done(); });
    }
    co_await engine::NextFixedStep();
}

bool PointerQuest::IsDialogOrBookShown() const {
    const Popup* book = bookPopup.Get();
    const DiscoveriesDialog* dialog = discoveriesDialog.Get();
    return (book && book->IsActivate()) || (dialog && dialog->IsDisplaying());
}

// If neither is shown at the start, the loop is skipped and only the closing part runs. Button
// positions are read at each poll, so the hand follows a button that slides in.
engine::Routine PointerQuest::DialogWalkThrough(bool pointAtView, float bookPause, float after) {
    float pause = bookPause;
    while (IsDialogOrBookShown()) {
        const DiscoveriesDialog* dialog = discoveriesDialog.Get();
        // The dialog is asked first and so wins over an open book. Resetting the pause here means
        // that a dialog reopened halfway through the rest brings back the full pause.
        if (dialog && dialog->IsDisplaying()) {
            pause = bookPause;
            const engine::TouchItem* button = pointAtView ? dialog->ViewUiItem() : dialog->CloseUiItem();
            if (button) {
                const engine::Vector3 b = button->GetTransform().GetPosition();
                if (engine::SceneObject* hand = PointerObject())
                    hand->GetTransform().SetPosition({b.x + 10, b.y, b.z - 1});
                SetFacing({-1, -1, 1});
                PlayGesture("tap");
                if (engine::ParticleEffect* ring = pointerRing.Get())
                    ring->GetTransform().SetPosition({b.x, b.y, b.z - 1});
                PlayRing();
            }
        } else if (pause > 0) {
            pause -= StepLength();
            RestPointer();
            StopRing();
        } else if (const Popup* book = bookPopup.Get()) {
            if (const engine::TouchItem* close = book->CloseUiItem()) {
                const engine::Vector3 b = close->GetTransform().GetPosition();
                if (engine::SceneObject* hand = PointerObject())
                    hand->GetTransform().SetPosition({b.x - 20, b.y, b.z - 1});
                SetFacing({1, 1, 1});
                PlayGesture("tap");
                if (engine::ParticleEffect* ring = pointerRing.Get())
                    ring->GetTransform().SetPosition({b.x - 10, b.y, b.z - 1});
                PlayRing();
            }
        }
        co_await engine::NextFixedStep();
    }
    // MovePointer keeps whatever depth the hand has, so without this later steps would point at
    // the depth of the dialog's button.
    if (engine::SceneObject* hand = PointerObject()) {
        engine::Vector3 p = hand->GetTransform().GetPosition();
        p.z = pointerZ;
        hand->GetTransform().SetPosition(p);
    }
    PlayGesture("idle");
    StopRing();
    if (after > 0) co_await engine::Seconds(after);
}

// Leaves the screen locked even if it was unlocked before; the lock counts as held by the quest.
void PointerQuest::PlaceCamera(float section) {
    UnlockScreen();
    if (PlayScreen* s = Screen()) s->SetCameraAreaFraction(section);
    LockScreen();
}

// From 100 to 300 with a factor of 0.01 the glide takes 2 s and is at 200 after 1 s. The duration
// is fixed at the start, even if the target moves later.
engine::Routine PointerQuest::ScrollCamera(std::function<float()> targetX, float factor, float cap) {
    const float start = CameraX();
    const float duration = std::min(std::fabs(start - targetX()) * factor, cap);
    float elapsed = 0;
    UnlockScreen();
    // The time is advanced before it is used, so the last pass goes beyond the duration, is
    // clamped to 1 and lands exactly on the target.
    while (elapsed <= duration) {
        elapsed += StepLength();
        // The screen is unlocked during the glide, so touch scrolling is reset before each
        // placement.
        ResetTouchScroll();
        const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        if (PlayScreen* s = Screen()) s->SetCameraPosition(start + (targetX() - start) * t);
        co_await engine::NextFixedStep();
    }
    LockScreen();
    co_await engine::Seconds(1);
}

float PointerQuest::CameraX() {
    const engine::Camera* camera = GameManager::GetMainCamera();
    return camera ? camera->GetTransform().GetPosition().x : 0.0f;
}

// Matches the wait of NextFixedStep, so countdowns that subtract it once per wait run in game
// seconds.
float PointerQuest::StepLength() {
    return engine::Time::FixedDeltaTime();
}

}  // namespace game
