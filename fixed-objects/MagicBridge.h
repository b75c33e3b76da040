#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game-data/ConfigRecords.h"
#include "world/FixedObject.h"

namespace engine {
class ParticleEffect;
class SceneObject;
class Sprite;
class TouchItem;
}  // namespace engine

namespace game {

// The magic bridge: four orbs that the player lights and puts out with a tap. With all four lit
// night falls (when it is day) and, 2.5 s later, the bridge shows up with a starry glow; putting
// any orb out takes it away again. The bridge does not follow later switches of day and night.
// Nothing is saved: every start shows the orbs unlit (the scene starts with the bridge hidden).
class MagicBridge : public FixedObject {
public:
    static constexpr int kOrbCount = 4;
    // From the fall of night to the bridge.
    static constexpr float kNightDelay = 2.5f;

    engine::Ref<engine::SceneObject> magicObject;
    Texture2dString orbIdleImage;
    Texture2dString orbActivateImage;
    engine::Ref<engine::TouchItem> orb1UiItem;
    engine::Ref<engine::TouchItem> orb2UiItem;
    engine::Ref<engine::TouchItem> orb3UiItem;
    engine::Ref<engine::TouchItem> orb4UiItem;
    engine::Ref<engine::Sprite> orb1Sprite;
    engine::Ref<engine::Sprite> orb2Sprite;
    engine::Ref<engine::Sprite> orb3Sprite;
    engine::Ref<engine::Sprite> orb4Sprite;
    // Orbs 1 and 2 put out / lit.
    engine::Ref<engine::ParticleEffect> orbIdleShotEffect;
    engine::Ref<engine::ParticleEffect> orbActiveteShotEffect;
    // Orbs 3 and 4 put out / lit.
    engine::Ref<engine::ParticleEffect> orbIdleLargeShotEffect;
    engine::Ref<engine::ParticleEffect> orbActiveteLargeShotEffect;
    engine::Ref<engine::ParticleEffect> fantasyStarLoopEffect;
    engine::AssetName fantasyStarLoopSound;
    engine::Ref<engine::ParticleEffect> magicBridgeShotEffect;
    engine::AssetName magicBridgeShotSound;

    bool IsReady() const { return isReady; }
    // Orb 1 to 4; false for any other number.
    bool IsOrbOn(int orb) const;
    std::vector<std::string_view> MissingReferences() const;

    // Each switches its own orb; nothing while the bridge is not ready.
    void SetOrb1State(bool on) { SetOrbState(0, on); }
    void SetOrb2State(bool on) { SetOrbState(1, on); }
    void SetOrb3State(bool on) { SetOrbState(2, on); }
    void SetOrb4State(bool on) { SetOrbState(3, on); }
    // Shows or hides the bridge from the four orbs.
    void RefreshBridge();

    void HandleOrb1Click() { TapOrb(0); }
    void HandleOrb2Click() { TapOrb(1); }
    void HandleOrb3Click() { TapOrb(2); }
    void HandleOrb4Click() { TapOrb(3); }

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void KillTweens() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "MagicBridge"; }

    engine::TweenId MagicTweenId() const { return engine::TweenId::Text(GetInstanceID(), "_delayed-magic"); }

private:
    struct Orb {
        engine::Ref<engine::TouchItem> MagicBridge::*uiItem;
        engine::Ref<engine::Sprite> MagicBridge::*sprite;
        void (MagicBridge::*onClick)();
        // The large pair of feedback effects.
        bool large;
    };
    static const std::array<Orb, kOrbCount> kOrbs;

    void SetOrbState(int orb, bool on);
    void TapOrb(int orb);
    void BindTaps(bool bind);
    bool AllOrbsOn() const;
    void ShowBridge();

    std::array<bool, kOrbCount> orbOn{};
    bool isReady = false;
};

}  // namespace game
