/*
 * Turns a lamp's lights on and off and sets their strengths for the day or night phase. Start-up,
 * taps and bound operations all go through SetLightState, which settles the area's sum, activates
 * the light objects and sets the intensities at once; ApplyTimeCycle can also fade them when asked
 * to animate. Both ways write through the two intensity setters, so the recorded values match what
 * the lights were last given.
 */
#include "environment/PropLight.h"

#include "engine/content/BoundOperations.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "environment/FakeLight.h"
#include "game-data/GameData.h"
#include "world/Area.h"

namespace game {

namespace {
constexpr float kFadeDuration = 2.0f;
}  // namespace

// Only the tap item is required; the real light and the glows may be missing, and the code that
// drives them skips empty references.
void PropLight::AwakeHook() {
    isReady = static_cast<bool>(uiItem);
    if (isReady) RegisterWithArea();
}

// The area is told of the lamp's share before the starter stage can add it as lit. isReady must be
// set by now, or SetLightState would only store the stage.
void PropLight::RegisterWithArea() {
    if (Area* area = GetAreaParent()) area->InitPropLight(lightIntensity);
    SetLightState(starterStage);
}

void PropLight::SetLightState(bool on) {
    if (!isReady) {
        starterStage = on;
        return;
    }
    // isOn begins false, so a lamp that starts lit adds its share here once, while one that starts
    // unlit neither adds nor removes anything.
    if (on != isOn) {
        if (Area* area = GetAreaParent()) {
            if (on)
                area->AddPropLight(lightIntensity);
            else
                area->RemovePropLight(lightIntensity);
        }
    }
    isOn = on;
    SetLightsActive(on);
    if (on) {
        ApplyTimeCycle(false);
    } else {
        // Switching on again does not depend on these zeros, as ApplyTimeCycle(false) sets both
        // values afresh.
        SetRealIntensity(0);
        SetGlowIntensity(0);
    }
    OnSetLightState.Raise(isOn);
}

void PropLight::HandleClick() {
    SetLightState(!isOn);
}

void PropLight::BindTaps(bool bind) {
    if (engine::TouchItem* item = uiItem.Get()) {
        if (bind)
            item->OnClick.Add(this, &PropLight::HandleClick);
        else
            item->OnClick.Remove(this, &PropLight::HandleClick);
    }
}

void PropLight::SetLightsActive(bool active) {
    if (engine::Light2D* light = realLight.Get()) light->GetSceneObject().SetActive(active);
    for (const auto& f : fakeLights)
        if (FakeLight* glow = f.Get()) glow->GetSceneObject().SetActive(active);
}

void PropLight::ApplyTimeCycle(bool animate) {
    // Both fades share one id, so this call ends the pair; an old fade would otherwise keep
    // overwriting the new values.
    engine::Tweens::Kill(AnimateTweenId());
    const bool day = GameData::World.Cycle == TimeCycle::Day;
    const float real = day ? dayRealLightIntensity : nightRealLightIntensity;
    const float glow = day ? dayFakeLightIntensity : nightFakeLightIntensity;
    if (!animate) {
        SetRealIntensity(real);
        SetGlowIntensity(glow);
        return;
    }
    const float delay = day ? dayLightDelay : nightLightDelay;
    // With the default values, a lit lamp going from day to night fades its real light from 0 to 1
    // and its glow from 0.5 to 1.
    FadeTo(&PropLight::currentRealIntensity, &PropLight::SetRealIntensity, real, delay);
    FadeTo(&PropLight::currentGlowIntensity, &PropLight::SetGlowIntensity, glow, delay);
}

// One helper serves both intensities, through one member pointer for reading and one for writing.
// The tween's callbacks hold a Ref instead of this, so once the lamp is gone the getter gives 0
// and the setter does nothing.
void PropLight::FadeTo(float PropLight::*current, void (PropLight::*set)(float), float to, float delay) {
    engine::Ref<PropLight> self(this);
    engine::Tweens::To([self, current] { return self ? self.Get()->*current : 0.0f; },
                       [self, set](float v) {
                           if (PropLight* p = self.Get()) (p->*set)(v);
                       },
                       to, kFadeDuration)
        .SetDelay(delay)
        .SetId(AnimateTweenId())
        .SetTarget(this);
}

// The value is recorded even when no light is assigned, so a fade still has a starting point to
// read.
void PropLight::SetRealIntensity(float value) {
    currentRealIntensity = value;
    if (engine::Light2D* light = realLight.Get()) light->SetIntensity(value);
}

void PropLight::SetGlowIntensity(float value) {
    currentGlowIntensity = value;
    for (const auto& f : fakeLights)
        if (FakeLight* glow = f.Get()) glow->SetIntensity(value);
}

void PropLight::VisitFields(engine::FieldVisitor& v) {
    EnvironmentObject::VisitFields(v);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "realLight", realLight);
    engine::Visit(v, "fakeLights", fakeLights);
    engine::Visit(v, "lightIntensity", lightIntensity);
    engine::Visit(v, "dayRealLightIntensity", dayRealLightIntensity);
    engine::Visit(v, "dayFakeLightIntensity", dayFakeLightIntensity);
    engine::Visit(v, "dayLightDelay", dayLightDelay);
    engine::Visit(v, "nightRealLightIntensity", nightRealLightIntensity);
    engine::Visit(v, "nightFakeLightIntensity", nightFakeLightIntensity);
    engine::Visit(v, "nightLightDelay", nightLightDelay);
    engine::Visit(v, "starterStage", starterStage);
}

// An operation run by this name meets the same readiness and area checks as a tap, since both end
// in SetLightState.
void PropLight::DeclareOperations(engine::OperationList<PropLight>& ops) {
    ops.Add("SetLightState", &PropLight::SetLightState);
}

}  // namespace game
