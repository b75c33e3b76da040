#include "fixed-objects/FixedObjectComponents.h"

#include "engine/content/BoundOperations.h"
#include "engine/core/ComponentRegistry.h"
#include "fixed-objects/Bed.h"
#include "fixed-objects/Chair.h"
#include "fixed-objects/Hanger.h"
#include "fixed-objects/Mannequin.h"
#include "fixed-objects/Slide.h"
#include "fixed-objects/SwingTree.h"
#include "fixed-objects/Toilet.h"
#include "fixed-objects/WarpGate.h"

namespace game {

void RegisterFixedObjectComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Toilet>("Toilet");
    // Play furniture: seats, beds, swings, perches and slides.
    ComponentRegistry::Register<BellBirdPerch>("BellBirdPerch");
    ComponentRegistry::Register<Bed>("Bed");
    ComponentRegistry::Register<BirdSwing>("BirdSwing");
    ComponentRegistry::Register<Chair>("Chair");
    ComponentRegistry::Register<Slide>("Slide");
    ComponentRegistry::Register<SwingTree>("SwingTree");
    ComponentRegistry::Register<Hanger>("Hanger");
    ComponentRegistry::Register<Mannequin>("Mannequin");
    ComponentRegistry::Register<WarpGate>("WarpGate");
    engine::BoundOperations::Declare<WarpGate>("WarpGate");
}

}  // namespace game
