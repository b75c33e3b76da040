#pragma once

#include "items/Item_Kinds.h"

namespace game {

class Detector;

// A pot the player clicks: it wobbles, spreads a cloud, and a moment later acts on every
// character of the right kind near it, each by its own chance; then it rests before it can be
// used again. The poison and recovery pots differ only in what they do to a character.
class Item_SpreadingPot : public Item_Magic {
public:
    float spreadDelay = 0;
    float spreadDuration = 0;
    float spreadRadius = 100;
    // Run time.
    bool isSpreading = false;

    bool IsSpreading() const { return isSpreading; }

    void OnItemClick() override;
    bool IsDoingSomething() override;
    void OnItemRemoveEnd() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    // The spread, with the pot's cloud and sound; `ApplyTo` runs on each collider found.
    void Spread(engine::ParticleEffect* effect, const engine::AssetName& sound, bool animate);
    virtual void ApplyTo(engine::Collider2D& collider) = 0;
    virtual void SpreadWithAnimation() = 0;
};

// Poisons the humans and animals around it (each by `poisonedChance` percent); those it spares
// are shocked.
class Item_PoisonPot : public Item_SpreadingPot {
public:
    engine::Ref<engine::ParticleEffect> spreadPoisonEffect;
    engine::AssetName spreadPoisonShotSound;
    float poisonedChance = 50;

    virtual void SpreadPoision(bool animate);

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_PoisonPot"; }

protected:
    void ApplyTo(engine::Collider2D& collider) override;
    void SpreadWithAnimation() override { SpreadPoision(true); }
};

// Heals the sick animals around it (each by `healChance` percent); humans are not affected.
class Item_RecoveryGrassPot : public Item_SpreadingPot {
public:
    engine::Ref<engine::ParticleEffect> spreadHealPowderEffect;
    engine::AssetName spreadHealPowderShotSound;
    float healChance = 100;

    virtual void SpreadHealPowerder(bool animate);

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_RecoveryGrassPot"; }

protected:
    void ApplyTo(engine::Collider2D& collider) override;
    void SpreadWithAnimation() override { SpreadHealPowerder(true); }
};

// An evolution or rollback stone: while it is dragged over an animal that can use it, it lights
// up; the animal evolves or rolls back itself when the stone is dropped on it.
class Item_StoneOfEvolution : public Item_Misc {
public:
    engine::Ref<Detector> targetDetector;
    engine::Ref<engine::ParticleEffect> triggerLoopEffect;
    engine::AssetName triggerLoopSound;
    // Run time.
    engine::Ref<Animal> targetAnimal;

    Animal* TargetAnimal() const { return targetAnimal.Get(); }

    virtual void SetTargetAnimal(Animal* animal);
    virtual void ClearTargetAnimal();
    virtual void RefreshTargetDetector();
    void OnTargetDetectorEnter(engine::Collider2D& collider);
    void OnTargetDetectorExit(engine::Collider2D& collider);

    void SubscribeItemDetectors() override;
    void UnsubscribeItemDetectors() override;
    void ApplyLoopEffect() override;
    void ApplyLoopSound() override;
    void OnItemTouchEnd() override;
    void OnItemDragStart() override;
    void ModeChangedHook() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_StoneOfEvolution"; }
};

}  // namespace game
