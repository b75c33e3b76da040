#include "tutorials/TutorialComponents.h"

#include "engine/core/ComponentRegistry.h"
// Includes of the first tutorials (1, 2, 4, 5).
#include "tutorials/Quest_BasicTutorial_01.h"
#include "tutorials/Quest_BasicTutorial_02.h"
#include "tutorials/Quest_BasicTutorial_04.h"
#include "tutorials/Quest_BasicTutorial_05.h"
// Includes of the third tutorial.
#include "tutorials/Quest_BasicTutorial_03.h"
// Includes of the cooking tutorial.
#include "tutorials/Quest_CookTutorial.h"
// Includes of the door, label and machine tutorials.
#include "tutorials/Quest_DoorTutorial.h"
#include "tutorials/Quest_MagicDrawingBoardTutorial.h"
#include "tutorials/Quest_MagicMachineTutorials.h"
#include "tutorials/Quest_MagicWardrobeTutorial.h"
#include "tutorials/Quest_MenuLabelTutorials.h"

namespace game {

void RegisterTutorialComponents() {
    using engine::ComponentRegistry;
    // The first tutorials: the secret spots and the pumpkin, scrolling, the dock.
    ComponentRegistry::Register<Quest_BasicTutorial_04>("Quest_BasicTutorial_04");
    ComponentRegistry::Register<Quest_BasicTutorial_01>("Quest_BasicTutorial_01");
    ComponentRegistry::Register<Quest_BasicTutorial_02>("Quest_BasicTutorial_02");
    ComponentRegistry::Register<Quest_BasicTutorial_05>("Quest_BasicTutorial_05");
    // The third tutorial: care, night, the egg, the glass, the dock and the gate.
    ComponentRegistry::Register<Quest_BasicTutorial_03>("Quest_BasicTutorial_03");
    // The cooking tutorial.
    ComponentRegistry::Register<Quest_CookTutorial>("Quest_CookTutorial");
    // The door, menu label, magic altar, cabinet, drawing board and wardrobe tutorials.
    ComponentRegistry::Register<Quest_DoorTutorial>("Quest_DoorTutorial");
    ComponentRegistry::Register<Quest_DrinkMenuLabelTutorial>("Quest_DrinkMenuLabelTutorial");
    ComponentRegistry::Register<Quest_FoodMenuLabelTutorial>("Quest_FoodMenuLabelTutorial");
    ComponentRegistry::Register<Quest_MagicAltarTutorial>("Quest_MagicAltarTutorial");
    ComponentRegistry::Register<Quest_MagicCabinetTutorial>("Quest_MagicCabinetTutorial");
    ComponentRegistry::Register<Quest_MagicDrawingBoardTutorial>("Quest_MagicDrawingBoardTutorial");
    ComponentRegistry::Register<Quest_MagicWardrobeTutorial>("Quest_MagicWardrobeTutorial");
}

}  // namespace game
