#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "world/FixedObject.h"

namespace engine {
class Animator;
class ParticleEffect;
class TouchItem;
}  // namespace engine

namespace game {

class HangSpot;

// A suit of armour with five hang spots (a helm, and a weapon and a shield on each side). A
// click shakes it; halfway through the shake each spot, by its own chance, lets go of all it
// holds and the items fall to the floor below the statue. Clicks during a shake are dropped.
class KnightStatue : public FixedObject {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::TouchItem> uiItem;
    engine::Ref<HangSpot> helmHangSpot;
    engine::Ref<HangSpot> leftWeaponHangSpot;
    engine::Ref<HangSpot> leftShieldHangSpot;
    engine::Ref<HangSpot> rightWeaponHangSpot;
    engine::Ref<HangSpot> rightShieldHangSpot;
    engine::Ref<engine::ParticleEffect> shakeEffect;
    engine::AssetName shakeShotSound;
    // Before scaling; half its height, times the statue's world scale, is the top of the fall.
    engine::Vector2 size{100, 100};
    float shakeDuration = 5;
    float helmDropChance = 50;
    float leftWeaponDropChance = 50;
    float leftShieldDropChance = 50;
    float rightWeaponDropChance = 50;
    float rightShieldDropChance = 50;

    // Starts a shake, unless one runs.
    void Knock();

    bool IsReady() const { return isReady; }
    bool IsShaking() const { return isShaking; }
    // The references the statue cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;

    void HandleClick();

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "KnightStatue"; }

private:
    void DropEquipment();
    void EndKnock();
    engine::Vector2 GetHalfSize() const;

    bool isShaking = false;
    bool isReady = false;
};

}  // namespace game
