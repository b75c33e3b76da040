/*
 * Lets code that knows only the CropPlotService interface work on crop plots: each call casts the
 * given object to CropSpot and does nothing, or answers false, when it is something else.
 */
#include "environment/CropPlots.h"

#include "environment/CropSpot.h"

namespace game {

namespace {

// Collect and Lock map to their namesakes; Normal and a value outside the enum end as Normal.
CropSpotMode PlotMode(ControlSpotMode mode) {
    switch (mode) {
        case ControlSpotMode::Collect:
            return CropSpotMode::Collect;
        case ControlSpotMode::Lock:
            return CropSpotMode::Lock;
        case ControlSpotMode::Normal:
            break;
    }
    return CropSpotMode::Normal;
}

class Plots final : public CropPlotService {
public:
    bool IsCropPlot(EnvironmentObject& plot) const override { return dynamic_cast<CropSpot*>(&plot); }
    void SwitchCropSpotMode(EnvironmentObject& plot, ControlSpotMode mode) const override {
        if (auto* c = dynamic_cast<CropSpot*>(&plot)) c->SwitchCropSpotMode(PlotMode(mode));
    }
    void RandomDropProduce(EnvironmentObject& plot, bool animate) const override {
        if (auto* c = dynamic_cast<CropSpot*>(&plot)) c->RandomDropProduce(animate);
    }
};

}  // namespace

const CropPlotService& CropPlots() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const Plots plots;
    return plots;
}

}  // namespace game
