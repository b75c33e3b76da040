/*
 * Plugs one door into the tap lesson run by TapQuest, which shuts the door and then polls it until
 * it is open.
 */
#include "tutorials/Quest_DoorTutorial.h"

#include "environment/Door.h"

namespace game {

void Quest_DoorTutorial::VisitFields(engine::FieldVisitor& v) {
    PointerQuest::VisitFields(v);
    engine::Visit(v, "targetDoor", targetDoor);
    engine::Visit(v, "doorPointerOffset", doorPointerOffset);
    engine::Visit(v, "invertPointer", invertPointer);
}

engine::Component* Quest_DoorTutorial::Target() const {
    return targetDoor.Get();
}

void Quest_DoorTutorial::ResetTarget() {
    // No null check here: TapQuest::RunQuest returns before this call when Target() is null.
    Door* door = targetDoor.Get();
    door->Unlock();
    door->SetDoorState(false, false);
}

bool Quest_DoorTutorial::IsChanged() const {
    return targetDoor->IsOn();
}

}  // namespace game
