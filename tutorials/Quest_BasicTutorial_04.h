#pragma once

#include <cstdint>
#include <string_view>

#include "dock/DockKinds.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "tutorials/PointerQuest.h"
#include "world/DraggableObject.h"

namespace engine {
class ParticleEffect;
class TouchItem;
}  // namespace engine

namespace game {

class Animal;
class DockPanel;
class DraggableObject;
class GameUiControlButton;
class Human;
class RewardSpot;

// The fourth tutorial: open the menu, pick the dock's human tab and drag a human out into the
// area, then the same with an animal from the animal tab. The quest takes a tutor human and a
// tutor animal from the dock, puts them first in their lists, pulses the open-menu button, taps
// the right tab and shows the drag until the character has left the dock; a reward spot appears
// at the end.
//
// Steps (Progress): 0 the human out of the dock, 1 the animal out of the dock, 2 the closing
// effect, 3 done.
class Quest_BasicTutorial_04 : public PointerQuest {
public:
    engine::Ref<RewardSpot> tutorRewardSpot;
    engine::Ref<engine::ParticleEffect> questCompleteEffect;
    engine::AssetName questCompleteShotSound;
    engine::Ref<engine::ParticleEffect> surpriseShotEffect;
    engine::AssetName surpriseShotSound;
    float targetAreaSection = 0;
    int32_t tutorHumanCharacterId = -1;
    int32_t tutorAnimalCharacterId = -1;

    // Taken at the one-time set-up.
    engine::Ref<DockPanel> dockPanel;
    engine::Ref<engine::TouchItem> humanDockUiItem;
    engine::Ref<engine::TouchItem> animalDockUiItem;
    engine::Ref<GameUiControlButton> openMenuButton;
    engine::Ref<Human> tutorHuman;
    engine::Ref<Animal> tutorAnimal;

    // The open-menu button's pulse and the drag demonstration: an initial wait and a repeat wait
    // each (the drag's repeat wait is the demonstration's cooldown).
    float pulseInitialWait = 0;
    float pulseRepeatWait = 0;
    float dragInitialWait = 0;
    DragDemo dragDemo;

    void InitQuest() override;
    void OnQuestStopped() override;
    engine::Routine RunQuest() override;

    // Tween completions of the move back into the area.
    void OnHumanMoveBackComplete();
    void OnAnimalMoveBackComplete();

    // The first Normal box's human whose character id is `preferredId` (0 or more), else the
    // first Normal box's human; none for a dock without one. `exactOnly` skips the fallback.
    static Human* FindDockHuman(const DockPanel& dock, int32_t preferredId, bool exactOnly);
    static Animal* FindDockAnimal(const DockPanel& dock, int32_t preferredId, bool exactOnly);

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Quest_BasicTutorial_04"; }

private:
    // The characters of the one-time set-up; false when the routine must end.
    bool FindTutors();
    // Fixed or Normal, for a character that is out of the dock.
    void SetOutOfDockMode(DraggableObject* c, DraggableMode mode) const;
    void ResetTimers();
    void MoveToDockFront(DockTab tab);
    // Polls until the character has left the dock; `step` is the Progress step it ends.
    engine::Routine DockPhase(DockTab tab, int32_t step);
    // One poll of the menu closed: the hand on the open-menu button and the button's pulse.
    engine::Routine OpenMenuHint();
    engine::Routine DropHandling(DockTab tab);
    DraggableObject* Tutor(DockTab tab) const;
    void RemoveFromDock(DockTab tab, bool animate);
    void Complete();
};

}  // namespace game
