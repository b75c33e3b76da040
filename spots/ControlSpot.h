#pragma once

#include "world/EnvironmentObject.h"

namespace game {

// Stands in for the base of every holding spot until the spots are built: an environment
// object. The spots here only hold their ids and the starter lists that the areas hand saved
// characters to.
class ControlSpot : public EnvironmentObject {};

}  // namespace game
