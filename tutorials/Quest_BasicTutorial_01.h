#pragma once

#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "tutorials/PointerQuest.h"

namespace engine {
class ParticleEffect;
class SceneObject;
}  // namespace engine

namespace game {

class Animal;
class Human;
class IdleSpot;
class Item;
class MagicCarriage;
class MagicPumpkin;
class RewardSpot;
class SecretSpot;

// The first tutorial. A tutor human holds the magnifying glass; the hand shows the player how to
// drag it onto three hidden spots in turn (a sticker, a horse, a pumpkin), walks through the
// discoveries dialog and the book after the first find, glides the camera to the magic pumpkin
// and has it tapped until it turns into the carriage. At the end the tutor human and horse become
// saved characters of the area and a reward spot shows. Its steps (saved Progress):
//   0 the sticker spot   1 the horse spot   2 the pumpkin spot   3 the pumpkin tapped
//   4 the closing effect 5 done
class Quest_BasicTutorial_01 : public PointerQuest {
public:
    // --- editor-set ----------------------------------------------------------------------
    engine::Ref<Human> tutorHuman;
    engine::Ref<Animal> tutorAnimal;
    engine::Ref<Item> tutorMagnifyingGlass;
    // Marks the current step's spot while the hand demonstrates the drag.
    engine::Ref<engine::SceneObject> tutorMagnifyingGlassHint;
    engine::Ref<SecretSpot> tutorStickerSecretSpot;
    engine::Ref<SecretSpot> tutorHorseSecretSpot;
    engine::Ref<SecretSpot> tutorPumpkinSecretSpot;
    engine::Ref<RewardSpot> tutorRewardSpot;
    engine::Ref<MagicPumpkin> magicPumpkin;
    engine::Ref<MagicCarriage> magicCarriage;
    engine::Ref<IdleSpot> oldTreeIdleSpot;
    engine::Ref<RewardSpot> forestRewardSpot;
    engine::Ref<engine::ParticleEffect> questCompleteEffect;
    engine::AssetName questCompleteShotSound;
    engine::Ref<engine::ParticleEffect> surpriseShotEffect;
    engine::AssetName surpriseShotSound;
    // Where the screen freeze puts the camera, as a fraction of the area's length.
    float targetAreaSection = 0;

    // The routine's pointer delay: the rest before the hand points at the book's close button.
    static constexpr float kBookPause = 1.0f;
    // The drag demonstration repeats every 5 s.
    static constexpr float kDragRepeat = 5.0f;

    // The secret spots' handlers: each moves Progress on from its own step only.
    void OnStickerDiscovery(SecretSpot& spot);
    void OnHorseDiscovery(SecretSpot& spot);
    void OnPumpkinDiscovery(SecretSpot& spot);

    void InitQuest() override;
    void OnQuestStopped() override;
    engine::Routine RunQuest() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Quest_BasicTutorial_01"; }

private:
    // The references without which the quest cannot run, logged by field name; false when one
    // is missing.
    bool CheckReferences() const;
    void SetUpOnce();
    engine::Routine SecretSpotStep(int step);
    engine::Routine PumpkinStep();
    void Complete();

    SecretSpot* StepSpot(int step) const;
    void RegisterHandler(int step, bool add);
    void ShowHint(bool show);
    bool IsHintShown() const;
};

}  // namespace game
