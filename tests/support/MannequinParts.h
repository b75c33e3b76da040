#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/TouchItem.h"
#include "fixed-objects/Mannequin.h"
#include "world/Detector.h"

namespace spottest {

// Where the stand's points sit above its foot (local coordinates): a 300-high adult stand with
// its head at 260 and its hands at 120, each point with a trigger detector centred on it.
struct MannequinLayout {
    static constexpr engine::Vector3 kHead{0, 260, 0}, kEye{15, 235, 0}, kLeftEar{-30, 235, 0},
        kRightEar{30, 235, 0}, kBack{0, 170, 0}, kBody{0, 150, 0}, kLeftHand{-80, 120, 0},
        kRightHand{80, 120, 0};
    // The extent: 160 wide, 300 high, its bottom at the foot, at depth 5.
    static constexpr engine::Vector3 kExtentCentre{0, 150, 5};
    static constexpr engine::Vector2 kExtentSize{160, 300};
};

// The scene references a costume stand needs, built under its object as the sample deck builds
// them: eight points with a detector each, the four part press areas, five sorting groups
// (orders 10 to 14 for head to back), an extent on the layer "Extent", its own sorting group,
// and every place allowed. Build it on an inactive object and activate it: the stand is ready
// when it wakes.
inline void BuildMannequinParts(engine::SceneObject& o, game::Mannequin& m) {
    using engine::SceneObject;
    using L = MannequinLayout;
    auto point = [&](const char* name, engine::Vector3 at, engine::Vector2 size) {
        SceneObject& p = SceneObject::Create(name, &o.GetTransform());
        p.GetTransform().SetLocalPosition(at);
        SceneObject& d = SceneObject::Create(std::string(name) + "Detector", &p.GetTransform());
        auto& box = d.AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        box.SetTrigger(true);
        auto& detector = d.AddComponent<game::Detector>();
        detector.detectorCollider = &box;
        return std::pair{engine::Ref<SceneObject>(&p), engine::Ref<game::Detector>(&detector)};
    };
    std::tie(m.points.head, m.specialDetectors.head) = point("Head", L::kHead, {120, 80});
    std::tie(m.points.eye, m.specialDetectors.eye) = point("Eye", L::kEye, {60, 40});
    std::tie(m.points.leftEar, m.specialDetectors.leftEar) = point("LeftEar", L::kLeftEar, {40, 40});
    std::tie(m.points.rightEar, m.specialDetectors.rightEar) = point("RightEar", L::kRightEar, {40, 40});
    std::tie(m.points.back, m.specialDetectors.back) = point("Back", L::kBack, {100, 100});
    std::tie(m.points.body, m.specialDetectors.body) = point("Body", L::kBody, {140, 160});
    std::tie(m.points.leftHand, m.specialDetectors.leftHand) = point("LeftHand", L::kLeftHand, {80, 80});
    std::tie(m.points.rightHand, m.specialDetectors.rightHand) = point("RightHand", L::kRightHand, {80, 80});
    auto group = [](engine::Ref<SceneObject>& p, int order) {
        auto& g = p->AddComponent<engine::SortingGroup>();
        g.SetSortingOrder(order);
        return engine::Ref<engine::SortingGroup>(&g);
    };
    m.pointSortingGroups.head = group(m.points.head, 10);
    m.pointSortingGroups.eye = group(m.points.eye, 11);
    m.pointSortingGroups.leftEar = group(m.points.leftEar, 12);
    m.pointSortingGroups.rightEar = group(m.points.rightEar, 13);
    m.pointSortingGroups.back = group(m.points.back, 14);
    SceneObject& extent = SceneObject::Create("Extent", &o.GetTransform());
    extent.SetLayer(12);
    extent.GetTransform().SetLocalPosition(L::kExtentCentre);
    auto& box = extent.AddComponent<engine::BoxCollider2D>();
    box.SetSize(L::kExtentSize);
    m.extentCollider = &box;
    m.sortingGroup = &o.AddComponent<engine::SortingGroup>();
    // The four press areas over the outfit, each on an object of its own.
    auto press = [&](const char* name, float y, engine::Vector2 size) {
        SceneObject& p = SceneObject::Create(name, &o.GetTransform());
        p.GetTransform().SetLocalPosition({0, y, -20});
        auto& pressBox = p.AddComponent<engine::BoxCollider2D>();
        pressBox.SetSize(size);
        pressBox.SetTrigger(true);
        auto& item = p.AddComponent<engine::TouchItem>();
        item.SetCollider(&pressBox);
        return engine::Ref<engine::TouchItem>(&item);
    };
    m.fullPartUiItem = press("FullPart", 110, {100, 160});
    m.topPartUiItem = press("TopPart", 150, {100, 60});
    m.bottomPartUiItem = press("BottomPart", 70, {100, 80});
    m.shoePartUiItem = press("ShoePart", 10, {100, 30});
    auto& a = m.accessories;
    a.allowWearInHead = a.allowWearInEye = a.allowWearInLeftEar = a.allowWearInRightEar = a.allowWearInBack =
        true;
    m.carryItems.allowCarryInLeftHand = m.carryItems.allowCarryInRightHand = true;
}

}  // namespace spottest
