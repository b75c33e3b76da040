#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"

namespace engine {

// A path laid out in content for tweens to run along: its waypoints, world positions in order.
// It moves nothing by itself; whoever runs along it reads the points and starts a path tween
// (Tweens::Path) through them, or through points derived from them.
class TweenPath : public Component {
public:
    std::vector<Vector3> waypoints;

    const std::vector<Vector3>& GetWaypoints() const { return waypoints; }
    bool HasWaypoints() const { return !waypoints.empty(); }

    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "TweenPath"; }
};

}  // namespace engine
