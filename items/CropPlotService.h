#pragma once

// What a pot asks of the crop plots it carries: their mode, which follows the pot's, and the
// produce a shake drops. The plots stand in a higher folder (the environment's crop plot), which
// registers this at start-up, so that nothing here includes them; until then a pot leaves its
// plots alone.

#include "spots/ControlSpot.h"

namespace game {

class EnvironmentObject;

class CropPlotService {
public:
    virtual ~CropPlotService() = default;
    // Whether the object is a crop plot at all.
    virtual bool IsCropPlot(EnvironmentObject& plot) const = 0;
    // The plot's mode by the same name: Normal, Collect or Lock.
    virtual void SwitchCropSpotMode(EnvironmentObject& plot, ControlSpotMode mode) const = 0;
    // The produce of one of the plot's attach points, drawn at random, falls.
    virtual void RandomDropProduce(EnvironmentObject& plot, bool animate) const = 0;

    static const CropPlotService* Get();
    static void Register(const CropPlotService* service);
};

}  // namespace game
