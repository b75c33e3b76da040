#include "environment/EnvironmentComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "environment/CropSpot.h"
#include "environment/Flag.h"
#include "environment/LockZone.h"
#include "environment/ObjectSwitcher.h"

namespace game {

void RegisterEnvironmentComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CropSpot>("CropSpot");
    ComponentRegistry::Register<Flag>("Flag");
    ComponentRegistry::Register<ObjectSwitcher>("ObjectSwitcher");
    ComponentRegistry::Register<LockZone>("LockZone");
}

}  // namespace game
