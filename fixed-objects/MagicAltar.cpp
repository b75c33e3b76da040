/*
 * Turns the marble lying on a keep spot into an action, using the marble's id as an index into
 * actions. CheckMarble compares that id with currentActionIndex and calls SelectAction, which
 * undoes the old action and starts a chain of delayed steps: StartAction scrolls the camera,
 * RunAction does the work, ClearBusy ends it. While isBusy is set, CheckMarble only postpones
 * itself, and the steps test again that the marble is still there. UndoAction relies on
 * isRemovedLight and isPlayedAnimation to reverse just what was done.
 */
#include "fixed-objects/MagicAltar.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "characters/Discovery.h"
#include "characters/animal/Animal.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEffect.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "fixed-objects/FixedSteps.h"
#include "game-data/AnimalConfig.h"
#include "game-data/EnumNames.h"
#include "game-data/GameData.h"
#include "items/Item.h"
#include "items/Item_Kinds.h"
#include "items/Item_Reveal.h"
#include "spots/KeepSpot.h"
#include "ui/DiscoveriesDialog.h"
#include "world/Area.h"

namespace game {

namespace {

// Null when the kind has no prefab or the prefab carries no Animal; callers then skip the
// summoning.
Animal* AnimalTemplateOf(const AnimalData& kind) {
    engine::SceneObject* prefab = AnimalConfig::Prefab().GetPrefab(kind);
    return prefab ? prefab->GetComponent<Animal>() : nullptr;
}

}  // namespace

void MagicAltar::ActionData::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "scrollArea", scrollArea);
    engine::Visit(v, "targetAreaSection", targetAreaSection);
    engine::Visit(v, "scrollDuration", scrollDuration);
    engine::Visit(v, "removeAreaLight", removeAreaLight);
    engine::Visit(v, "lightIntensity", lightIntensity);
    engine::Visit(v, "setTimeCycle", setTimeCycle);
    engine::Visit(v, "targetTimeCycle", targetTimeCycle);
    engine::Visit(v, "playAnimation", playAnimation);
    engine::Visit(v, "targetAnimator", targetAnimator);
    engine::Visit(v, "startAnimationState", startAnimationState);
    engine::Visit(v, "endAnimationState", endAnimationState);
    engine::Visit(v, "activateObject", activateObject);
    engine::Visit(v, "targetObject", targetObject);
    engine::Visit(v, "activateObjectDelay", activateObjectDelay);
    engine::Visit(v, "summonAnimal", summonAnimal);
    engine::Visit(v, "summonPoint", summonPoint);
    engine::Visit(v, "startSummonShotEffect", startSummonShotEffect);
    engine::VisitAsset(v, "startSummonShotSound", startSummonShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "stopSummonShotEffect", stopSummonShotEffect);
    engine::VisitAsset(v, "stopSummonShotSound", stopSummonShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "summonAnimalDelay", summonAnimalDelay);
    Visit(v, "summonAnimalData", summonAnimalData);
    engine::Visit(v, "altarLoopEffect", altarLoopEffect);
    engine::Visit(v, "actionLoopEffect", actionLoopEffect);
    engine::VisitAsset(v, "actionLoopSound", actionLoopSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "actionEffect", actionEffect);
    engine::VisitAsset(v, "actionShotSound", actionShotSound, engine::AssetKind::AudioClip);
}

Animal* MagicAltar::SummonedAnimal() const {
    return summonedAnimal.Get();
}

// Looks no deeper than the list itself: the references inside an entry are optional and are tested
// where they are used.
std::vector<std::string_view> MagicAltar::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!keepSpot) missing.emplace_back("keepSpot");
    if (actions.empty()) missing.emplace_back("actions");
    return missing;
}

void MagicAltar::AwakeHook() {
    isReady = MissingReferences().empty();
    if (!isReady) return;
    if (Area* area = GetAreaParent()) {
        // Each entry that will take light away first adds that same amount to the area. With
        // entries of 0.3 and 0.5 both are added here; running the first removes only its 0.3, and
        // undoing it puts 0.3 back.
        for (const ActionData& entry : actions) {
            if (!entry.removeAreaLight) continue;
            area->InitPropLight(entry.lightIntensity);
            area->AddPropLight(entry.lightIntensity);
        }
    }
    // Leaves no action chosen, so the first valid marble reported afterwards differs from
    // currentActionIndex and starts its action.
    SelectAction(-1, false);
    Listen(keepSpot.Get(), &KeepSpot::OnRemoveChildItem, this, &MagicAltar::HandleRemoveChildItem);
    Listen(keepSpot.Get(), &KeepSpot::OnOrganizeChildItemComplete, this,
           &MagicAltar::HandleOrganizeChildItemComplete);
}

void MagicAltar::HandleRemoveChildItem(Item& /*item*/, bool /*animate*/) {
    CheckMarble();
}

void MagicAltar::HandleOrganizeChildItemComplete(Item& /*item*/, bool animate) {
    // animate decides only on the feedback; the marble is checked either way.
    if (animate) {
        PlayEffect(putMarbleEffect.Get(), false);
        PlayShotSound(putMarbleShotSound);
    }
    CheckMarble();
}

// Passes over handles whose item has gone, so the result is the first item that still exists, or
// null.
Item* MagicAltar::FirstItem() const {
    const KeepSpot* spot = keepSpot.Get();
    if (!spot) return nullptr;
    for (const engine::Ref<Item>& kept : spot->ChildItems())
        if (Item* item = kept.Get()) return item;
    return nullptr;
}

// An empty altar and an item that is no marble both give -1, the same number that stands for no
// action, so CheckMarble treats them alike.
int MagicAltar::GetMarbleId(Item* item) {
    const auto* marble = dynamic_cast<Item_MarbleOfSky*>(item);
    return marble ? marble->marbleId : -1;
}

// The index test and the cast keep the -1 of a non-marble from counting as equal to the -1 of no
// action.
bool MagicAltar::IsMarbleMatching() {
    Item* item = FirstItem();
    return currentActionIndex >= 0 && dynamic_cast<Item_MarbleOfSky*>(item) &&
           GetMarbleId(item) == currentActionIndex;
}

// The delayed steps call this afresh instead of keeping the pointer, which would dangle if the
// actions vector were reallocated meanwhile.
MagicAltar::ActionData* MagicAltar::CurrentAction() {
    if (currentActionIndex < 0 || static_cast<size_t>(currentActionIndex) >= actions.size()) return nullptr;
    return &actions[static_cast<size_t>(currentActionIndex)];
}

void MagicAltar::CheckMarble() {
    if (!isReady) return;
    // A change during a running action is not lost: the check repeats 0.1 seconds later until the
    // altar is free. If marble 0 is swapped for marble 2 before RunAction, that step finds the
    // mismatch and clears isBusy, and the next repeat selects action 2.
    if (isBusy) {
        DelayedStep(*this, 0.1f, &MagicAltar::CheckMarble);
        return;
    }
    Item* item = FirstItem();
    const int number = item ? GetMarbleId(item) : -1;
    // Settling the marble whose action is already selected neither restarts that action nor logs
    // it again.
    if (number == currentActionIndex) return;
    SelectAction(number, true);
    // item cannot be null below, because a number of 0 or more comes only from a marble that was
    // found.
    if (number >= 0 && analyticsEvent) {
        const Area* area = GetAreaParent();
        const std::string areaName =
            area ? EnumNameOrNumber(static_cast<AreaId>(area->GetAreaId())) : std::string("?????");
        engine::Services::Analytics().LogEvent(
            "World_UseMagicAltar", {{"Area", areaName}, {"Marble", item->data.ToItemData().GetPrefabName()}});
    }
}

void MagicAltar::SelectAction(int index, bool animate) {
    if (isBusy) return;
    // Must come before currentActionIndex changes, since UndoAction finds the old entry through
    // it.
    UndoAction();
    // An id beyond the list counts as no action: with three actions, ids 0 to 2 are kept and 3
    // becomes -1.
    currentActionIndex = index >= 0 && static_cast<size_t>(index) < actions.size() ? index : -1;
    if (currentActionIndex < 0) return;
    // Stays set until ClearBusy, or until StartAction or RunAction finds the marble gone.
    isBusy = true;
    if (animate) {
        // These are the altar's own effect and sound; the entry's fields of the same names follow
        // in RunAction.
        PlayEffect(actionEffect.Get(), false);
        PlayShotSound(actionShotSound);
    }
    DelayedStep(*this, actionDelay, &MagicAltar::StartAction);
}

void MagicAltar::StartAction() {
    ActionData* entry = CurrentAction();
    if (!entry || !IsMarbleMatching()) {
        // Giving up has to free the altar, or a waiting CheckMarble would postpone itself without
        // end and the old action would never be undone.
        isBusy = false;
        return;
    }
    // An entry without scrolling waits 0 seconds, so RunAction still follows through the same
    // delayed step.
    const float scrollFor = entry->scrollArea ? entry->scrollDuration : 0.0f;
    if (entry->scrollArea) {
        const PlayScreen* screen = GameManager::GetPlayScreen();
        const float from = screen ? screen->GetCameraAreaFraction() : 0.0f;
        engine::Tweens::Value(from, entry->targetAreaSection, entry->scrollDuration,
                              [](float t) {
                                  // The screen is looked up at each tween step rather than
                                  // captured, so a scroll that outlives the play screen simply
                                  // stops moving the camera.
                                  if (PlayScreen* s = GameManager::GetPlayScreen()) {
                                      s->ResetTouchScroll();
                                      s->SetCameraAreaFraction(t);
                                  }
                              })
            .SetEase(engine::Ease::Linear)
            .SetId(engine::TweenId::Text(GetInstanceID(), "_delayed-call"));
    }
    // The wait equals the scroll's duration, so the action begins as the camera arrives.
    DelayedStep(*this, scrollFor, &MagicAltar::RunAction);
}

void MagicAltar::RunAction() {
    ActionData* entry = CurrentAction();
    if (!entry || !IsMarbleMatching()) {
        isBusy = false;
        return;
    }
    if (entry->removeAreaLight) {
        // Set only when the light is really taken. A chain that stops before this point leaves it
        // false, and UndoAction then does not add the light a second time.
        isRemovedLight = true;
        if (Area* area = GetAreaParent()) area->RemovePropLight(entry->lightIntensity);
    }
    // UndoAction has no counterpart to this: taking the marble away does not switch the time cycle
    // back.
    if (entry->setTimeCycle) GameManager::SwitchTimeCycle(entry->targetTimeCycle, true);
    if (entry->playAnimation && entry->targetAnimator) {
        isPlayedAnimation = true;
        entry->targetAnimator->Play(entry->startAnimationState);
    }
    const bool activates = entry->activateObject && entry->targetObject;
    if (activates) DelayedStep(*this, entry->activateObjectDelay, &MagicAltar::ActivateTargetObject);
    // A kind without a usable template is not scheduled at all.
    if (entry->summonAnimal && AnimalTemplateOf(entry->summonAnimalData))
        DelayedStep(*this, entry->summonAnimalDelay, &MagicAltar::SummonAnimalIfMatching);
    PlayEffect(entry->altarLoopEffect.Get(), true);
    PlayEffect(entry->actionLoopEffect.Get(), true);
    PlaySound(entry->actionLoopSound, true);
    PlayEffect(entry->actionEffect.Get(), false);
    PlayShotSound(entry->actionShotSound);
    // The altar stays busy until the later of the two delayed steps is due, so no other action can
    // be selected beneath them. An activation delay of 2 and a summon delay of 3.5 give 3.5; an
    // entry with neither gives one fixed time step.
    float busyFor = engine::Time::FixedDeltaTime();
    if (entry->activateObject && entry->summonAnimal)
        busyFor = std::max(entry->activateObjectDelay, entry->summonAnimalDelay);
    else if (entry->activateObject)
        busyFor = entry->activateObjectDelay;
    else if (entry->summonAnimal)
        busyFor = entry->summonAnimalDelay;
    DelayedStep(*this, busyFor, &MagicAltar::ClearBusy);
}

void MagicAltar::ActivateTargetObject() {
    ActionData* entry = CurrentAction();
    // isBusy protects the index during the delay but not the marble, which the player may have
    // taken, so it is tested again here.
    if (!entry || !IsMarbleMatching()) return;
    if (engine::SceneObject* o = entry->targetObject.Get()) o->SetActive(true);
}

void MagicAltar::SummonAnimalIfMatching() {
    if (IsMarbleMatching()) SummonAnimal(true);
}

void MagicAltar::UndoAction() {
    ActionData* entry = CurrentAction();
    if (!entry) return;
    // The flag is cleared along with the undo, so undoing the same entry twice would not add the
    // light twice.
    if (entry->removeAreaLight && isRemovedLight) {
        isRemovedLight = false;
        if (Area* area = GetAreaParent()) area->AddPropLight(entry->lightIntensity);
    }
    if (entry->playAnimation && entry->targetAnimator && isPlayedAnimation) {
        isPlayedAnimation = false;
        entry->targetAnimator->Play(entry->endAnimationState);
    }
    // No flag is kept for the object: it is hidden even if the action stopped before showing it.
    if (entry->activateObject)
        if (engine::SceneObject* o = entry->targetObject.Get()) o->SetActive(false);
    if (entry->summonAnimal) RemoveSummonedAnimal(true);
    StopEffect(entry->altarLoopEffect.Get(), false);
    StopEffect(entry->actionLoopEffect.Get(), false);
    StopSound();
}

void MagicAltar::SummonAnimal(bool animate) {
    ActionData* entry = CurrentAction();
    // Only one animal at a time: while the last one still exists, another call does nothing.
    if (!entry || summonedAnimal || !entry->summonAnimal || !entry->summonPoint) return;
    Animal* prefab = AnimalTemplateOf(entry->summonAnimalData);
    if (!prefab) return;
    // The animal is raised by its template's bottom extent while the effect plays at the point
    // itself: for a point at y 50 and an extent of 20, it spawns at y 70.
    const engine::Vector3 at = entry->summonPoint->GetTransform().GetPosition();
    Animal* animal = item_reveal::SpawnAnimal(
        *prefab, GetAreaParent(), at + engine::Vector3{0, item_reveal::BottomExtentOf(*prefab), 0});
    if (!animal) return;
    summonedAnimal = animal;
    animal->EnableForceStopEvoluton();
    // Tells the altar when the animal is removed by something else, so that summonedAnimal does
    // not go on blocking the next summon.
    animal->animalEvents.OnRemove.Add(this, &MagicAltar::OnSummonedAnimalRemove);
    if (animate) {
        animal->GetTransform().SetLocalScale({0.001f, 0.001f, 0.001f});
        animal->IdleState(true);
        PlayShotEffect(entry->startSummonShotEffect.Get(), at);
        PlayShotSound(entry->startSummonShotSound);
    }
    const int id = animal->data.animalCharacterId;
    // Without a character id there is nothing to discover, but the animal stays summoned.
    if (id < 0) return;
    GameData::AnimalCharacterData* record = GameData::FindAnimalCharacter(id, "MagicAltar");
    if (!record || record->IsDiscovered) return;
    // Marked before the announcement, so summoning the same character again stops at the test
    // above and is not announced twice.
    record->IsDiscovered = true;
    // The callback captures the id by value, so it needs nothing from the altar or the animal when
    // the dialog runs it.
    AnnounceDiscovery(engine::Ref<engine::Object>(animal), 2.0f,
                      [id](DiscoveriesDialog& d) { d.DiscoveryAnimal(id); });
}

void MagicAltar::RemoveSummonedAnimal(bool animate) {
    ActionData* entry = CurrentAction();
    Animal* animal = summonedAnimal.Get();
    if (!entry || !animal) return;
    if (animate) {
        // Played while the animal still stands there, because its base position is needed for the
        // effect.
        PlayShotEffect(entry->stopSummonShotEffect.Get(), animal->GetBasePosition());
        PlayShotSound(entry->stopSummonShotSound);
    }
    // The listener and the handle go before Remove is called; otherwise the removal event would
    // lead back through OnSummonedAnimalRemove into this method. The local pointer keeps the
    // animal reachable after the reset.
    animal->animalEvents.OnRemove.Remove(this, &MagicAltar::OnSummonedAnimalRemove);
    summonedAnimal.Reset();
    animal->Remove();
}

void MagicAltar::OnSummonedAnimalRemove(Animal& /*animal*/) {
    RemoveSummonedAnimal(true);
}

// The chosen index, the busy flag, the undo flags and the summoned animal are not visited; they
// are worked out again from the marble on the spot.
void MagicAltar::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "keepSpot", keepSpot);
    engine::Visit(v, "putMarbleEffect", putMarbleEffect);
    engine::VisitAsset(v, "putMarbleShotSound", putMarbleShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "actionEffect", actionEffect);
    engine::VisitAsset(v, "actionShotSound", actionShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "actions", actions);
    engine::Visit(v, "actionDelay", actionDelay);
    engine::Visit(v, "analyticsEvent", analyticsEvent);
}

}  // namespace game
