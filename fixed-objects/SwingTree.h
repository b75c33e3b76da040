#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/SpotListener.h"

namespace engine {
class Animator;
class ParticleEffect;
class TouchItem;
}  // namespace engine

namespace game {

class Animal;
class ClingSpot;
class Human;
class KeepSpot;
class SitSpot;

// The swings and the perch swing or ring for a set time when the player has put someone on
// them (their spot's placing ended with animation), not when the world puts a rider back. A start
// while the motion runs is ignored. Halfway, whoever is on them then may show Happy, one draw
// each; the swing tree may also throw off one of the items lying on its seat.

// A tree with a swing: a sit spot for the rider and a keep spot for items on the seat.
class SwingTree : public SpotListener {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<SitSpot> sitSpot;
    engine::Ref<KeepSpot> keepSpot;
    engine::Ref<engine::ParticleEffect> swingLoopEffect;
    engine::AssetName swingLoopSound;
    float swingDuration = 5;
    float happyChance = 50;
    // Per item tried, in a shuffled order; at most one leaves per swing.
    float dropItemChance = 50;

    bool IsReady() const { return isReady; }
    bool IsSwinging() const { return isSwinging; }
    std::vector<std::string_view> MissingReferences() const;

    void Swing();
    void HandleOrganizeChildHumanComplete(Human& human, bool animate);
    void HandleOrganizeChildAnimalComplete(Animal& animal, bool animate);

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "SwingTree"; }

private:
    void HalfwayReaction();
    void EndSwing();
    void ThrowOffOneItem();

    bool isSwinging = false;
    bool isReady = false;
};

// A swing for one bird: a cling spot.
class BirdSwing : public SpotListener {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<ClingSpot> clingSpot;
    engine::Ref<engine::ParticleEffect> swingLoopEffect;
    engine::AssetName swingLoopSound;
    float swingDuration = 5;
    float happyChance = 50;

    bool IsReady() const { return isReady; }
    bool IsSwinging() const { return isSwinging; }
    std::vector<std::string_view> MissingReferences() const;

    void Swing();
    void HandleOrganizeChildAnimalComplete(Animal& animal, bool animate);

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "BirdSwing"; }

private:
    void HalfwayReaction();
    void EndSwing();

    bool isSwinging = false;
    bool isReady = false;
};

// A perch with a bell and several cling spots: it rings when a bird lands and when it is
// clicked.
class BellBirdPerch : public SpotListener {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::TouchItem> uiItem;
    std::vector<engine::Ref<ClingSpot>> clingSpots;
    engine::Ref<engine::ParticleEffect> ringLoopEffect;
    engine::AssetName ringLoopSound;
    float ringDuration = 2.5f;
    float happyChance = 50;

    bool IsReady() const { return isReady; }
    bool IsRinging() const { return isRinging; }
    std::vector<std::string_view> MissingReferences() const;

    void Ring();
    void HandleClick();
    void HandleOrganizeChildAnimalComplete(Animal& animal, bool animate);

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "BellBirdPerch"; }

private:
    void HalfwayReaction();
    void EndRing();

    bool isRinging = false;
    bool isReady = false;
};

}  // namespace game
