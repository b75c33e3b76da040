// The lights and day/night look of Area: the main light follows the cycle's range and the prop
// lights that are on; the sky takes the cycle's tint.
#include <algorithm>

#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game-data/GameData.h"
#include "world/Area.h"
#include "world/World.h"

namespace game {

namespace {
// Shared by the light and sky blends, so both end together.
constexpr float kBlendDuration = 2.0f;
}  // namespace

// The instance id keeps one area's blend apart from another's, and the suffix keeps light apart
// from sky, so each can be killed alone.
engine::TweenId Area::LightTweenId() const {
    return engine::TweenId::Text(GetInstanceID(), "_animate-light");
}
engine::TweenId Area::SkyTweenId() const {
    return engine::TweenId::Text(GetInstanceID(), "_animate-sky");
}

// Raises only the total, not the lit share: by day an unlit prop light therefore darkens the area
// until AddPropLight counts it.
void Area::InitPropLight(float intensity) {
    totalPropLightIntensity += intensity;
    SetMainLightIntensity(GetMainLightIntensity());
}

// The lit sum stays within 0 and the total, so intensity that was never given to InitPropLight
// adds nothing beyond that total.
void Area::AddPropLight(float intensity) {
    litPropLightIntensity =
        std::clamp(litPropLightIntensity + intensity, 0.0f, std::max(0.0f, totalPropLightIntensity));
    SetMainLightIntensity(GetMainLightIntensity());
}

void Area::RemovePropLight(float intensity) {
    litPropLightIntensity =
        std::clamp(litPropLightIntensity - intensity, 0.0f, std::max(0.0f, totalPropLightIntensity));
    SetMainLightIntensity(GetMainLightIntensity());
}

float Area::GetMainLightIntensity() const {
    const float total = totalPropLightIntensity;
    const float lit = litPropLightIntensity;
    switch (GameData::World.Cycle) {
        // Day starts from the maximum, less all prop light, and lit props give their share back:
        // range 0.4 to 1.0, total 0.3, lit 0.1 gives 0.7, then 0.8.
        case TimeCycle::Day: {
            auto clamp = [this](float v) {
                // The inner max keeps the upper bound from falling below the lower, which
                // std::clamp requires.
                return std::clamp(v, dayIntensity.x, std::max(dayIntensity.x, dayIntensity.y));
            };
            return clamp(clamp(dayIntensity.y - total) + lit);
        }
        // Night starts from the minimum plus all prop light, less the unlit part: range 0.2 to
        // 0.8, total 0.3, lit 0.1 gives 0.5, then 0.3.
        case TimeCycle::Night: {
            auto clamp = [this](float v) {
                return std::clamp(v, nightIntensity.x, std::max(nightIntensity.x, nightIntensity.y));
            };
            return clamp(clamp(nightIntensity.x + total) - (total - lit));
        }
    }
    return 0;
}

void Area::SetMainLightIntensity(float value) {
    engine::Light2D* light = mainLight.Get();
    const Area* current = World::CurrentArea();
    // Areas other than the current one keep their sums but leave their light untouched.
    if (!light || !current || current->areaId != areaId) return;
    light->SetIntensity(value);
}

void Area::RefreshTimeCycle(bool animate) {
    // Running blends are killed first, or they would keep writing over the new values.
    engine::Tweens::Kill(LightTweenId());
    engine::Tweens::Kill(SkyTweenId());
    const TimeCycle cycle = GameData::World.Cycle;
    if (cycle != TimeCycle::Day && cycle != TimeCycle::Night) return;
    const float intensity = GetMainLightIntensity();
    const engine::Color color = cycle == TimeCycle::Day ? daySkyColor : nightSkyColor;
    engine::Sprite* skySprite = sky.Get();
    if (!animate) {
        SetMainLightIntensity(intensity);
        if (skySprite) skySprite->SetColor(color);
        return;
    }
    if (engine::Light2D* light = mainLight.Get()) {
        // The blend outlives this call, so it holds Refs and checks them at each step.
        engine::Tweens::To([l = engine::Ref<engine::Light2D>(light)] { return l ? l->GetIntensity() : 0.0f; },
                           [self = engine::Ref<Area>(this)](float v) {
                               if (Area* a = self.Get()) a->SetMainLightIntensity(v);
                           },
                           intensity, kBlendDuration)
            .SetId(LightTweenId());
    }
    if (skySprite) engine::Tweens::ColorTo(*skySprite, color, kBlendDuration).SetId(SkyTweenId());
}

void Area::OnSwitchTimeCycle() {
    RefreshTimeCycle(true);
}

}  // namespace game
