#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "fixed-objects/SpotListener.h"

namespace engine {
class ParticleEffect;
class SceneObject;
}  // namespace engine

namespace game {

class Item;
class KeepSpot;
class PropLight;

// A cooking stove: its flame follows its knob (a prop light the player switches), and while it is
// lit it heats the pans and pots that stand on its hob. Only a plain pan or pot is heated; a
// kind derived from them is left alone. Nothing is saved: every start shows the knob's starter
// state.
class Stove : public SpotListener {
public:
    // The hob.
    engine::Ref<KeepSpot> keepSpot;
    // The knob.
    engine::Ref<PropLight> propLight;
    // The flame; may be empty.
    engine::Ref<engine::SceneObject> openedObject;
    engine::Ref<engine::ParticleEffect> openedLoopEffect;
    engine::AssetName openedLoopSound;

    bool IsReady() const { return isReady; }
    bool IsOn() const { return isOn; }
    std::vector<std::string_view> MissingReferences() const;

    void SetStoveState(bool on);

    void HandleSetLightState(bool on);
    void HandleOrganizeChildItemComplete(Item& item, bool animate);

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Stove"; }

private:
    // Every plain pan and pot on the hob takes the stove's state.
    void RefreshHeat();

    bool isReady = false;
    bool isOn = false;
};

}  // namespace game
