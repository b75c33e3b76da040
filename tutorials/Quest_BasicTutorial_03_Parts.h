#pragma once

// Small pieces the third tutorial's phase files share: where the tutor animal's points stand and
// how the quest summons its food and its egg.

#include <string_view>

#include "engine/core/Math.h"
#include "game-data/IdentityRecords.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class Item;
class Quest_BasicTutorial_03;

namespace tutorial3 {

// World x and y of a transform or an object.
engine::Vector2 XY(const engine::Transform& t);
engine::Vector2 XY(const engine::SceneObject& o);

// The tutor animal's body and mouth points (the animal itself where a point is missing).
engine::Vector2 TutorBodyPoint(const Quest_BasicTutorial_03& quest);
engine::Vector2 TutorMouthPoint(const Quest_BasicTutorial_03& quest);

// Spawns the item of `data` through the pools under the area's draggable-object parent at the
// point, raised by the template's bottom extent, with no rotation. A missing point or template
// writes "Quest <name> > Progree [<step>] > Tutor summon <what> ..." (naming the ItemData) and
// gives none.
Item* SummonAtPoint(Quest_BasicTutorial_03& quest, const ItemData& data, const engine::SceneObject* point, int step,
                    std::string_view what);
// Shrunk to nothing, growing into its Idle state.
void GrowIn(Item& item);

}  // namespace tutorial3
}  // namespace game
