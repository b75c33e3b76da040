#pragma once

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAttachPoint.h"
#include "engine/ui/TouchItem.h"
#include "environment/CropSpot.h"
#include "world/Detector.h"

namespace spottest {

// The scene references a crop plot needs, built under its object as the garden builds them: a
// press area of its own, an extent (layer "Extent", 230 x 40) and a detector (a trigger 260 x 240
// whose bottom is the extent's bottom), the crop picture with two places to hang produce on, and
// a sorting group; the plot is ready when its object wakes.
inline void BuildCropSpotParts(engine::SceneObject& o, game::CropSpot& plot) {
    using engine::SceneObject;
    SceneObject& press = SceneObject::Create("Press", &o.GetTransform());
    plot.uiItemCollider = &press.AddComponent<engine::BoxCollider2D>();
    plot.uiItem = &press.AddComponent<engine::TouchItem>();
    SceneObject& extent = SceneObject::Create("Extent", &o.GetTransform());
    extent.SetLayer(12);
    extent.GetTransform().SetLocalPosition({0, 20, 5});
    auto& extentBox = extent.AddComponent<engine::BoxCollider2D>();
    extentBox.SetSize({230, 40});
    plot.extentCollider = &extentBox;
    SceneObject& det = SceneObject::Create("Detector", &o.GetTransform());
    det.GetTransform().SetLocalPosition({0, 120, 0});
    auto& detectorBox = det.AddComponent<engine::BoxCollider2D>();
    detectorBox.SetSize({260, 240});
    detectorBox.SetTrigger(true);
    auto& detector = det.AddComponent<game::Detector>();
    detector.detectorCollider = &detectorBox;
    plot.detector = &detector;
    SceneObject& crop = SceneObject::Create("Crop", &o.GetTransform());
    plot.cropImage = &crop.AddComponent<engine::Sprite>();
    auto& points = crop.AddComponent<engine::SpriteAttachPoint>();
    for (const char* name : {"Top", "Side"}) points.attachPoints.emplace_back(&SceneObject::Create(name, &crop.GetTransform()));
    plot.cropAttachPoint = &points;
    plot.sortingGroup = &o.AddComponent<engine::SortingGroup>();
}

}  // namespace spottest
