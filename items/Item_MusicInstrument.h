#pragma once

#include <string>
#include <vector>

#include "characters/Emotion.h"
#include "items/Item.h"

namespace engine {
class ParticleEffect;
}

namespace game {

// An item that sounds when clicked and plays a looped tune while a human in the world holds it.
// A click plays a short animation, an effect and one of its click sounds; held, it plays its tune
// with its own animation and effect in place of its state's loop. Either may stir its emotion in
// the characters standing near it, each by its own chance; a human is stirred only by an
// instrument another human holds.
class Item_MusicInstrument : public Item {
public:
    struct ClickSettings {
        std::string clickAnimationState = "idle";
        engine::Ref<engine::ParticleEffect> clickEffect;
        std::vector<engine::AssetName> clickShotSounds;
        bool triggerEmotion = false;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct PlayMusicSettings {
        std::string playingMusicAnimationState = "idle";
        engine::Ref<engine::ParticleEffect> playingMusicLoopEffect;
        std::vector<engine::AssetName> playingMusicLoopSounds;
        bool triggerEmotion = false;
        void VisitFields(engine::FieldVisitor& v);
    };

    // ---- set on the template (the instrument's animator is the base's `anim`) ----
    ClickSettings clickSettings;
    PlayMusicSettings playMusicSettings;
    // Percent, drawn for each character near the instrument.
    float triggerEmotionChance = 50;
    float triggerEmotionRadius = 150;
    game::Emotion emotion = game::Emotion::VeryHappy;
    bool playAnimateEmotion = false;

    // ---- run time ----
    bool isSetUp = false;
    bool isPlayingMusic = false;

    bool IsPlayingMusic() const { return isPlayingMusic; }

    virtual void StartPlayMusic();
    virtual void StopPlayMusic();
    // Each character within the radius shows the emotion by its own chance.
    virtual void TriggerDisplayEmotion();
    // Plays while a human standing in an area of the world, set up, holds the instrument.
    virtual void RefreshMusicState();
    virtual void SetUpInstrument();
    virtual void OnMusicEmotionDue();

    void Init() override;
    void OnItemInit() override;
    void SubscribeItemDetectors() override;
    void ModeChangedHook() override;
    using Item::SetParent;
    void SetParent(Human* human, HumanHoldPoint point) override;
    void OnItemClick() override;
    engine::AssetName GetClickSound() override;
    void ApplyLoopEffect() override;
    void ApplyLoopSound() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_MusicInstrument"; }
};

}  // namespace game
