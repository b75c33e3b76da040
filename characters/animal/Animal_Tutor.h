#pragma once

#include "characters/animal/Animal.h"

namespace game {

// The animal of the care tutorial: it wants only what the tutorial asks of it, runs no want
// timers, ignores what a food would do to it, draws its own rewards from x up to but not
// including y, and tells the tutorial when a wanted meal, a brushing, a heal and the night have
// been met. Its shadow shows at a quarter opacity.
class Animal_Tutor : public Animal {
public:
    struct TutorEvent {
        engine::Event<Animal&> OnEatWhileWanted;
        engine::Event<Animal&> OnBrushCompleteWhileWanted;
        engine::Event<Animal&> OnHealComplete;
        engine::Event<Animal&> OnNightWhileWanted;
    };
    TutorEvent tutorEvents;

    const AnimalPoint& tutorPoints() const { return points; }
    void RaiseOnEatWhileWanted() { tutorEvents.OnEatWhileWanted.Raise(*this); }

    void RefreshWantTimers() override {}
    void SetWant(AnimalWantType want, bool forced) override;
    void ApplyShadow(bool animate) override;
    void Eat(Item* food) override;
    void OnNight() override;

    std::string_view TypeName() const override { return "Animal_Tutor"; }

protected:
    int RewardAmount(const Vector2Int& range, RewardStep step) override;
    void FinishEat(bool hated, bool matched) override;
    void FinishBrush() override;
    void FinishHeal() override;
};

}  // namespace game
