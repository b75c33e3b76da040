#pragma once

#include <vector>

#include "characters/animal/Animal.h"
#include "engine/core/Event.h"
#include "items/Item.h"

namespace engine {
class Sprite;
}

namespace game {

class Area;

// An egg that hatches an animal. Each knock (a tap takes one, a drop or a dig five, a weapon its
// damage) takes taps off a counter and the crack over the egg grows; when the counter runs out
// the egg hatches a moment later into an animal drawn by weight from its result list, which takes
// the egg's place, its spot and its water, and is recorded as found the first time.
class Item_Egg : public Item {
public:
    struct EggEvent {
        engine::Event<Item&, Animal&> OnHatchComplete;
    };
    template <class C>
    void AddOnHatchComplete(C* listenerOwner, void (C::*listener)(Item&, Animal&)) {
        eggEvents.OnHatchComplete.Add(listenerOwner, listener);
    }
    template <class C>
    void RemoveOnHatchComplete(C* listenerOwner, void (C::*listener)(Item&, Animal&)) {
        eggEvents.OnHatchComplete.Remove(listenerOwner, listener);
    }

    // ---- set on the template (the shake animator is the base's `anim`) ----
    EggEvent eggEvents;
    engine::Ref<engine::Sprite> hiatus;
    engine::Ref<engine::ParticleEffect> tapShotEffect;
    engine::AssetName tapShotSound;
    engine::Ref<engine::ParticleEffect> hatchBeginShotEffect;
    engine::AssetName hatchBeginShotSound;
    engine::Ref<engine::ParticleEffect> hatchCompleteShotEffect;
    engine::AssetName hatchCompleteShotSound;
    int requireTapTimes = 10;
    float hatchDelay = 1;
    std::vector<AnimalData> resultAnimalsData;
    std::vector<float> resultAnimalChances;
    bool authenticationOnHatched = true;
    bool ignoreRecycleOnHatched = true;

    // ---- run time ----
    int remainingTapTimes = 0;
    float totalResultChance = 0;
    bool isTapInitialised = false;
    bool lastShakeRight = false;
    bool isHatching = false;

    int RemainingTapTimes() const { return remainingTapTimes; }
    bool IsHatching() const { return isHatching; }

    virtual void Tap(int times, bool animate);
    virtual void Hatch(bool animate);
    virtual AnimalData PickResultAnimal();
    virtual void RefreshHiatus();
    virtual void InitTapTimes();
    virtual void KnockTap();

    void Init() override;
    bool IsDoingSomething() override;
    void OnItemInit() override;
    void OnItemClick() override;
    void OnItemDragEnd() override;
    void OnAbilityPointEnter(engine::Collider2D& collider) override;
    void OnItemRemoveEnd() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_Egg"; }

private:
    bool KnockableState() const;
    void DelayedTap(float seconds, int times);
    void HatchComplete(bool animate);

    // Remembered when hatching starts.
    engine::Ref<Area> hatchArea;
    engine::Ref<IdleSpot> hatchIdleSpot;
    engine::Ref<WaterArea> hatchWaterArea;
    AnimalData hatchResult;
    engine::Ref<Animal> hatchTemplate;
};

}  // namespace game
