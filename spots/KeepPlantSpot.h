#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "spots/HoldingSpot.h"

namespace engine {
class SceneObject;
}

namespace game {

class Item_Plant;

// A stand for one potted plant at one point, in its planting look (the plant's Custom state),
// standing half its planted height above the point. Everything else is pushed out: characters,
// other items, a second plant, a plant too large or not allowed to be kept. Its starter plant can
// come back after it has been used up, `recycleDelay` seconds after its recycle event; while
// another plant stands there it waits, and comes the moment that plant leaves.
class KeepPlantSpot : public HoldingSpot {
public:
    engine::Event<Item_Plant&, bool> OnAddChildPlant;
    engine::Event<Item_Plant&, bool> OnRemoveChildPlant;
    engine::Event<Item_Plant&, bool> OnOrganizeChildPlantComplete;

    // Set in the editor (the extent, detector, sorting group, mask offset, starter mode, push-out
    // settings and the recycling switch and delay are the kit's).
    engine::Ref<engine::SceneObject> keepPoint;
    engine::Vector2 maxPlantSize{100, 100};
    engine::Ref<Item_Plant> starterPlant;

    // State.
    engine::Ref<Item_Plant> childPlant;

    Item_Plant* ChildPlant() const;
    Item_Plant* StarterPlant() const;
    void SetStarterPlant(Item_Plant* plant);
    // The starter plant waiting for the spot to be free, and the record of the starter plant
    // made at set-up (none when it does not come back).
    Item_Plant* WaitingRecyclePlant() const;
    const RecycleItemData* RecyclePlantData() const;

    // Keeps the plant or pushes it out; before set-up it becomes the starter plant instead.
    void AddChildPlant(Item_Plant* plant, bool playAnimate);
    void RemoveChildPlant(bool playAnimate);
    void OrganizeChildPlant(bool playAnimate);
    void FocusChildPlant();
    bool VerifyPlantSize(Item_Plant& plant);
    void RefreshChildPlantMode();

    void AdoptStarterPlant();

    void AddMissingLayoutReferences(std::vector<std::string_view>& missing) override;
    engine::Transform* LayoutParent() override;
    void InitStarters() override;
    void ForEachChild(const std::function<void(DraggableObject&)>& fn) override;
    bool OfferDrop(DraggableObject& obj) override;
    void ReleaseChild(DraggableObject& obj, bool playAnimate) override;
    void OrganizeChild(DraggableObject& obj, bool playAnimate) override;
    void FinishPlacing(DraggableObject& obj, engine::Vector3 target, bool playAnimate) override;
    bool HasRecycleRoom() override;
    void WaitForRoom(Item& item) override;
    void AddRecycledItem(Item& item, bool playAnimate) override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "KeepPlantSpot"; }
};

}  // namespace game
