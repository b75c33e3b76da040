/*
 * Registers the animal and spirit component types with the engine under fixed names, then has the
 * item kinds registered too.
 */
#include "characters/CharacterComponents.h"

#include "characters/animal/Animal.h"
#include "characters/animal/AnimalKinds.h"
#include "characters/spirit/Fairies.h"
#include "characters/spirit/Spirit.h"
#include "engine/core/ComponentRegistry.h"
#include "items/Item_Kinds.h"

namespace game {

void RegisterCharacterComponents() {
    using engine::ComponentRegistry;
    // The name is a string apart from the class, so renaming a class does not change the name it
    // is registered under.
    ComponentRegistry::Register<Animal>("Animal");
    ComponentRegistry::Register<Animal_General>("Animal_General");
    ComponentRegistry::Register<Animal_Cat>("Animal_Cat");
    ComponentRegistry::Register<Animal_Dog>("Animal_Dog");
    ComponentRegistry::Register<Animal_Horse>("Animal_Horse");
    ComponentRegistry::Register<Animal_Bird>("Animal_Bird");
    ComponentRegistry::Register<Animal_Fish>("Animal_Fish");
    ComponentRegistry::Register<Animal_Dragon>("Animal_Dragon");
    ComponentRegistry::Register<Animal_Mystic>("Animal_Mystic");
    ComponentRegistry::Register<Spirit>("Spirit");
    ComponentRegistry::Register<Spirit_General>("Spirit_General");
    ComponentRegistry::Register<Spirit_Fairy>("Spirit_Fairy");
    ComponentRegistry::Register<Spirit_MysticFairy>("Spirit_MysticFairy");
    ComponentRegistry::Register<Spirit_SkyFairy>("Spirit_SkyFairy");
    ComponentRegistry::Register<Spirit_LampFairy>("Spirit_LampFairy");
    // Items are registered as part of this call, so a caller that has run it has no need to call
    // RegisterItemComponents as well.
    RegisterItemComponents();
}

}  // namespace game
