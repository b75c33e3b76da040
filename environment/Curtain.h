#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "environment/Door.h"
#include "environment/ReadyProp.h"

namespace game {

// A window curtain: open, it adds its share of light to its area's prop light and frees what
// stands on the sill (a child set as a door's); closed, it takes the light away and locks them.
// Not lockable; no effects, sounds or events.
class Curtain : public ReadyProp {
public:
    engine::Ref<engine::TouchItem> onStateUiItem;
    engine::Ref<engine::TouchItem> offStateUiItem;
    engine::Ref<engine::SceneObject> onStateCurtainObject;
    engine::Ref<engine::SceneObject> offStateCurtainObject;
    float lightIntensity = 0.1f;
    bool starterStage = false;
    std::vector<engine::Ref<engine::SceneObject>> childObjects;
    DoorChildSet childSet;

    bool IsOn() const { return isOn; }
    // Before ready only the starter stage changes. A request for the current state shows the
    // images and switches the children again but never adds or removes light twice.
    void SetCurtainActive(bool isOn);
    void InitCurtain() { SetCurtainActive(starterStage); }
    void HandleClick();

    std::vector<std::string_view> MissingReferences() const override {
        return Missing({{"onStateUiItem", onStateUiItem.Get() != nullptr},
                        {"offStateUiItem", offStateUiItem.Get() != nullptr}});
    }
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Curtain"; }

protected:
    void ApplyStarterState() override;
    void BindTaps(bool bind) override;

private:
    bool isOn = false;
};

// Window blinds: raised, they add their share of light to the area's prop light; lowered, they
// take it away. They move on a one-second tween, during which neither UI item shows.
class Blinds : public ReadyProp {
public:
    engine::Ref<engine::TouchItem> onStateUiItem;
    engine::Ref<engine::TouchItem> offStateUiItem;
    engine::Ref<engine::SceneObject> blindsObject;
    float blindsRange = 100;
    float lightIntensity = 0.1f;
    bool starterStage = false;

    bool IsOn() const { return isOn; }
    void SetBlindsActive(bool isOn, bool animate);
    void InitBlinds() { SetBlindsActive(starterStage, false); }
    void ShowOnStateUiItem();
    void ShowOffStateUiItem();
    void HandleClick();

    // The blinds object's instance id (a number).
    engine::TweenId BlindsTweenId() const;

    std::vector<std::string_view> MissingReferences() const override {
        return Missing({{"onStateUiItem", onStateUiItem.Get() != nullptr},
                        {"offStateUiItem", offStateUiItem.Get() != nullptr},
                        {"blindsObject", blindsObject.Get() != nullptr}});
    }
    void DestroyHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Blinds"; }

protected:
    void ApplyStarterState() override;
    void BindTaps(bool bind) override;

private:
    bool isOn = false;
};

}  // namespace game
