/*
 * Keeps a stove's flame, loop effect and sound in step with its knob, and hands the same on or off
 * state to the pans and pots on the hob. A change of the knob goes through SetStoveState, which
 * ends in RefreshHeat; an item that settles on the hob goes to RefreshHeat directly, so it takes
 * the current state without the knob being touched. isOn remembers the state applied last.
 */
#include "fixed-objects/Stove.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "environment/PropLight.h"
#include "fixed-objects/DeviceParts.h"
#include "items/Item_Cooking.h"
#include "spots/KeepSpot.h"

namespace game {

std::vector<std::string_view> Stove::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!keepSpot) missing.emplace_back("keepSpot");
    if (!propLight) missing.emplace_back("propLight");
    return missing;
}

void Stove::AwakeHook() {
    // Has to be set before the call to SetStoveState below, which returns at once while isReady is
    // false.
    isReady = ReadyOrLogged(*this, MissingReferences());
    if (!isReady) return;
    PropLight* knob = propLight.Get();
    SetStoveState(knob->IsOn());
    Listen(knob, &PropLight::OnSetLightState, this, &Stove::HandleSetLightState);
    Listen(keepSpot.Get(), &ItemListSpot::OnOrganizeChildItemComplete, this,
           &Stove::HandleOrganizeChildItemComplete);
}

void Stove::HandleSetLightState(bool) {
    // The knob's own state, whatever the event says.
    if (const PropLight* knob = propLight.Get()) SetStoveState(knob->IsOn());
}

void Stove::HandleOrganizeChildItemComplete(Item&, bool) {
    RefreshHeat();
}

void Stove::SetStoveState(bool on) {
    if (!isReady) return;
    isOn = on;
    if (engine::SceneObject* flame = openedObject.Get()) flame->SetActive(on);
    if (on) {
        PlayEffect(openedLoopEffect.Get(), true);
        PlaySound(openedLoopSound, true);
    } else {
        StopEffect(openedLoopEffect.Get(), false);
        StopSound();
    }
    // Runs for off as well as on, so cookware already on the hob is told when the flame goes out.
    RefreshHeat();
}

void Stove::RefreshHeat() {
    const KeepSpot* hob = keepSpot.Get();
    if (!hob) return;
    // A copy: heating may change what the hob holds.
    const std::vector<engine::Ref<Item>> held = hob->ChildItems();
    for (const engine::Ref<Item>& ref : held) {
        Item* item = ref.Get();
        if (!item) continue;
        const engine::SceneObject& o = item->GetSceneObject();
        // The lookup is on the scene object, so the comparison makes sure that the component found
        // is the held item itself.
        if (auto* pan = o.GetComponentExact<Item_Pan>(); pan == item)
            pan->SetHeatState(isOn, true);
        else if (auto* pot = o.GetComponentExact<Item_Pot>(); pot == item)
            pot->SetHeatState(isOn, true);
    }
}

void Stove::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "keepSpot", keepSpot);
    engine::Visit(v, "propLight", propLight);
    engine::Visit(v, "openedObject", openedObject);
    engine::Visit(v, "openedLoopEffect", openedLoopEffect);
    engine::VisitAsset(v, "openedLoopSound", openedLoopSound, engine::AssetKind::AudioClip);
}

}  // namespace game
