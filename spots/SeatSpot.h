#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "spots/AllowRules.h"
#include "spots/HoldingSpot.h"

namespace engine {
class SceneObject;
}

namespace game {

class Animal;
class Human;

// A spot with one place at one point: a cling spot for one animal, a sit or sleep spot for one
// human or one animal. It seats what is dropped in range when the place is free and the
// occupant passes the class's terms, in the class's pose, and pushes out everything else.
class SeatSpot : public HoldingSpot {
public:
    engine::Event<Human&, bool> OnAddChildHuman;
    engine::Event<Human&, bool> OnRemoveChildHuman;
    engine::Event<Human&, bool> OnOrganizeChildHumanComplete;
    engine::Event<Animal&, bool> OnAddChildAnimal;
    engine::Event<Animal&, bool> OnRemoveChildAnimal;
    engine::Event<Animal&, bool> OnOrganizeChildAnimalComplete;

    // The place (sitPoint, sleepPoint, clingPoint): the parent of the occupant.
    engine::Ref<engine::SceneObject> seatPoint;
    bool allowHuman = true;
    bool allowAnimal = true;
    bool hideMind = false;
    AnimalAllowRule animalRule;
    engine::Ref<Human> starterHuman;
    engine::Ref<Animal> starterAnimal;

    // State.
    engine::Ref<Human> childHuman;
    engine::Ref<Animal> childAnimal;

    Human* ChildHuman() const;
    Animal* ChildAnimal() const;
    Human* StarterHuman() const;
    Animal* StarterAnimal() const;

    void AddChildHuman(Human* human, bool playAnimate);
    void AddChildAnimal(Animal* animal, bool playAnimate);
    void RemoveChildHuman(bool playAnimate);
    void RemoveChildAnimal(bool playAnimate);
    void OrganizeChildHuman(bool playAnimate);
    void OrganizeChildAnimal(bool playAnimate);
    void FocusChildHuman();
    void FocusChildAnimal();
    bool VerifyAllowAnimal(Animal& animal);
    bool VerifyAnimalSize(Animal& animal);

    // ---- what the classes add ----
    // Whether humans are ever seated here (the cling spot takes animals only).
    virtual bool TakesHumans() const { return true; }
    // The pose: SitState, SleepState or ClingState.
    virtual void EnterPose(Human& human, bool playAnimate) = 0;
    virtual void EnterPose(Animal& animal, bool playAnimate) = 0;
    // The animal's own switch (AllowSit, AllowSleep, AllowCling) and its size in the pose.
    virtual bool AnimalAllows(Animal& animal) = 0;
    virtual engine::Vector3 AnimalPoseSize(Animal& animal) = 0;
    // The name the class gives its seat point (sitPoint, sleepPoint, clingPoint).
    virtual std::string_view SeatPointField() const = 0;
    // Where a seated human's origin lies above the point.
    virtual float HumanHeight() const { return 75; }
    // The class records itself on the character.
    virtual void SetParentOf(Human& human, bool set) = 0;
    virtual void SetParentOf(Animal& animal, bool set) = 0;

    void AddMissingLayoutReferences(std::vector<std::string_view>& missing) override;
    engine::Transform* LayoutParent() override;
    void InitStarters() override;
    void ForEachChild(const std::function<void(DraggableObject&)>& fn) override;
    bool OfferDrop(DraggableObject& obj) override;
    void ReleaseChild(DraggableObject& obj, bool playAnimate) override;
    void FocusChild(DraggableObject& obj) override;
    void OrganizeChild(DraggableObject& obj, bool playAnimate) override;
    void FinishPlacing(DraggableObject& obj, engine::Vector3 target, bool playAnimate) override;

    void AdoptStarterHuman();
    void AdoptStarterAnimal();

private:
    // Before set-up an add replaces both starters, pushing the previous ones out.
    void ReplaceStarters();
    template <class C>
    void Seat(C& occupant, engine::Ref<C>& place, bool playAnimate);
    template <class C>
    void LetGo(engine::Ref<C>& place, bool playAnimate);
};

}  // namespace game
