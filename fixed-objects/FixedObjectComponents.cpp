#include "fixed-objects/FixedObjectComponents.h"

#include "engine/content/BoundOperations.h"
#include "engine/core/ComponentRegistry.h"
#include "fixed-objects/Bed.h"
#include "fixed-objects/Clock.h"
#include "fixed-objects/Hanger.h"
#include "fixed-objects/Mannequin.h"
#include "fixed-objects/Monitor.h"
#include "fixed-objects/Radio.h"
#include "fixed-objects/Speaker.h"
#include "fixed-objects/Stove.h"
#include "fixed-objects/Telephone.h"
#include "fixed-objects/Toilet.h"
#include "fixed-objects/WarpGate.h"

namespace game {

void RegisterFixedObjectComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Toilet>("Toilet");
    ComponentRegistry::Register<Bed>("Bed");
    ComponentRegistry::Register<Hanger>("Hanger");
    ComponentRegistry::Register<Mannequin>("Mannequin");
    ComponentRegistry::Register<WarpGate>("WarpGate");
    // The kitchen's devices.
    ComponentRegistry::Register<Clock>("Clock");
    ComponentRegistry::Register<Monitor>("Monitor");
    ComponentRegistry::Register<Radio>("Radio");
    ComponentRegistry::Register<Speaker>("Speaker");
    ComponentRegistry::Register<Stove>("Stove");
    ComponentRegistry::Register<Telephone>("Telephone");
    engine::BoundOperations::Declare<WarpGate>("WarpGate");
}

}  // namespace game
