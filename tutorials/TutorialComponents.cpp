#include "tutorials/TutorialComponents.h"

#include "engine/core/ComponentRegistry.h"
// Includes of the first tutorials (1, 2, 4, 5).
// Includes of the third tutorial.
// Includes of the cooking tutorial.
// Includes of the door, label and machine tutorials.
#include "tutorials/Quest_MagicDrawingBoardTutorial.h"
#include "tutorials/Quest_MagicMachineTutorials.h"
#include "tutorials/Quest_MagicWardrobeTutorial.h"

namespace game {

void RegisterTutorialComponents() {
    using engine::ComponentRegistry;
    // The first tutorials: the secret spots and the pumpkin, scrolling, the dock.
    // The third tutorial: care, night, the egg, the glass, the dock and the gate.
    // The cooking tutorial.
    // The door, menu label, magic altar, cabinet, drawing board and wardrobe tutorials.
    ComponentRegistry::Register<Quest_MagicAltarTutorial>("Quest_MagicAltarTutorial");
    ComponentRegistry::Register<Quest_MagicCabinetTutorial>("Quest_MagicCabinetTutorial");
    ComponentRegistry::Register<Quest_MagicDrawingBoardTutorial>("Quest_MagicDrawingBoardTutorial");
    ComponentRegistry::Register<Quest_MagicWardrobeTutorial>("Quest_MagicWardrobeTutorial");
    (void)sizeof(ComponentRegistry);
}

}  // namespace game
