#pragma once

// What the kinds of the game ask of the content that sets them up, checked on every template
// and scene root the validator builds: counts within ContentLimits (payments, strokes, taps,
// capacities), want chances that can draw a want, family ids within their enumeration, sizes
// and lengths that are not negative, spots with the references they hold things by, props (doors,
// drawers, curtains, blinds) with the UI items they need, targets switched by one owner only,
// and integer ranges written from their lowest to their highest.

#include <string>

namespace engine {
class SceneObject;
}

namespace validate {

void CheckKinds(const std::string& file, const engine::SceneObject& root);

}  // namespace validate
