#include "tools/validate/Registrations.h"

#include "app/GameHost.h"
#include "game-data/GameDataChecks.h"
#include "world/WorldChecks.h"

namespace validate {

void RegisterContentTypes() {
    // The same component types the game registers, so content reads as it does in the game.
    game::GameHost::RegisterComponents();
    // The configuration classes and the game's own content rules.
    game::RegisterGameDataChecks();
    game::RegisterWorldChecks();
}

}  // namespace validate
