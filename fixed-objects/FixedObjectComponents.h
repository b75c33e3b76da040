#pragma once

namespace game {

// The component types of the fixed objects (the toilet, the bed, the mannequin, the warp gate)
// under the names content files use, and the operations content binds on them.
void RegisterFixedObjectComponents();

}  // namespace game
