/*
 * Makes the environment types known to the engine by name, so that they can be looked up as
 * strings. Nearly all the work is one Register call per concrete type; a few types also declare
 * bound operations, and the crop plots are handed over as a service. Nothing is created here
 * except those entries.
 */
#include "environment/EnvironmentComponents.h"

#include "engine/content/BoundOperations.h"
#include "engine/core/ComponentRegistry.h"
#include "environment/CropPlots.h"
#include "environment/CropSpot.h"
#include "environment/Curtain.h"
#include "environment/Cycle_Activate.h"
#include "environment/Cycle_Color.h"
#include "environment/Door_DoubleSlide.h"
#include "environment/Door_Slide.h"
#include "environment/Door_Swing.h"
#include "environment/DrawCanvas.h"
#include "environment/Drawer.h"
#include "environment/FakeLight.h"
#include "environment/Flag.h"
#include "environment/LockZone.h"
#include "environment/ObjectSwitcher.h"
#include "environment/Parallax.h"
#include "environment/PropLight.h"
#include "environment/RandomMovementArea.h"
#include "environment/RewardSpot.h"
#include "environment/ScrollingScreenEffect.h"
#include "environment/SecretHoldingSpots.h"
#include "environment/SecretSpot.h"
#include "environment/StickerSpot.h"
#include "environment/SunMoon.h"
#include "environment/WarpGate.h"

namespace game {

// Each name repeats its class name, and the compiler does not check that the two agree. A new
// component needs both its include and its own line here, since registering a base class does not
// register the classes derived from it.
void RegisterEnvironmentComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CropSpot>("CropSpot");
    // Passes an address, not a type: the object that CropPlots() refers to has to outlive every
    // use of the service.
    CropPlotService::Register(&CropPlots());
    ComponentRegistry::Register<Cycle_Activate>("Cycle_Activate");
    ComponentRegistry::Register<Cycle_Color>("Cycle_Color");
    ComponentRegistry::Register<SunMoon>("SunMoon");
    // SunMoon, PropLight and WarpGate are declared here as well as registered, each under the same
    // name in both calls, so a rename has to change both.
    engine::BoundOperations::Declare<SunMoon>("SunMoon");
    ComponentRegistry::Register<PropLight>("PropLight");
    engine::BoundOperations::Declare<PropLight>("PropLight");
    ComponentRegistry::Register<FakeLight>("FakeLight");
    ComponentRegistry::Register<Flag>("Flag");
    ComponentRegistry::Register<ObjectSwitcher>("ObjectSwitcher");
    ComponentRegistry::Register<LockZone>("LockZone");
    ComponentRegistry::Register<Door_Slide>("Door_Slide");
    ComponentRegistry::Register<Door_DoubleSlide>("Door_DoubleSlide");
    ComponentRegistry::Register<Door_Swing>("Door_Swing");
    // This type and Blinds have no include named after them; they come in with the headers above.
    ComponentRegistry::Register<Door_DoubleSwing>("Door_DoubleSwing");
    ComponentRegistry::Register<Drawer>("Drawer");
    ComponentRegistry::Register<Curtain>("Curtain");
    ComponentRegistry::Register<Blinds>("Blinds");
    ComponentRegistry::Register<DrawCanvas>("DrawCanvas");
    ComponentRegistry::Register<SecretSpot>("SecretSpot");
    // The passages between areas and the ambient motion.
    ComponentRegistry::Register<Parallax>("Parallax");
    ComponentRegistry::Register<RandomMovementArea>("RandomMovementArea");
    ComponentRegistry::Register<ScrollingScreenEffect>("ScrollingScreenEffect");
    ComponentRegistry::Register<WarpGate>("WarpGate");
    engine::BoundOperations::Declare<WarpGate>("WarpGate");
    // The reward, sticker and secret holding spots.
    ComponentRegistry::Register<RewardSpot>("RewardSpot");
    // Six separate types, each with its own entry, apart from the SecretSpot registered earlier.
    ComponentRegistry::Register<SecretClingSpot>("SecretClingSpot");
    ComponentRegistry::Register<SecretHangSpot>("SecretHangSpot");
    ComponentRegistry::Register<SecretIdleSpot>("SecretIdleSpot");
    ComponentRegistry::Register<SecretKeepSpot>("SecretKeepSpot");
    ComponentRegistry::Register<SecretSitSpot>("SecretSitSpot");
    ComponentRegistry::Register<SecretSleepSpot>("SecretSleepSpot");
    ComponentRegistry::Register<StickerSpot>("StickerSpot");
}

}  // namespace game
