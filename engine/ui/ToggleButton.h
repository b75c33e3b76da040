#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

class TouchItem;

// An on/off button: it flips itself on its touch item's click (the `uiItem` field, else the one
// on its object), shows `onStateObject` or `offStateObject` to match, and raises OnToggle on
// every change.
class ToggleButton : public Behaviour {
public:
    ToggleButton() { IgnoreContacts(); }
    Event<> OnToggle;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);

    // The objects shown while on and while off (either may be null).
    void SetStateObjects(SceneObject* on, SceneObject* off);

    TouchItem* GetUiItem() const;
    void SetUiItem(TouchItem* item);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "ToggleButton"; }

private:
    void HandleClick();
    void ShowState();

    Ref<TouchItem> uiItem;
    Ref<SceneObject> onStateObject;
    Ref<SceneObject> offStateObject;
    bool isOn = false;
    Ref<TouchItem> subscribed;
};

}  // namespace engine
