// The wants of Animal: the want records, the choice of a want, the three want timers, the
// cooldown family, the reward payout and the mind bubble.
#include <algorithm>

#include "characters/animal/Animal.h"
#include "characters/MindBubble.h"
#include "characters/WeightedPick.h"
#include "characters/animal/AnimalSeams.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game-data/GameData.h"
#include "game-data/ItemConfig.h"
#include "items/Item.h"

namespace game {

// ---- records ----

void Animal::AnimalWant::Strokes::VisitFields(engine::FieldVisitor& v, std::string_view timesName) {
    // The caller supplies the field name of the stroke count because the wants sharing this record
    // name it differently, as the content names in ApplyWant show: requireBrushTimes for brushing,
    // requireRubTimes for soap.
    engine::Visit(v, timesName, requireTimes);
    CareRewardConfig::VisitFields(v);
}

void Animal::AnimalWant::Excrete::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "duration", duration);
    CareRewardConfig::VisitFields(v);
}

void Animal::AnimalWant::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "wantCooldown", wantCooldown);
    engine::Visit(v, "wantDuration", wantDuration);
    engine::Visit(v, "chances", chances);
    engine::Visit(v, "food", food);
    engine::Visit(v, "brush", brush);
    engine::Visit(v, "brushTeeth", brushTeeth);
    engine::Visit(v, "rubSoap", rubSoap);
    engine::Visit(v, "excrete", excrete);
    engine::Visit(v, "toilet", toilet);
    engine::Visit(v, "bed", bed);
    engine::Visit(v, "day", day);
    engine::Visit(v, "night", night);
    engine::Visit(v, "wantSomethingChanceRange", wantSomethingChanceRange);
}

// ---- shared helpers of the care steps ----

bool Animal::IsFreeState() const {
    // These four states gate the want timers, the mind bubble and clicks on it. A state added here
    // lets wants run in it as well.
    return currentState == AnimalState::Idle || currentState == AnimalState::Sit ||
           currentState == AnimalState::Swim || currentState == AnimalState::Cling;
}

bool Animal::HasStatus() const {
    return isBurnedStatus || isFrozenStatus || isPoisonedStatus || isSickStatus;
}

void Animal::After(float seconds, std::function<void(Animal&)> step) {
    // The call holds a Ref instead of a bare this, so a step whose animal is gone by then is
    // skipped. The id lets pending steps be addressed through DelayedCallTweenId().
    engine::Tweens::DelayedCall(seconds, [self = engine::Ref<Animal>(this), step = std::move(step)] {
        if (Animal* a = self.Get()) step(*a);
    }).SetId(DelayedCallTweenId());
}

// Restarting replaces the pending end instead of adding a second one: a 5 second cooldown started
// 3 seconds into a 4 second one ends at 8, not at 4. endCall must be the name that the matching
// stop cancels.
void Animal::StartCooldown(bool& flag, std::string_view endCall, float seconds, void (Animal::*stop)()) {
    flag = true;
    CancelInvoke(endCall);
    Invoke(endCall, seconds, [this, stop] { (this->*stop)(); });
}

// The step makes no difference here; it is passed for overrides such as Animal_Tutor's, which
// draws differently by step.
int Animal::RewardAmount(const Vector2Int& range, RewardStep /*step*/) {
    return DrawRewardAmount(range);
}

void Animal::PayReward(CurrencyType currency, const Vector2Int& range, RewardStep step) {
    // Goes through the virtual RewardAmount, so an override changes the sum paid without touching
    // the payout.
    PayMoneyAboveHead(currency, RewardAmount(range, step), points.head.Get());
}

// ---- choosing a want ----

void Animal::SetWant(AnimalWantType want, bool forced) {
    ApplyWant(want, forced, true);
}

// Changes the want in a fixed order: stop the old timers, turn an unforced want that makes no
// sense now into None, load what the new want needs, start its timer, redraw the bubble. With
// timers false, calls already pending are left as they are.
void Animal::ApplyWant(AnimalWantType want, bool forced, bool timers) {
    if (timers) {
        // The old want may have left any of the three pending. Stopping them all means that at
        // most one, the new want's, is pending afterwards.
        StopWantSomethingTimer();
        StopWantTimeOutTimer();
        StopWantExcreteTimeOutTimer();
    }
    // An unforced Night during the night becomes None before the switch, so it takes the None case
    // and the wait for another want begins. A forced Night stays, even if the night is already
    // here.
    if (!forced) {
        const TimeCycle cycle = GameData::World.Cycle;
        if ((want == AnimalWantType::Excrete || want == AnimalWantType::Toilet) && isUsingToilet)
            want = AnimalWantType::None;
        if (want == AnimalWantType::Day && cycle == TimeCycle::Day) want = AnimalWantType::None;
        if (want == AnimalWantType::Night && cycle == TimeCycle::Night) want = AnimalWantType::None;
    }
    currentWant = want;
    switch (want) {
        case AnimalWantType::None:
            // None is a pause between wants: its timer ends in OnWantSomething, which picks the
            // next one.
            if (timers) StartWantSomethingTimer();
            break;
        case AnimalWantType::Food:
            // The food is drawn when the want begins and kept, so the bubble shows the same food
            // however often it is redrawn. Ending the eat cooldown keeps an earlier meal from
            // leaving the animal in cooldown just as it asks for food.
            wants.requireFoodData = RandomFavFood();
            StopEatCooldown();
            if (timers) StartWantTimeOutTimer();
            break;
        case AnimalWantType::Brush:
            // The count is loaded anew for each brush want, so strokes left over from an abandoned
            // one don't carry over.
            wants.requireBrushTimes = ContentCount(wants.brush.requireTimes, ContentLimits::kStrokes,
                                                   "wants.brush.requireBrushTimes");
            StopBrushCooldown();
            if (timers) StartWantTimeOutTimer();
            break;
        case AnimalWantType::BrushTeeth:
            wants.requireBrushTeethTimes = ContentCount(
                wants.brushTeeth.requireTimes, ContentLimits::kStrokes, "wants.brushTeeth.requireBrushTimes");
            StopBrushTeethCooldown();
            if (timers) StartWantTimeOutTimer();
            break;
        case AnimalWantType::RubSoap:
            wants.requireRubSoapTimes = ContentCount(wants.rubSoap.requireTimes, ContentLimits::kStrokes,
                                                     "wants.rubSoap.requireRubTimes");
            StopRubSoapCooldown();
            if (timers) StartWantTimeOutTimer();
            break;
        case AnimalWantType::Excrete:
            StopExcreteCooldown();
            // Excrete has a timer of its own because running out of time makes the animal excrete,
            // while the common timeout drops the want. Toilet shares the excrete cooldown but
            // takes the common timeout.
            if (timers) StartWantExcreteTimeOutTimer();
            break;
        case AnimalWantType::Toilet:
            StopExcreteCooldown();
            if (timers) StartWantTimeOutTimer();
            break;
        default:
            if (timers) StartWantTimeOutTimer();
            break;
    }
    // Comes last because the bubble reads currentWant and, for Food, requireFoodData, both set
    // above.
    RefreshMind();
}

int Animal::RandomWant() {
    const std::vector<float>& chances = wants.chances;
    const size_t i = PickWeighted(chances, wants.wantSomethingChanceRange, NegativeWeights::AsNone);
    // The position in chances is the want's enum value, so the order of the list matters. A list
    // longer than the enum can yield an index that names no want; that gives 0, which
    // OnWantSomething casts to a want like any other result.
    if (i >= static_cast<size_t>(kAnimalWantTypeCount)) {
        engine::Log::Warning("Animal : \"" + GetSceneObject().GetName() + "\" wants.chances has " +
                             std::to_string(chances.size()) + " entries; entry " + std::to_string(i) +
                             " names no want, so it wants nothing");
        return 0;
    }
    return static_cast<int>(i);
}

FoodData Animal::RandomFavFood() {
    const std::vector<FoodData>& foods = data.FavFoodsData();
    // The early return also keeps the index below valid, as an empty list has no entry to draw.
    if (foods.empty()) {
        engine::Log::Warning("Animal : \"" + GetSceneObject().GetName() +
                             "\" has no favFoodsData; it wants no food in particular");
        return FoodData();
    }
    // The upper bound is left out of the draw, so three foods give 0, 1 or 2.
    const int i = engine::Random::Shared().Range(0, static_cast<int>(foods.size()));
    return foods[static_cast<size_t>(i)];
}

// ---- want timers ----

namespace {
float Between(engine::Vector2 range) {
    return engine::Random::Shared().Range(range.x, range.y);
}
}  // namespace

void Animal::StartWantSomethingTimer() {
    // Returning here leaves a call that is already pending untouched; stopping it on leaving a
    // free state is the work of RefreshWantTimers.
    if (!IsFreeState() || HasStatus()) return;
    CancelInvoke("OnWantSomething");
    Invoke("OnWantSomething", Between(wants.wantCooldown), [this] { OnWantSomething(); });
}
void Animal::StopWantSomethingTimer() {
    CancelInvoke("OnWantSomething");
}
void Animal::OnWantSomething() {
    StopWantSomethingTimer();
    // An inactive animal keeps its want and has no call pending afterwards, which is what
    // ResumeWantTimer looks for before starting one.
    if (GetSceneObject().ActiveInHierarchy()) SetWant(static_cast<AnimalWantType>(RandomWant()), false);
}

void Animal::StartWantTimeOutTimer() {
    if (!IsFreeState() || HasStatus()) return;
    CancelInvoke("OnWantTimeOut");
    Invoke("OnWantTimeOut", Between(wants.wantDuration), [this] { OnWantTimeOut(); });
}
void Animal::StopWantTimeOutTimer() {
    CancelInvoke("OnWantTimeOut");
}
void Animal::OnWantTimeOut() {
    StopWantTimeOutTimer();
    if (!GetSceneObject().ActiveInHierarchy()) return;
    // The want is dropped first, so TryGetSick runs with the want already given up and its timer
    // replaced.
    SetWant(AnimalWantType::None, false);
    TryGetSick();
}

void Animal::StartWantExcreteTimeOutTimer() {
    if (!IsFreeState() || HasStatus()) return;
    CancelInvoke("OnWantExcreteTimeOut");
    Invoke("OnWantExcreteTimeOut", Between(wants.excrete.duration), [this] { OnWantExcreteTimeOut(); });
}
void Animal::StopWantExcreteTimeOutTimer() {
    CancelInvoke("OnWantExcreteTimeOut");
}
void Animal::OnWantExcreteTimeOut() {
    StopWantExcreteTimeOutTimer();
    if (!GetSceneObject().ActiveInHierarchy()) return;
    // The time is up, but the animal must also be free, unoccupied and not held by a touch before
    // it excretes by itself.
    if (IsFreeState() && !IsDoingSomething() && !isTouching) {
        Excrete(false);
        return;
    }
    // Tries again every 2 seconds until the conditions hold. Invoke is used directly because
    // StartWantExcreteTimeOutTimer returns without arming anything outside a free state, which
    // would end the retries.
    Invoke("OnWantExcreteTimeOut", 2.0f, [this] { OnWantExcreteTimeOut(); });
}

// Starts the timer that belongs to the current want, and only if it isn't pending, so repeated
// calls don't lengthen a wait that is already running.
void Animal::ResumeWantTimer() {
    switch (currentWant) {
        case AnimalWantType::None:
            if (!IsInvoking("OnWantSomething")) StartWantSomethingTimer();
            break;
        case AnimalWantType::Excrete:
            // While the animal is excreting, the want is being met, so no new timeout is started
            // for it.
            if (!IsInvoking("OnWantExcreteTimeOut") && !isExcreting) StartWantExcreteTimeOutTimer();
            break;
        default:
            if (!IsInvoking("OnWantTimeOut")) StartWantTimeOutTimer();
            break;
    }
}

// Leaving the free states cancels the wait without storing what was left of it. A want with 5
// seconds to go gets a new full draw from its range when the animal is free again.
void Animal::RefreshWantTimers() {
    if (IsFreeState()) {
        ResumeWantTimer();
        return;
    }
    StopWantSomethingTimer();
    StopWantTimeOutTimer();
    StopWantExcreteTimeOutTimer();
}

void Animal::ResetWants() {
    // SetWant(None) doesn't touch the food or the counts, so they are cleared here by hand.
    wants.requireFoodData = FoodData();
    wants.requireBrushTimes = 0;
    wants.requireBrushTeethTimes = 0;
    wants.requireRubSoapTimes = 0;
    SetWant(AnimalWantType::None, false);
}

// ---- the mind bubble ----

void Animal::RefreshMind() {
    engine::SceneObject* dialog = mindDialog.Get();
    if (!dialog) return;
    // These conditions win over any want or status. The icon is left alone while hidden, as it is
    // rebuilt before the next showing.
    if (isForceHideMind || isHideMind || isTouching || IsDoingSomething() || !IsFreeState()) {
        dialog->SetActive(false);
        return;
    }
    // Redrawn before the bubble is switched on, so it doesn't open with the previous want's
    // picture.
    RefreshMindIcon();
    dialog->SetActive(mind_bubble::Shows(currentWant != AnimalWantType::None, isPoisonedStatus, isSickStatus,
                                         isBurnedStatus, isFrozenStatus));
}

void Animal::RefreshMindIcon() {
    // A food preview is a spawned object, not a sprite; without this it would stay beside the next
    // want's icon.
    mind_bubble::ClearPreviews(mindPoint.Get());
    engine::SpriteRenderer* icon = mindIcon.Get();
    const AnimalConfig::MindConfig::MindIconConfig& pictures = AnimalConfig::Mind().Icon();
    auto show = [icon](const Texture2dString& picture) {
        if (icon) icon->SetSprite(picture.Name());
    };
    // Sickness comes before poison, and both before the want: a sick, poisoned animal that wants
    // food shows the sick picture. Burned and frozen aren't tested, so they leave the want's
    // picture in place.
    if (isSickStatus) return show(pictures.SickStatus());
    if (isPoisonedStatus) return show(pictures.PoisonedStatus());
    switch (currentWant) {
        case AnimalWantType::Food: {
            // The sprite is emptied because the spawned item takes its place.
            show(Texture2dString());
            engine::SceneObject* prefab = AnimalSeams::Current().itemTemplate(wants.requireFoodData);
            engine::SceneObject* preview = mind_bubble::SpawnPreview(mindPoint.Get(), prefab);
            if (!preview) return;
            if (Item* item = preview->GetComponent<Item>()) {
                // The preview is a real Item, so it is locked to serve as a picture.
                item->LockMode();
                AnimalSeams::Current().previewState(*item);
            }
            return;
        }
        case AnimalWantType::Brush:
            return show(pictures.WantBrush());
        case AnimalWantType::BrushTeeth:
            return show(pictures.WantBrushTeeth());
        case AnimalWantType::RubSoap:
            return show(pictures.WantRubSoap());
        case AnimalWantType::Excrete:
            return show(pictures.WantExcrete());
        case AnimalWantType::Toilet:
            return show(pictures.WantToilet());
        case AnimalWantType::Bed:
            return show(pictures.WantBed());
        case AnimalWantType::Day:
            return show(pictures.WantDay());
        case AnimalWantType::Night:
            return show(pictures.WantNight());
        default:
            return show(Texture2dString());
    }
}

void Animal::OnMindClick() {
    if (!IsFreeState() || HasStatus() || currentWant == AnimalWantType::None) return;
    // A click on this bubble carries the want out at once. A click on another want's bubble gives
    // it up and makes the animal sad.
    if (currentWant == AnimalWantType::Excrete) {
        Excrete(true);
        return;
    }
    SetWant(AnimalWantType::None, false);
    EmotionDisplay(Emotion::Sad, false);
    PlayShotSound(GetClickSound());
}

void Animal::EnableForceHideMind() {
    isForceHideMind = true;
    RefreshMind();
}
void Animal::DisableForceHideMind() {
    // Clears only the forced hide; a timed hide from HideMindFor still keeps the bubble away until
    // it ends.
    isForceHideMind = false;
    RefreshMind();
}

// The latest call decides the end, even if it is shorter: 2 seconds asked for 1 second into a 5
// second hide end it at 3. The flag takes effect at the next RefreshMind.
void Animal::HideMindFor(float seconds) {
    isHideMind = true;
    CancelInvoke("OnHideMindEnd");
    Invoke("OnHideMindEnd", seconds, [this] { OnHideMindEnd(); });
}
void Animal::StopHideMind() {
    isHideMind = false;
    CancelInvoke("OnHideMindEnd");
}
void Animal::OnHideMindEnd() {
    StopHideMind();
    RefreshMind();
}

// ---- the cooldown family ----

#define GAME_ANIMAL_COOLDOWN(Name, flag)                                                       \
    void Animal::Start##Name##Cooldown(float seconds) {                                        \
        StartCooldown(flag, "On" #Name "CooldownEnd", seconds, &Animal::Stop##Name##Cooldown); \
    }                                                                                          \
    void Animal::Stop##Name##Cooldown() {                                                      \
        flag = false;                                                                          \
        CancelInvoke("On" #Name "CooldownEnd");                                                \
    }
// Each line makes a start and a stop; Eat gives StartEatCooldown and StopEatCooldown, tied by the
// call name "OnEatCooldownEnd". The timer's end runs the same stop that other code calls, so the
// flag is lowered in one place.
GAME_ANIMAL_COOLDOWN(Eat, isEatCooldown)
GAME_ANIMAL_COOLDOWN(Brush, isBrushCooldown)
GAME_ANIMAL_COOLDOWN(BrushTeeth, isBrushTeethCooldown)
GAME_ANIMAL_COOLDOWN(RubSoap, isRubSoapCooldown)
GAME_ANIMAL_COOLDOWN(Excrete, isExcreteCooldown)
GAME_ANIMAL_COOLDOWN(Produce, isProduceCooldown)
#undef GAME_ANIMAL_COOLDOWN

}  // namespace game
