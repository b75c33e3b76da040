/*
 * Ties the type names used in content files to the C++ component types of the world, its spots and
 * the dock. It consists of one function that fills the engine's process-wide ComponentRegistry,
 * and GameHost::RegisterComponents calls it along with the other groups. Content that names one of
 * these types depends on this having run before it is loaded.
 */
#include "game/WorldComponents.h"

#include "characters/human/Human.h"
#include "dock/DockPanel.h"
#include "engine/core/ComponentRegistry.h"
#include "items/Item.h"
#include "items/Item_Book.h"
#include "spots/ClingSpot.h"
#include "spots/HangSpot.h"
#include "spots/IdleSpot.h"
#include "spots/KeepBookSpot.h"
#include "spots/KeepPlantSpot.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"
#include "world/Area.h"
#include "world/AutoScrollDetector.h"
#include "world/BlockArea.h"
#include "world/Detector.h"
#include "world/DraggableObject.h"
#include "world/FixedObject.h"
#include "world/ObjectPlugin_OnClick.h"
#include "world/SmallPlugins.h"
#include "world/World.h"

namespace game {

// The strings are what content depends on, not the class names. Renaming the class KeepSpot while
// leaving "KeepSpot" here keeps existing files valid; changing the string would leave them naming
// an unregistered type.
void RegisterWorldComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<World>("World");
    ComponentRegistry::Register<Area>("Area");
    ComponentRegistry::Register<DraggableObject>("DraggableObject");
    ComponentRegistry::Register<Detector>("Detector");
    ComponentRegistry::Register<AutoScrollDetector>("AutoScrollDetector");
    ComponentRegistry::Register<RendererDetector>("RendererDetector");
    ComponentRegistry::Register<AbilityPoint>("AbilityPoint");
    ComponentRegistry::Register<BlockArea>("BlockArea");
    // Human is the only character type named here; GameHost registers character components in a
    // separate step.
    ComponentRegistry::Register<Human>("Human");
    ComponentRegistry::Register<Item>("Item");
    // A type derived from a registered one still needs its own entry, because a name stands for
    // just the type given in the angle brackets.
    ComponentRegistry::Register<Item_Book>("Item_Book");
    ComponentRegistry::Register<IdleSpot>("IdleSpot");
    ComponentRegistry::Register<ClingSpot>("ClingSpot");
    ComponentRegistry::Register<SitSpot>("SitSpot");
    ComponentRegistry::Register<SleepSpot>("SleepSpot");
    ComponentRegistry::Register<WaterArea>("WaterArea");
    ComponentRegistry::Register<KeepSpot>("KeepSpot");
    ComponentRegistry::Register<HangSpot>("HangSpot");
    ComponentRegistry::Register<KeepBookSpot>("KeepBookSpot");
    ComponentRegistry::Register<KeepPlantSpot>("KeepPlantSpot");
    ComponentRegistry::Register<DockPanel>("DockPanel");
    // Each box is a type of its own with its own name, so a new kind of box needs a line here as
    // well.
    ComponentRegistry::Register<DockPanel_HumanBox>("DockPanel_HumanBox");
    ComponentRegistry::Register<DockPanel_AnimalBox>("DockPanel_AnimalBox");
    ComponentRegistry::Register<DockPanel_SpiritBox>("DockPanel_SpiritBox");
    ComponentRegistry::Register<DockPanel_ItemBox>("DockPanel_ItemBox");
    ComponentRegistry::Register<DockPanel_FoodBox>("DockPanel_FoodBox");
    ComponentRegistry::Register<FixedObject>("FixedObject");
    ComponentRegistry::Register<ObjectPlugin_OnClick>("ObjectPlugin_OnClick");
    ComponentRegistry::Register<ObjectPlugin_DelayActivate>("ObjectPlugin_DelayActivate");
    ComponentRegistry::Register<AnimatorPlugin_KeepStateOnDisable>("AnimatorPlugin_KeepStateOnDisable");
    ComponentRegistry::Register<FXQ_RotateShapeParticle>("FXQ_RotateShapeParticle");
}

}  // namespace game
