// The care of Animal: the body-point detectors with their candidate items and ability points,
// eating, brushing, teeth brushing, soap rubbing and excreting with their finish steps, and the
// reaction to a tap.
#include <algorithm>
#include <cmath>

#include "app/PoolExtensions.h"
#include "characters/FurnitureServices.h"
#include "characters/animal/Animal.h"
#include "characters/animal/AnimalSeams.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game-data/ItemConfig.h"
#include "items/Item.h"
#include "world/Area.h"
#include "world/Detector.h"

namespace game {

namespace {

// A collider without the "Item" tag gives null, and so does a tagged object that has no Item
// component, so callers need just one null check.
Item* ItemOf(engine::Collider2D& collider) {
    engine::SceneObject& o = collider.GetSceneObject();
    return o.CompareTag("Item") ? o.GetComponent<Item>() : nullptr;
}

AbilityPoint* AbilityOf(engine::Collider2D& collider) {
    engine::SceneObject& o = collider.GetSceneObject();
    return o.CompareTag("Ability") ? o.GetComponent<AbilityPoint>() : nullptr;
}

// A missing detector gives the zero vector, so callers get a usable position without a check of
// their own.
engine::Vector3 PositionOf(const engine::Ref<Detector>& detector) {
    const Detector* d = detector.Get();
    return d ? d->GetSceneObject().GetTransform().GetPosition() : engine::Vector3{};
}

// Depth is left out on purpose of the measure: a tracked item may be shifted in z by its focus
// position, and that must not count as distance. Points (0, 0, 5) and (30, 40, -9) are 50 apart.
float PlaneDistance(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The half-extents of the body detector's collider.
engine::Vector2 BodyHalfExtents(const engine::Ref<Detector>& detector) {
    // A missing detector or collider gives zero extents. RandomBodyPosition then answers the body
    // point itself, and OnBodyItemRelease gets a reach of 0.
    const Detector* d = detector.Get();
    const engine::Collider2D* c = d ? d->detectorCollider.Get() : nullptr;
    if (!c) return {};
    const engine::Bounds b = c->GetBounds();
    return {b.extents.x, b.extents.y};
}

using ReleaseHandler = void (Animal::*)(DraggableObject&);

// Notices an item the player drags into a detector: the detector's one candidate.
void TrackCandidate(Animal& animal, engine::Ref<Item>& slot, engine::Collider2D& collider,
                    ReleaseHandler handler, bool focus) {
    Item* item = ItemOf(collider);
    // The item must be under the finger and dragged at this moment, must not be one the animal
    // already wears, and the slot must be empty. A second item entering while one is tracked is
    // ignored, so the first keeps the slot.
    if (!item || !animal.IsNotOwnAccessory(item) || !item->isTouching || !item->isDragging || slot) return;
    slot = item;
    // The animal and handler form the pair that ForgetCandidate later removes. Enter, exit,
    // release and ReleaseDetectedItems must therefore pass the same handler and the same focus
    // flag for a given slot.
    item->objectEvents.OnTouchEnd.Add(&animal, handler);
    if (focus) item->EnableFocusZPosition();
}

// Forgets the candidate: back to its resting depth and no longer followed.
void ForgetCandidate(Animal& animal, engine::Ref<Item>& slot, ReleaseHandler handler, bool focus) {
    Item* item = slot.Get();
    // The slot is emptied before the null check, so it is also cleared when the item it referred
    // to is gone.
    slot = nullptr;
    if (!item) return;
    if (focus) item->DisableFocusZPosition();
    item->objectEvents.OnTouchEnd.Remove(&animal, handler);
}

void LoseCandidate(Animal& animal, engine::Ref<Item>& slot, engine::Collider2D& collider,
                   ReleaseHandler handler, bool focus) {
    Item* item = ItemOf(collider);
    // An item that is no longer touched is left alone here: its release handler still needs the
    // slot to decide whether the animal takes it, and clears the slot itself.
    if (!item || slot.Get() != item || !item->isTouching) return;
    ForgetCandidate(animal, slot, handler, focus);
}

// The states in which accessories and stones are accepted on release. Food does not use this list;
// the mouth asks IsFreeState instead.
bool WearState(AnimalState s) {
    return s == AnimalState::Idle || s == AnimalState::Sit || s == AnimalState::Sleep ||
           s == AnimalState::Swim || s == AnimalState::Cling;
}

}  // namespace

// ---- shared placement helpers ----

void Animal::DropAtAnimal(Item& item, bool animate) {
    // When the animal hangs under another draggable object, the item lands by that object's base,
    // otherwise by the animal's own. With a base y of 120 and an item depth of 30, the height
    // handed to Drop is 90.
    DraggableObject* root = GetDragObjectParent();
    if (!root) root = this;
    item.Drop(root->GetBasePosition().y - item.GetSize().z, animate);
}

void Animal::PlayPointEffect(engine::ParticleEffect* effect, const engine::Ref<engine::SceneObject>& point) {
    engine::SceneObject* p = point.Get();
    // Without the point the effect still plays, just with no parent and no position given.
    if (!p) {
        PlayShotEffect(effect);
        return;
    }
    PlayShotEffect(effect, &p->GetTransform(), p->GetTransform().GetPosition());
}

engine::Vector3 Animal::RandomBodyPosition() {
    const engine::SceneObject* body = points.body.Get();
    engine::Vector3 at = body ? body->GetTransform().GetPosition() : GetTransform().GetPosition();
    const engine::Vector2 half = BodyHalfExtents(specialDetectors.body);
    // The random point lies in the unit circle and is stretched by the half-extents, so the result
    // stays inside the ellipse that fits the collider's box. Half-extents of 40 by 20 and a draw
    // of (0.5, -0.5) shift the position by (20, -10).
    const engine::Vector2 r = engine::Random::Shared().InsideUnitCircle();
    at.x += r.x * half.x;
    at.y += r.y * half.y;
    return at;
}

// ---- candidates and ability points ----

bool Animal::IsNotOwnAccessory(Item* item) {
    // A null item answers false, so callers may pass one. Worn accessories are excluded because
    // they move with the animal and would otherwise become candidates for its own detectors.
    return item && item != accessories.head.Get() && item != accessories.eye.Get() &&
           item != accessories.body.Get();
}

bool Animal::IsHateFood(Item* food) {
    if (!food) return false;
    // The comparison is by kind, not by object, so one entry in the hate list covers each item
    // with the same food identity.
    const FoodData identity = AnimalSeams::Current().foodIdentity(*food);
    for (const FoodData& hated : data.HateFoodsData())
        if (SameKind(hated, identity)) return true;
    return false;
}

void Animal::OnHeadDetectorEnter(engine::Collider2D& collider) {
    TrackCandidate(*this, headDetectedItem, collider, &Animal::OnHeadItemRelease, true);
    // The hook runs after the tracking, so it sees the slot as this contact left it. The other
    // detector methods keep the same order.
    OnHeadDetectorEnterHook(collider);
}
void Animal::OnHeadDetectorExit(engine::Collider2D& collider) {
    LoseCandidate(*this, headDetectedItem, collider, &Animal::OnHeadItemRelease, true);
    OnHeadDetectorExitHook(collider);
}
void Animal::OnEyeDetectorEnter(engine::Collider2D& collider) {
    TrackCandidate(*this, eyeDetectedItem, collider, &Animal::OnEyeItemRelease, true);
    OnEyeDetectorEnterHook(collider);
}
void Animal::OnEyeDetectorExit(engine::Collider2D& collider) {
    LoseCandidate(*this, eyeDetectedItem, collider, &Animal::OnEyeItemRelease, true);
    OnEyeDetectorExitHook(collider);
}

void Animal::OnMouthDetectorEnter(engine::Collider2D& collider) {
    // The mouth passes false for focus, unlike head, eye and body: food keeps its depth while it
    // is dragged over the mouth. The exit and release calls must pass false too.
    TrackCandidate(*this, mouthDetectedItem, collider, &Animal::OnMouthItemRelease, false);
    if (AbilityPoint* point = AbilityOf(collider);
        point && IsFreeState() && point->ability == Ability::TeethBrush) {
        // The tool is told that it worked before BrushTeeth checks its own conditions, so it
        // reacts even when the stroke is then refused, for example during the cooldown.
        point->TriggerOnAbilityWork();
        BrushTeeth();
    }
    OnMouthDetectorEnterHook(collider);
}
void Animal::OnMouthDetectorExit(engine::Collider2D& collider) {
    LoseCandidate(*this, mouthDetectedItem, collider, &Animal::OnMouthItemRelease, false);
    // Leaving the mouth counts as a stroke just as entering does, so one pass of the brush across
    // the detector can give two strokes.
    if (AbilityPoint* point = AbilityOf(collider);
        point && IsFreeState() && point->ability == Ability::TeethBrush) {
        point->TriggerOnAbilityWork();
        BrushTeeth();
    }
    OnMouthDetectorExitHook(collider);
}

void Animal::OnBodyDetectorEnter(engine::Collider2D& collider) {
    TrackCandidate(*this, bodyDetectedItem, collider, &Animal::OnBodyItemRelease, true);
    if (AbilityPoint* point = AbilityOf(collider); point && IsFreeState()) {
        const engine::Ref<Animal> self(this);
        // The cure is copied into the delayed call because that call outlives this method; the
        // ability point is used at once, so a reference is enough for it. The half second lets the
        // tool's reaction show before the status ends.
        auto cureLater = [&](void (Animal::*cure)()) {
            point->TriggerOnAbilityWork();
            After(0.5f, [cure](Animal& a) { (a.*cure)(); });
        };
        switch (point->ability) {
            case Ability::Soap:
                point->TriggerOnAbilityWork();
                RubSoap();
                break;
            case Ability::PetBrush:
                point->TriggerOnAbilityWork();
                Brush();
                break;
            // Each of the three cures needs its matching status. Without it the tool is not
            // triggered at all, whereas soap and brush trigger it in any free state.
            case Ability::Fire:
                if (isFrozenStatus) cureLater(&Animal::Defrost);
                break;
            case Ability::Water:
                if (isBurnedStatus) cureLater(&Animal::Extinguish);
                break;
            case Ability::MagicInjectionNeedle:
                if (isSickStatus) cureLater(&Animal::Heal);
                break;
            default:
                break;
        }
    }
    OnBodyDetectorEnterHook(collider);
}
void Animal::OnBodyDetectorExit(engine::Collider2D& collider) {
    LoseCandidate(*this, bodyDetectedItem, collider, &Animal::OnBodyItemRelease, true);
    if (AbilityPoint* point = AbilityOf(collider); point && IsFreeState()) {
        // Soap and brush work on the way out as well as on the way in. The cures do not, so they
        // need a fresh entry.
        if (point->ability == Ability::Soap) {
            point->TriggerOnAbilityWork();
            RubSoap();
        } else if (point->ability == Ability::PetBrush) {
            point->TriggerOnAbilityWork();
            Brush();
        }
    }
    OnBodyDetectorExitHook(collider);
}

// Drops all four candidates at once. Empty slots pass through harmlessly, and afterwards letting
// go of those items no longer calls the animal's release handlers.
void Animal::ReleaseDetectedItems() {
    ForgetCandidate(*this, headDetectedItem, &Animal::OnHeadItemRelease, true);
    ForgetCandidate(*this, eyeDetectedItem, &Animal::OnEyeItemRelease, true);
    ForgetCandidate(*this, bodyDetectedItem, &Animal::OnBodyItemRelease, true);
    ForgetCandidate(*this, mouthDetectedItem, &Animal::OnMouthItemRelease, false);
}

// ---- release handlers ----

namespace {

// The release of a tracked item: `take` runs when it is let go within `reach` of the detector and
// `allowed`, answering whether it took the item; a refused item falls at an animal in Normal mode.
// In every case the candidate is forgotten.
void ReleaseCandidate(Animal& animal, engine::Ref<Item>& slot, DraggableObject& released,
                      const engine::Ref<Detector>& detector, float reach, bool allowed,
                      const std::function<bool(Item&)>& take, ReleaseHandler handler, bool focus) {
    Item* item = slot.Get();
    // The event can come for an object other than the one in this slot; such a release changes
    // nothing here.
    if (!item || item != &released) return;
    const bool near =
        PlaneDistance(PositionOf(detector), AnimalSeams::Current().itemAxisPosition(*item)) <= reach;
    // The order matters because take has effects: it puts on, feeds or uses the item. It runs
    // last, once distance and state have both allowed it.
    const bool taken = near && allowed && take(*item);
    // An item refused in another draggable mode is not dropped here, but its slot is still cleared
    // below.
    if (!taken && animal.draggableMode == DraggableMode::Normal) animal.DropAtAnimal(*item, true);
    ForgetCandidate(animal, slot, handler, focus);
}

// A negative subtype marks an item that is no accessory; 0 is a valid subtype.
bool IsAccessory(const Item& item) {
    return AnimalSeams::Current().accessorySubtype(item) >= 0;
}

}  // namespace

// The comma expression answers true once the accessory was handed over, whatever
// AddAccessoryToHead did with it, so ReleaseCandidate does not drop it as well. An item that is no
// accessory answers false and falls.
void Animal::OnHeadItemRelease(DraggableObject& released) {
    ReleaseCandidate(
        *this, headDetectedItem, released, specialDetectors.head, 100,
        WearState(currentState) && !isBurnedStatus && !isFrozenStatus,
        [this](Item& item) { return IsAccessory(item) && (AddAccessoryToHead(&item, true), true); },
        &Animal::OnHeadItemRelease, true);
}

void Animal::OnEyeItemRelease(DraggableObject& released) {
    ReleaseCandidate(
        *this, eyeDetectedItem, released, specialDetectors.eye, 75,
        WearState(currentState) && !isBurnedStatus && !isFrozenStatus,
        [this](Item& item) { return IsAccessory(item) && (AddAccessoryToEye(&item, true), true); },
        &Animal::OnEyeItemRelease, true);
}

// Food counts as taken even when EatFood refuses it, because EatFood drops refused food itself.
// Answering false there would drop it twice.
void Animal::OnMouthItemRelease(DraggableObject& released) {
    ReleaseCandidate(
        *this, mouthDetectedItem, released, specialDetectors.mouth, 75,
        IsFreeState() && !isBurnedStatus && !isFrozenStatus,
        [this](Item& item) { return AnimalSeams::Current().isFood(item) && (Eat(&item), true); },
        &Animal::OnMouthItemRelease, false);
}

void Animal::OnBodyItemRelease(DraggableObject& released) {
    // The reach is the larger half-extent, so the accepted area is a circle around the detector's
    // position: a body of 60 by 40 accepts releases up to 60 away, also above and below it.
    const engine::Vector2 half = BodyHalfExtents(specialDetectors.body);
    ReleaseCandidate(
        *this, bodyDetectedItem, released, specialDetectors.body, std::max(half.x, half.y),
        WearState(currentState) && !isBurnedStatus && !isFrozenStatus,
        [this](Item& item) {
            // Stones are tested before accessories, and the evolution stone before the rollback
            // stone; the first match decides. A stone whose Verify method fails falls through to
            // the accessory test and, failing that, is dropped. UseStone drops a stone it refuses,
            // so these branches still answer true.
            if (VerifyEvolutionStone(&item))
                UseEvolutionStone(&item, true);
            else if (VerifyRollbackStone(&item))
                UseRollbackStone(&item, true);
            else if (IsAccessory(item))
                AddAccessoryToBody(&item, true);
            else
                return false;
            return true;
        },
        &Animal::OnBodyItemRelease, true);
}

// ---- eating ----

void Animal::Eat(Item* food) {
    EatFood(food, false);
}

void Animal::EatFood(Item* food, bool ignoreFoodEffect) {
    if (!food) return;
    AnimalSeams& seams = AnimalSeams::Current();
    if (!seams.isItemUsable(*food)) {
        DropAtAnimal(*food, true);
        return;
    }
    if (IsDoingSomething() || isEatCooldown || isBurnedStatus || isFrozenStatus || isSickStatus) {
        // The flag is read before the drop, so the sad reaction rests on the state that caused the
        // refusal. Food refused for another reason just falls.
        const bool cooldown = isEatCooldown;
        DropAtAnimal(*food, true);
        if (cooldown) EmotionDisplay(Emotion::Sad, true);
        return;
    }
    // What the finish needs of the food is read now: the food leaves the world on its own.
    const bool hated = IsHateFood(food);
    // The match is against the food the animal wants at this moment. FinishEat uses the result
    // only if the want is still for food two seconds later.
    const bool matched = SameKind(seams.foodIdentity(*food), wants.requireFoodData);
    isEating = true;
    // The flag to ignore the food's effect is passed on here and plays no further part in the
    // meal.
    seams.consumed(*food, *this, ignoreFoodEffect);
    RefreshMind();
    PlayPointEffect(GetEatShotEffect(), points.mouth);
    PlayShotSound(GetEatShotSound());
    After(2.0f, [hated, matched](Animal& a) { a.FinishEat(hated, matched); });
}

void Animal::FinishEat(bool hated, bool matched) {
    isEating = false;
    eatTimes += 1;
    // Hated food comes first, even before a wanted one: the animal gets angry, earns and produces
    // nothing, and its want stays open. The meal still counts in eatTimes.
    if (hated) {
        EmotionDisplay(Emotion::Anger, true);
        StartEatCooldown(data.eatCooldown);
        HideMindFor(data.eatCooldown);
        return;
    }
    if (currentWant == AnimalWantType::Food) {
        AnimalProduceTrigger trigger = AnimalProduceTrigger::OnEatWhileWanted;
        const AnimalWant::Food& reward = wants.food;
        if (matched) {
            EmotionDisplay(Emotion::VeryHappy, true);
            const int payments = ContentCount(reward.matchRewardTimes, ContentLimits::kPayments,
                                              "wants.food.matchRewardTimes");
            // Payments are spread 0.2 seconds apart, starting after the first interval: three of
            // them fall at 0.2, 0.4 and 0.6 seconds. Each reads its currency and value from the
            // want settings when it fires.
            for (int i = 1; i <= payments; i++)
                After(static_cast<float>(i) * 0.2f, [](Animal& a) {
                    a.PlayShotSound(a.GetVeryhappyShotSound());
                    a.PayReward(a.wants.food.matchRewardCurrencyType, a.wants.food.matchRewardValue,
                                RewardStep::Meal);
                });
            // Experience follows one fixed step after the last payment, at about 0.62 seconds for
            // three payments and a step of 0.02. EarnExp adds its own second, so an evolution
            // cannot cut into the payments.
            After(engine::Time::FixedDeltaTime() + static_cast<float>(payments) * 0.2f,
                  [](Animal& a) { a.EarnExp(2); });
            trigger = AnimalProduceTrigger::OnEatRequiredFoodWhileWanted;
        } else {
            // Food that satisfies the want but is not the required kind gives 1 experience instead
            // of 2 and a single payment.
            EarnExp(1);
            EmotionDisplay(Emotion::Happy, true);
            PayReward(reward.normalRewardCurrencyType, reward.normalRewardValue, RewardStep::Meal);
        }
        Produce(trigger, true);
        wants.requireFoodData = FoodData();
        SetWant(AnimalWantType::None, false);
        return;
    }
    // The limit is tested only on meals the animal did not want, though eatTimes counts every
    // finished one. With a limit of 3, a wanted third meal leaves the count at 3, and the next
    // unwanted meal makes it 4, resets it and starts the cooldown.
    if (eatTimes >= data.maxEatTimes) {
        eatTimes = 0;
        EmotionDisplay(Emotion::Sad, true);
        StartEatCooldown(data.eatCooldown);
    }
    HideMindFor(2);
    Produce(AnimalProduceTrigger::OnEat, true);
}

// ---- strokes ----

void Animal::Brush() {
    if (IsDoingSomething() || isBrushCooldown || HasStatus()) return;
    isBrushing = true;
    RefreshMind();
    engine::SceneObject* body = points.body.Get();
    // The effect is attached to the body point but placed at a random spot on the body, so
    // repeated strokes do not all show in the same place.
    PlayShotEffect(GetBrushShotEffect(), body ? &body->GetTransform() : nullptr, RandomBodyPosition());
    PlayShotSound(GetBrushShotSound());
    After(0.1f, [](Animal& a) { a.FinishBrush(); });
}

void Animal::FinishBrush() {
    isBrushing = false;
    AnimalProduceTrigger trigger = AnimalProduceTrigger::OnBrush;
    if (currentWant == AnimalWantType::Brush) {
        // Keeps the countdown from going below zero, so a stroke with nothing left to count cannot
        // pay the reward.
        if (wants.requireBrushTimes < 1) return;
        wants.requireBrushTimes -= 1;
        // With 3 strokes wanted, the first two leave 2 and 1 and produce as OnBrushWhileWanted.
        // The third reaches 0, pays, ends the want and starts the cooldown, and returns before the
        // common ending below.
        if (wants.requireBrushTimes == 0) {
            EarnExp(1);
            EmotionDisplay(Emotion::Happy, true);
            PayReward(wants.brush.rewardCurrencyType, wants.brush.rewardValue, RewardStep::Brush);
            SetWant(AnimalWantType::None, false);
            StartBrushCooldown(data.brushCooldown);
            Produce(AnimalProduceTrigger::OnBrushCompleteWhileWanted, true);
            return;
        }
        trigger = AnimalProduceTrigger::OnBrushWhileWanted;
    }
    HideMindFor(2);
    Produce(trigger, true);
}

void Animal::BrushTeeth() {
    if (IsDoingSomething() || isBrushTeethCooldown || HasStatus()) return;
    isBrushingTeeth = true;
    RefreshMind();
    PlayPointEffect(GetBrushTeethShotEffect(), points.mouth);
    PlayShotSound(GetBrushTeethShotSound());
    After(0.1f, [](Animal& a) { a.FinishBrushTeeth(); });
}

// Works like FinishBrush, but teeth brushing earns no experience and produces nothing. The
// cooldown starts only when the wanted count is completed, so strokes outside a want do not cause
// one.
void Animal::FinishBrushTeeth() {
    isBrushingTeeth = false;
    if (currentWant == AnimalWantType::BrushTeeth) {
        if (wants.requireBrushTeethTimes < 1) return;
        if (--wants.requireBrushTeethTimes == 0) {
            EmotionDisplay(Emotion::Happy, true);
            PayReward(wants.brushTeeth.rewardCurrencyType, wants.brushTeeth.rewardValue);
            SetWant(AnimalWantType::None, false);
            StartBrushTeethCooldown(data.brushTeethCooldown);
            return;
        }
    }
    HideMindFor(2);
}

void Animal::RubSoap() {
    if (IsDoingSomething() || isRubSoapCooldown || HasStatus()) return;
    isRubbingSoap = true;
    RefreshMind();
    engine::SceneObject* body = points.body.Get();
    PlayShotEffect(GetRubSoapShotEffect(), body ? &body->GetTransform() : nullptr, RandomBodyPosition());
    PlayShotSound(GetRubSoapShotSound());
    After(0.1f, [](Animal& a) { a.FinishRubSoap(); });
}

// Counts down the wanted rubs in the same way as teeth brushing; a rub that does not complete the
// want just hides the mind for 2.
void Animal::FinishRubSoap() {
    isRubbingSoap = false;
    if (currentWant == AnimalWantType::RubSoap) {
        if (wants.requireRubSoapTimes < 1) return;
        if (--wants.requireRubSoapTimes == 0) {
            EmotionDisplay(Emotion::Happy, true);
            PayReward(wants.rubSoap.rewardCurrencyType, wants.rubSoap.rewardValue);
            SetWant(AnimalWantType::None, false);
            StartRubSoapCooldown(data.rubSoapCooldown);
            return;
        }
    }
    HideMindFor(2);
}

// ---- excreting ----

void Animal::Excrete(bool forced) {
    if (IsDoingSomething() || isExcreteCooldown || HasStatus()) return;
    isExcreting = true;
    RefreshMind();
    PlayPointEffect(GetExcreteShotEffect(), points.ass);
    PlayShotSound(GetExcreteShotSound());
    // The act has two halves of one second each: the item appears between them, and FinishExcrete
    // ends the state. The forced flag is carried through both because it decides about the reward
    // at the end.
    After(1.0f, [forced](Animal& a) {
        const ItemData& pooData = a.data.PooData();
        engine::SceneObject* prefab = AnimalSeams::Current().itemTemplate(pooData);
        Area* area = a.GetAreaParent();
        const engine::SceneObject* ass = a.points.ass.Get();
        // A missing template is only logged, and an animal in no area leaves nothing without a
        // message.
        if (!prefab) {
            engine::Log::Warning("Animal : \"" + a.GetSceneObject().GetName() + "\" pooData (" +
                                 std::to_string(pooData.typeId) + ", " + std::to_string(pooData.subtypeId) +
                                 ", " + std::to_string(pooData.subtype2Id) + ", " +
                                 std::to_string(pooData.prefabId) +
                                 ") names no item template; nothing is left behind");
        } else if (area) {
            const engine::Vector3 at =
                ass ? ass->GetTransform().GetPosition() : a.GetTransform().GetPosition();
            engine::SceneObject* copy = PoolExtensions::Spawn(prefab, area->DraggableObjectParent(), at, {});
            if (Item* poo = copy ? copy->GetComponent<Item>() : nullptr) {
                // The toilet gets the first chance. If the animal uses none, or the toilet does
                // not take the item, it is dropped among the draggable objects.
                if (!a.isUsingToilet || !DropPooInToilet(a.usingToilet, poo))
                    a.DropToDragObjectParent(poo, true);
            }
        }
        // This stands outside the branches so that the finish comes even when nothing was spawned.
        // Otherwise isExcreting would stay set and the animal would remain busy.
        a.After(1.0f, [forced](Animal& b) { b.FinishExcrete(forced); });
    });
}

void Animal::FinishExcrete(bool forced) {
    isExcreting = false;
    if (currentWant == AnimalWantType::Toilet) {
        // A toilet want pays only if the animal is still using a toilet now, and being forced does
        // not replace that. The want ends either way.
        if (isUsingToilet) {
            EarnExp(1);
            EmotionDisplay(Emotion::Happy, true);
            PayReward(wants.toilet.rewardCurrencyType, wants.toilet.rewardValue);
        }
        SetWant(AnimalWantType::None, false);
    } else if (currentWant == AnimalWantType::Excrete) {
        // This want is also met by a forced excretion anywhere. Unforced and without a toilet it
        // ends with no reward.
        if (forced || isUsingToilet) {
            EarnExp(1);
            EmotionDisplay(Emotion::Happy, true);
            PayReward(wants.excrete.rewardCurrencyType, wants.excrete.rewardValue);
        }
        SetWant(AnimalWantType::None, false);
    } else {
        HideMindFor(2);
    }
    StartExcreteCooldown(data.excreteCooldown);
}

}  // namespace game
