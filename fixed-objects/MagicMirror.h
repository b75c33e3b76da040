#pragma once

#include <string_view>
#include <vector>

#include "characters/Emotion.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "world/FixedObject.h"

namespace engine {
class ParticleEffect;
class SceneObject;
class TouchItem;
}  // namespace engine

namespace game {

// The magic mirror: a press, after a short delay, plays one of its actions drawn at random: the
// action's object shows for a while, and every human and animal standing near the mirror shows
// the action's emotion. The mirror takes no new press until both the emotion and the action are
// over. Nothing is saved.
class MagicMirror : public FixedObject {
public:
    struct ActionData {
        // Shown while the action lasts; may be empty.
        engine::Ref<engine::SceneObject> actionObject;
        engine::Ref<engine::ParticleEffect> actionEffect;
        engine::AssetName actionShotSound;
        // How long actionObject stays shown, from the action's start.
        float duration = 0;
        // From the action's start to the emotion.
        float triggerEmotionDelay = 0;
        Emotion emotion = Emotion::VeryHappy;
        bool playAnimateEmotion = false;

        void VisitFields(engine::FieldVisitor& v);
    };

    engine::Ref<engine::TouchItem> uiItem;
    engine::Ref<engine::ParticleEffect> tapEffect;
    engine::AssetName tapShotSound;
    float actionDelay = 1;
    float actionRadius = 250;
    std::vector<ActionData> actions;

    bool IsReady() const { return isReady; }
    // From a press until its action is over.
    bool IsBusy() const { return isBusy; }
    std::vector<std::string_view> MissingReferences() const;

    // Starts an action; nothing while the mirror is not ready or busy. `animate` plays the
    // press's and the action's effects and sounds.
    void Tap(bool animate);

    void HandlePress() { Tap(true); }

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "MagicMirror"; }

private:
    void StartAction(bool animate);
    void EndAction(size_t action);

    bool isBusy = false;
    bool isReady = false;
};

}  // namespace game
