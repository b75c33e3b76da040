#include "tutorials/TutorialComponents.h"

#include "engine/core/ComponentRegistry.h"
// Includes of the first tutorials (1, 2, 4, 5).
// Includes of the third tutorial.
#include "tutorials/Quest_BasicTutorial_03.h"
// Includes of the cooking tutorial.
// Includes of the door, label and machine tutorials.

namespace game {

void RegisterTutorialComponents() {
    using engine::ComponentRegistry;
    // The first tutorials: the secret spots and the pumpkin, scrolling, the dock.
    // The third tutorial: care, night, the egg, the glass, the dock and the gate.
    ComponentRegistry::Register<Quest_BasicTutorial_03>("Quest_BasicTutorial_03");
    // The cooking tutorial.
    // The door, menu label, magic altar, cabinet, drawing board and wardrobe tutorials.
    (void)sizeof(ComponentRegistry);
}

}  // namespace game
