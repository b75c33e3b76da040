#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/SpotListener.h"

namespace engine {
class Animator;
class ParticleEffect;
}  // namespace engine

namespace game {

class Item;
class KeepSpot;
class PropLight;

// The magic pot: it simmers while the lamp beside it is on, and swallows with a splash every
// item put into it, heated or not. It starts cold, even beside a lit lamp, and heats up at the
// lamp's next switch. It needs its lamp as much as its animator and opening: without any of them
// it stays inert (no heat, and what is put in stays there). Its bindings to the lamp and the
// opening last until it is destroyed. Nothing is saved.
class MagicPot : public SpotListener {
public:
    // Bool "isHeated".
    engine::Ref<engine::Animator> animator;
    // The pot's opening.
    engine::Ref<KeepSpot> keepSpot;
    // The lamp that heats it.
    engine::Ref<PropLight> propLight;
    engine::Ref<engine::ParticleEffect> heatedLoopEffect;
    engine::AssetName heatedLoopSound;
    engine::Ref<engine::ParticleEffect> waterSplashShotEffect;
    engine::AssetName waterSplashShotSound;

    bool IsReady() const { return isReady; }
    std::vector<std::string_view> MissingReferences() const;

    // The heated look: the animator's "isHeated", the loop effect and the loop sound. Nothing
    // while the pot is not ready.
    virtual void SetHeatState(bool heated);

    void HandleSetLightState(bool on);
    void HandleOrganizeChildItemComplete(Item& item, bool animate);

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "MagicPot"; }

private:
    bool isReady = false;
};

}  // namespace game
