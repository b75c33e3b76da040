// The records, lifecycle, states and presentation of Item, and its size, extents and axis.
#include "items/Item.h"

#include <algorithm>

#include "app/DockService.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "characters/CharacterLook.h"
#include "characters/DetectorFollow.h"
#include "characters/RemovalEvents.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "items/CarrierRules.h"
#include "items/DraggedOver.h"
#include "world/Detector.h"
#include "world/World.h"

GAME_ENUM_DEFINE_ENTRIES(ItemState, GAME_ITEM_STATE_NAMES)
GAME_ENUM_DEFINE_ENTRIES(ItemElement, GAME_ITEM_ELEMENT_NAMES)
GAME_ENUM_DEFINE_ENTRIES(ItemTutorialTag, GAME_ITEM_TUTORIAL_TAG_NAMES)
GAME_ENUM_DEFINE_ENTRIES(AllowItemMode, GAME_ALLOW_ITEM_MODE_NAMES)
GAME_ENUM_DEFINE_ENTRIES(TransformationTrigger, GAME_TRANSFORMATION_TRIGGER_NAMES)
GAME_ENUM_DEFINE_ENTRIES(MannequinHoldPoint, GAME_MANNEQUIN_HOLD_POINT_NAMES)

namespace game {

namespace {

// The touching row comes after the nine state rows, so it has index 9. ItemState::Custom has the
// same number, so passing Custom through RowOf would read the touching row.
constexpr size_t kTouchingRow = 9;

// The cast works because the states before Custom stand in the same order as the table rows: Hang
// is the fifth of both and gives row 4. A state added or moved in one list must be added or moved
// in the other.
size_t RowOf(ItemState state) {
    return static_cast<size_t>(state);
}

// The item component on the collider's own object, when that object carries `tag`.
template <class T>
T* TaggedOn(engine::Collider2D& collider, std::string_view tag) {
    engine::SceneObject& o = collider.GetSceneObject();
    return o.CompareTag(tag) ? o.GetComponent<T>() : nullptr;
}

}  // namespace

// ---- records ----

void Item::ItemInfo::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "name", name);
    engine::Visit(v, "description", description);
    engine::Visit(v, "specialItemId", specialItemId);
    engine::Visit(v, "typeId", typeId);
    engine::Visit(v, "subtypeId", subtypeId);
    engine::Visit(v, "subtype2Id", subtype2Id);
    engine::Visit(v, "prefabId", prefabId);
    engine::Visit(v, "tutorial", tutorial);
    engine::Visit(v, "element", element);
    engine::Visit(v, "rarityLevel", rarityLevel);
    engine::Visit(v, "starLevel", starLevel);
    engine::Visit(v, "enhanceEffectScale", enhanceEffectScale);
}

void Item::ItemMix::RecipeData::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "materialData", materialData);
    engine::Visit(v, "resultData", resultData);
}

void Item::ItemMix::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "recipes", recipes);
}

void Item::ItemTransformation::EventData::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "enabled", enabled);
    engine::Visit(v, "resultData", resultData);
}

void Item::ItemTransformation::VisitFields(engine::FieldVisitor& v) {
    // The position in this list is the trigger, so entries cannot be sorted or dropped: entry 3
    // belongs to OnFried, and a kind that only fries still needs the three before it, left
    // disabled.
    engine::Visit(v, "events", events);
}

// stackItem and stackPoint are left out because they are run-time values; only starterStackItem is
// set on the template.
void Item::ItemStackSpot::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "stackHeight", stackHeight);
    engine::Visit(v, "stackSortingOrder", stackSortingOrder);
    engine::Visit(v, "allowItemMode", allowItemMode);
    engine::Visit(v, "customAllowItemTypes", customAllowItemTypes);
    engine::Visit(v, "customAllowItems", customAllowItems);
    engine::Visit(v, "maxItemSize", maxItemSize);
    engine::Visit(v, "starterStackItem", starterStackItem);
}

void Item::ItemShotEffect::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "useGlobalSettings", useGlobalSettings);
    engine::Visit(v, "stackItem", stackItem);
    engine::Visit(v, "mixUp", mixUp);
    engine::Visit(v, "transformation", transformation);
}

// The clips are asset names and not object references like the effects above, so they are visited
// with their asset kind.
void Item::ItemShotSound::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "useGlobalSettings", useGlobalSettings);
    engine::VisitAsset(v, "stackItem", stackItem, engine::AssetKind::AudioClip);
    engine::VisitAsset(v, "mixUp", mixUp, engine::AssetKind::AudioClip);
    engine::VisitAsset(v, "transformation", transformation, engine::AssetKind::AudioClip);
}

// Only what a template sets is visited here. The current and previous state, the holders and the
// hovering item belong to the running game and do not pass through.
void Item::VisitFields(engine::FieldVisitor& v) {
    CharacterObject::VisitFields(v);
    engine::Visit(v, "axis", axis);
    engine::Visit(v, "specialDetector", specialDetector);
    engine::Visit(v, "data", data);
    engine::Visit(v, "mixes", mixes);
    engine::Visit(v, "transformations", transformations);
    VisitStateTables(v, *this);
    engine::Visit(v, "shotEffects", shotEffects);
    engine::Visit(v, "shotSounds", shotSounds);
    engine::Visit(v, "stackSpot", stackSpot);
    engine::Visit(v, "allowCollect", allowCollect);
    engine::Visit(v, "allowKeep", allowKeep);
    engine::Visit(v, "allowHang", allowHang);
    engine::Visit(v, "allowFloat", allowFloat);
    engine::Visit(v, "allowHold", allowHold);
    engine::Visit(v, "allowStackChild", allowStackChild);
    engine::Visit(v, "allowStackParent", allowStackParent);
    engine::Visit(v, "ignoreAuthentication", ignoreAuthentication);
}

// Null when the template sets no axis, so callers have to check the result.
engine::Transform* Item::Axis() const {
    engine::SceneObject* a = axis.Get();
    return a ? &a->GetTransform() : nullptr;
}

// ---- set-up ----

void Item::SetUpKind() {
    InitItem();
}

// An item has an init extension point only.
void Item::StageHook(CharacterStage stage) {
    if (stage == CharacterStage::Init) OnItemInit();
}

// Bad content: an item template without its special detector or its axis still plays, but
// nothing is noticed over it and its picture keeps still; one line names what is missing.
namespace {
void ReportMissingParts(const Item& item) {
    const std::string who = "Item : \"" + item.GetSceneObject().GetName() + "\" sets no ";
    if (!item.specialDetector || !item.specialDetector->detectorCollider)
        engine::Log::Warning(
            who +
            "specialDetector with a detectorCollider; nothing dragged over it or touching it is noticed");
    if (!item.axis) engine::Log::Warning(who + "axis; its state offsets and effects stay at its pivot");
}
}  // namespace

// Takes effect once; later calls return at the flag. The flag is raised last, so IsInitItem still
// answers false to whatever runs during the stack set-up and the first Idle state.
void Item::InitItem() {
    if (isInitItem) return;
    // Other items find this one by its tag: DraggedItem and IsLeaving both pass over an object
    // that is not tagged "Item".
    GetSceneObject().SetTag("Item");
    ReportMissingParts(*this);
    ReportTypeId(data.typeId, kItemTypeCount, "ItemType");
    InitStackSpot();
    IdleState(false);
    isInitItem = true;
}

void Item::StartHook() {
    OnItemStart();
}

void Item::DestroyHook() {
    OnItemDestroy();
}

// Each switch on is paired with a switch off, for the item's own special detector and then for the
// detectors a kind adds through its subscribe hooks. A kind that subscribes in one hook has to
// unsubscribe in the other.
void Item::SwitchEnabled(bool on) {
    FollowSpecialDetector(*this, on);
    if (on)
        SubscribeItemDetectors();
    else
        UnsubscribeItemDetectors();
}

void Item::ScheduleTouchRefresh() {
    DraggableObject::ScheduleTouchRefresh();
    // An item still followed from a hover goes back to its own depth here and its touch end is no
    // longer heard; with none followed this changes nothing.
    dragged_over::LetGo(hoverItem, this, &Item::OnHoverItemRelease);
}

void Item::KillTweens() {
    // The shadow, offset, rotation and scale tweens are the base's look tweens.
    CharacterObject::KillTweens();
}

// The plain item is busy only while it is being removed. Kinds can override this to add their own
// actions, which then also hold back the fire and water reaction below.
bool Item::IsDoingSomething() {
    return isRemoving;
}

GAME_CHARACTER_WORLD_STEPS(Item)

void Item::EnableSpecialDetectors() {
    SetDetectorOn(specialDetector, true);
}

void Item::DisableSpecialDetectors() {
    SetDetectorOn(specialDetector, false);
}

// ---- touch hooks ----

GAME_CHARACTER_ANNOUNCE(Item, itemEvents)

void Item::ShowState(bool animate) {
    ApplyStateVisuals(animate);
}

// An item in a want bubble, in the dock or hanging does not turn into anything on a click. All
// other states, Custom included, go on to Transformation.
void Item::ClickReaction() {
    if (currentState != ItemState::Preview && currentState != ItemState::Collect &&
        currentState != ItemState::Hang)
        Transformation(TransformationTrigger::OnClick, true);
}

// ---- the special detector ----

void Item::HandleSpecialTriggerEnter(engine::Collider2D& collider) {
    Item* other = dragged_over::DraggedItem(collider);
    // The first item to come is the one followed. A second one dragged in meanwhile is ignored and
    // not queued, so it has to leave and enter again to be noticed once the first is gone.
    if (other && other != this && !hoverItem)
        dragged_over::Follow(hoverItem, *other, this, &Item::OnHoverItemRelease);
    AbilityPoint* point = TaggedOn<AbilityPoint>(collider, "Ability");
    // Of all abilities only fire and water act here; a kind that reacts to another one does so in
    // OnAbilityPointEnter.
    if (point && currentState != ItemState::Preview && currentState != ItemState::Collect &&
        (point->GetAbility() == Ability::Fire || point->GetAbility() == Ability::Water)) {
        const TransformationTrigger trigger = point->GetAbility() == Ability::Fire
                                                  ? TransformationTrigger::OnTouchFire
                                                  : TransformationTrigger::OnTouchWater;
        // The tool hears that it worked only when this item has something to turn into, so that
        // a torch over a plain cup does not answer as if it had lit it.
        if (VerifyTransformation(trigger) && !IsDoingSomething() && !isStackParent && IsInteractable()) {
            // The tool is answered at once, while the change itself follows half a second later.
            point->TriggerOnAbilityWork();
            // The item may be gone before the half second is over, so the call holds a Ref and
            // does nothing when that has become null. A raw `this` would be left dangling.
            engine::Tweens::DelayedCall(0.5f, [self = engine::Ref<Item>(this), trigger] {
                if (Item* i = self.Get()) i->Transformation(trigger, true);
            }).SetId(DelayedCallTweenId());
        }
    }
    // The hook runs for every collider that enters, dragged items and untagged objects included,
    // so an override has to check what it was given.
    OnAbilityPointEnter(collider);
}

void Item::HandleSpecialTriggerExit(engine::Collider2D& collider) {
    // This covers only an item that leaves while still held. When the finger lets go over the
    // detector, the touch-end listener added by Follow deals with it instead.
    if (dragged_over::IsLeaving(collider, hoverItem))
        dragged_over::LetGo(hoverItem, this, &Item::OnHoverItemRelease);
    OnAbilityPointExit(collider);
}

// ---- removal ----

void Item::RemoveChildObjects() {
    // Only the item directly on top is told. Whatever is stacked on that one is left to its own
    // Remove.
    if (Item* stacked = stackSpot.stackItem.Get()) stacked->Remove();
}

void Item::Remove() {
    RemoveInStages();
}

void Item::ReleaseForRemoval() {
    RemoveChildObjects();
}

void Item::AfterRemovalStop() {
    OnItemRemoveEnd();
}

GAME_CHARACTER_REMOVAL_EVENTS(Item, itemEvents)

void Item::ResetForReuse() {
    CharacterObject::ResetForReuse();
}

// Works through a pile one level at a time: the item on top either goes into a dock box of its own
// or stays and is asked in turn to collect what it carries.
void Item::CollectChildObject(bool onlySpecialItems, bool animate) {
    Item* stacked = stackSpot.stackItem.Get();
    if (!stacked) return;
    CollectCarried(*stacked, onlySpecialItems, animate);
}

// ---- states ----

void Item::EnterState(ItemState state, bool animate) {
    // The old state has to be saved before it is overwritten. Entering the same state twice loses
    // the earlier one: Idle, Keep, Keep leaves Keep as the previous state too, and a return then
    // stays at Keep.
    previousState = currentState;
    currentState = state;
    // The base is told two things: whether this is Idle, and whether the item is out in the world,
    // which is false for Preview and Collect alone.
    StateEntered(state == ItemState::Idle, state != ItemState::Preview && state != ItemState::Collect, animate);
}

#define GAME_ITEM_STATE_SETTER(Row, row, S) \
    void Item::S##State(bool animate) {     \
        EnterState(ItemState::S, animate);  \
    }
// Makes the nine setters from IdleState to StackState. Custom has no row and so no setter; a kind
// enters it through the protected EnterState.
GAME_ITEM_STATE_ROWS(GAME_ITEM_STATE_SETTER)
#undef GAME_ITEM_STATE_SETTER

void Item::ReturnToPreviousState(bool animate) {
    // Goes through the virtual setters and not straight to EnterState, so that a kind's override
    // runs on the way back as well. As a setter saves the state it leaves, two returns in a row
    // swap: from Keep back to Hang, then to Keep again.
    switch (previousState) {
#define GAME_ITEM_RETURN_CASE(Row, row, S) \
    case ItemState::S:                     \
        S##State(animate);                 \
        break;
        GAME_ITEM_STATE_ROWS(GAME_ITEM_RETURN_CASE)
#undef GAME_ITEM_RETURN_CASE
        default:
            // Custom ends up here, as it has no setter: the item then stays in the state it is in.
            break;
    }
}

void Item::StateSimulation(ItemState /*state*/) {}

// Reads the item's own local scale only; a flip of whatever it is attached to does not show here.
bool Item::IsMirrored() const {
    return GetTransform().GetLocalScale().x < 0;
}

// ---- table getters ----

#define GAME_ITEM_ROW_GETTERS(Row, index) GAME_CHARACTER_ROW_GETTER_DEFINITIONS(Item, Row, index)
// A state's getters take their row from the enum value; the touching row has no state, so its
// index is given by hand below.
#define GAME_ITEM_STATE_ROW_GETTERS(Row, row, State) GAME_ITEM_ROW_GETTERS(Row, RowOf(ItemState::State))
GAME_ITEM_STATE_ROWS(GAME_ITEM_STATE_ROW_GETTERS)
GAME_ITEM_ROW_GETTERS(Touching, kTouchingRow)
#undef GAME_ITEM_STATE_ROW_GETTERS
#undef GAME_ITEM_ROW_GETTERS

GAME_CHARACTER_CUSTOM_GETTER_DEFINITIONS(Item)

// By state: the state's row, the Custom values for Custom and any other value. A stack parent
// answers its Idle picture, rotation and objects whatever its state.
#define GAME_ITEM_CASE(Table, Row, State, Args) \
    case ItemState::State:                      \
        return Get##Row##Table(Args);
#define GAME_ITEM_DISPATCH(Type, Table, Params, Args, StackIdle)                              \
    Type Item::Get##Table(ItemState state Params) {                                           \
        if (StackIdle && isStackParent) return GetIdle##Table(Args);                          \
        switch (state) {                                                                      \
            GAME_ITEM_STATE_ROWS(GAME_ITEM_DISPATCH_CASE_##Table)                             \
            case ItemState::Custom:                                                           \
                return GetCustom##Table(Args);                                                \
        }                                                                                     \
        return GAME_ITEM_NEUTRAL_##Table;                                                     \
    }                                                                                         \
    Type Item::Get##Table(Params##_ONLY) {                                                    \
        return Get##Table(currentState Args##_COMMA);                                         \
    }                                                                                         \
    Type Item::GetDisplay##Table(Params##_ONLY) {                                             \
        if (StackIdle && isStackParent) return GetIdle##Table(Args);                          \
        return isTouching ? GetTouching##Table(Args) : Get##Table(currentState Args##_COMMA); \
    }

#define GAME_ITEM_NO_PARAMS
#define GAME_ITEM_NO_PARAMS_ONLY
#define GAME_ITEM_NO_ARGS
#define GAME_ITEM_NO_ARGS_COMMA
#define GAME_ITEM_FLIP_PARAMS , bool ignoreFlip
#define GAME_ITEM_FLIP_PARAMS_ONLY bool ignoreFlip
#define GAME_ITEM_FLIP_ARGS ignoreFlip
#define GAME_ITEM_FLIP_ARGS_COMMA , ignoreFlip
#define GAME_ITEM_NEUTRAL_Image std::string("blank")
#define GAME_ITEM_NEUTRAL_Offset \
    engine::Vector2 {}
#define GAME_ITEM_NEUTRAL_Rotation 0.0f
#define GAME_ITEM_NEUTRAL_Scale 1.0f
#define GAME_ITEM_NEUTRAL_ActivateObjects \
    std::vector<engine::Ref<engine::SceneObject>> {}
#define GAME_ITEM_NEUTRAL_LoopEffect nullptr
#define GAME_ITEM_NEUTRAL_LoopSound \
    engine::AssetName {}
#define GAME_ITEM_DISPATCH_CASE_Image(Row, row, State) GAME_ITEM_CASE(Image, Row, State, )
#define GAME_ITEM_DISPATCH_CASE_Offset(Row, row, State) GAME_ITEM_CASE(Offset, Row, State, )
#define GAME_ITEM_DISPATCH_CASE_Rotation(Row, row, State) GAME_ITEM_CASE(Rotation, Row, State, ignoreFlip)
#define GAME_ITEM_DISPATCH_CASE_Scale(Row, row, State) GAME_ITEM_CASE(Scale, Row, State, )
#define GAME_ITEM_DISPATCH_CASE_ActivateObjects(Row, row, State) GAME_ITEM_CASE(ActivateObjects, Row, State, )
#define GAME_ITEM_DISPATCH_CASE_LoopEffect(Row, row, State) GAME_ITEM_CASE(LoopEffect, Row, State, )
#define GAME_ITEM_DISPATCH_CASE_LoopSound(Row, row, State) GAME_ITEM_CASE(LoopSound, Row, State, )

GAME_ITEM_DISPATCH(std::string, Image, GAME_ITEM_NO_PARAMS, GAME_ITEM_NO_ARGS, true)
GAME_ITEM_DISPATCH(engine::Vector2, Offset, GAME_ITEM_NO_PARAMS, GAME_ITEM_NO_ARGS, false)
GAME_ITEM_DISPATCH(float, Rotation, GAME_ITEM_FLIP_PARAMS, GAME_ITEM_FLIP_ARGS, true)
GAME_ITEM_DISPATCH(float, Scale, GAME_ITEM_NO_PARAMS, GAME_ITEM_NO_ARGS, false)
GAME_ITEM_DISPATCH(std::vector<engine::Ref<engine::SceneObject>>, ActivateObjects, GAME_ITEM_NO_PARAMS,
                   GAME_ITEM_NO_ARGS, true)
GAME_ITEM_DISPATCH(engine::ParticleEffect*, LoopEffect, GAME_ITEM_NO_PARAMS, GAME_ITEM_NO_ARGS, false)
GAME_ITEM_DISPATCH(engine::AssetName, LoopSound, GAME_ITEM_NO_PARAMS, GAME_ITEM_NO_ARGS, false)

// ---- presentation ----

bool Item::HasStateImage() {
    // One filled row, the touching one included, is enough to have ApplyImage set a picture in
    // every state. With all rows blank the sprite keeps the picture it has.
    for (const Texture2dString& row : images.rows)
        if (!row.IsBlank()) return true;
    return false;
}

// The steps are not handed a state. Picture, objects and loops are looked up from currentState and
// isTouching, so both have to be up to date before this is called.
void Item::ApplyStateVisuals(bool animate) {
    ApplyShadow(animate);
    ApplyImage();
    ApplyOffset(animate);
    ApplyRotation(animate);
    ApplyScale(animate);
    ApplyActivateObjects();
    ApplyLoopEffect();
    ApplyLoopSound();
}

void Item::ApplyShadow(bool animate) {
    // An item has a shadow only when it lies free: Idle, not held by the finger and not
    // levitating. Lifting an Idle item therefore hides it, although the state stays Idle.
    const bool shown = !isTouching && !levitate && currentState == ItemState::Idle;
    character_look::ApplyShadow(GetInstanceID(), shadow.Get(), shown, animate, IsNoGravity());
}

void Item::ApplyImage() {
    if (HasStateImage()) SetImage(GetDisplayImage());
}

void Item::DeactivateAllStateObjects() {
    for (auto& row : activateObjects.rows) SetActivateObject(row, false);
    // The custom objects are not among the table's rows, so the loop above does not reach them.
    SetActivateObject(GetCustomActivateObjects(), false);
}

void Item::ActivateCurrentStateObjects() {
    SetActivateObject(GetDisplayActivateObjects(), true);
}

void Item::ApplyActivateObjects() {
    // Everything goes off before the current objects go on, because one object may be listed in
    // several rows. If it stood under both idle and touching, the opposite order would hide it
    // again at once.
    DeactivateAllStateObjects();
    ActivateCurrentStateObjects();
}

void Item::StopAllLoopEffects() {
    for (auto& row : loopEffects.rows) StopEffect(row.Get(), false);
    StopEffect(GetCustomLoopEffect(), false);
}

void Item::PlayCurrentLoopEffect() {
    PlayEffect(GetDisplayLoopEffect(), true);
}

void Item::ApplyLoopEffect() {
    // The order matters as it does for the objects: an effect shared by two rows would otherwise
    // be stopped right after it started.
    StopAllLoopEffects();
    PlayCurrentLoopEffect();
}

void Item::StopLoopSound() {
    // No walk through the rows is needed as with the effects, since StopSound is not told which
    // clip to stop.
    StopSound();
}

void Item::PlayCurrentLoopSound() {
    PlaySound(GetDisplayLoopSound(), true);
}

void Item::ApplyLoopSound() {
    StopLoopSound();
    PlayCurrentLoopSound();
}

void Item::TriggerAnimate() {
    character_look::TriggerAnimate(
        GetInstanceID(), GetTransform(),
        [self = engine::Ref<Item>(this)] {
            // The scale is looked up when the animation asks for it, not fixed at the start, so a
            // change of state or touch in between is taken into account. It falls back to 1 when
            // the item is gone.
            Item* i = self.Get();
            return i ? i->GetDisplayScale() : 1.0f;
        },
        1.2f);
}

// ---- size, extents and axis ----

bool Item::IsSideways() {
    return character_look::IsSideways(GetRotation(false));
}

bool Item::IsSideways(ItemState state) {
    // For a stack parent GetRotation answers with the Idle rotation whatever state is asked for,
    // so this answers for Idle too.
    return character_look::IsSideways(GetRotation(state, false));
}

bool Item::IsTouchingSideways() {
    // Reads the touching row directly, so the Idle rule for stack parents does not apply here.
    return character_look::IsSideways(GetTouchingRotation(false));
}

namespace {
// The carrier's own footprint grown by what is stacked on it: as wide as the wider of the two,
// as high as the stacked item's top above the stack point.
engine::Vector3 WithStack(engine::Vector3 size, Item& item, bool includeStack, float s) {
    Item* stacked = item.stackSpot.stackItem.Get();
    if (!includeStack || !item.IsStackParent() || !stacked) return size;
    // Asking with true makes this recursive: the stacked item's size already includes what stands
    // on it, so a pile of any height is measured from the top down.
    const engine::Vector3 top = stacked->GetSize(true);
    size.x = std::max(size.x, top.x);
    // Only stackHeight is scaled here, as `size` was already worked out with the scale. With
    // stackHeight 15 and scale 2, a carrier 40 wide under an item of 50 by 20 gives a width of 50
    // and a height of 20 + 30 = 50.
    size.y = top.y + item.stackSpot.stackHeight * s;
    return size;
}
}  // namespace

// The item alone, without what is stacked on it, and by its state's row even during a drag;
// GetSizeTouch measures the touching look.
engine::Vector3 Item::GetSize() {
    return character_look::StateSize(objectSize, GetRotation(false), GetScale());
}

engine::Vector3 Item::GetSize(bool includeStack) {
    return WithStack(GetSize(), *this, includeStack, GetScale());
}

// Measures the item as it would be in `state` without entering it. The stacked item is still
// measured in the state it has now.
engine::Vector3 Item::GetSize(ItemState state, bool includeStack) {
    const float s = GetScale(state);
    return WithStack(character_look::StateSize(objectSize, GetRotation(state, false), s), *this, includeStack,
                     s);
}

engine::Vector3 Item::GetSizeTouch(bool includeStack) {
    const float s = GetTouchingScale();
    return WithStack(character_look::StateSize(objectSize, GetTouchingRotation(false), s), *this,
                     includeStack, s);
}

// ignoreFlip has to reach both the rotation and the mirrored flag so that the two agree; when it
// is true the item is measured as if it faced right.
character_look::Footprint Item::CurrentFootprint(bool ignoreFlip) {
    return {objectSize.x, objectSize.y,
            GetOffset(),  GetRotation(ignoreFlip),
            GetScale(),   !ignoreFlip && IsMirrored()};
}

float Item::GetLeftExtents(bool ignoreFlip) {
    const float own = character_look::LeftExtent(CurrentFootprint(ignoreFlip));
    Item* stacked = stackSpot.stackItem.Get();
    if (!isStackParent || !stacked) return own;
    const bool facingRight = ignoreFlip || !IsMirrored();
    // A stacked item answers by its own flip only, so a mirrored carrier has to swap its sides.
    // With an own extent of 20 and a stacked item reaching 30 left and 10 right, the result is 30
    // facing right and 20 mirrored.
    return std::max(own, facingRight ? stacked->GetLeftExtents(false) : stacked->GetRightExtents(false));
}

float Item::GetRightExtents(bool ignoreFlip) {
    const float own = character_look::RightExtent(CurrentFootprint(ignoreFlip));
    Item* stacked = stackSpot.stackItem.Get();
    if (!isStackParent || !stacked) return own;
    const bool facingRight = ignoreFlip || !IsMirrored();
    // The mirror image of the left side: for the same stacked item and an own extent of 20, the
    // result is 20 facing right and 30 mirrored.
    return std::max(own, facingRight ? stacked->GetRightExtents(false) : stacked->GetLeftExtents(false));
}

// Unlike the left and right extents, this leaves out the stacked item; GetSize(true) gives the
// height of a whole pile.
float Item::GetTopExtents(bool ignoreFlip) {
    return character_look::TopExtent(CurrentFootprint(ignoreFlip));
}

float Item::GetBottomExtents(bool ignoreFlip) {
    return character_look::BottomExtent(CurrentFootprint(ignoreFlip));
}

// The offset of the current state; the touching row's offset is not used even while the item is
// dragged.
engine::Vector2 Item::GetAxisOffset() {
    return GetOffset();
}

engine::Vector3 Item::GetAxisPosition() {
    return character_look::AxisPosition(*this, GetOffset(), GetRotation(false), GetScale());
}

// Just the state's offset at depth 0; rotation and scale count only in GetAxisPosition.
engine::Vector3 Item::GetAxisLocalPosition() {
    const engine::Vector2 o = GetOffset();
    return {o.x, o.y, 0};
}

}  // namespace game
