// Registration of the item kinds that hatch, open, reveal, spread and summon.
#include "engine/core/ComponentRegistry.h"
#include "items/Item_Book.h"
#include "items/Item_BookOfSecret.h"
#include "items/Item_Egg.h"
#include "items/Item_Potion.h"
#include "items/Item_SpiritLamp.h"
#include "items/Item_Summon.h"

namespace game {

// Runs as the last step of RegisterItemComponents, so callers of that function need no second
// call. A new kind of this group needs its header included above and a line here.
void RegisterMagicItemComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Item_Egg>("Item_Egg");
    ComponentRegistry::Register<Item_Book>("Item_Book");
    ComponentRegistry::Register<Item_Scroll>("Item_Scroll");
    ComponentRegistry::Register<Item_Lantern>("Item_Lantern");
    // The lower-case first letter repeats the spelling of the class. The string has to keep it,
    // since "Item_BookOfSecret" would be a different name.
    ComponentRegistry::Register<item_BookOfSecret>("item_BookOfSecret");
    ComponentRegistry::Register<Item_PoisonPot>("Item_PoisonPot");
    ComponentRegistry::Register<Item_RecoveryGrassPot>("Item_RecoveryGrassPot");
    ComponentRegistry::Register<Item_StoneOfEvolution>("Item_StoneOfEvolution");
    ComponentRegistry::Register<Item_BookOfSummon>("Item_BookOfSummon");
    ComponentRegistry::Register<Item_Summon>("Item_Summon");
    ComponentRegistry::Register<Item_SpiritLamp>("Item_SpiritLamp");
}

}  // namespace game
