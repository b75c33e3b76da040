#include "tutorials/TutorialComponents.h"

#include "engine/core/ComponentRegistry.h"
// Includes of the first tutorials (1, 2, 4, 5).
#include "tutorials/Quest_BasicTutorial_01.h"
#include "tutorials/Quest_BasicTutorial_02.h"
#include "tutorials/Quest_BasicTutorial_05.h"
// Includes of the third tutorial.
// Includes of the cooking tutorial.
// Includes of the door, label and machine tutorials.

namespace game {

void RegisterTutorialComponents() {
    using engine::ComponentRegistry;
    // The first tutorials: the secret spots and the pumpkin, scrolling, the dock.
    ComponentRegistry::Register<Quest_BasicTutorial_01>("Quest_BasicTutorial_01");
    ComponentRegistry::Register<Quest_BasicTutorial_02>("Quest_BasicTutorial_02");
    ComponentRegistry::Register<Quest_BasicTutorial_05>("Quest_BasicTutorial_05");
    // The third tutorial: care, night, the egg, the glass, the dock and the gate.
    // The cooking tutorial.
    // The door, menu label, magic altar, cabinet, drawing board and wardrobe tutorials.
    (void)sizeof(ComponentRegistry);
}

}  // namespace game
