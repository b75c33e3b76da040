#pragma once

#include <string_view>
#include <vector>

#include "characters/Emotion.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/SpotListener.h"

namespace game {

class ClingSpot;
class Door;
class IdleSpot;
class SitSpot;
class WaterArea;

// Watches a door: when the player opens it, everyone in the listed spots may show an emotion
// (one draw per opening), after a delay, and then the door rests for a cooldown. An opening
// that finds nobody starts no cooldown.
class EmotionDoor : public SpotListener {
public:
    engine::Ref<Door> door;
    std::vector<engine::Ref<IdleSpot>> idleSpots;
    std::vector<engine::Ref<SitSpot>> sitSpots;
    std::vector<engine::Ref<ClingSpot>> clingSpots;
    std::vector<engine::Ref<WaterArea>> waterAreas;
    float triggerChance = 50;
    float triggerEmotionDelay = 0;
    float triggerEmotionCooldown = 0;
    Emotion emotion = Emotion::VeryHappy;
    bool playAnimateEmotion = false;

    // Schedules the reaction, unless one is scheduled or the cooldown runs.
    void TriggerEmotion();

    bool IsReady() const { return isReady; }
    bool IsTriggered() const { return isTriggered; }
    bool IsCooldown() const { return isCooldown; }
    // The references the emotion door cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;

    void HandleSetDoorState(bool isOn, bool animate);

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "EmotionDoor"; }

private:
    void ShowEmotions();
    void StartCooldown(float seconds);
    void EndCooldown();

    bool isTriggered = false;
    bool isCooldown = false;
    bool isReady = false;
};

}  // namespace game
