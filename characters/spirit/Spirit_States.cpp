// The states, presentation and geometry of Spirit.
#include "characters/spirit/Spirit.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
// The touching row follows the three state rows in the tables, as the fourth name in
// SpiritStateRows. Touching is not a SpiritState but a row chosen by isTouching.
constexpr size_t kTouchingRow = 3;

// Meant for Idle, Preview and Collect, whose order matches the rows. Custom is the fourth state
// and would land on row 3, the touching row, so the lookups send it to the custom getters instead.
// Reordering the states or the row names means changing both lists.
size_t RowOf(SpiritState state) {
    return static_cast<size_t>(state);
}
}  // namespace

// ---- state entry ----

void Spirit::EnterState(SpiritState state, bool interactive, bool animate) {
    // The old state is saved before it is overwritten. Entering the same state twice leaves both
    // fields equal, so previousState is the state before the last entry, not the last different
    // one.
    previousState = currentState;
    currentState = state;
    StateEntered(interactive, interactive, animate);
}

void Spirit::IdleState(bool animate) {
    // Idle is the one state entered as interactive; Preview and Collect pass false.
    EnterState(SpiritState::Idle, true, animate);
}
void Spirit::PreviewState(bool animate) {
    EnterState(SpiritState::Preview, false, animate);
}
void Spirit::CollectState(bool animate) {
    EnterState(SpiritState::Collect, false, animate);
}

// The sign of the local x scale is the record of the flip, so there is no separate flag to keep in
// step. The extents read it on each call.
bool Spirit::IsMirrored() const {
    return GetTransform().GetLocalScale().x < 0;
}

// ---- table getters ----

#define GAME_SPIRIT_ROW_GETTERS(Row, index) GAME_CHARACTER_ROW_GETTER_DEFINITIONS(Spirit, Row, index)
// Ties a row's name to its state, since the two differ: Previewing reads the row of
// SpiritState::Preview, which is 1.
#define GAME_SPIRIT_STATE_ROW_GETTERS(Row, State) GAME_SPIRIT_ROW_GETTERS(Row, RowOf(SpiritState::State))
GAME_SPIRIT_STATE_ROWS(GAME_SPIRIT_STATE_ROW_GETTERS)
GAME_SPIRIT_ROW_GETTERS(Touching, kTouchingRow)
#undef GAME_SPIRIT_STATE_ROW_GETTERS
#undef GAME_SPIRIT_ROW_GETTERS

GAME_CHARACTER_CUSTOM_GETTER_DEFINITIONS(Spirit)

// By state (Custom and any other value read the fallback), for the current state, and as shown
// now (the touching row while touched).
#define GAME_SPIRIT_CASE(Row, State, Table, ...) \
    case SpiritState::State:                     \
        return Get##Row##Table(__VA_ARGS__);
#define GAME_SPIRIT_LOOKUPS(Type, Table)                                     \
    Type Spirit::Get##Table(SpiritState state) {                             \
        switch (state) {                                                     \
            GAME_SPIRIT_CASE(Idle, Idle, Table)                              \
            GAME_SPIRIT_CASE(Previewing, Preview, Table)                     \
            GAME_SPIRIT_CASE(Collecting, Collect, Table)                     \
            default:                                                         \
                return GetCustom##Table();                                   \
        }                                                                    \
    }                                                                        \
    Type Spirit::Get##Table() {                                              \
        return Get##Table(currentState);                                     \
    }                                                                        \
    Type Spirit::GetDisplay##Table() {                                       \
        return isTouching ? GetTouching##Table() : Get##Table(currentState); \
    }
GAME_SPIRIT_LOOKUPS(std::string, Image)
GAME_SPIRIT_LOOKUPS(engine::Vector2, Offset)
GAME_SPIRIT_LOOKUPS(float, Scale)
GAME_SPIRIT_LOOKUPS(std::vector<engine::Ref<engine::SceneObject>>, ActivateObjects)
GAME_SPIRIT_LOOKUPS(engine::ParticleEffect*, LoopEffect)
GAME_SPIRIT_LOOKUPS(engine::AssetName, LoopSound)
#undef GAME_SPIRIT_LOOKUPS

float Spirit::GetRotation(SpiritState state, bool ignoreFlip) {
    // Written out instead of using the lookup macro because rotation takes the extra ignoreFlip
    // argument, which the case macro forwards to each row getter.
    switch (state) {
        GAME_SPIRIT_CASE(Idle, Idle, Rotation, ignoreFlip)
        GAME_SPIRIT_CASE(Previewing, Preview, Rotation, ignoreFlip)
        GAME_SPIRIT_CASE(Collecting, Collect, Rotation, ignoreFlip)
        default:
            return GetCustomRotation(ignoreFlip);
    }
}
float Spirit::GetRotation(bool ignoreFlip) {
    return GetRotation(currentState, ignoreFlip);
}
float Spirit::GetDisplayRotation(bool ignoreFlip) {
    // Touch overrides the state only in the display variants; GetRotation keeps answering for the
    // current state while the spirit is held.
    return isTouching ? GetTouchingRotation(ignoreFlip) : GetRotation(currentState, ignoreFlip);
}
#undef GAME_SPIRIT_CASE

bool Spirit::HasStateImage() {
    // The idle and touching rows alone decide. When both are blank, ApplyImage leaves the image as
    // it is, whatever the current state.
    return !images[RowOf(SpiritState::Idle)].IsBlank() || !images[kTouchingRow].IsBlank();
}

// ---- appliers ----

void Spirit::ApplyStateVisuals(bool animate) {
    // Each step reads currentState and isTouching afresh, so both must be up to date before this
    // is called. The activated objects, loop effect and loop sound switch at once, as does the
    // image; the other steps receive animate.
    RefreshAnimator(animate);
    ApplyShadow(animate);
    ApplyImage();
    ApplyOffset(animate);
    ApplyRotation(animate);
    ApplyScale(animate);
    ApplyActivateObjects();
    ApplyLoopEffect();
    ApplyLoopSound();
}

void Spirit::RefreshAnimator(bool animate) {
    engine::Animator* a = anim.Get();
    const bool collect = currentState == SpiritState::Collect;
    character_look::SetBool(a, "isTouching", isTouching);
    // Everything but Collect counts as idle for the animator, Preview and Custom included, so
    // exactly one of these two flags is true after a refresh.
    character_look::SetBool(a, "isIdleState", !collect);
    character_look::SetBool(a, "isCollectState", collect);
    // Without animation the clip is started directly instead of being left to the flags. They are
    // set first, so they already agree with the clip that plays.
    if (!animate) character_look::Play(a, collect ? "collect" : "idle");
}

// Unlike a refresh, this leaves isIdleState false too, so no state is marked until the next
// RefreshAnimator.
void Spirit::ResetAnimator() {
    engine::Animator* a = anim.Get();
    for (const char* b : {"isTouching", "isIdleState", "isCollectState"})
        character_look::SetBool(a, b, false);
    character_look::Play(a, "idle");
}

void Spirit::ApplyShadow(bool animate) {
    // All three conditions must hold: a spirit that is held, levitating, or shown in a book or
    // dock has no shadow. For a fairy with levitate set, the result is false in every state.
    const bool shown = !isTouching && !levitate && currentState == SpiritState::Idle;
    character_look::ApplyShadow(GetInstanceID(), shadow.Get(), shown, animate, IsNoGravity());
}

void Spirit::ApplyImage() {
    if (HasStateImage()) SetImage(GetDisplayImage());
}

void Spirit::ApplyActivateObjects() {
    // Everything goes off before the current row goes on. An object listed in both the idle and
    // the touching row therefore ends up active, which the opposite order would undo.
    DeactivateAllStateObjects();
    ActivateCurrentStateObjects();
}

void Spirit::DeactivateAllStateObjects() {
    for (const auto& row : activateObjects.rows) SetActivateObject(row, false);
}

void Spirit::ActivateCurrentStateObjects() {
    SetActivateObject(GetDisplayActivateObjects(), true);
}

void Spirit::ApplyLoopEffect() {
    character_look::ApplyLoopEffects(*this, loopEffects, GetDisplayLoopEffect());
}

void Spirit::StopAllLoopEffects() {
    // The same call as ApplyLoopEffect, but with no effect named as the current one.
    character_look::ApplyLoopEffects(*this, loopEffects, nullptr);
}

void Spirit::PlayCurrentLoopEffect() {
    // A row without an effect gives null, and nothing is played.
    if (engine::ParticleEffect* e = GetDisplayLoopEffect()) PlayEffect(e, true);
}

void Spirit::ApplyLoopSound() {
    // The running loop is stopped first, so changing state does not depend on the new row having a
    // sound to replace it.
    StopLoopSound();
    PlayCurrentLoopSound();
}

void Spirit::StopLoopSound() {
    StopSound();
}

void Spirit::PlayCurrentLoopSound() {
    PlaySound(GetDisplayLoopSound(), true);
}

void Spirit::StateSimulation(SpiritState /*state*/) {}

// ---- geometry ----

bool Spirit::IsSideways() {
    return character_look::IsSideways(GetRotation(false));
}

bool Spirit::IsSideways(SpiritState state) {
    return character_look::IsSideways(GetRotation(state, false));
}

bool Spirit::IsTouchingSideways() {
    return character_look::IsSideways(GetTouchingRotation(false));
}

engine::Vector3 Spirit::GetSize() {
    // Uses the current state's row even while the spirit is touched; GetSizeTouch gives the size
    // from the touching row.
    return GetSize(currentState);
}

engine::Vector3 Spirit::GetSize(SpiritState state) {
    return character_look::StateSize(objectSize, GetRotation(state, false), GetScale(state));
}

engine::Vector3 Spirit::GetSizeTouch() {
    return character_look::StateSize(objectSize, GetTouchingRotation(false), GetTouchingScale());
}

float Spirit::GetLeftExtents(bool ignoreFlip) {
    // The box is described by the current state's offset, rotation and scale, not the touching
    // row's. Passing ignoreFlip as true drops mirroring in both places it enters, the rotation and
    // the last value; the flying fairies pass false, because their bounds must fit the image as it
    // is turned now.
    return character_look::LeftExtent({objectSize.x, objectSize.y, GetOffset(), GetRotation(ignoreFlip),
                                       GetScale(), !ignoreFlip && IsMirrored()});
}
float Spirit::GetRightExtents(bool ignoreFlip) {
    return character_look::RightExtent({objectSize.x, objectSize.y, GetOffset(), GetRotation(ignoreFlip),
                                        GetScale(), !ignoreFlip && IsMirrored()});
}
float Spirit::GetTopExtents(bool ignoreFlip) {
    return character_look::TopExtent({objectSize.x, objectSize.y, GetOffset(), GetRotation(ignoreFlip),
                                      GetScale(), !ignoreFlip && IsMirrored()});
}
float Spirit::GetBottomExtents(bool ignoreFlip) {
    return character_look::BottomExtent({objectSize.x, objectSize.y, GetOffset(), GetRotation(ignoreFlip),
                                         GetScale(), !ignoreFlip && IsMirrored()});
}

engine::Vector2 Spirit::GetAxisOffset() {
    return GetOffset();
}

engine::Vector3 Spirit::GetAxisPosition() {
    // Uses rotation and scale as well as the offset, while GetAxisLocalPosition returns the bare
    // offset: an offset of (3, 4) gives (3, 4, 0) there at any scale.
    return character_look::AxisPosition(*this, GetOffset(), GetRotation(false), GetScale());
}

engine::Vector3 Spirit::GetAxisLocalPosition() {
    const engine::Vector2 o = GetOffset();
    return {o.x, o.y, 0};
}

}  // namespace game
