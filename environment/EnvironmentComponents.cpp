#include "environment/EnvironmentComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "environment/CropSpot.h"
#include "environment/Curtain.h"
#include "environment/Door_DoubleSlide.h"
#include "environment/Door_Slide.h"
#include "environment/Door_Swing.h"
#include "environment/Drawer.h"

namespace game {

void RegisterEnvironmentComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CropSpot>("CropSpot");
    ComponentRegistry::Register<Door_Slide>("Door_Slide");
    ComponentRegistry::Register<Door_DoubleSlide>("Door_DoubleSlide");
    ComponentRegistry::Register<Door_Swing>("Door_Swing");
    ComponentRegistry::Register<Door_DoubleSwing>("Door_DoubleSwing");
    ComponentRegistry::Register<Drawer>("Drawer");
    ComponentRegistry::Register<Curtain>("Curtain");
    ComponentRegistry::Register<Blinds>("Blinds");
}

}  // namespace game
