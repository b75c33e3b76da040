#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/SpotListener.h"
#include "game-data/GameEnums.h"
#include "game-data/IdentityRecords.h"

namespace engine {
class Animator;
class ParticleEffect;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class Animal;
class Item;
class KeepSpot;

// The magic altar: a sky marble laid on it starts the action of its number (a scroll of the
// view, a light switched off, day or night, an animation, a hidden object shown, an animal
// summoned); taking it away undoes what can be undone. Starting an action takes actionDelay
// seconds, during which the altar is busy and a marble change is looked at again every 0.1 s.
class MagicAltar : public SpotListener {
public:
    struct ActionData {
        bool scrollArea = false;
        float targetAreaSection = 0;
        float scrollDuration = 0.5f;
        bool removeAreaLight = false;
        float lightIntensity = 0.1f;
        bool setTimeCycle = false;
        TimeCycle targetTimeCycle = TimeCycle::Day;
        bool playAnimation = false;
        engine::Ref<engine::Animator> targetAnimator;
        std::string startAnimationState = "idle";
        std::string endAnimationState = "idle";
        bool activateObject = false;
        engine::Ref<engine::SceneObject> targetObject;
        float activateObjectDelay = 0;
        bool summonAnimal = false;
        engine::Ref<engine::SceneObject> summonPoint;
        engine::Ref<engine::ParticleEffect> startSummonShotEffect;
        engine::AssetName startSummonShotSound;
        engine::Ref<engine::ParticleEffect> stopSummonShotEffect;
        engine::AssetName stopSummonShotSound;
        float summonAnimalDelay = 0;
        AnimalData summonAnimalData;
        engine::Ref<engine::ParticleEffect> altarLoopEffect;
        engine::Ref<engine::ParticleEffect> actionLoopEffect;
        engine::AssetName actionLoopSound;
        engine::Ref<engine::ParticleEffect> actionEffect;
        engine::AssetName actionShotSound;

        void VisitFields(engine::FieldVisitor& v);
    };

    engine::Ref<KeepSpot> keepSpot;
    engine::Ref<engine::ParticleEffect> putMarbleEffect;
    engine::AssetName putMarbleShotSound;
    engine::Ref<engine::ParticleEffect> actionEffect;
    engine::AssetName actionShotSound;
    std::vector<ActionData> actions;
    float actionDelay = 1;
    bool analyticsEvent = false;

    bool IsReady() const { return isReady; }
    bool IsBusy() const { return isBusy; }
    int CurrentActionIndex() const { return currentActionIndex; }
    Animal* SummonedAnimal() const;
    // The references the altar cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;

    void CheckMarble();
    void SelectAction(int index, bool animate);
    void UndoAction();
    void SummonAnimal(bool animate);
    void RemoveSummonedAnimal(bool animate);
    static int GetMarbleId(Item* item);
    bool IsMarbleMatching();

    void HandleRemoveChildItem(Item& item, bool animate);
    void HandleOrganizeChildItemComplete(Item& item, bool animate);
    void OnSummonedAnimalRemove(Animal& animal);

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "MagicAltar"; }

private:
    Item* FirstItem() const;
    ActionData* CurrentAction();
    void StartAction();
    void RunAction();
    void ActivateTargetObject();
    void SummonAnimalIfMatching();
    void ClearBusy() { isBusy = false; }

    int currentActionIndex = -1;
    bool isBusy = false;
    bool isRemovedLight = false;
    bool isPlayedAnimation = false;
    engine::Ref<Animal> summonedAnimal;
    bool isReady = false;
};

}  // namespace game
