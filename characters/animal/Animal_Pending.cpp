// The operations of Animal that its wants, care, sleep, statuses, accessories, evolution and
// production fill in. Until they come, each one does the least its callers rely on: a stop
// clears its flag and its timed call, the wants stay empty, and the rest does nothing. The
// enhance effects are whole already: the removal's reset gives them back.
#include "app/PoolExtensions.h"
#include "characters/animal/Animal.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "items/Item.h"
#include "world/FixedObject.h"

namespace game {}  // namespace game
