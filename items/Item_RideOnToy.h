#pragma once

#include <string_view>

#include "items/Item_Toy.h"

namespace game {

class Animal;
class Human;
class SitSpot;

// A toy with a seat: a sit spot inside the toy that seats at most one human and one animal, who
// ride along when the toy is dragged. The seat takes nobody while the toy is held or in the dock
// (its mode follows the toy's, as every carrier's spots do). With `playOnWasRide` a rider seated
// on the idle toy plays the toy's effect. The riders get off onto the ground when the toy goes
// into a dock box (the item state Collect) or is removed; when the toy is collected together with
// the character that carries it, each rider goes into its own dock box or along with the toy.
class Item_RideOnToy : public Item_Toy {
public:
    engine::Ref<SitSpot> sitSpot;
    bool playOnWasRide = false;

    void OnRiderHumanSeated(Human& human, bool animate);
    void OnRiderAnimalSeated(Animal& animal, bool animate);
    void DropHumanInChildSitSpot(bool animate);
    void DropAnimalInChildSitSpot(bool animate);

    void OnItemInit() override;
    void OnItemDestroy() override;
    void OnItemStateChange(bool animate) override;
    void RemoveChildObjects() override;
    void RefreshChildMode() override;
    using Item::CollectChildObject;
    void CollectChildObject(bool onlySpecialItems, bool animate) override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Item_RideOnToy"; }

private:
    void ListenToSeat(bool listen);
    bool isListeningToSeat = false;
};

}  // namespace game
