/*
 * Fits menu labels into TapQuest's lesson: the label goes back to picture 0, and any other index
 * counts as the player's change. Subclasses name their label through Label(), which the shared
 * methods use.
 */
#include "tutorials/Quest_MenuLabelTutorials.h"

#include "engine/core/SceneObject.h"
#include "environment/ObjectSwitcher.h"
#include "environment/SecretSpot.h"
#include "environment/StickerSpot.h"

namespace game {

engine::Component* MenuLabelQuest::Target() const {
    return Label();
}

void MenuLabelQuest::ResetTarget() {
    // Used without a null check because TapQuest::RunQuest has already tested Target(), which is
    // this same label.
    ObjectSwitcher* label = Label();
    label->Unlock();
    label->SetObject(0);
}

bool MenuLabelQuest::IsChanged() const {
    return Label()->CurrentIndex() != 0;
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
    // Each spot is optional and handled on its own. They are hidden in the one-time set-up and
    // shown again on completion, before UpdateQuest is raised.
    if (StickerSpot* s = foodLabelStickerSpot.Get()) s->GetSceneObject().SetActive(show);
    if (SecretSpot* s = foodLabelSecretSpot.Get()) s->GetSceneObject().SetActive(show);
}

}  // namespace game
