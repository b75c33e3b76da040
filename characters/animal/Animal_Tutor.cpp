/*
 * Sends wants through the base's ApplyWant with its timers off, so setting one neither starts nor
 * stops a want timer. The meal, brush and night steps test the want first, run the base step, then
 * raise their event, so listeners run after the base's work. A finished heal raises its event
 * without a test.
 */
#include "characters/animal/Animal_Tutor.h"

#include "characters/CharacterLook.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
constexpr float kTutorShadowOpacity = 0.25f;
}

void Animal_Tutor::SetWant(AnimalWantType want, bool forced) {
    ApplyWant(want, forced, false);
}

void Animal_Tutor::ApplyShadow(bool animate) {
    const bool shown = !isTouching && !levitate && currentState == AnimalState::Idle;
    character_look::ApplyShadow(GetInstanceID(), shadow.Get(), shown, animate, IsNoGravity(),
                                kTutorShadowOpacity, false);
}

void Animal_Tutor::Eat(Item* food) {
    EatFood(food, true);
}

// "From x to y" in the tutorial's own steps reads as y left out: 1 to 3 pays 1 or 2.
int Animal_Tutor::RewardAmount(const Vector2Int& range, RewardStep step) {
    if (step == RewardStep::Other) return Animal::RewardAmount(range, step);
    return engine::Random::Shared().Range(range.x, range.y);
}

void Animal_Tutor::FinishEat(bool hated, bool matched) {
    const bool wanted = !hated && currentWant == AnimalWantType::Food;
    Animal::FinishEat(hated, matched);
    if (wanted) RaiseOnEatWhileWanted();
}

void Animal_Tutor::FinishBrush() {
    // Tested before the base step, so what that step does to the want or the count can't change
    // the answer. With requireBrushTimes at 3 or 2 nothing is raised; at 1 the event follows.
    const bool completes = currentWant == AnimalWantType::Brush && wants.requireBrushTimes == 1;
    Animal::FinishBrush();
    if (completes) tutorEvents.OnBrushCompleteWhileWanted.Raise(*this);
}

void Animal_Tutor::FinishHeal() {
    Animal::FinishHeal();
    tutorEvents.OnHealComplete.Raise(*this);
}

void Animal_Tutor::OnNight() {
    const bool met = IsFreeState() && !HasStatus() && currentWant == AnimalWantType::Night;
    Animal::OnNight();
    if (met) tutorEvents.OnNightWhileWanted.Raise(*this);
}

}  // namespace game
