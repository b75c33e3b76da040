// TEMPORARY: stand-ins for the care, night and dock phases of the third tutorial and their
// handlers, so that the set-up, restore, gate and completion link and can be played alone. Each
// phase ends at once; each handler raises Progress from its own phase. Deleted when the phases'
// own files (_Care.cpp, _Night.cpp, _Dock.cpp) come in.
#include "tutorials/Quest_BasicTutorial_03.h"

#include "characters/animal/Animal.h"
#include "engine/core/Object.h"

namespace game {

engine::Routine Quest_BasicTutorial_03::HealPhase() { co_return; }
engine::Routine Quest_BasicTutorial_03::FeedPhase() { co_return; }
engine::Routine Quest_BasicTutorial_03::BrushPhase() { co_return; }
engine::Routine Quest_BasicTutorial_03::NightPhase() { co_return; }
engine::Routine Quest_BasicTutorial_03::FarewellPhase() { co_return; }
engine::Routine Quest_BasicTutorial_03::EggPhase() { co_return; }
engine::Routine Quest_BasicTutorial_03::GlassPhase() { co_return; }
engine::Routine Quest_BasicTutorial_03::IntoDockPhase(int32_t) { co_return; }

void Quest_BasicTutorial_03::OnTutorAnimalHealComplete(Animal&) { RaiseProgress(1); }
void Quest_BasicTutorial_03::OnTutorAnimalEatWhileWanted(Animal&) { RaiseProgress(2); }
void Quest_BasicTutorial_03::OnTutorAnimalBrushCompleteWhileWanted(Animal&) { RaiseProgress(3); }
void Quest_BasicTutorial_03::OnTutorAnimalNightWhileWanted(Animal&) { RaiseProgress(4); }
void Quest_BasicTutorial_03::OnSummonedFoodRecycle(Item&) {}
void Quest_BasicTutorial_03::OnSummonedEggHatchComplete(Item&, Animal& animal) {
    if (RaiseProgress(6)) hatchedAnimal = &animal;
}
void Quest_BasicTutorial_03::OnTutorKeySecretSpotDiscovery(SecretSpot&) { RaiseProgress(7); }

}  // namespace game
