#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/SortingLayers.h"

namespace engine {

// Sorts every renderer below it as one unit: the group's layer, order and depth place the unit
// among other renderers; inside it the renderers sort by their own keys.
class SortingGroup : public Behaviour {
public:
    SortingGroup() { IgnoreContacts(); }
    const std::string& GetSortingLayerName() const { return sortingLayerName; }
    // An unknown name is kept but sorts as "Default" (logged once).
    void SetSortingLayerName(std::string name);
    int SortingLayerIndex() const;
    int GetSortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    SortKeyPart KeyPart() const;

    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "SortingGroup"; }

private:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    mutable bool warnedLayer = false;
};

}  // namespace engine
