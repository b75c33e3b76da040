#include "tutorials/Quest_MenuLabelTutorials.h"

#include <string>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "environment/ObjectSwitcher.h"
#include "environment/SecretSpot.h"
#include "environment/StickerSpot.h"

namespace game {

void MenuLabelQuest::InitQuest() {
    ShowPointer(false);
    ShowRing(false);
}

void MenuLabelQuest::OnQuestStopped() {
    ShowPointer(false);
    ShowRing(false);
}

engine::Routine MenuLabelQuest::RunQuest() {
    if (Record().IsCompleted) co_return;
    if (!hasStarted) {
        Activate();
        SetUpOnce();
        hasStarted = true;
    }
    ObjectSwitcher* label = Label();
    if (!label) {
        LogQuest("Init > " + std::string(LabelField()) + " is not set !!");
        co_return;
    }
    ShowPointer(true);
    ShowRing(true);
    // A label the player switched before the lesson goes back to its first picture, so the
    // lesson waits for a switch of its own.
    label->Unlock();
    label->SetObject(0);

    if (Record().Progress == 0) {
        const engine::Vector3 l = label->GetTransform().GetPosition();
        const engine::Vector2 offset = PointerOffset();
        MovePointer({l.x + offset.x, l.y + offset.y});
        SetFacing(PointerFacing());
        MoveRingToPointer();
        while (true) {
            label = Label();
            if (!label) co_return;
            if (label->CurrentIndex() != 0) break;
            TapHintStep();
            co_await engine::NextFixedStep();
        }
        RaiseProgress(0);
        PlayGesture("idle");
        StopRing();
    }

    MarkCompleted();
    ShowPointer(false);
    ShowRing(false);
    OnCompleted();
    GameManager::TriggerEvent(GameEvent::UpdateQuest);
}

void Quest_DrinkMenuLabelTutorial::VisitFields(engine::FieldVisitor& v) {
    PointerQuest::VisitFields(v);
    engine::Visit(v, "drinkLabel", drinkLabel);
}

ObjectSwitcher* Quest_DrinkMenuLabelTutorial::Label() const {
    return drinkLabel.Get();
}

void Quest_FoodMenuLabelTutorial::VisitFields(engine::FieldVisitor& v) {
    PointerQuest::VisitFields(v);
    engine::Visit(v, "foodLabel", foodLabel);
    engine::Visit(v, "foodLabelStickerSpot", foodLabelStickerSpot);
    engine::Visit(v, "foodLabelSecretSpot", foodLabelSecretSpot);
}

ObjectSwitcher* Quest_FoodMenuLabelTutorial::Label() const {
    return foodLabel.Get();
}

void Quest_FoodMenuLabelTutorial::ShowSpots(bool show) {
    if (StickerSpot* s = foodLabelStickerSpot.Get()) s->GetSceneObject().SetActive(show);
    if (SecretSpot* s = foodLabelSecretSpot.Get()) s->GetSceneObject().SetActive(show);
}

}  // namespace game
