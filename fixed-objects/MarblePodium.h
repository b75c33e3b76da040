#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "fixed-objects/SpotListener.h"

namespace engine {
class ParticleEffect;
}  // namespace engine

namespace game {

class Item;
class KeepSpot;

// A podium of stands for marbles, each a keep spot: a marble the player sets on a stand gets a
// shot effect where it lies, and a sound.
class MarblePodium : public SpotListener {
public:
    std::vector<engine::Ref<KeepSpot>> keepSpots;
    // A template, spawned at the placed item.
    engine::Ref<engine::ParticleEffect> putMarbleShotEffect;
    engine::AssetName putMarbleShotSound;

    bool IsReady() const { return isReady; }
    // The references the podium cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;

    void HandleOrganizeChildItemComplete(Item& item, bool animate);

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "MarblePodium"; }

private:
    bool isReady = false;
};

}  // namespace game
