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

// A table that dresses up the keep spot on its top: a loop effect and sound run while anything
// lies on it, and a shot effect and sound mark an item the player laid there.
class Table : public SpotListener {
public:
    engine::Ref<KeepSpot> keepSpot;
    // Lives in the table; plays while the spot holds at least one item.
    engine::Ref<engine::ParticleEffect> keepingLoopEffect;
    engine::AssetName keepingLoopSound;
    // A template, spawned at the spot's child parent when an item has been laid with animation.
    engine::Ref<engine::ParticleEffect> keepShotEffect;
    engine::AssetName keepShotSound;

    bool IsReady() const { return isReady; }
    // The references the table cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences() const;

    void HandleAddChildItem(Item& item, bool animate);
    void HandleRemoveChildItem(Item& item, bool animate);
    void HandleOrganizeChildItemComplete(Item& item, bool animate);

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Table"; }

private:
    bool isReady = false;
};

}  // namespace game
