// The states and presentation of Human: the state setters, what a state shows (animator
// parameters, scale, rotation, shadow, looping effect and sound), the touch hooks.
#include "characters/CharacterLook.h"
#include "characters/human/Human.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

// The animator rows of each state: the body's state parameter, the face's idle and sleep
// parameters and the three clips played when the change is not animated.
struct StateLook {
    // Must match one entry of kBodyStateParameters letter for letter; otherwise RefreshAnimator
    // switches all the body's state parameters off.
    const char* bodyParameter;
    // Drives two face parameters at once: isIdleState takes this value and isSleepState its
    // opposite. Only the sleep row has it false.
    bool faceIdle;
    // The clips are played directly by name, and only for a change that is not animated.
    const char* bodyClip;
    const char* faceClip;
};

// RefreshAnimator walks this whole list, so the parameter of the state just left is cleared
// without anyone having to remember which one it was.
constexpr const char* kBodyStateParameters[] = {"isIdleState", "isPreviewState", "isCollectState",
                                                "isSitState",  "isSleepState",   "isSwimState"};

// The rows are found by the numeric value of the state, so their order must follow HumanState: the
// sleep row is at index 4, hence Sleep must have the value 4. A new state needs a row here as well
// as a higher kHumanStateCount.
const StateLook* LookOf(HumanState state) {
    static const StateLook looks[] = {
        {"isIdleState", true, "idle", "idle"},       {"isPreviewState", true, "preview", "idle"},
        {"isCollectState", true, "collect", "idle"}, {"isSitState", true, "sit", "idle"},
        {"isSleepState", false, "sleep", "sleep"},   {"isSwimState", true, "swim", "idle"}};
    const int i = static_cast<int>(state);
    // A value outside the enum gives null instead of reading past the table; RefreshAnimator
    // checks for it.
    return i >= 0 && i < kHumanStateCount ? &looks[i] : nullptr;
}

}  // namespace

// ---- state setters ----

void Human::EnterState(HumanState state, bool animate) {
    // The history is one step deep, and entering the current state again overwrites it: after
    // Idle, Sit, Sit the previous state is Sit, and Idle is forgotten.
    previousState = currentState;
    currentState = state;
    // Called after both fields are written, so whatever it sets off reads the new state. Both
    // flags are true for Idle alone.
    StateEntered(state == HumanState::Idle, state == HumanState::Idle, animate);
}

void Human::IdleState(bool animate) {
    EnterState(HumanState::Idle, animate);
}
void Human::PreviewState(bool animate) {
    EnterState(HumanState::Preview, animate);
}
void Human::CollectState(bool animate) {
    EnterState(HumanState::Collect, animate);
}
void Human::SitState(bool animate) {
    EnterState(HumanState::Sit, animate);
}
void Human::SleepState(bool animate) {
    EnterState(HumanState::Sleep, animate);
}
void Human::SwimState(bool animate) {
    EnterState(HumanState::Swim, animate);
}

// Goes through the ordinary setter, which records the state being left. Two calls in a row
// therefore swap back and forth: from Idle to Sleep, the first call gives Idle with Sleep as the
// previous state, and the second gives Sleep again.
void Human::ReturnToPreviousState(bool animate) {
    switch (previousState) {
#define GAME_RETURN(S)     \
    case HumanState::S:    \
        S##State(animate); \
        break;
        GAME_HUMAN_STATE_NAMES(GAME_RETURN)
#undef GAME_RETURN
        default:
            // A value without a case leaves the current state and the history as they are.
            break;
    }
}

// Derives the presentation from the present fields, not from what has changed, so currentState,
// isTouching and the status flags must be up to date before the call.
void Human::RefreshState(bool animate) {
    RefreshAnimator(animate);
    ApplyShadow(animate);
    RefreshMind();
    RefreshWantTimers();
    ApplyRotation(animate);
    ApplyScale(animate);
    ApplyLoopEffect();
    ApplyLoopSound();
}

// Preview, Collect and Sleep do not count as free.
bool Human::IsFreeState() {
    return currentState == HumanState::Idle || currentState == HumanState::Sit ||
           currentState == HumanState::Swim;
}

// One true flag is enough to make the human busy. Cure and the styling tools refuse to start then,
// so an action that forgets to clear its flag would block them all. A new action that must exclude
// the others needs its flag here.
bool Human::IsDoingSomething() {
    return isEating || isBrushingHair || isBrushingTeeth || isRubbingSoap || isExcreting || isExtinguishing ||
           isDefrosting || isDetoxifying || isHealing;
}

bool Human::HasStatus() {
    return isBurnedStatus || isFrozenStatus || isPoisonedStatus || isSickStatus;
}

// Clears the two face parameters directly on the animator, because RefreshAnimator does not write
// them and a later refresh would leave an open or eating mouth as it was.
void Human::ResetActions() {
    ClearCareActions();
    isBrushingHair = false;
    character_look::SetBool(faceAnim.Get(), "isEating", false);
    character_look::SetBool(faceAnim.Get(), "isOpenMouth", false);
}

// ---- animators ----

void Human::RefreshAnimator(bool animate) {
    using character_look::SetBool;
    engine::Animator* body = anim.Get();
    engine::Animator* hair = hairAnim.Get();
    engine::Animator* face = faceAnim.Get();
    SetBool(body, "isTouching", isTouching);
    SetBool(body, "isBurnedStatus", isBurnedStatus);
    SetBool(body, "isFrozenStatus", isFrozenStatus);
    SetBool(hair, "isBurnedStatus", isBurnedStatus);
    SetBool(hair, "isFrozenStatus", isFrozenStatus);
    // Switched off by every refresh, so hair drying does not last through a change of state.
    SetBool(hair, "isHairDrying", false);
    SetBool(face, "isBurnedStatus", isBurnedStatus);
    SetBool(face, "isFrozenStatus", isFrozenStatus);
    SetBool(face, "isPoisonedStatus", isPoisonedStatus);
    SetBool(face, "isSickStatus", isSickStatus);
    const StateLook* look = LookOf(currentState);
    // The touch and status parameters above are written even for a state without a row; the state
    // parameters then keep their old values.
    if (!look) return;
    // Leaves one body state parameter true: for Sit, isSitState is on and the other five are off.
    // The string_view compares the text, since equal literals need not share an address.
    for (const char* parameter : kBodyStateParameters)
        SetBool(body, parameter, std::string_view(parameter) == look->bodyParameter);
    SetBool(hair, "isIdleState", true);
    SetBool(face, "isIdleState", look->faceIdle);
    SetBool(face, "isSleepState", !look->faceIdle);
    // The preview smiles at once, animated or not; without animation the idle clip follows.
    if (currentState == HumanState::Preview) character_look::Play(face, "happy");
    // For an animated change the parameters alone drive the animators. Otherwise the clips are
    // started by name, so that the new pose shows at once.
    if (animate) return;
    character_look::Play(body, look->bodyClip);
    character_look::Play(hair, "idle");
    character_look::Play(face, look->faceClip);
}

// Brings the animators to a neutral idle pose without touching the human's own fields. Even
// isIdleState ends up false, so a RefreshAnimator is needed afterwards to make the parameters
// agree with the state and statuses again.
void Human::ResetAnimator() {
    using character_look::SetBool;
    for (const char* p :
         {"isTouching", "isIdleState", "isPreviewState", "isCollectState", "isSitState", "isSleepState",
          "isSwimState", "isBurnedStatus", "isFrozenStatus", "isPutLeftHandUp", "isPutRightHandUp",
          "isHoldItemOnLeftHand", "isHoldItemOnRightHand"})
        SetBool(anim.Get(), p, false);
    for (const char* p : {"isIdleState", "isBurnedStatus", "isFrozenStatus", "isHairDrying"})
        SetBool(hairAnim.Get(), p, false);
    for (const char* p : {"isIdleState", "isSleepState", "isBurnedStatus", "isFrozenStatus",
                          "isPoisonedStatus", "isSickStatus", "isOpenMouth", "isEating"})
        SetBool(faceAnim.Get(), p, false);
    // Played after the parameters are cleared, so that no old state parameter is left to pull the
    // animator out of the idle clip.
    character_look::Play(anim.Get(), "idle");
    character_look::Play(hairAnim.Get(), "idle");
    character_look::Play(faceAnim.Get(), "idle");
}

// ---- scale and rotation ----

float Human::GetScale(HumanState state) {
    switch (state) {
        case HumanState::Idle:
            return GetIdleScale();
        case HumanState::Preview:
            return GetPreviewingScale();
        case HumanState::Collect:
            return GetCollectingScale();
        case HumanState::Sit:
            return GetSittingScale();
        case HumanState::Sleep:
            return GetSleepingScale();
        case HumanState::Swim:
            return GetSwimmingScale();
    }
    // Reached only by a value outside the enum; 1 keeps the size unchanged.
    return 1;
}

float Human::GetScale() {
    return GetScale(currentState);
}

// Touching overrides the state, whichever it is. GetScale leaves touch out, so the two differ only
// while the human is touched.
float Human::GetDisplayScale() {
    return isTouching ? GetTouchingScale() : GetScale();
}

float Human::GetSleepingRotation(bool ignoreFlip) {
    // A flipped human has a negative x scale and lies down the other way: x = -1 gives 270, a
    // quarter turn backwards, and x = 1 gives 90. With ignoreFlip the answer is 90 for both. The
    // condition groups as (x >= 0 || ignoreFlip).
    return GetTransform().GetLocalScale().x >= 0 || ignoreFlip ? 90.0f : 270.0f;
}

float Human::GetRotation(HumanState state, bool ignoreFlip) {
    switch (state) {
        case HumanState::Idle:
            return GetIdleRotation(ignoreFlip);
        case HumanState::Preview:
            return GetPreviewingRotation(ignoreFlip);
        case HumanState::Collect:
            return GetCollectingRotation(ignoreFlip);
        case HumanState::Sit:
            return GetSittingRotation(ignoreFlip);
        case HumanState::Sleep:
            return GetSleepingRotation(ignoreFlip);
        case HumanState::Swim:
            return GetSwimmingRotation(ignoreFlip);
    }
    return 0;
}

float Human::GetRotation(bool ignoreFlip) {
    return GetRotation(currentState, ignoreFlip);
}

// The counterpart of GetDisplayScale: touch comes first, then the state's rotation, with
// ignoreFlip handed through to either.
float Human::GetDisplayRotation(bool ignoreFlip) {
    return isTouching ? GetTouchingRotation(ignoreFlip) : GetRotation(ignoreFlip);
}

// ---- shadow, loop effect and sound ----

void Human::ApplyShadow(bool animate) {
    // The shadow belongs to a human idling on its own: being touched, levitating or being in any
    // state but Idle hides it.
    const bool shown = !isTouching && !levitate && currentState == HumanState::Idle;
    character_look::ApplyShadow(GetInstanceID(), shadow.Get(), shown, animate, IsNoGravity());
}

namespace {
// Touch is tested before the state, in the same order as for the display scale and rotation, so
// that size, turn and effect agree. A row with no effect assigned gives null.
engine::ParticleEffect* LoopRow(Human& h) {
    const Human::HumanLoopEffect& e = h.loopEffects;
    if (h.IsTouching()) return e.touching.Get();
    switch (h.CurrentState()) {
        case HumanState::Idle:
            return e.idle.Get();
        case HumanState::Preview:
            return e.previewing.Get();
        case HumanState::Collect:
            return e.collecting.Get();
        case HumanState::Sit:
            return e.sitting.Get();
        case HumanState::Sleep:
            return e.sleeping.Get();
        case HumanState::Swim:
            return e.swimming.Get();
    }
    return nullptr;
}
// Must choose by the same rule as LoopRow, or the effect and the sound would belong to different
// situations. A value outside the enum gives a default AssetName.
engine::AssetName LoopSoundRow(Human& h) {
    const Human::HumanLoopSound& s = h.loopSounds;
    if (h.IsTouching()) return s.touching;
    switch (h.CurrentState()) {
        case HumanState::Idle:
            return s.idle;
        case HumanState::Preview:
            return s.previewing;
        case HumanState::Collect:
            return s.collecting;
        case HumanState::Sit:
            return s.sitting;
        case HumanState::Sleep:
            return s.sleeping;
        case HumanState::Swim:
            return s.swimming;
    }
    return {};
}
}  // namespace

// Which loop was running is not remembered, so every row is stopped before one is started.
// Otherwise the swimming loop would run on beside the idle one after leaving the water. A row that
// LoopRow can return must therefore also be in GAME_HUMAN_LOOP_ROWS.
void Human::ApplyLoopEffect() {
#define GAME_STOP_ROW(f) StopEffect(loopEffects.f.Get(), false);
    GAME_HUMAN_LOOP_ROWS(GAME_STOP_ROW)
#undef GAME_STOP_ROW
    PlayEffect(LoopRow(*this), true);
}

void Human::ApplyLoopSound() {
    // Stopped first for the same reason: the sound of the state just left would otherwise go on.
    StopSound();
    PlaySound(LoopSoundRow(*this), true);
}

// ---- touch hooks ----

GAME_CHARACTER_ANNOUNCE(Human, humanEvents)

void Human::ShowState(bool animate) {
    RefreshState(animate);
}

}  // namespace game
