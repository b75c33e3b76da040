/*
 * Runs the timed spreading of the magic pots and the evolution stone's response to an animal it is
 * held over. A pot hands its effect and sound to Spread, which waits, calls ApplyTo for the
 * colliders in range and keeps isSpreading set until the duration is over. For the stone, detector
 * events set and clear targetAnimal, and that reference decides whether the trigger loop or the
 * ordinary state loops are heard and seen.
 */
#include "items/Item_Potion.h"

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "items/Item_Reveal.h"
#include "items/PlayerUse.h"
#include "world/Detector.h"
#include "world/WorldGeometry.h"

namespace game {

namespace {

// The roll has to be below the percentage: at 30, a roll of 29.9 hits and 30 misses.
bool ChanceHits(float percent) {
    return engine::Random::Shared().Range(0.0f, 100.0f) < percent;
}

}  // namespace

// ---- pots ----

void Item_SpreadingPot::VisitFields(engine::FieldVisitor& v) {
    Item_Magic::VisitFields(v);
    engine::Visit(v, "spreadDelay", spreadDelay);
    engine::Visit(v, "spreadDuration", spreadDuration);
    engine::Visit(v, "spreadRadius", spreadRadius);
}

// AddItemToStack asks this too, so a pot that is spreading neither takes an item nor can be
// stacked.
bool Item_SpreadingPot::IsDoingSomething() {
    return isSpreading || isRemoving;
}

void Item_SpreadingPot::OnItemRemoveEnd() {
    // Removal can come before the delayed call that ends a spread, so the flag is reset here as
    // well.
    isSpreading = false;
}

void Item_SpreadingPot::OnItemClick() {
    if (currentState == ItemState::Idle || currentState == ItemState::Keep) SpreadWithAnimation();
}

void Item_SpreadingPot::Spread(engine::ParticleEffect* effect, const engine::AssetName& sound, bool animate) {
    // A pot with an item stacked on it does not spread.
    if (IsDoingSomething() || isStackParent) return;
    // Set before the delay starts, so a second click during the wait is refused.
    isSpreading = true;
    if (animate) {
        if (engine::Animator* a = anim.Get()) a->Play("jelly");
        PlayEffect(effect, false);
        PlayShotSound(sound);
    }
    // With a delay of 0.5 and a duration of 2, targets are hit at 0.5 and the pot is free again at
    // 2.5. Colliders are gathered once, when the delay ends, so whoever enters the radius later is
    // not affected.
    engine::Tweens::DelayedCall(spreadDelay, [self = engine::Ref<Item_SpreadingPot>(this)] {
        Item_SpreadingPot* pot = self.Get();
        if (!pot) return;
        const engine::Vector3 at = pot->GetAxisPosition();
        for (engine::Collider2D* c : WorldGeometry::SpecialObjectsAround({at.x, at.y}, pot->spreadRadius))
            if (c) pot->ApplyTo(*c);
        engine::Tweens::DelayedCall(pot->spreadDuration, [self] {
            if (Item_SpreadingPot* p = self.Get()) p->isSpreading = false;
        }).SetId(pot->DelayedCallTweenId());
    }).SetId(DelayedCallTweenId());
}

void Item_PoisonPot::VisitFields(engine::FieldVisitor& v) {
    Item_SpreadingPot::VisitFields(v);
    engine::Visit(v, "spreadPoisonEffect", spreadPoisonEffect);
    engine::VisitAsset(v, "spreadPoisonShotSound", spreadPoisonShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "poisonedChance", poisonedChance);
}

void Item_PoisonPot::SpreadPoision(bool animate) {
    Spread(spreadPoisonEffect.Get(), spreadPoisonShotSound, animate);
}

void Item_PoisonPot::ApplyTo(engine::Collider2D& collider) {
    // Each collider gets its own roll, so one spread may poison one target and merely shock the
    // next.
    if (Human* human = item_reveal::TaggedOn<Human>(collider, "Human")) {
        if (ChanceHits(poisonedChance))
            human->SetPoisonedStatus(true);
        else
            human->EmotionDisplay(Emotion::Shock, false);
    } else if (Animal* animal = item_reveal::TaggedOn<Animal>(collider, "Animal")) {
        if (ChanceHits(poisonedChance))
            animal->SetPoisonedStatus(true);
        else
            animal->EmotionDisplay(Emotion::Shock, false);
    }
}

void Item_RecoveryGrassPot::VisitFields(engine::FieldVisitor& v) {
    Item_SpreadingPot::VisitFields(v);
    engine::Visit(v, "spreadHealPowderEffect", spreadHealPowderEffect);
    engine::VisitAsset(v, "spreadHealPowderShotSound", spreadHealPowderShotSound,
                       engine::AssetKind::AudioClip);
    engine::Visit(v, "healChance", healChance);
}

void Item_RecoveryGrassPot::SpreadHealPowerder(bool animate) {
    Spread(spreadHealPowderEffect.Get(), spreadHealPowderShotSound, animate);
}

void Item_RecoveryGrassPot::ApplyTo(engine::Collider2D& collider) {
    // Only animals react, and a missed roll shows nothing.
    if (Animal* animal = item_reveal::TaggedOn<Animal>(collider, "Animal"))
        if (ChanceHits(healChance)) animal->Heal();
}

// ---- evolution stone ----

void Item_StoneOfEvolution::VisitFields(engine::FieldVisitor& v) {
    Item_Misc::VisitFields(v);
    engine::Visit(v, "targetDetector", targetDetector);
    engine::Visit(v, "triggerLoopEffect", triggerLoopEffect);
    engine::VisitAsset(v, "triggerLoopSound", triggerLoopSound, engine::AssetKind::AudioClip);
}

void Item_StoneOfEvolution::SubscribeItemDetectors() {
    if (Detector* d = targetDetector.Get()) {
        d->OnDetectorTriggerEnter.Add(this, &Item_StoneOfEvolution::OnTargetDetectorEnter);
        d->OnDetectorTriggerExit.Add(this, &Item_StoneOfEvolution::OnTargetDetectorExit);
    }
}

void Item_StoneOfEvolution::UnsubscribeItemDetectors() {
    if (Detector* d = targetDetector.Get()) {
        d->OnDetectorTriggerEnter.Remove(this, &Item_StoneOfEvolution::OnTargetDetectorEnter);
        d->OnDetectorTriggerExit.Remove(this, &Item_StoneOfEvolution::OnTargetDetectorExit);
    }
}

void Item_StoneOfEvolution::RefreshTargetDetector() {
    Detector* d = targetDetector.Get();
    engine::Collider2D* c = d ? d->detectorCollider.Get() : nullptr;
    // Off outside player use, so a stone lying about does not pick targets. Touch end, drag start
    // and mode changes each call this again.
    if (c) c->SetEnabled(IsInPlayerUse(*this));
}

void Item_StoneOfEvolution::OnTargetDetectorEnter(engine::Collider2D& collider) {
    if (!isTouching || currentState == ItemState::Preview || currentState == ItemState::Collect) return;
    Animal* animal = item_reveal::TaggedOn<Animal>(collider, "Animal");
    // The first animal keeps the stone's attention; others are ignored until the target is
    // cleared.
    if (!animal || targetAnimal) return;
    if (animal->VerifyEvolutionStone(this) || animal->VerifyRollbackStone(this)) SetTargetAnimal(animal);
}

void Item_StoneOfEvolution::OnTargetDetectorExit(engine::Collider2D& collider) {
    Animal* target = targetAnimal.Get();
    // The tag alone is not enough: another animal leaving the detector must not clear the current
    // target.
    if (target && collider.GetSceneObject().CompareTag("Animal") &&
        &collider.GetSceneObject() == &target->GetSceneObject())
        ClearTargetAnimal();
}

void Item_StoneOfEvolution::SetTargetAnimal(Animal* animal) {
    if (targetAnimal || !animal) return;
    // Set before the loops are swapped, because ApplyLoopEffect and ApplyLoopSound hold back the
    // state loops while a target is set.
    targetAnimal = animal;
    StopAllLoopEffects();
    StopLoopSound();
    PlayEffect(triggerLoopEffect.Get(), true);
    PlaySound(triggerLoopSound, true);
}

void Item_StoneOfEvolution::ClearTargetAnimal() {
    if (!targetAnimal) return;
    // Cleared before the state loops are started again, since the same two overrides test it.
    targetAnimal = nullptr;
    StopEffect(triggerLoopEffect.Get(), false);
    StopSound();
    PlayCurrentLoopEffect();
    PlayCurrentLoopSound();
}

// A state change during targeting would otherwise start the state's loop on top of the trigger
// loop.
void Item_StoneOfEvolution::ApplyLoopEffect() {
    if (!targetAnimal) Item_Misc::ApplyLoopEffect();
}

void Item_StoneOfEvolution::ApplyLoopSound() {
    if (!targetAnimal) Item_Misc::ApplyLoopSound();
}

void Item_StoneOfEvolution::OnItemTouchEnd() {
    // The target is dropped directly, without waiting for an exit event from a detector that is
    // about to be refreshed.
    ClearTargetAnimal();
    RefreshTargetDetector();
}

void Item_StoneOfEvolution::OnItemDragStart() {
    RefreshTargetDetector();
}

void Item_StoneOfEvolution::ModeChangedHook() {
    RefreshTargetDetector();
}

}  // namespace game
