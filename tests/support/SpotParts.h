#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "spots/HoldingSpot.h"
#include "spots/IdleSpot.h"
#include "spots/ItemListSpot.h"
#include "spots/KeepBookSpot.h"
#include "spots/KeepPlantSpot.h"
#include "spots/SeatSpot.h"
#include "spots/WaterArea.h"
#include "world/Detector.h"

namespace spottest {

// The scene references a spot needs, built under its object as the scene builds them: an extent
// (layer "Extent", 300 x 100, at depth 5) and a detector (a trigger 300 x 200 whose bottom is
// the extent's bottom) centred on the object, a layout point on it, a layout box (400 x 200,
// off-centre until the spot's set-up centres it) on it, and a sorting group. The spot's point
// or box is set for its class, so that the spot is ready when its object wakes.
struct SpotParts {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* point = nullptr;
    engine::BoxCollider2D* space = nullptr;
    engine::BoxCollider2D* extent = nullptr;
    engine::BoxCollider2D* detectorBox = nullptr;
};

inline SpotParts BuildSpotParts(engine::SceneObject& o, game::HoldingSpot& spot) {
    using engine::SceneObject;
    SpotParts p;
    p.root = &o;
    SceneObject& extent = SceneObject::Create("Extent", &o.GetTransform());
    extent.SetLayer(12);
    extent.GetTransform().SetLocalPosition({0, 0, 5});
    p.extent = &extent.AddComponent<engine::BoxCollider2D>();
    p.extent->SetSize({300, 100});
    SceneObject& det = SceneObject::Create("Detector", &o.GetTransform());
    det.GetTransform().SetLocalPosition({0, 50, 0});
    p.detectorBox = &det.AddComponent<engine::BoxCollider2D>();
    p.detectorBox->SetSize({300, 200});
    p.detectorBox->SetTrigger(true);
    auto& detector = det.AddComponent<game::Detector>();
    detector.detectorCollider = p.detectorBox;
    p.point = &SceneObject::Create("Point", &o.GetTransform());
    SceneObject& space = SceneObject::Create("Space", &o.GetTransform());
    p.space = &space.AddComponent<engine::BoxCollider2D>();
    p.space->SetSize({400, 200});
    p.space->SetOffset({7, 9});
    spot.extentCollider = p.extent;
    spot.detector = &detector;
    spot.sortingGroup = &o.AddComponent<engine::SortingGroup>();
    if (auto* s = dynamic_cast<game::IdleSpot*>(&spot)) s->idlePoint = p.point;
    if (auto* s = dynamic_cast<game::SeatSpot*>(&spot)) s->seatPoint = p.point;
    if (auto* s = dynamic_cast<game::ItemListSpot*>(&spot)) s->layoutPoint = p.point;
    if (auto* s = dynamic_cast<game::WaterArea*>(&spot)) s->waterSpace = p.space;
    if (auto* s = dynamic_cast<game::KeepBookSpot*>(&spot)) s->keepSpace = p.space;
    if (auto* s = dynamic_cast<game::KeepPlantSpot*>(&spot)) s->keepPoint = p.point;
    return p;
}

}  // namespace spottest
