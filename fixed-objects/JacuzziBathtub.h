#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/SpotListener.h"
#include "fixed-objects/WaterReaction.h"
#include "game-data/EnumNames.h"

// clang-format off
#define GAME_JACUZZI_MODE_NAMES(X) \
    X(Normal) X(Bubble) X(Sakura)
// clang-format on

namespace game {

// What the tub's water does: still, bubbling or strewn with blossom.
GAME_ENUM(JacuzziMode, GAME_JACUZZI_MODE_NAMES, 3)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(JacuzziMode)
class Animator;
class ParticleEffect;
class SceneObject;
class TouchItem;
}  // namespace engine

namespace game {

class SitSpot;
class WaterArea;

// A jacuzzi: two basins (water areas) with the water reaction, two seats half in the water with
// a half ripple, and three buttons for still water, bubbles and blossom. The first switch into
// bubbles or blossom starts a happy time: a moment later everyone in the tub is happy, and no new
// happy time starts until it has run out. Nothing of it is saved.
class JacuzziBathtub : public SpotListener {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::TouchItem> stopUiitem;
    engine::Ref<engine::TouchItem> bubbleUiitem;
    engine::Ref<engine::TouchItem> sakuraUiitem;
    engine::Ref<WaterArea> centerWaterArea;
    engine::Ref<WaterArea> topWaterArea;
    engine::Ref<SitSpot> topSitSpot;
    engine::Ref<SitSpot> sideSitSpot;
    engine::Ref<engine::SceneObject> bubbleObject;
    engine::Ref<engine::SceneObject> sakuraObject;
    // Templates.
    engine::Ref<engine::ParticleEffect> waterRippleEnhanceEffect;
    engine::Ref<engine::ParticleEffect> waterRippleHalfEnhanceEffect;
    engine::Ref<engine::ParticleEffect> waterRippleShotEffect;
    engine::Ref<engine::ParticleEffect> waterRippleHalfShotEffect;
    engine::AssetName waterRippleShotSound;
    // Live in the tub.
    engine::Ref<engine::ParticleEffect> bubbleLoopEffect;
    engine::AssetName bubbleLoopSound;
    engine::Ref<engine::ParticleEffect> sakuraLoopEffect;
    engine::AssetName sakuraLoopSound;
    // The water's surface above each seat point.
    float topSitSpotDeep = 25;
    float sideSitSpotDeep = 25;
    float happyTimeDelay = 1;
    float happyTimeDurtaion = 10;

    // Before the tub is ready nothing changes.
    void SwitchMode(JacuzziMode mode);
    JacuzziMode CurrentMode() const { return currentMode; }
    bool IsHappyTime() const { return isHappyTime; }
    bool IsReady() const { return isReady; }
    // The references the tub cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;

    void HandleStopClick();
    void HandleBubbleClick();
    void HandleSakuraClick();

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "JacuzziBathtub"; }

private:
    void StartHappyTime();
    void PlayHappyTime();
    void EndHappyTime();
    // Binds (or unbinds) the three buttons' clicks.
    void BindButtons(bool bind);

    WaterReaction centerReaction;
    WaterReaction topReaction;
    SeatRipple topSeatRipple;
    SeatRipple sideSeatRipple;
    JacuzziMode currentMode = JacuzziMode::Normal;
    bool isHappyTime = false;
    bool isReady = false;
};

}  // namespace game
