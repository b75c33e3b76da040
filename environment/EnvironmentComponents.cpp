#include "environment/EnvironmentComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "environment/CropSpot.h"

namespace game {

void RegisterEnvironmentComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CropSpot>("CropSpot");
}

}  // namespace game
