#pragma once

// The tools whose working part is an ability point (soap, brushes, watering can, torch, the magic
// magnifying glass): the point is live only while the player uses the tool, and whatever reacts
// to it tells the point, which the tool answers with its animation, effect and sound and an
// optional pause of the point.

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "items/Item_Tool.h"
#include "world/Detector.h"

namespace engine {
class Collider2D;
class ParticleEffect;
}  // namespace engine

namespace game {

// What both tools share: the point, its live rule and its pause.
class Item_PointTool : public Item_Tool {
public:
    engine::Ref<AbilityPoint> abilityPoint;

    // The point's collider on exactly while the player touches the tool in Normal or Child mode.
    virtual void RefreshAbilityPoint();
    // Handler of the point's OnAbilityWork: the kind that worked.
    virtual void OnAbilityWork(Ability ability) = 0;
    virtual void OnAbilityCooldownComplete();
    // What the template leaves out that the tool cannot work without (its point and the point's
    // collider), or empty; logged once at creation, naming the object.
    std::string MissingPartProblem() const;

    void OnItemInit() override;
    void SubscribeItemDetectors() override;
    void UnsubscribeItemDetectors() override;
    void ModeChangedHook() override;
    void OnItemDragStart() override;
    void OnItemTouchEnd() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    // The answer to a success: the animation state, the effect (not starting by itself), the
    // sound once; with a cooldown above 0 the point off for that long (unscaled, under the
    // object's own id), then refreshed.
    void AnswerAbilityWork(const std::string& state, engine::ParticleEffect* effect,
                           const engine::AssetName& sound, float cooldown);
    engine::Collider2D* AbilityCollider() const;
};

// The general tool: answers the kind set on its own point.
class Item_AbilityTool : public Item_PointTool {
public:
    engine::Ref<engine::ParticleEffect> abilityEffect;
    engine::AssetName abilityShotSound;
    std::string abilityAnimationState = "idle";
    // The point's pause after a success; 0 means none.
    float abilityCooldown = 0;

    void OnAbilityWork(Ability ability) override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_AbilityTool"; }
};

// Answers MagicMagnification only, always with "trigger" and a pause of 1.5 s.
class Item_MagicMagnifyingGlass : public Item_PointTool {
public:
    static constexpr float kMagnifyingCooldown = 1.5f;

    engine::Ref<engine::ParticleEffect> magnifyingEffect;
    engine::AssetName magnifyingShotSound;

    void OnAbilityWork(Ability ability) override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_MagicMagnifyingGlass"; }
};

}  // namespace game
