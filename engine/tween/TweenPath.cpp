/*
 * Hands a field visitor the base component's fields, then the waypoints.
 */
#include "engine/tween/TweenPath.h"

namespace engine {

void TweenPath::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    Visit(v, "waypoints", waypoints);
}

}  // namespace engine
