/*
 * Ties item classes to the names under which the component registry knows them, and lets a visitor
 * walk the fields of the kinds that carry a value of their own. Each VisitFields hands the visitor
 * to Item_Misc first and then adds its own fields under fixed names. RegisterItemComponents is the
 * single entry point: it registers the kinds listed here and ends by calling
 * RegisterMagicItemComponents for the rest.
 */
#include "items/Item_Kinds.h"

#include "engine/content/BoundOperations.h"
#include "engine/core/ComponentRegistry.h"
#include "items/Item_AbilityTool.h"
#include "items/Item_Accessory.h"
#include "items/Item_Box.h"
#include "items/Item_Chest.h"
#include "items/Item_Cooking.h"
#include "items/Item_Food.h"
#include "items/Item_LifeRing.h"
#include "items/Item_MusicInstrument.h"
#include "items/Item_Plant.h"
#include "items/Item_PlantPot.h"
#include "items/Item_RideOnToy.h"
#include "items/Item_ScienceTubeStand.h"
#include "items/Item_Seed.h"
#include "items/Item_Spawner.h"
#include "items/Item_Styling.h"
#include "items/Item_Weapon.h"

// Built from the same name list as GAME_ENUM in the header, so a new line kind goes into
// GAME_BRUSH_LINE_NAMES. The count of 4 in the header is written by hand and has to follow the
// list.
GAME_ENUM_DEFINE_ENTRIES(BrushLine, GAME_BRUSH_LINE_NAMES)

namespace game {

void Item_JigsawKey::VisitFields(engine::FieldVisitor& v) {
    Item_Misc::VisitFields(v);
    // A key whose keyId stays at its default of 0 reads the same as an item that is no key.
    engine::Visit(v, "keyId", keyId);
}

void Item_MarbleOfSky::VisitFields(engine::FieldVisitor& v) {
    Item_Misc::VisitFields(v);
    // The default is -1 rather than 0, so 0 remains usable as a real marble id.
    engine::Visit(v, "marbleId", marbleId);
}

void Item_Paintbrush::VisitFields(engine::FieldVisitor& v) {
    Item_Misc::VisitFields(v);
    // Fields the visitor does not assign keep the header's defaults: a Pencil line of size 10 in
    // opaque black.
    engine::Visit(v, "brushLine", brushLine);
    engine::Visit(v, "lineSize", lineSize);
    engine::Visit(v, "lineColor", lineColor);
}

void RegisterItemComponents() {
    using engine::ComponentRegistry;
    // The kinds declared in Item_Kinds.h return this same string from TypeName, so a rename has to
    // change both places.
    ComponentRegistry::Register<Item_Food>("Item_Food");
    ComponentRegistry::Register<Item_General>("Item_General");
    ComponentRegistry::Register<Item_Magic>("Item_Magic");
    ComponentRegistry::Register<Item_Misc>("Item_Misc");
    ComponentRegistry::Register<Item_Bowl>("Item_Bowl");
    ComponentRegistry::Register<Item_Dish>("Item_Dish");
    ComponentRegistry::Register<Item_Glass>("Item_Glass");
    ComponentRegistry::Register<Item_Jug>("Item_Jug");
    ComponentRegistry::Register<Item_JigsawKey>("Item_JigsawKey");
    ComponentRegistry::Register<Item_MarbleOfSky>("Item_MarbleOfSky");
    ComponentRegistry::Register<Item_Paintbrush>("Item_Paintbrush");
    ComponentRegistry::Register<Item_Spawner>("Item_Spawner");
    ComponentRegistry::Register<Item_LongPlatPot>("Item_LongPlatPot");
    ComponentRegistry::Register<Item_Plant>("Item_Plant");
    ComponentRegistry::Register<Item_PlantPot>("Item_PlantPot");
    ComponentRegistry::Register<Item_Seed>("Item_Seed");
    ComponentRegistry::Register<Item_Box>("Item_Box");
    ComponentRegistry::Register<Item_LifeRing>("Item_LifeRing");
    ComponentRegistry::Register<Item_ScienceTubeStand>("Item_ScienceTubeStand");
    ComponentRegistry::Register<Item_Chest>("Item_Chest");
    ComponentRegistry::Register<Item_Toy>("Item_Toy");
    ComponentRegistry::Register<Item_RideOnToy>("Item_RideOnToy");
    ComponentRegistry::Register<Item_Accessory>("Item_Accessory");
    ComponentRegistry::Register<Item_Human_Costume>("Item_Human_Costume");
    ComponentRegistry::Register<Item_Tool>("Item_Tool");
    ComponentRegistry::Register<Item_Pan>("Item_Pan");
    ComponentRegistry::Register<Item_Pot>("Item_Pot");
    ComponentRegistry::Register<Item_Toaster>("Item_Toaster");
    ComponentRegistry::Register<Item_AbilityTool>("Item_AbilityTool");
    ComponentRegistry::Register<Item_MagicMagnifyingGlass>("Item_MagicMagnifyingGlass");
    ComponentRegistry::Register<Item_HairStylingTool>("Item_HairStylingTool");
    ComponentRegistry::Register<Item_CheekStylingTool>("Item_CheekStylingTool");
    ComponentRegistry::Register<Item_MouthStylingTool>("Item_MouthStylingTool");
    ComponentRegistry::Register<Item_Weapon>("Item_Weapon");
    ComponentRegistry::Register<Item_MusicInstrument>("Item_MusicInstrument");
    RegisterMagicItemComponents();
}

}  // namespace game
