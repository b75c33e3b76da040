/*
 * Lets a tool cook the items in its spot, with heated vessels and a toaster built on the same
 * base. ContentsSpot says where the food lies and CookingRecipe which trigger, duration and
 * effects apply. An item settling in the spot, or a vessel being heated, calls StartCooking; Cook
 * then waits out the duration, and CompleteCooking transforms the held items that accept the
 * trigger. isCooking keeps a second cooking from starting meanwhile, and isHeated decides whether
 * a vessel shows its heated look or that of its item state.
 */
#include "items/Item_Cooking.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "items/CarrierRules.h"
#include "spots/HangSpot.h"
#include "spots/KeepSpot.h"

namespace game {

// ---- what the three tools share ----

std::string Item_CookingTool::MissingPartProblem() const {
    // An empty string means nothing is missing; other text finishes the sentence that SetUpTool
    // begins with the tool's type and name.
    if (ContentsSpot()) return {};
    return "sets no " + std::string(ContentsSpotField()) + "; it holds and cooks nothing";
}

void Item_CookingTool::SetUpTool() {
    // Both Init and OnItemInit come here, and the flag keeps the warning from being logged twice.
    if (isSetUp) return;
    allowStackParent = false;
    if (const std::string problem = MissingPartProblem(); !problem.empty())
        engine::Log::Warning(std::string(TypeName()) + " : \"" + GetSceneObject().GetName() + "\" " +
                             problem);
    isSetUp = true;
}

void Item_CookingTool::Init() {
    Item_Tool::Init();
    SetUpTool();
}

void Item_CookingTool::OnItemInit() {
    SetUpTool();
    // Outside the isSetUp guard, so the listener is added on each OnItemInit and needs its
    // OnItemDestroy to take it off.
    ListenToSpot(true);
}

void Item_CookingTool::OnItemDestroy() {
    ListenToSpot(false);
}

void Item_CookingTool::ListenToSpot(bool listen) {
    ItemListSpot* spot = ContentsSpot();
    // A tool without a spot was already warned about in SetUpTool and simply hears nothing.
    if (!spot) return;
    if (listen)
        spot->OnOrganizeChildItemComplete.Add(this, &Item_CookingTool::OnContentsSettled);
    else
        spot->OnOrganizeChildItemComplete.Remove(this, &Item_CookingTool::OnContentsSettled);
}

void Item_CookingTool::OnContentsSettled(Item& /*item*/, bool animate) {
    StartCooking(animate);
}

bool Item_CookingTool::IsDoingSomething() {
    return isCooking || isRemoving;
}

void Item_CookingTool::OnItemRemoveEnd() {
    // If the waiting call never reaches CompleteCooking, a flag left set would make Cook refuse
    // from then on.
    isCooking = false;
}

void Item_CookingTool::RefreshChildMode() {
    Item_Tool::RefreshChildMode();
    // RestingSpotMode is the part a tool can vary: a hanging vessel locks its spot here.
    RefreshCarrierSpots(*this, {ContentsSpot()}, RestingSpotMode());
}

namespace {
// The held items as they are now: what the steps below do to them may change the spot's list.
std::vector<engine::Ref<Item>> HeldItems(const ItemListSpot* spot) {
    // Returns a list of its own, and an empty one for a null spot, so the loops below need no
    // check.
    return spot ? spot->ChildItems() : std::vector<engine::Ref<Item>>{};
}
}  // namespace

void Item_CookingTool::RemoveChildObjects() {
    Item_Tool::RemoveChildObjects();
    for (const engine::Ref<Item>& ref : HeldItems(ContentsSpot()))
        if (Item* item = ref.Get()) item->Remove();
}

void Item_CookingTool::CollectChildObject(bool onlySpecialItems, bool animate) {
    Item_Tool::CollectChildObject(onlySpecialItems, animate);
    for (const engine::Ref<Item>& ref : HeldItems(ContentsSpot()))
        if (Item* item = ref.Get()) CollectCarried(*item, onlySpecialItems, animate);
}

void Item_CookingTool::DropAllContents(bool animate) {
    ItemListSpot* spot = ContentsSpot();
    if (!spot) return;
    const std::vector<engine::Ref<Item>> held = HeldItems(spot);
    // The items leave the spot before they are dropped, so none is still listed there while it
    // falls; held keeps them reachable.
    spot->RemoveAllChildItem(animate);
    for (const engine::Ref<Item>& ref : held)
        if (Item* item = ref.Get()) DropToDragObjectParent(item, animate);
}

// ---- cooking ----

void Item_CookingTool::Cook(bool animate) {
    // Anything stacked on the tool blocks cooking as well. A refused call is not remembered;
    // cooking needs a new trigger.
    if (!CanCook() || IsDoingSomething() || stackSpot.stackItem) return;
    isCooking = true;
    // Counts unscaled time: with a duration of 3 and the time scale at 0, cooking still ends after
    // 3 seconds.
    engine::Tweens::DelayedCall(CookingRecipe().duration,
                                [self = engine::Ref<Item_CookingTool>(this), animate] {
                                    if (Item_CookingTool* t = self.Get()) t->CompleteCooking(animate);
                                })
        .SetId(DelayedCallTweenId())
        .SetIgnoreTimeScale(true);
}

void Item_CookingTool::CompleteCooking(bool animate) {
    // Cleared before the early return, so a tool emptied during the wait can cook again.
    isCooking = false;
    ItemListSpot* spot = ContentsSpot();
    // Read at the end of the wait, so items added meanwhile are cooked too and those taken out are
    // not.
    const std::vector<engine::Ref<Item>> held = HeldItems(spot);
    if (held.empty()) return;
    const Recipe recipe = CookingRecipe();
    bool cooked = false;
    for (const engine::Ref<Item>& ref : held) {
        Item* item = ref.Get();
        // Items that do not accept this trigger stay in the spot unchanged.
        if (!item || !item->VerifyTransformation(recipe.trigger)) continue;
        item->Transformation(recipe.trigger, true);
        // A transformed item is on its way out; one whose result could not be made stays as it
        // was, and is no success to answer.
        cooked = cooked || item->IsRemoving();
    }
    // One success is enough: with three items held, one refusing the trigger and one failing to
    // transform, the third still brings the effect and sound.
    if (!cooked || !animate) return;
    if (engine::Animator* a = anim.Get()) a->Play(recipe.animationState);
    // The spot cannot be null here, since a null one would have given an empty list above.
    engine::Transform* parent = spot->GetChildParent();
    PlayShotEffect(recipe.shotEffect, parent, parent->GetPosition());
    PlayShotSound(recipe.shotSound);
}

void Item_CookingTool::VisitRecipe(engine::FieldVisitor& v, std::string_view effectName,
                                   engine::Ref<engine::ParticleEffect>& effect, std::string_view soundName,
                                   engine::AssetName& sound, std::string_view durationName, float& duration,
                                   std::string_view stateName, std::string& state) {
    engine::Visit(v, effectName, effect);
    engine::VisitAsset(v, soundName, sound, engine::AssetKind::AudioClip);
    engine::Visit(v, durationName, duration);
    engine::Visit(v, stateName, state);
}

// ---- the pan and the pot ----

ItemListSpot* Item_CookingVessel::ContentsSpot() const {
    return keepSpot.Get();
}

ControlSpotMode Item_CookingVessel::RestingSpotMode() {
    return currentState == ItemState::Hang ? ControlSpotMode::Lock : ControlSpotMode::Normal;
}

void Item_CookingVessel::SetUpTool() {
    // Puts the vessel in its cold look once. It must come before the base call, which sets
    // isSetUp.
    if (!isSetUp) SetHeatState(false, false);
    Item_CookingTool::SetUpTool();
}

void Item_CookingVessel::SetHeatState(bool heated, bool animate) {
    if (heated) {
        // Set before anything else, as the Apply overrides below hold back the normal look while
        // it is true.
        isHeated = true;
        DeactivateAllStateObjects();
        // The running loops stop before the heated ones start; in the other order this would
        // silence the heated effect as well.
        StopAllLoopEffects();
        StopLoopSound();
        if (engine::SceneObject* o = heatedObject.Get()) o->SetActive(true);
        PlayEffect(heatedLoopEffect.Get(), true);
        PlaySound(heatedLoopSound, true);
        StartCooking(animate);
        return;
    }
    // Cleared first, or the Apply overrides would still hold back the objects, effect and sound
    // restored below.
    isHeated = false;
    if (engine::SceneObject* o = heatedObject.Get()) o->SetActive(false);
    StopEffect(heatedLoopEffect.Get(), false);
    StopSound();
    ActivateCurrentStateObjects();
    PlayCurrentLoopEffect();
    PlayCurrentLoopSound();
}

void Item_CookingVessel::CoolDown() {
    // The test spares a cold vessel from restarting its loops. Cooling does not cancel a cooking
    // already under way.
    if (isHeated) SetHeatState(false, true);
}

void Item_CookingVessel::OnItemDragStart() {
    CoolDown();
}

void Item_CookingVessel::OnItemStateChange(bool animate) {
    if (currentState == ItemState::Hang) {
        // Contents go before the refresh, because RestingSpotMode now answers Lock and the spot
        // should be empty by then.
        DropContents(animate);
        RefreshChildMode();
    }
    CoolDown();
}

void Item_CookingVessel::ApplyActivateObjects() {
    // While heated, the normal look is held back here and in the two overrides below; SetHeatState
    // brings it back on cooling.
    if (!isHeated) Item_CookingTool::ApplyActivateObjects();
}

void Item_CookingVessel::ApplyLoopEffect() {
    if (!isHeated) Item_CookingTool::ApplyLoopEffect();
}

void Item_CookingVessel::ApplyLoopSound() {
    if (!isHeated) Item_CookingTool::ApplyLoopSound();
}

void Item_CookingVessel::VisitFields(engine::FieldVisitor& v) {
    Item_CookingTool::VisitFields(v);
    engine::Visit(v, "keepSpot", keepSpot);
    engine::Visit(v, "heatedObject", heatedObject);
    engine::Visit(v, "heatedLoopEffect", heatedLoopEffect);
    engine::VisitAsset(v, "heatedLoopSound", heatedLoopSound, engine::AssetKind::AudioClip);
}

// The prefix forms both the visited names and the members: fried gives "friedShotEffect" with
// friedShotEffect, "friedDuration" with friedDuration, and so on. Members must keep this naming to
// compile.
#define GAME_COOKING_TOOL_RECIPE(prefix)                                                             \
    VisitRecipe(v, #prefix "ShotEffect", prefix##ShotEffect, #prefix "ShotSound", prefix##ShotSound, \
                #prefix "Duration", prefix##Duration, #prefix "AnimationState", prefix##AnimationState)

void Item_Pan::VisitFields(engine::FieldVisitor& v) {
    Item_CookingVessel::VisitFields(v);
    GAME_COOKING_TOOL_RECIPE(fried);
}

void Item_Pot::VisitFields(engine::FieldVisitor& v) {
    Item_CookingVessel::VisitFields(v);
    GAME_COOKING_TOOL_RECIPE(boil);
}

// ---- the toaster ----

ItemListSpot* Item_Toaster::ContentsSpot() const {
    // Food hangs in a toaster instead of lying in a keep spot; the shared code handles both as an
    // ItemListSpot.
    return hangSpot.Get();
}

void Item_Toaster::VisitFields(engine::FieldVisitor& v) {
    Item_CookingTool::VisitFields(v);
    engine::Visit(v, "hangSpot", hangSpot);
    GAME_COOKING_TOOL_RECIPE(toast);
}

#undef GAME_COOKING_TOOL_RECIPE

}  // namespace game
