#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "items/Item_Kinds.h"

namespace game {

class EnvironmentObject;

// What the two pots share: a press shakes them (in the states where the player handles them)
// and may make their plots drop produce, and their plots follow the pot's mode by the rule of
// every carrier: while the pot is held a plot takes nothing (Lock when the pot is locked, else
// Collect); at rest Collect and Lock pass on, and Normal, Child and Fixed give Normal.
class PlantPotBase : public Item_Misc {
public:
    // The chance in percent that a shake drops produce.
    float dropProduceOnClickChance = 50;

    // Plays the shake and rolls once for produce.
    virtual void Shake();

    void OnItemClick() override;
    void RefreshChildMode() override;

    // The crop plots the pot carries, each with its field, in the order a successful shake
    // visits them (none where the field is unset).
    struct PlotField {
        std::string_view name;
        EnvironmentObject* plot = nullptr;
    };
    virtual std::vector<PlotField> PlotFields() = 0;
    // The crop plots the pot cannot work without that are not set, by field name.
    std::vector<std::string_view> MissingReferences();
};

// A pot with one crop plot of its own.
class Item_PlantPot : public PlantPotBase {
public:
    engine::Ref<EnvironmentObject> cropSpot;

    std::vector<PlotField> PlotFields() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_PlantPot"; }
};

// A long pot with two crop plots side by side: one roll serves both.
class Item_LongPlatPot : public PlantPotBase {
public:
    engine::Ref<EnvironmentObject> leftCropSpot;
    engine::Ref<EnvironmentObject> rightCropSpot;

    std::vector<PlotField> PlotFields() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_LongPlatPot"; }
};

}  // namespace game
