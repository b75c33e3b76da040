#pragma once

#include <vector>

#include "characters/animal/Animal.h"
#include "characters/spirit/Spirit.h"
#include "game-data/EnumNames.h"
#include "items/Item_Book.h"
#include "items/Item_Kinds.h"

// clang-format off
#define GAME_SUMMON_TYPE_NAMES(X) X(Animal) X(Spirit)
// clang-format on

namespace game {

// What a summoning item brings out.
GAME_ENUM(SummonType, GAME_SUMMON_TYPE_NAMES, 2)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(SummonType)
}

namespace game {

// What the summoning book and the summon item share: a summon starts, and after a delay an animal
// or spirit drawn by weight comes out below the item (or below the human holding it), falls onto
// the item's spot and is recorded as found the first time; it is removed again when the summon
// stops. One character at a time per item; the item is not used up, and the character is not
// registered in the world, so it is never saved.
template <class Base>
class SummonMachine : public Base {
public:
    // ---- set on the template ----
    SummonType summonType = SummonType::Animal;
    std::vector<AnimalData> resultAnimalsData;
    std::vector<float> resultAnimalChances;
    std::vector<SpiritData> resultSpiritsData;
    std::vector<float> resultSpiritChances;
    float summonDelay = 1;
    bool holdToSummon = false;
    engine::Ref<engine::ParticleEffect> summonEffect;
    engine::AssetName summonShotSound;
    engine::Ref<engine::ParticleEffect> startSummonShotEffect;
    engine::AssetName startSummonShotSound;
    engine::Ref<engine::ParticleEffect> stopSummonShotEffect;
    engine::AssetName stopSummonShotSound;
    engine::Ref<engine::SceneObject> duringSummonObject;
    engine::Ref<engine::ParticleEffect> duringSummonLoopEffect;
    engine::AssetName duringSummonLoopSound;

    // ---- run time ----
    engine::Ref<Animal> summonedAnimal;
    engine::Ref<Spirit> summonedSpirit;
    bool isSummoning = false;
    float totalAnimalChance = 0;
    float totalSpiritChance = 0;

    Animal* SummonedAnimal() const { return summonedAnimal.Get(); }
    Spirit* SummonedSpirit() const { return summonedSpirit.Get(); }
    bool IsSummoning() const { return isSummoning; }
    bool HasSummoned() const { return summonedAnimal || summonedSpirit; }

    virtual void StartSummon(bool animate);
    virtual void StopSummon(bool animate);
    virtual AnimalData PickAnimalData();
    virtual SpiritData PickSpiritData();
    virtual void StartSummonIfHeld();
    void OnSummonedAnimalRemove(Animal& animal);
    void OnSummonedSpiritRemove(Spirit& spirit);

    bool IsDoingSomething() override;
    void OnItemRemove() override;
    void OnItemRemoveEnd() override;
    void OnItemParentChange() override;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    virtual void CompleteSummon(bool animate);
    // What each kind adds: whether a summon whose delay ended may still complete, what it plays
    // as a summon starts, the look while a character is out and after, and what follows the
    // arrival.
    virtual bool MayCompleteSummon() { return true; }
    virtual void OnSummonStarting(bool /*animate*/) {}
    virtual void HideOwnLookForSummon() = 0;
    virtual void ShowOwnLookAfterSummon() = 0;
    virtual void OnSummonArrived() {}
    // Hides the during-summon object (once, at set-up).
    void HideDuringSummonObject();

private:
    template <class C>
    void Arrive(C& character, engine::Vector3 at, bool animate);
    void ApplyHoldRule();
    bool wasHeldByHand = false;
};

// A book that summons while it is open (or held, with `holdToSummon`): opening starts a summon,
// closing takes the character back. Dragging the book while its summon is pending keeps it open.
class Item_BookOfSummon : public SummonMachine<Item_Book> {
public:
    void SetBookState(bool open, bool animate) override;
    void CloseBook() override;
    void InitBook() override;
    void ApplyActivateObjects() override;
    void ApplyLoopEffect() override;
    void ApplyLoopSound() override;

    std::string_view TypeName() const override { return "Item_BookOfSummon"; }

protected:
    bool MayCompleteSummon() override;
    void HideOwnLookForSummon() override;
    void ShowOwnLookAfterSummon() override;
};

// A magic item that summons on a click or while held, and ends the summon after a set time (or
// on a second click, when allowed).
class Item_Summon : public SummonMachine<Item_Magic> {
public:
    std::string summonAnimationState = "idle";
    float summonDuration = 0;
    bool clickToSummon = false;
    bool clickAgainToStopSummon = false;
    bool isInitSummon = false;

    Item_Summon() { summonDelay = 0; }

    virtual void ScheduleSummonEnd(float seconds);
    virtual void EndSummon();
    virtual void CancelSummonEnd();
    virtual void InitSummon();

    void Init() override;
    void OnItemInit() override;
    void OnItemClick() override;
    void CancelTimers() override;
    void ApplyActivateObjects() override;
    void ApplyLoopEffect() override;
    void ApplyLoopSound() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_Summon"; }

protected:
    void OnSummonStarting(bool animate) override;
    void HideOwnLookForSummon() override;
    void ShowOwnLookAfterSummon() override;
    void OnSummonArrived() override;
};

}  // namespace game
