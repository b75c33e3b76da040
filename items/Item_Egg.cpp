/*
 * Counts knocks down from a required number and, when the count runs out, swaps the egg for an
 * animal drawn by weight. Clicks, drops, digs and direct knocks all end in Tap, which lowers the
 * counter, calls Hatch at zero and redraws the crack. Hatch chooses the result, locks the egg and
 * stores its area, spot, water and animal template in the hatch fields; HatchComplete reads them
 * after the delay to remove the egg and place the animal. Delayed steps hold weak references and
 * test them again when they run, since the egg or animal may be gone by then.
 */
#include "items/Item_Egg.h"

#include <algorithm>

#include "characters/animal/Animal.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "game-data/EnumNames.h"
#include "items/Item_Reveal.h"
#include "spots/IdleSpot.h"
#include "spots/WaterArea.h"
#include "world/Area.h"
#include "world/Detector.h"
#include "world/World.h"

namespace game {

// The counter and flags under the header's "run time" heading are left out: remainingTapTimes is
// derived from requireTapTimes in InitTapTimes.
void Item_Egg::VisitFields(engine::FieldVisitor& v) {
    Item::VisitFields(v);
    engine::Visit(v, "hiatus", hiatus);
    engine::Visit(v, "tapShotEffect", tapShotEffect);
    engine::VisitAsset(v, "tapShotSound", tapShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "hatchBeginShotEffect", hatchBeginShotEffect);
    engine::VisitAsset(v, "hatchBeginShotSound", hatchBeginShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "hatchCompleteShotEffect", hatchCompleteShotEffect);
    engine::VisitAsset(v, "hatchCompleteShotSound", hatchCompleteShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "requireTapTimes", requireTapTimes);
    engine::Visit(v, "hatchDelay", hatchDelay);
    game::Visit(v, "resultAnimalsData", resultAnimalsData);
    engine::Visit(v, "resultAnimalChances", resultAnimalChances);
    engine::Visit(v, "authenticationOnHatched", authenticationOnHatched);
    engine::Visit(v, "ignoreRecycleOnHatched", ignoreRecycleOnHatched);
}

void Item_Egg::Init() {
    Item::Init();
    InitTapTimes();
}

void Item_Egg::OnItemInit() {
    InitTapTimes();
}

// Both Init and OnItemInit call this. The flag lets the first call win, so a later one can't
// refill the counter of an egg that has already been knocked.
void Item_Egg::InitTapTimes() {
    if (isTapInitialised) return;
    isTapInitialised = true;
    // No taps at all would leave an egg that no tap hatches.
    requireTapTimes = ContentCount(requireTapTimes, ContentLimits::kStrokes, "requireTapTimes");
    remainingTapTimes = requireTapTimes;
    RefreshHiatus();
}

bool Item_Egg::IsDoingSomething() {
    return isHatching || isRemoving;
}

// Clears the flag for an egg removed in the middle of hatching, which would otherwise keep
// reporting that it is busy and refuse taps.
void Item_Egg::OnItemRemoveEnd() {
    isHatching = false;
}

bool Item_Egg::KnockableState() const {
    return currentState == ItemState::Idle || currentState == ItemState::Keep ||
           currentState == ItemState::Float;
}

void Item_Egg::OnItemClick() {
    if (KnockableState()) Tap(1, true);
}

// A drop counts in Idle alone, not in Keep or Float as a click does.
void Item_Egg::OnItemDragEnd() {
    if (currentState == ItemState::Idle) DelayedTap(0.5f, 5);
}

void Item_Egg::OnAbilityPointEnter(engine::Collider2D& collider) {
    AbilityPoint* point = item_reveal::TaggedOn<AbilityPoint>(collider, "Ability");
    // The ability is told it worked after all the tests pass, so a point of another kind, or one
    // that meets the egg in the wrong state, is left untouched.
    if (!point || !KnockableState() || point->GetAbility() != Ability::Dig) return;
    point->TriggerOnAbilityWork();
    DelayedTap(0.25f, 5);
}

// Tap repeats its own checks when the delay ends, so a knock that comes due after hatching has
// begun does nothing.
void Item_Egg::DelayedTap(float seconds, int times) {
    engine::Tweens::DelayedCall(seconds, [self = engine::Ref<Item_Egg>(this), times] {
        if (Item_Egg* egg = self.Get()) egg->Tap(times, true);
    }).SetId(DelayedCallTweenId());
}

void Item_Egg::KnockTap() {
    Tap(5, true);
}

// Takes knocks off the counter, stopping at zero. With 10 required, a drop (5) leaves 5; a second
// drop leaves 0 and hatches. An egg with something stacked on it, or one that is busy or not
// interactable, ignores the knock entirely.
void Item_Egg::Tap(int times, bool animate) {
    if (IsDoingSomething() || isStackParent || !IsInteractable() || remainingTapTimes <= 0) return;
    const int left = remainingTapTimes - times;
    remainingTapTimes = std::max(0, left);
    // Runs before the crack is redrawn because Hatch may refuse and put one tap back;
    // RefreshHiatus at the end then shows the corrected count.
    if (left < 1) Hatch(animate);
    if (animate) {
        if (engine::Animator* shaker = anim.Get())
            shaker->Play(lastShakeRight ? "shake_right" : "shake_left");
        lastShakeRight = !lastShakeRight;
        engine::Animator* a = anim.Get();
        const engine::Vector3 at = (a ? a->GetTransform() : GetTransform()).GetPosition();
        // The effect lands at a random point within a quarter of the egg's width from its centre:
        // an egg 4 units wide gives a radius of 1.
        const engine::Vector2 r = engine::Random::Shared().InsideUnitCircle() * (GetSize().x / 4);
        PlayShotEffect(tapShotEffect.Get(), at + engine::Vector3{r.x, r.y, 0});
        PlayShotSound(tapShotSound);
    }
    RefreshHiatus();
}

void Item_Egg::RefreshHiatus() {
    engine::Sprite* crack = hiatus.Get();
    if (!crack) return;
    // The share of taps still left: 7 of 10 gives 0.7, and 0 when the egg is ready. The cast
    // matters, as integer division would give 0 for any count below the full one.
    const float shown = requireTapTimes > 0 ? static_cast<float>(remainingTapTimes) / requireTapTimes : 0.0f;
    crack->SetClipRect({0, shown, 1, 1});
}

// The chances and the animals are parallel lists: the index drawn from the first selects the entry
// in the second, so both must keep the same order.
AnimalData Item_Egg::PickResultAnimal() {
    const size_t index = item_reveal::PickWeighted(resultAnimalChances, totalResultChance);
    return item_reveal::EntryOr(resultAnimalsData, index, GetSceneObject().GetName(), "resultAnimalsData");
}

void Item_Egg::Hatch(bool animate) {
    if (IsDoingSomething() || isStackParent || !IsInteractable()) {
        // Tap ignores an egg whose counter is at zero, so a refused hatch has to give one tap back
        // or no later knock could ever hatch it.
        if (remainingTapTimes == 0) remainingTapTimes = 1;
        return;
    }
    // The animal's template is found before anything changes: an egg whose result has none stays
    // as it is, one tap from hatching, and nothing is lost.
    const AnimalData result = PickResultAnimal();
    Animal* prefab = item_reveal::AnimalTemplate(result, GetSceneObject().GetName(), "resultAnimalsData");
    if (!prefab) {
        if (remainingTapTimes == 0) remainingTapTimes = 1;
        return;
    }
    isHatching = true;
    LockMode();
    // Recorded now because completion comes later: the animal goes to the area, spot and water the
    // egg belonged to when hatching began.
    hatchArea = GetAreaParent();
    hatchIdleSpot = idleSpotParent;
    hatchWaterArea = waterAreaParent;
    hatchResult = result;
    hatchTemplate = prefab;
    if (animate) {
        engine::Transform* parent = nullptr;
        if (Area* area = hatchArea.Get()) parent = area->EffectParent();
        PlayShotEffect(hatchBeginShotEffect.Get(), parent, GetAxisPosition());
        PlayShotSound(hatchBeginShotSound);
    }
    engine::Tweens::DelayedCall(hatchDelay, [self = engine::Ref<Item_Egg>(this), animate] {
        if (Item_Egg* egg = self.Get()) egg->HatchComplete(animate);
    }).SetId(DelayedCallTweenId());
}

void Item_Egg::HatchComplete(bool animate) {
    // Cleared first, so that an egg kept by the branch below accepts knocks again once NormalMode
    // has undone the lock.
    isHatching = false;
    Animal* prefab = hatchTemplate.Get();
    Area* area = hatchArea.Get();
    if (!prefab) {
        // The template went away during the delay: the egg is kept, one tap from hatching.
        engine::Log::Warning("Item : \"" + GetSceneObject().GetName() +
                             "\" lost the template of its hatch result; the egg stays");
        remainingTapTimes = 1;
        RefreshHiatus();
        NormalMode();
        return;
    }
    // Position and recycle listeners are dealt with before Remove, while the egg is still in
    // place. The steps after it go on reading the egg's fields (effects, result, events), so they
    // rely on the object outliving that call.
    const engine::Vector3 at = GetTransform().GetPosition();
    if (ignoreRecycleOnHatched) itemEvents.ClearOnRecycle();
    Remove();
    Animal* animal = item_reveal::SpawnAnimal(*prefab, area, at);
    if (!animal) return;
    if (animate) {
        item_reveal::GrowIn(*animal);
        PlayShotEffect(hatchCompleteShotEffect.Get(), at);
        PlayShotSound(hatchCompleteShotSound);
    }
    if (authenticationOnHatched) {
        World::Authentication(animal);
        if (area) area->AddAnimal(animal);
    }
    // Discovery doesn't depend on authenticationOnHatched. The callback holds the animal weakly
    // and reports whether it still exists.
    item_reveal::DiscoverAnimal(animal->data.animalCharacterId, GetSceneObject().GetName(),
                                [ref = engine::Ref<Animal>(animal)] { return static_cast<bool>(ref); });
    // Joining the spot or water waits one fixed step. The call captures copies of the references
    // instead of the egg, and carries the animal's id, so it is not tied to the egg's own delayed
    // calls. It ignores the time scale, so slowed or paused game time doesn't hold it back.
    if (hatchIdleSpot || hatchWaterArea) {
        engine::Tweens::DelayedCall(
            engine::Time::FixedDeltaTime(),
            [ref = engine::Ref<Animal>(animal), idle = hatchIdleSpot, water = hatchWaterArea] {
                Animal* a = ref.Get();
                if (!a) return;
                if (IdleSpot* s = idle.Get()) s->AddChildAnimal(a, true);
                if (WaterArea* w = water.Get()) w->AddChildAnimal(a, true);
            })
            .SetId(engine::TweenId(animal->GetSceneObject().GetInstanceID()))
            .SetIgnoreTimeScale(true);
    }
    const std::string areaName =
        area ? EnumNameOrNumber(static_cast<AreaId>(area->GetAreaId())) : std::string("?????");
    engine::Services::Analytics().LogEvent("World_HatchEgg", {{"Area", areaName},
                                                              {"Name", data.ToItemData().GetPrefabName()},
                                                              {"Result", hatchResult.GetPrefabName()}});
    // Listeners get an animal that is spawned and, if so set, registered with its area, but not
    // yet attached to the idle spot or water, which happens a fixed step later.
    eggEvents.OnHatchComplete.Raise(*this, *animal);
}

}  // namespace game
