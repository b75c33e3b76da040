/*
 * Runs a cooking cycle in two halves joined by a delayed step: Cook empties the spot and shuts the
 * machine, FinishCooking works out the outcome from the identities saved in materials and opens it
 * again. isCooking spans both halves and keeps a second run out. isLocked is read only at the
 * start, so locking during a run does not stop that run. The kind's table supplies the method,
 * animator names and analytics event, which lets both machines share all of this code.
 */
#include "fixed-objects/CookingMachine.h"

#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEffect.h"
#include "engine/services/Services.h"
#include "engine/ui/TouchItem.h"
#include "environment/Door_Swing.h"
#include "fixed-objects/FixedSteps.h"
#include "game-data/ConfigRecords.h"
#include "game-data/EnumNames.h"
#include "game-data/FoodConfig.h"
#include "items/Item.h"
#include "items/Item_Food.h"
#include "items/Item_Reveal.h"
#include "spots/KeepSpot.h"
#include "ui/DiscoveriesDialog.h"
#include "world/Area.h"

namespace game {

// The values follow the member order of MethodTable, and all but the first are strings, so two
// swapped ones would still compile. Machines keep a reference to their table, not a copy, so it
// has to outlive them, as a static does.
const CookingMachine::MethodTable MagicStove::kTable{
    CookMethod::Bake, "Bake", "isBake", "bake-success", "bake-fail", "World_UseMagicStove"};
const CookingMachine::MethodTable MagicJuicer::kTable{
    CookMethod::Crush, "Crush", "isCrush", "crush-success", "crush-fail", "World_UseMagicJuicer"};

// Effects and sounds are not listed, so leaving them unset does not keep the machine from
// initialising.
std::vector<std::string_view> CookingMachine::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!animator) missing.emplace_back("animator");
    if (!uiItem) missing.emplace_back("uiItem");
    if (!keepSpot) missing.emplace_back("keepSpot");
    if (!door) missing.emplace_back("door");
    return missing;
}

void CookingMachine::AwakeHook() {
    isInitialized = MissingReferences().empty();
    if (!isInitialized) return;
    animator->SetKeepAnimatorStateOnDisable(true);
    if (PlayScreen* hud = GameManager::GetPlayScreen()) discoveriesDialog = hud->discoveriesDialog;
    // The door starts open and without animation, the same state FinishCooking returns it to. Cook
    // relies on it when it closes the door.
    door->SetDoorState(true, false);
    isLocked = starterLockState;
}

void CookingMachine::EnableHook() {
    if (isInitialized) uiItem->OnClick.Add(this, &CookingMachine::HandleClick);
}

void CookingMachine::DisableHook() {
    // The click item may no longer resolve at this point, hence a check that EnableHook does
    // without.
    if (engine::TouchItem* click = uiItem.Get(); click && isInitialized)
        click->OnClick.Remove(this, &CookingMachine::HandleClick);
}

void CookingMachine::HandleClick() {
    Cook();
}

// Before initialisation the request goes into starterLockState, because AwakeHook copies that
// value over isLocked and would overwrite a lock set directly. Unlock works the same way.
void CookingMachine::Lock() {
    if (isInitialized)
        isLocked = true;
    else
        starterLockState = true;
}

void CookingMachine::Unlock() {
    if (isInitialized)
        isLocked = false;
    else
        starterLockState = false;
}

void CookingMachine::Cook() {
    if (!isInitialized || isLocked || isCooking) return;
    KeepSpot& spot = *keepSpot;
    // A copy: removing an item lets the spot drop it from its own list.
    const std::vector<engine::Ref<Item>> kept = spot.ChildItems();
    // The list can hold references that no longer resolve, so its size alone does not tell whether
    // there is anything to cook.
    bool holdsAny = false;
    for (const engine::Ref<Item>& ref : kept) holdsAny = holdsAny || ref.Get() != nullptr;
    if (!holdsAny) return;

    isCooking = true;
    uiItem->SetEnabled(false);
    animator->SetBool(kind.animatorBool, true);
    Door_Swing& oven = *door;
    // The door is unlocked for the move and locked again behind it. FinishCooking has to undo this
    // lock before it opens the door.
    oven.Unlock();
    oven.SetDoorState(false, true);
    oven.Lock();
    PlayEffect(loopEffect.Get(), true);
    PlaySound(loopSound, true);

    // Cleared at the start of a run rather than at its end, so Materials() still answers after the
    // run is over.
    materials.clear();
    for (const engine::Ref<Item>& ref : kept) {
        Item* item = ref.Get();
        if (!item) continue;
        // What is stacked on an item is cooked with it and goes with it.
        for (Item* stacked : item->GetStackItems())
            if (stacked) materials.push_back(stacked->data.ToItemData());
        // The identity is copied out before the item is removed; FinishCooking works from these
        // copies and never touches the items again.
        materials.push_back(item->data.ToItemData());
        item->GetSceneObject().SetActive(false);
        item->Remove();
    }
    DelayedStep(*this, duration, &CookingMachine::FinishCooking);
}

void CookingMachine::FinishCooking() {
    if (engine::Animator* a = animator.Get()) a->SetBool(kind.animatorBool, false);

    const FoodConfig::CookConfig& cook = FoodConfig::Cook();
    const ItemData result = cook.GetCookResult(kind.method, materials);
    const auto* entry = ElementAt(cook.methods, static_cast<int>(kind.method), "FoodConfig.Cook.methods");
    const ItemData waste = entry ? entry->wasteData : ItemData{};
    // Success means only that the result differs from the method's waste, so a recipe that yields
    // the waste itself counts as a failure. Without a table entry for the method, the comparison
    // is with a default ItemData.
    bool success = !SameKind(result, waste);

    Item* made = nullptr;
    if (success) {
        made = SpawnIntoSpot(result, "FoodConfig.Cook recipe resultData");
        // Without the dish's template the player gets the waste rather than nothing.
        success = made != nullptr;
    }
    if (!made) made = SpawnIntoSpot(waste, "FoodConfig.Cook wasteData");
    // From here on everything follows what was really handed out. A dish without a template has
    // turned success to false, so the fail state, effect and sound play, and analytics gets the
    // waste with "Fail".
    const ItemData& given = success ? result : waste;
    if (engine::Animator* a = animator.Get()) a->Play(success ? kind.successState : kind.failState);

    engine::ParticleEffect* smoke = success ? smokeLightEffect.Get() : smokeDarkEffect.Get();
    PlayEffect(success ? successEffect.Get() : failEffect.Get(), false);
    PlayShotSound(success ? successShotSound : failShotSound);
    if (made) {
        engine::SceneObject* axis = made->axis.Get();
        // The effect is given the item's axis as its transform when there is one, and the item's
        // axis position in either case.
        PlayShotEffect(smoke, axis ? &axis->GetTransform() : nullptr, made->GetAxisPosition());
    }
    // success is still true only if the dish was spawned, so made needs no null check here.
    if (success)
        if (auto* food = made->GetSceneObject().GetComponent<Item_Food>()) food->DiscoverSpecialFood();

    // The references are resolved again because the delay has passed since Cook set them up;
    // whichever parts remain are restored.
    if (engine::TouchItem* click = uiItem.Get()) click->SetEnabled(true);
    if (Door_Swing* oven = door.Get()) {
        oven->Unlock();
        oven->SetDoorState(true, true);
    }
    StopEffect(loopEffect.Get(), false);
    StopSound();
    isCooking = false;
    SendAnalytics(given, success);
}

// Returns null when the spot is gone, the template is missing or the spawn fails. FinishCooking
// treats all three alike: it falls back to the waste, or leaves the spot empty.
Item* CookingMachine::SpawnIntoSpot(const ItemData& what, std::string_view field) {
    KeepSpot* spot = keepSpot.Get();
    if (!spot) return nullptr;
    Item* prefab = item_reveal::ItemTemplate(what, GetSceneObject().GetName(), field);
    if (!prefab) return nullptr;
    Item* made = item_reveal::SpawnItem(*prefab, GetAreaParent(), spot->GetChildParent()->GetPosition());
    if (!made) return nullptr;
    // The spot takes only an item lying free; a copy back from the pool may wear another state.
    made->IdleState(false);
    spot->AddChildItem(made, false);
    return made;
}

void CookingMachine::SendAnalytics(const ItemData& result, bool success) {
    const Area* area = GetAreaParent();
    // A machine outside any area is reported under "None".
    const std::string areaName =
        area ? EnumNameOrNumber(static_cast<AreaId>(area->GetAreaId())) : std::string("None");
    engine::Services::Analytics().LogEvent(
        kind.analyticsEvent,
        {{"Area", areaName}, {"Result", result.GetPrefabName()}, {"CookResult", success ? "Success" : "Fail"}});
}

// Both kinds fill the same members and only the key changes: duration is visited as "bakeDuration"
// for the stove and as "crushDuration" for the juicer.
void CookingMachine::VisitMachineFields(engine::FieldVisitor& v, const FieldNames& names, bool withSmoke) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "animator", animator);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "keepSpot", keepSpot);
    engine::Visit(v, "door", door);
    engine::Visit(v, names.loopEffect, loopEffect);
    engine::VisitAsset(v, names.loopSound, loopSound, engine::AssetKind::AudioClip);
    engine::Visit(v, names.successEffect, successEffect);
    engine::VisitAsset(v, names.successShotSound, successShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, names.failEffect, failEffect);
    engine::VisitAsset(v, names.failShotSound, failShotSound, engine::AssetKind::AudioClip);
    // The juicer passes false, so its smoke references are not visited at all.
    if (withSmoke) {
        engine::Visit(v, "smokeLightShotEffect", smokeLightEffect);
        engine::Visit(v, "smokeDarkShotEffect", smokeDarkEffect);
    }
    engine::Visit(v, names.duration, duration);
    engine::Visit(v, "starterLockState", starterLockState);
}

void MagicStove::VisitFields(engine::FieldVisitor& v) {
    // The names are matched to FieldNames by position; exchanging two of them would compile and
    // tie content to the wrong member.
    VisitMachineFields(v,
                       {"bakingLoopEffect", "bakingLoopSound", "bakeSuccessEffect", "bakeSuccessShotSound",
                        "bakeFailEffect", "bakeFailShotSound", "bakeDuration"},
                       true);
}

void MagicJuicer::VisitFields(engine::FieldVisitor& v) {
    VisitMachineFields(v,
                       {"crushingLoopEffect", "crushingLoopSound", "crushSuccessEffect", "crushSuccessShotSound",
                        "crushFailEffect", "crushFailShotSound", "crushDuration"},
                       false);
}

}  // namespace game
