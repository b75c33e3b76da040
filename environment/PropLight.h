#pragma once

#include <vector>

#include "engine/content/BoundOperations.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "environment/CycleFollower.h"

namespace engine {
class Light2D;
class TouchItem;
}  // namespace engine

namespace game {

class FakeLight;

// A lamp (a table lamp, a lantern, a fireplace) that the player switches on and off with a tap.
// It drives one real light and any number of glow sprites, with their own intensities by day
// and by night, and it registers its share of light with its area, whose main light grows with
// every source that is lit. The lights follow the phase whether the lamp is on or off: switching
// it on shows the phase's intensities at once. Nothing of it is saved; every start shows the
// starter stage. Without its tap item it stays inert and registers nothing.
class PropLight : public CycleFollower {
public:
    // Raised with the new on state at every switch, also one that changes nothing.
    engine::Event<bool> OnSetLightState;

    engine::Ref<engine::TouchItem> uiItem;
    engine::Ref<engine::Light2D> realLight;
    std::vector<engine::Ref<FakeLight>> fakeLights;
    // The lamp's share of its area's prop light.
    float lightIntensity = 0.1f;
    float dayRealLightIntensity = 0;
    float dayFakeLightIntensity = 0.5f;
    float dayLightDelay = 0;
    float nightRealLightIntensity = 1;
    float nightFakeLightIntensity = 1;
    float nightLightDelay = 0;
    bool starterStage = false;

    bool IsOn() const { return isOn; }
    float CurrentRealIntensity() const { return currentRealIntensity; }
    float CurrentGlowIntensity() const { return currentGlowIntensity; }

    // Before the lamp is ready only the starter stage changes. The area's lit sum moves only on
    // a real change, so switching a lit lamp on again never counts it twice.
    void SetLightState(bool on);
    void ApplyTimeCycle(bool animate) override;

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    static void DeclareOperations(engine::OperationList<PropLight>& ops);
    std::string_view TypeName() const override { return "PropLight"; }

protected:
    bool IsReady() const override { return isReady; }
    void BindTaps(bool bind) override;
    std::string_view AnimateSuffix() const override { return "_animate-light"; }

private:
    void HandleClick();
    void RegisterWithArea();
    void SetRealIntensity(float value);
    void SetGlowIntensity(float value);
    // A 2 s fade of one of the two intensities from what it is when the fade begins, after
    // `delay`, through its setter.
    void FadeTo(float PropLight::*current, void (PropLight::*set)(float), float to, float delay);
    // Activates or deactivates the objects of the real light and the glows.
    void SetLightsActive(bool active);

    float currentRealIntensity = 0;
    float currentGlowIntensity = 0;
    bool isOn = false;
    bool isReady = false;
};

}  // namespace game
