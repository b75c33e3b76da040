#pragma once

#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "tutorials/TapQuest.h"

namespace game {

class ObjectSwitcher;
class SecretSpot;
class StickerSpot;

// Teaches that a menu label (a sign that changes its picture when tapped) can be changed: the
// label is unlocked and set to its first picture, and the hand taps on it until it shows another.
// The drink and the food label differ only in where the hand stands, how it faces and what the
// quest hides until it is done.
class MenuLabelQuest : public TapQuest {
protected:
    virtual ObjectSwitcher* Label() const = 0;
    engine::Component* Target() const override;
    void ResetTarget() override;
    bool IsChanged() const override;
};

class Quest_DrinkMenuLabelTutorial : public MenuLabelQuest {
public:
    engine::Ref<ObjectSwitcher> drinkLabel;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Quest_DrinkMenuLabelTutorial"; }

protected:
    ObjectSwitcher* Label() const override;
    std::string_view TargetField() const override { return "drinkLabel"; }
    engine::Vector2 PointerOffset() const override { return {0, 0}; }
    engine::Vector3 PointerFacing() const override { return {-1, 1, 1}; }
};

// Also keeps the label's sticker spot and secret spot out of sight until the lesson is done, so
// the player's first tap on the label is the one the hand asks for.
class Quest_FoodMenuLabelTutorial : public MenuLabelQuest {
public:
    engine::Ref<ObjectSwitcher> foodLabel;
    engine::Ref<StickerSpot> foodLabelStickerSpot;
    engine::Ref<SecretSpot> foodLabelSecretSpot;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Quest_FoodMenuLabelTutorial"; }

protected:
    ObjectSwitcher* Label() const override;
    std::string_view TargetField() const override { return "foodLabel"; }
    engine::Vector2 PointerOffset() const override { return {-20, 20}; }
    engine::Vector3 PointerFacing() const override { return {1, 1, 1}; }
    void SetUpOnce() override { ShowSpots(false); }
    void OnCompleted() override { ShowSpots(true); }

private:
    void ShowSpots(bool show);
};

}  // namespace game
