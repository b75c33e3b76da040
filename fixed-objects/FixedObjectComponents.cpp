/*
 * Binds component classes to the text names that content uses for them, with one ComponentRegistry
 * call per class. Nothing is created or kept here: the calls name classes, not objects, and what
 * they record belongs to the registry. The includes supply the classes those calls name, so adding
 * a component takes an include that declares it and a line in the function. The function returns
 * nothing and has no branches, so a class without a line is left out silently.
 */
#include "fixed-objects/FixedObjectComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "fixed-objects/Bed.h"
#include "fixed-objects/Bin.h"
#include "fixed-objects/Cannon.h"
#include "fixed-objects/Chair.h"
#include "fixed-objects/Clock.h"
#include "fixed-objects/CookingMachine.h"
#include "fixed-objects/EmotionDoor.h"
#include "fixed-objects/FairyAltar.h"
#include "fixed-objects/Hanger.h"
#include "fixed-objects/HappyMirror.h"
#include "fixed-objects/ItemSpawner.h"
#include "fixed-objects/JacuzziBathtub.h"
#include "fixed-objects/JigsawPhotoFrame.h"
#include "fixed-objects/KnightStatue.h"
#include "fixed-objects/LockDoor.h"
#include "fixed-objects/MagicAltar.h"
#include "fixed-objects/MagicBridge.h"
#include "fixed-objects/MagicCabinet.h"
#include "fixed-objects/MagicDrawingBoard.h"
#include "fixed-objects/MagicMirror.h"
#include "fixed-objects/MagicPot.h"
#include "fixed-objects/MagicPumpkin.h"
#include "fixed-objects/Mannequin.h"
#include "fixed-objects/MarblePodium.h"
#include "fixed-objects/Mine.h"
#include "fixed-objects/Monitor.h"
#include "fixed-objects/PuzzleDoor.h"
#include "fixed-objects/PuzzleTower.h"
#include "fixed-objects/Radio.h"
#include "fixed-objects/SecretTower.h"
#include "fixed-objects/SecretWaterfall.h"
#include "fixed-objects/Sink.h"
#include "fixed-objects/Slide.h"
#include "fixed-objects/Speaker.h"
#include "fixed-objects/Stove.h"
#include "fixed-objects/SwimmingPool.h"
#include "fixed-objects/SwingTree.h"
#include "fixed-objects/Table.h"
#include "fixed-objects/Telephone.h"
#include "fixed-objects/Toilet.h"
#include "fixed-objects/TreasureCave.h"
#include "fixed-objects/UndergroundWaterfall.h"

namespace game {

// Content that names one of these types relies on this having run first. No call uses the result
// of another, so the grouping below is for readers.
void RegisterFixedObjectComponents() {
    using engine::ComponentRegistry;
    // The compiler does not compare the string with the class: Register<Hanger>("Chair") would
    // build too. Keep the text equal to what Hanger::TypeName() returns; after a rename, content
    // that holds the old text no longer matches.
    ComponentRegistry::Register<Hanger>("Hanger");
    ComponentRegistry::Register<Mannequin>("Mannequin");
    // Play furniture: seats, beds, swings, perches and slides.
    ComponentRegistry::Register<BellBirdPerch>("BellBirdPerch");
    ComponentRegistry::Register<Bed>("Bed");
    // BirdSwing has no include under its own name above; it arrives through a header with another
    // name, so removing an include that looks unused can break this line.
    ComponentRegistry::Register<BirdSwing>("BirdSwing");
    ComponentRegistry::Register<Chair>("Chair");
    ComponentRegistry::Register<Slide>("Slide");
    ComponentRegistry::Register<SwingTree>("SwingTree");
    // The emotion door, mirror, cannon, knight statue, table and marble podium.
    ComponentRegistry::Register<Cannon>("Cannon");
    ComponentRegistry::Register<EmotionDoor>("EmotionDoor");
    // The concrete class is listed, not its base RadiusEmotion, which leaves the delay, radius and
    // emotion to HappyMirror's overrides.
    ComponentRegistry::Register<HappyMirror>("HappyMirror");
    ComponentRegistry::Register<KnightStatue>("KnightStatue");
    ComponentRegistry::Register<MarblePodium>("MarblePodium");
    ComponentRegistry::Register<Table>("Table");
    // The bathroom's fixtures.
    ComponentRegistry::Register<JacuzziBathtub>("JacuzziBathtub");
    ComponentRegistry::Register<Sink>("Sink");
    ComponentRegistry::Register<SwimmingPool>("SwimmingPool");
    ComponentRegistry::Register<Toilet>("Toilet");
    // The kitchen's devices.
    ComponentRegistry::Register<Clock>("Clock");
    ComponentRegistry::Register<Monitor>("Monitor");
    ComponentRegistry::Register<Radio>("Radio");
    ComponentRegistry::Register<Speaker>("Speaker");
    ComponentRegistry::Register<Stove>("Stove");
    ComponentRegistry::Register<Telephone>("Telephone");
    // The puzzle door, the lock door and the jigsaw photo frame.
    ComponentRegistry::Register<JigsawPhotoFrame>("JigsawPhotoFrame");
    ComponentRegistry::Register<LockDoor>("LockDoor");
    ComponentRegistry::Register<PuzzleDoor>("PuzzleDoor");
    // The underground's secret places: the treasure cave and the waterfalls.
    ComponentRegistry::Register<SecretWaterfall>("SecretWaterfall");
    ComponentRegistry::Register<TreasureCave>("TreasureCave");
    ComponentRegistry::Register<UndergroundWaterfall>("UndergroundWaterfall");
    // The towers of the secret places.
    ComponentRegistry::Register<PuzzleTower>("PuzzleTower");
    ComponentRegistry::Register<SecretTower>("SecretTower");
    // The machines.
    ComponentRegistry::Register<Bin>("Bin");
    ComponentRegistry::Register<FairyAltar>("FairyAltar");
    ComponentRegistry::Register<ItemSpawner>("ItemSpawner");
    ComponentRegistry::Register<MagicAltar>("MagicAltar");
    ComponentRegistry::Register<MagicBridge>("MagicBridge");
    ComponentRegistry::Register<MagicCabinet>("MagicCabinet");
    // MagicCarriage, like MagicJuicer and MagicStove below, also comes in through a header with
    // another name.
    ComponentRegistry::Register<MagicCarriage>("MagicCarriage");
    ComponentRegistry::Register<MagicDrawingBoard>("MagicDrawingBoard");
    ComponentRegistry::Register<MagicJuicer>("MagicJuicer");
    ComponentRegistry::Register<MagicMirror>("MagicMirror");
    ComponentRegistry::Register<MagicPot>("MagicPot");
    ComponentRegistry::Register<MagicPumpkin>("MagicPumpkin");
    ComponentRegistry::Register<MagicStove>("MagicStove");
    // MineSand and MineStone are separate components, though the single header Mine.h is included;
    // no component is registered as plain "Mine".
    ComponentRegistry::Register<MineSand>("MineSand");
    ComponentRegistry::Register<MineStone>("MineStone");
}

}  // namespace game
