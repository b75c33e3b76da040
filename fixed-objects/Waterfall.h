#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "fixed-objects/PuzzleSolve.h"
#include "fixed-objects/SpotListener.h"

namespace engine {
class ParticleEffect;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class IdleSpot;

// What both waterfalls are: running water that hides a secret object and locks the idle spot
// behind it, and when it stops fades out over 0.5 s and, half a second later, shows the secret
// with its spot open. Starting again hides the secret and locks the spot at once and fades the
// water in over 0.5 s. While either change runs, further changes are refused. The first stop is
// reported. The kinds add what starts and stops the water (nests, a tap) and the solve's type.
class Waterfall : public SpotListener {
public:
    engine::Ref<IdleSpot> idleSpot;
    engine::Ref<engine::SceneObject> secretObject;
    engine::Ref<engine::SceneObject> waterfallObject;
    engine::Ref<engine::SpriteRenderer> waterfallSprite;
    engine::Ref<engine::SpriteRenderer> waterfallBubbleSprite;
    engine::Ref<engine::ParticleEffect> waterRippleSlowEffect;
    engine::Ref<engine::ParticleEffect> waterfallLoopEffect;
    engine::AssetName waterfallLoopSound;
    bool analyticsEvent = false;
    std::string analyticsEventName = "???";

    // Starts (isOn) or stops the water; refused while not ready or while a change runs.
    virtual void SetWaterfallState(bool isOn, bool animate);

    bool IsReady() const { return isReady; }
    bool IsFlowing() const { return isFlowing; }
    bool IsAnimating() const { return isAnimating; }
    // The references the waterfall cannot work without that are not set, by field name.
    virtual std::vector<std::string_view> MissingReferences() const;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    // Readiness and the kept colours; false when not ready.
    bool SetUp();
    // The analytics "Type" of the kind's solve.
    virtual std::string_view SolveType() const = 0;

    bool isReady = false;
    bool isFlowing = false;
    bool isAnimating = false;

private:
    void StartFlow(bool animate);
    void StopFlow(bool animate);
    // Both sprites at `alpha` (clamped to 0..1) times their kept alpha, keeping their colour.
    void SetAlpha(float alpha);
    // Fades both sprites from `from` to `to` over 0.5 s, then runs `done`.
    void Fade(float from, float to, void (Waterfall::*done)());
    void EndStart();
    void EndFade();
    void Reveal();

    engine::Color waterfallColor;
    engine::Color waterfallBubbleColor;
    SolveReport report;
};

}  // namespace game
