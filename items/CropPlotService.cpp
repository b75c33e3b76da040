/*
 * Keeps the one registered service as an unowned pointer; a later registration replaces the
 * earlier.
 */
#include "items/CropPlotService.h"

namespace game {

namespace {
const CropPlotService* registered = nullptr;
}

const CropPlotService* CropPlotService::Get() {
    return registered;
}

void CropPlotService::Register(const CropPlotService* service) {
    registered = service;
}

}  // namespace game
