#pragma once

#include "items/CropPlotService.h"

namespace game {

// How the pots reach the crop plots they carry; RegisterEnvironmentComponents registers it.
const CropPlotService& CropPlots();

}  // namespace game
