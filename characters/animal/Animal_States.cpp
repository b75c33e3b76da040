// The states and presentation of Animal: the state setters, the presentation tables and what
// they show, the animators, and the overrides of the draggable base's touch and mode hooks.
#include "characters/animal/Animal.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "items/Item.h"
#include "spots/ClingSpot.h"
#include "spots/SitSpot.h"

namespace game {

namespace {

// Touching is not a state but has a row of its own in the presentation tables, and this index must
// stay in step with their layout.
constexpr size_t kTouchingRow = 8;

// The enum's numeric value is the row index, so reordering AnimalState would hand a state another
// state's image, offset and effects.
size_t RowOf(AnimalState state) {
    return static_cast<size_t>(state);
}

// What a worn accessory and a spot on the back follow the animal in.
struct ChildModes {
    DraggableMode accessory;
    ControlSpotMode spot;
};

// Lock wins in both cases. A touched animal in another mode puts its children in Collect; an
// untouched one locks them when it is itself in Lock or Collect, and otherwise they follow it as
// Child and Normal. So a touched animal in Collect gives Collect, and the same animal once
// released gives Lock.
ChildModes ChildModesFor(bool touched, DraggableMode mode) {
    const bool locked = mode == DraggableMode::Lock;
    if (touched)
        return locked ? ChildModes{DraggableMode::Lock, ControlSpotMode::Lock}
                      : ChildModes{DraggableMode::Collect, ControlSpotMode::Collect};
    if (locked || mode == DraggableMode::Collect) return {DraggableMode::Lock, ControlSpotMode::Lock};
    return {DraggableMode::Child, ControlSpotMode::Normal};
}

void SwitchMode(Item* item, DraggableMode mode) {
    // An empty accessory slot is skipped, which lets RefreshChildMode pass its three slots
    // unchecked. Modes other than these three leave the item as it is.
    if (!item) return;
    if (mode == DraggableMode::Child) item->ChildMode();
    if (mode == DraggableMode::Collect) item->CollectMode();
    if (mode == DraggableMode::Lock) item->LockMode();
}

}  // namespace

// ---- state setters ----

void Animal::EnterState(AnimalState state, bool movement, bool destroy, bool animate) {
    // The old state must be saved before it is overwritten, or ReturnToPreviousState would have
    // nothing to return to. StateEntered comes last so that it finds both fields up to date.
    // Entering the same state twice makes both fields equal: after Sleep, Sleep, a return stays in
    // Sleep.
    previousState = currentState;
    currentState = state;
    StateEntered(movement, destroy, animate);
}

void Animal::IdleState(bool animate) {
    // Idle is the one setter here that passes movement as true. Preview and Collect are the two
    // that pass destroy as false; the others pass true.
    EnterState(AnimalState::Idle, true, true, animate);
}
void Animal::PreviewState(bool animate) {
    EnterState(AnimalState::Preview, false, false, animate);
}
void Animal::CollectState(bool animate) {
    EnterState(AnimalState::Collect, false, false, animate);
}
void Animal::SitState(bool animate) {
    EnterState(AnimalState::Sit, false, true, animate);
}
void Animal::SleepState(bool animate) {
    EnterState(AnimalState::Sleep, false, true, animate);
}
void Animal::SwimState(bool animate) {
    EnterState(AnimalState::Swim, false, true, animate);
}
void Animal::ClingState(bool animate) {
    EnterState(AnimalState::Cling, false, true, animate);
}
void Animal::HoldState(bool animate) {
    EnterState(AnimalState::Hold, false, true, animate);
}

void Animal::ReturnToPreviousState(bool animate) {
    // The macro makes one case per state in the row list and calls the setter built from the
    // state's name, so a state added to that list needs a matching setter such as SitState. A
    // state outside the list falls to the default and the animal stays as it is. The setter goes
    // through EnterState, so the state being left becomes the new previous state.
    switch (previousState) {
#define GAME_ANIMAL_RETURN_CASE(Row, row, S) \
    case AnimalState::S:                     \
        S##State(animate);                   \
        break;
        GAME_ANIMAL_STATE_ROWS(GAME_ANIMAL_RETURN_CASE)
#undef GAME_ANIMAL_RETURN_CASE
        default:
            break;
    }
}

// Reapplies the whole presentation from the current fields, so a caller changes state or touch
// first and then calls this. The parts without the animate argument switch at once in either case.
void Animal::RefreshState(bool animate) {
    RefreshAnimator(animate);
    ApplyShadow(animate);
    RefreshMind();
    RefreshWantTimers();
    ApplyImage();
    ApplyOffset(animate);
    ApplyRotation(animate);
    ApplyScale(animate);
    ApplyActivateObjects();
    ApplyLoopEffect();
    ApplyLoopSound();
}

// The common lock for actions: Produce and StartCure refuse while one of these flags is set, so an
// action that sets its flag must also clear it, or the animal stays blocked. Sleep and the use of
// bed or toilet are not among them.
bool Animal::IsDoingSomething() {
    return isEating || isBrushing || isBrushingTeeth || isRubbingSoap || isExcreting || isExtinguishing ||
           isDefrosting || isDetoxifying || isHealing || isEvolving || isRemoving;
}

bool Animal::IsMirrored() const {
    // Facing is kept in the sign of the local x scale: -0.8 is mirrored, 0.8 is not. Code that
    // sets this scale must keep the sign or the animal turns round.
    return GetTransform().GetLocalScale().x < 0;
}

// ---- table getters ----

#define GAME_ANIMAL_ROW_GETTERS(Row, index) GAME_CHARACTER_ROW_GETTER_DEFINITIONS(Animal, Row, index)
// Ties a state's named getters to its row number, so the switch by state further down can call
// them by name.
#define GAME_ANIMAL_STATE_ROW_GETTERS(Row, row, State) GAME_ANIMAL_ROW_GETTERS(Row, RowOf(AnimalState::State))
GAME_ANIMAL_STATE_ROWS(GAME_ANIMAL_STATE_ROW_GETTERS)
GAME_ANIMAL_ROW_GETTERS(Touching, kTouchingRow)
#undef GAME_ANIMAL_STATE_ROW_GETTERS
#undef GAME_ANIMAL_ROW_GETTERS

GAME_CHARACTER_CUSTOM_GETTER_DEFINITIONS(Animal)

// By state: the state's row, the Custom values for Custom and any other value.
#define GAME_ANIMAL_BY_STATE(Type, Table, Params, Args)                                       \
    Type Animal::Get##Table(AnimalState state Params) {                                       \
        switch (state) {                                                                      \
            GAME_ANIMAL_STATE_ROWS(GAME_ANIMAL_BY_STATE_CASE_##Table)                         \
            default:                                                                          \
                return GetCustom##Table(Args);                                                \
        }                                                                                     \
    }                                                                                         \
    Type Animal::Get##Table(Params##_ONLY) {                                                  \
        return Get##Table(currentState Args##_COMMA);                                         \
    }                                                                                         \
    Type Animal::GetDisplay##Table(Params##_ONLY) {                                           \
        return isTouching ? GetTouching##Table(Args) : Get##Table(currentState Args##_COMMA); \
    }

#define GAME_NO_PARAMS
#define GAME_NO_PARAMS_ONLY
#define GAME_NO_ARGS
#define GAME_NO_ARGS_COMMA
#define GAME_FLIP_PARAMS , bool ignoreFlip
#define GAME_FLIP_PARAMS_ONLY bool ignoreFlip
#define GAME_FLIP_ARGS ignoreFlip
#define GAME_FLIP_ARGS_COMMA , ignoreFlip

#define GAME_CASE(Table, Row, State, Args) \
    case AnimalState::State:               \
        return Get##Row##Table(Args);
#define GAME_ANIMAL_BY_STATE_CASE_Image(Row, row, State) GAME_CASE(Image, Row, State, )
#define GAME_ANIMAL_BY_STATE_CASE_Offset(Row, row, State) GAME_CASE(Offset, Row, State, )
#define GAME_ANIMAL_BY_STATE_CASE_Rotation(Row, row, State) GAME_CASE(Rotation, Row, State, ignoreFlip)
#define GAME_ANIMAL_BY_STATE_CASE_Scale(Row, row, State) GAME_CASE(Scale, Row, State, )
#define GAME_ANIMAL_BY_STATE_CASE_ActivateObjects(Row, row, State) GAME_CASE(ActivateObjects, Row, State, )
#define GAME_ANIMAL_BY_STATE_CASE_LoopEffect(Row, row, State) GAME_CASE(LoopEffect, Row, State, )
#define GAME_ANIMAL_BY_STATE_CASE_LoopSound(Row, row, State) GAME_CASE(LoopSound, Row, State, )

GAME_ANIMAL_BY_STATE(std::string, Image, GAME_NO_PARAMS, GAME_NO_ARGS)
GAME_ANIMAL_BY_STATE(engine::Vector2, Offset, GAME_NO_PARAMS, GAME_NO_ARGS)
GAME_ANIMAL_BY_STATE(float, Rotation, GAME_FLIP_PARAMS, GAME_FLIP_ARGS)
GAME_ANIMAL_BY_STATE(float, Scale, GAME_NO_PARAMS, GAME_NO_ARGS)
GAME_ANIMAL_BY_STATE(std::vector<engine::Ref<engine::SceneObject>>, ActivateObjects, GAME_NO_PARAMS,
                     GAME_NO_ARGS)
GAME_ANIMAL_BY_STATE(engine::ParticleEffect*, LoopEffect, GAME_NO_PARAMS, GAME_NO_ARGS)
GAME_ANIMAL_BY_STATE(engine::AssetName, LoopSound, GAME_NO_PARAMS, GAME_NO_ARGS)

bool Animal::HasStateImage() {
    // One filled row is enough. Rows left blank beside it do not turn the state images off.
    for (const Texture2dString& row : images.rows)
        if (!row.IsBlank()) return true;
    return false;
}

// ---- appliers ----

void Animal::ApplyImage() {
    // An animal with no state image at all keeps the sprite it already has, rather than having it
    // replaced by a blank name.
    if (HasStateImage()) SetImage(GetDisplayImage());
}

void Animal::ApplyActivateObjects() {
    // The Display getters choose the touching row while the animal is touched and the current
    // state's row otherwise. The image, effect and sound appliers rely on the same choice, so
    // these parts change together.
    character_look::ApplyObjects(activateObjects, GetDisplayActivateObjects());
}

void Animal::ApplyLoopEffect() {
    character_look::ApplyLoopEffects(*this, loopEffects, GetDisplayLoopEffect());
}

void Animal::ApplyLoopSound() {
    // The old loop is stopped before the new one is requested, so a refresh starts the loop again
    // even when the state has not changed.
    StopSound();
    PlaySound(GetDisplayLoopSound(), true);
}

void Animal::ApplyShadow(bool animate) {
    // The shadow belongs to an animal standing on the ground: touching, levitating or any state
    // but Idle hides it.
    const bool shown = !isTouching && !levitate && currentState == AnimalState::Idle;
    character_look::ApplyShadow(GetInstanceID(), shadow.Get(), shown, animate, IsNoGravity());
}

// Body and face have separate animators with different bools. Burned and frozen show on both,
// poisoned and sick on the face alone. The bools are set in either case; without animation the
// base states are also played directly, so the pose doesn't wait for a transition.
void Animal::RefreshAnimator(bool animate) {
    using character_look::Play;
    using character_look::SetBool;
    engine::Animator* body = anim.Get();
    engine::Animator* face = faceAnim.Get();
    SetBool(body, "isTouching", isTouching);
    SetBool(body, "isBurnedStatus", isBurnedStatus);
    SetBool(body, "isFrozenStatus", isFrozenStatus);
    SetBool(face, "isBurnedStatus", isBurnedStatus);
    SetBool(face, "isFrozenStatus", isFrozenStatus);
    SetBool(face, "isPoisonedStatus", isPoisonedStatus);
    SetBool(face, "isSickStatus", isSickStatus);
    const bool collect = currentState == AnimalState::Collect;
    const bool sleep = currentState == AnimalState::Sleep;
    // Exactly one of the three body bools is true. Sit, Swim, Hold and the other states without a
    // bool of their own count as idle.
    SetBool(body, "isIdleState", !collect && !sleep);
    SetBool(body, "isCollectState", collect);
    SetBool(body, "isSleepState", sleep);
    // The face has no collect pose, so Collect counts as idle here although the body leaves idle
    // for it.
    SetBool(face, "isIdleState", !sleep);
    SetBool(face, "isSleepState", sleep);
    if (currentState == AnimalState::Preview) Play(face, "happy");
    if (animate) return;
    Play(body, collect ? "collect" : sleep ? "sleep" : "idle");
    Play(face, sleep ? "sleep" : "idle");
}

// The two lists cover the bools that RefreshAnimator sets on each animator. A bool added there
// belongs here too, or its last value would outlive the reset. Both animators then go to idle
// directly, without the idle bool being set; the next RefreshAnimator sets it again.
void Animal::ResetAnimator() {
    using character_look::SetBool;
    engine::Animator* body = anim.Get();
    engine::Animator* face = faceAnim.Get();
    for (const char* b :
         {"isTouching", "isIdleState", "isCollectState", "isSleepState", "isBurnedStatus", "isFrozenStatus"})
        SetBool(body, b, false);
    for (const char* b : {"isIdleState", "isSleepState", "isBurnedStatus", "isFrozenStatus",
                          "isPoisonedStatus", "isSickStatus"})
        SetBool(face, b, false);
    character_look::Play(body, "idle");
    character_look::Play(face, "idle");
}

void Animal::StateSimulation(AnimalState /*state*/) {}

// ---- hooks of the draggable base ----

GAME_CHARACTER_ANNOUNCE(Animal, animalEvents)

void Animal::ShowState(bool animate) {
    // The base's hook for showing a state leads to the full refresh, so a change made through the
    // base updates the whole look.
    RefreshState(animate);
}

void Animal::ClickReaction() {
    // A free, healthy animal reacts by its want: Excrete is carried out, no want rolls for a
    // product, and any other want leaves the click without effect.
    if (IsFreeState() && !HasStatus()) {
        if (currentWant == AnimalWantType::Excrete)
            Excrete(true);
        else if (currentWant == AnimalWantType::None)
            Produce(AnimalProduceTrigger::OnClick, true);
    } else if (currentState == AnimalState::Sleep) {
        // This branch also serves a sleeper that has a status. In bed WakeUp does nothing, so the
        // animal shows fright but sleeps on.
        WakeUp();
        EmotionDisplay(Emotion::Frightened, true);
    }
}

void Animal::ScheduleTouchRefresh() {
    // The base's own work is kept and runs first; the release of detected items is added to it.
    DraggableObject::ScheduleTouchRefresh();
    ReleaseDetectedItems();
}

void Animal::RefreshChildMode() {
    // The modes are derived from isTouching and draggableMode, so call this after either has
    // changed. Children then get their mode from one decision, and accessories and spots can't
    // disagree about whether the animal is locked.
    const ChildModes modes = ChildModesFor(isTouching, draggableMode);
    SwitchMode(accessories.head.Get(), modes.accessory);
    SwitchMode(accessories.eye.Get(), modes.accessory);
    SwitchMode(accessories.body.Get(), modes.accessory);
    if (SitSpot* s = controlSpots.sitSpot.Get()) s->SwitchControlSpotMode(modes.spot);
    if (ClingSpot* s = controlSpots.clingSpot.Get()) s->SwitchControlSpotMode(modes.spot);
}

}  // namespace game
