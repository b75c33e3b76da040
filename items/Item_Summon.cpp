/*
 * Brings an animal or spirit out of an item and takes it back, for a book and for a magic item.
 * StartSummon sets isSummoning and waits summonDelay, CompleteSummon draws and spawns the
 * character and hides the item's own look, and StopSummon removes the character and restores that
 * look. The two character references are the shared state: while either is set, HasSummoned blocks
 * a new summon and keeps the item's own look from being applied. The subclasses decide what starts
 * and ends a summon and which look is swapped.
 */
#include "items/Item_Summon.h"

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "items/Item_Reveal.h"

GAME_ENUM_DEFINE_ENTRIES(SummonType, GAME_SUMMON_TYPE_NAMES)

namespace game {

namespace {

// How far below the item's base (or its holder's) a summoned character comes out.
constexpr float kSummonDrop = 10;
// From a human's grip to the summon, for items that summon while held.
constexpr float kHoldDelay = 0.5f;

}  // namespace

// ---- the shared machine ----

template <class Base>
void SummonMachine<Base>::VisitFields(engine::FieldVisitor& v) {
    Base::VisitFields(v);
    engine::Visit(v, "summonType", summonType);
    game::Visit(v, "resultAnimalsData", resultAnimalsData);
    engine::Visit(v, "resultAnimalChances", resultAnimalChances);
    game::Visit(v, "resultSpiritsData", resultSpiritsData);
    engine::Visit(v, "resultSpiritChances", resultSpiritChances);
    engine::Visit(v, "summonDelay", summonDelay);
    engine::Visit(v, "holdToSummon", holdToSummon);
    engine::Visit(v, "summonEffect", summonEffect);
    engine::VisitAsset(v, "summonShotSound", summonShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "startSummonShotEffect", startSummonShotEffect);
    engine::VisitAsset(v, "startSummonShotSound", startSummonShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "stopSummonShotEffect", stopSummonShotEffect);
    engine::VisitAsset(v, "stopSummonShotSound", stopSummonShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "duringSummonObject", duringSummonObject);
    engine::Visit(v, "duringSummonLoopEffect", duringSummonLoopEffect);
    engine::VisitAsset(v, "duringSummonLoopSound", duringSummonLoopSound, engine::AssetKind::AudioClip);
}

// A pending summon counts as busy, so a second StartSummon during the delay is refused by the same
// test that refuses one during removal.
template <class Base>
bool SummonMachine<Base>::IsDoingSomething() {
    return isSummoning || this->isRemoving;
}

template <class Base>
void SummonMachine<Base>::OnItemRemove() {
    StopSummon(true);
}

template <class Base>
void SummonMachine<Base>::OnItemRemoveEnd() {
    isSummoning = false;
}

template <class Base>
void SummonMachine<Base>::HideDuringSummonObject() {
    if (engine::SceneObject* o = duringSummonObject.Get()) o->SetActive(false);
}

// Does nothing while a character is out, a summon is pending, the item is being removed or it is a
// stack parent. Without animate the start animation, effect and sound are left out, but the delay
// still runs.
template <class Base>
void SummonMachine<Base>::StartSummon(bool animate) {
    if (HasSummoned() || IsDoingSomething() || this->isStackParent) return;
    isSummoning = true;
    if (animate) {
        OnSummonStarting(animate);
        this->PlayEffect(summonEffect.Get(), false);
        this->PlayShotSound(summonShotSound);
    }
    // The item may be gone when the delay ends, so the call holds a Ref and looks it up again
    // instead of keeping a bare pointer.
    engine::Tweens::DelayedCall(summonDelay, [self = engine::Ref<SummonMachine>(this), animate] {
        if (SummonMachine* m = self.Get()) m->CompleteSummon(animate);
    }).SetId(this->DelayedCallTweenId());
}

template <class Base>
AnimalData SummonMachine<Base>::PickAnimalData() {
    const size_t index = item_reveal::PickWeighted(resultAnimalChances, totalAnimalChance);
    return item_reveal::EntryOr(resultAnimalsData, index, this->GetSceneObject().GetName(),
                                "resultAnimalsData");
}

template <class Base>
SpiritData SummonMachine<Base>::PickSpiritData() {
    const size_t index = item_reveal::PickWeighted(resultSpiritChances, totalSpiritChance);
    return item_reveal::EntryOr(resultSpiritsData, index, this->GetSceneObject().GetName(),
                                "resultSpiritsData");
}

template <class Base>
void SummonMachine<Base>::CompleteSummon(bool animate) {
    // Cleared before the checks, so a summon that is refused here, or that finds no template,
    // leaves the item ready to start another.
    isSummoning = false;
    if (!MayCompleteSummon() || HasSummoned()) return;
    engine::Vector3 at = this->GetBasePosition();
    // A held item hangs at hand height, so the height comes from the holder's base and only x and
    // z from the item. With the holder's base at y 50 and the item's axis at x 120, the character
    // comes out at x 120, y 40 after the drop of 10.
    if (Human* holder = this->humanHoldParent.Get()) {
        const engine::Vector3 axisAt = this->GetAxisPosition();
        at = {axisAt.x, holder->GetBasePosition().y, axisAt.z};
    }
    at.y -= kSummonDrop;
    const std::string who = this->GetSceneObject().GetName();
    if (summonType == SummonType::Spirit) {
        Spirit* prefab = item_reveal::SpiritTemplate(PickSpiritData(), who, "resultSpiritsData");
        if (!prefab) return;
        // The spawn point is raised by the template's bottom extent: for a point at y 40 and an
        // extent of 30 the spirit is spawned at y 70.
        Spirit* spirit = item_reveal::SpawnSpirit(
            *prefab, nullptr, at + engine::Vector3{0, item_reveal::BottomExtentOf(*prefab), 0});
        if (!spirit) return;
        // The reference is set before the arrival and the discovery, because the discovery's
        // condition compares against it and HasSummoned must be true by the time the item's look
        // is hidden.
        summonedSpirit = spirit;
        spirit->spiritEvents.OnRemove.Add(this, &SummonMachine::OnSummonedSpiritRemove);
        Arrive(*spirit, at, animate);
        item_reveal::DiscoverSpirit(
            spirit->data.spiritCharacterId, who,
            [self = engine::Ref<SummonMachine>(this), ref = engine::Ref<Spirit>(spirit)] {
                // Holds only while item and spirit both exist and this spirit is still the one
                // that is out. Once StopSummon has cleared the reference, or another spirit has
                // taken its place, the answer is false.
                return self && ref && self->summonedSpirit.Get() == ref.Get();
            });
    } else {
        Animal* prefab = item_reveal::AnimalTemplate(PickAnimalData(), who, "resultAnimalsData");
        if (!prefab) return;
        Animal* animal = item_reveal::SpawnAnimal(
            *prefab, nullptr, at + engine::Vector3{0, item_reveal::BottomExtentOf(*prefab), 0});
        if (!animal) return;
        animal->EnableForceStopEvoluton();
        summonedAnimal = animal;
        animal->animalEvents.OnRemove.Add(this, &SummonMachine::OnSummonedAnimalRemove);
        Arrive(*animal, at, animate);
        item_reveal::DiscoverAnimal(
            animal->data.animalCharacterId, who,
            [self = engine::Ref<SummonMachine>(this), ref = engine::Ref<Animal>(animal)] {
                return self && ref && self->summonedAnimal.Get() == ref.Get();
            });
    }
    // Reached only with a character out; the early returns above leave the item's look, the loop
    // effect and the end timer untouched.
    HideOwnLookForSummon();
    if (engine::SceneObject* o = duringSummonObject.Get()) o->SetActive(true);
    this->PlayEffect(duringSummonLoopEffect.Get(), true);
    this->PlaySound(duringSummonLoopSound, true);
    OnSummonArrived();
}

// The drop to the drag parent happens in either case, since it places the character; animate only
// decides on the growth, the effect and the sound.
template <class Base>
template <class C>
void SummonMachine<Base>::Arrive(C& character, engine::Vector3 at, bool animate) {
    this->DropToDragObjectParent(&character, animate);
    if (!animate) return;
    item_reveal::GrowIn(character);
    this->PlayShotEffect(startSummonShotEffect.Get(), at);
    this->PlayShotSound(startSummonShotSound);
}

// Safe to call with nothing out, as closing a book or removing an item does: it returns before
// touching effects or look. It does not cancel a summon that is still pending.
template <class Base>
void SummonMachine<Base>::StopSummon(bool animate) {
    if (!HasSummoned()) return;
    if (Spirit* spirit = summonedSpirit.Get()) {
        if (animate) {
            this->PlayShotEffect(stopSummonShotEffect.Get(), spirit->GetBasePosition());
            this->PlayShotSound(stopSummonShotSound);
        }
        // The handler is taken off and the reference cleared before Remove, so that removing the
        // spirit here does not lead back into StopSummon through OnRemove.
        spirit->spiritEvents.OnRemove.Remove(this, &SummonMachine::OnSummonedSpiritRemove);
        summonedSpirit = nullptr;
        spirit->Remove();
    }
    if (Animal* animal = summonedAnimal.Get()) {
        if (animate) {
            this->PlayShotEffect(stopSummonShotEffect.Get(), animal->GetBasePosition());
            this->PlayShotSound(stopSummonShotSound);
        }
        animal->animalEvents.OnRemove.Remove(this, &SummonMachine::OnSummonedAnimalRemove);
        summonedAnimal = nullptr;
        animal->Remove();
    }
    summonedSpirit = nullptr;
    summonedAnimal = nullptr;
    if (engine::SceneObject* o = duringSummonObject.Get()) o->SetActive(false);
    this->StopEffect(duringSummonLoopEffect.Get(), false);
    this->StopSound();
    // Comes last, when both references are null: HasSummoned is then false and the subclasses'
    // Apply overrides let the item's own look through again.
    ShowOwnLookAfterSummon();
}

// A character removed by something else ends the summon like an ordinary stop, so the item does
// not stay hidden with its loop effect running.
template <class Base>
void SummonMachine<Base>::OnSummonedAnimalRemove(Animal& /*animal*/) {
    StopSummon(true);
}

template <class Base>
void SummonMachine<Base>::OnSummonedSpiritRemove(Spirit& /*spirit*/) {
    StopSummon(true);
}

// Checks the grip again after the hold delay, so an item let go within that half second summons
// nothing.
template <class Base>
void SummonMachine<Base>::StartSummonIfHeld() {
    if (this->humanHoldParent) StartSummon(true);
}

// A hand took the item or let it go: with `holdToSummon` a grip summons half a second later, and
// a summoning book let go takes its character back (a summon item's summon goes on).
template <class Base>
void SummonMachine<Base>::OnItemParentChange() {
    Base::OnItemParentChange();
    const bool held = static_cast<bool>(this->humanHoldParent);
    // True for a grip, a release and a pass from hand to hand. A move between two places that are
    // not hands gives false and false, so the hold rule is not run for it.
    const bool handChanged = held || wasHeldByHand;
    wasHeldByHand = held;
    if (handChanged) ApplyHoldRule();
}

template <class Base>
void SummonMachine<Base>::ApplyHoldRule() {
    if (!holdToSummon) return;
    Human* holder = this->humanHoldParent.Get();
    if (!HasSummoned()) {
        if (holder && holder->IsInitHuman())
            engine::Tweens::DelayedCall(kHoldDelay, [self = engine::Ref<SummonMachine>(this)] {
                if (SummonMachine* m = self.Get()) m->StartSummonIfHeld();
            }).SetId(engine::TweenId(this->GetSceneObject().GetInstanceID()));
        // With nothing out, a release has nothing to take back. A summon already pending is not
        // stopped here; MayCompleteSummon decides about it when its delay ends.
        return;
    }
    if (!holder && std::is_same_v<Base, Item_Book>) StopSummon(true);
}

// The template's members are defined in this source file, so other files can link only against the
// bases instantiated here. A further base needs its own line.
template class SummonMachine<Item_Book>;
template class SummonMachine<Item_Magic>;

// ---- summoning book ----

void Item_BookOfSummon::SetBookState(bool open, bool animate) {
    if (isStackParent) return;
    if (open) {
        // The book is opened before the summon starts, because MayCompleteSummon and the choice of
        // look to hide both read isBookOpened.
        Item_Book::SetBookState(true, animate);
        StartSummon(animate);
    } else {
        // The summon stops while isBookOpened is still true, so the opened look is restored first
        // and the base then closes the book from its normal open state.
        StopSummon(animate);
        Item_Book::SetBookState(false, animate);
    }
}

// Dragging the book while its summon is pending does not close it.
void Item_BookOfSummon::CloseBook() {
    // An open book ignores the call only when it is Idle with a summon pending; in another state,
    // or with no summon pending, it closes.
    if (isBookOpened && (currentState != ItemState::Idle || !isSummoning)) SetBookState(false, true);
}

void Item_BookOfSummon::InitBook() {
    // Tested before the base set-up, so that InitBook on a book already initialised does not hide
    // the object of a running summon.
    if (!isBookInitialised) HideDuringSummonObject();
    Item_Book::InitBook();
}

// A book closed and out of the hand when the delay ends brings nothing out.
bool Item_BookOfSummon::MayCompleteSummon() {
    return humanHoldParent || isBookOpened;
}

// An open book shows openedObject with its own loop, a closed one its state objects, so each needs
// its own way of hiding. ShowOwnLookAfterSummon reads isBookOpened afresh and restores the look
// that fits at that moment.
void Item_BookOfSummon::HideOwnLookForSummon() {
    if (isBookOpened) {
        if (engine::SceneObject* o = openedObject.Get()) o->SetActive(false);
        StopEffect(openedLoopEffect.Get(), false);
        StopSound();
    } else {
        DeactivateAllStateObjects();
        StopAllLoopEffects();
        StopLoopSound();
    }
}

void Item_BookOfSummon::ShowOwnLookAfterSummon() {
    if (isBookOpened) {
        if (engine::SceneObject* o = openedObject.Get()) o->SetActive(true);
        PlayEffect(openedLoopEffect.Get(), true);
        PlaySound(openedLoopSound, true);
    } else {
        ActivateCurrentStateObjects();
        PlayCurrentLoopEffect();
        PlayCurrentLoopSound();
    }
}

// This and the two overrides below hold back the base while a character is out; otherwise a state
// change, such as a drag, could bring the hidden look or loop back.
void Item_BookOfSummon::ApplyActivateObjects() {
    if (!HasSummoned()) Item_Book::ApplyActivateObjects();
}
void Item_BookOfSummon::ApplyLoopEffect() {
    if (!HasSummoned()) Item_Book::ApplyLoopEffect();
}
void Item_BookOfSummon::ApplyLoopSound() {
    if (!HasSummoned()) Item_Book::ApplyLoopSound();
}

// ---- summon item ----

void Item_Summon::VisitFields(engine::FieldVisitor& v) {
    SummonMachine<Item_Magic>::VisitFields(v);
    engine::Visit(v, "summonAnimationState", summonAnimationState);
    engine::Visit(v, "summonDuration", summonDuration);
    engine::Visit(v, "clickToSummon", clickToSummon);
    engine::Visit(v, "clickAgainToStopSummon", clickAgainToStopSummon);
}

void Item_Summon::Init() {
    SummonMachine<Item_Magic>::Init();
    InitSummon();
}

void Item_Summon::OnItemInit() {
    InitSummon();
}

// Both Init and OnItemInit come here, in whichever order, and the flag lets only the first call
// hide the object.
void Item_Summon::InitSummon() {
    if (isInitSummon) return;
    isInitSummon = true;
    HideDuringSummonObject();
}

void Item_Summon::OnItemClick() {
    if (currentState != ItemState::Idle && currentState != ItemState::Keep && currentState != ItemState::Hold)
        return;
    if (!clickToSummon) return;
    // During the delay HasSummoned is still false, so a further click goes to StartSummon, which
    // refuses it, and never to StopSummon.
    if (!HasSummoned())
        StartSummon(true);
    else if (clickAgainToStopSummon)
        StopSummon(true);
}

void Item_Summon::OnSummonStarting(bool /*animate*/) {
    if (engine::Animator* a = anim.Get()) a->Play(summonAnimationState);
}

void Item_Summon::HideOwnLookForSummon() {
    DeactivateAllStateObjects();
    StopAllLoopEffects();
    StopLoopSound();
}

void Item_Summon::ShowOwnLookAfterSummon() {
    ActivateCurrentStateObjects();
    PlayCurrentLoopEffect();
    PlayCurrentLoopSound();
    // A summon stopped early, by a click or by the character's removal, must not leave its end
    // timer running.
    CancelSummonEnd();
}

void Item_Summon::OnSummonArrived() {
    ScheduleSummonEnd(summonDuration);
}

// Replaces any end timer already set, so the time counts from the latest call. A duration of 0
// does not mean endless: the end is then scheduled with no wait.
void Item_Summon::ScheduleSummonEnd(float seconds) {
    if (!HasSummoned()) return;
    CancelInvoke("EndSummon");
    Invoke("EndSummon", seconds, [this] { EndSummon(); });
}

void Item_Summon::EndSummon() {
    CancelSummonEnd();
    StopSummon(true);
}

void Item_Summon::CancelSummonEnd() {
    CancelInvoke("EndSummon");
}

// Cancelling the timers also drops the timed end, so a character that is out then stays until
// something else stops the summon.
void Item_Summon::CancelTimers() {
    SummonMachine<Item_Magic>::CancelTimers();
    CancelSummonEnd();
}

void Item_Summon::ApplyActivateObjects() {
    if (!HasSummoned()) SummonMachine<Item_Magic>::ApplyActivateObjects();
}
void Item_Summon::ApplyLoopEffect() {
    if (!HasSummoned()) SummonMachine<Item_Magic>::ApplyLoopEffect();
}
void Item_Summon::ApplyLoopSound() {
    if (!HasSummoned()) SummonMachine<Item_Magic>::ApplyLoopSound();
}

}  // namespace game
