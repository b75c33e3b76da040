#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "game-data/EnumNames.h"
#include "game-data/GameEnums.h"
#include "game-data/IdentityRecords.h"
#include "items/Item.h"

// clang-format off
#define GAME_ALLOW_ANIMAL_MODE_NAMES(X) X(All) X(CustomType) X(CustomAnimal) X(Exclude)
#define GAME_ALLOW_SPIRIT_MODE_NAMES(X) X(All) X(CustomType) X(CustomSpirit) X(Exclude)
// clang-format on

namespace game {

// Which characters a spot takes, by family or by exact kind (items: the item's own AllowItemMode).
GAME_ENUM(AllowAnimalMode, GAME_ALLOW_ANIMAL_MODE_NAMES, 4)
GAME_ENUM(AllowSpiritMode, GAME_ALLOW_SPIRIT_MODE_NAMES, 4)

}  // namespace game

namespace engine {
GAME_ENUM_TRAITS(AllowAnimalMode)
GAME_ENUM_TRAITS(AllowSpiritMode)
}  // namespace engine

namespace game {

// One allow rule of a spot: a mode, the families and the exact kinds it names, and the largest
// size it takes (per axis, in the pose the spot gives).
template <class Mode, class Type, class Data>
struct AllowRule {
    Mode mode = Mode::All;
    std::vector<Type> types;
    std::vector<Data> kinds;
    engine::Vector2 maxSize{200, 200};

    // All: everything; CustomType: a listed family; Custom<Kind>: a listed kind (all four ids);
    // Exclude: everything but what either list names; any other value: nothing.
    bool Allows(const IdentityRecord& identity) const {
        bool typeListed = false;
        for (Type t : types) typeListed = typeListed || static_cast<int>(t) == identity.typeId;
        bool kindListed = false;
        for (const Data& d : kinds) kindListed = kindListed || SameKind(d, identity);
        switch (static_cast<int>(mode)) {
            case 0:
                return true;
            case 1:
                return typeListed;
            case 2:
                return kindListed;
            case 3:
                return !typeListed && !kindListed;
            default:
                return false;
        }
    }
    bool Fits(engine::Vector3 size) const { return size.x <= maxSize.x && size.y <= maxSize.y; }

    // The editor's field names for the rule of one kind, e.g. "allowAnimalMode",
    // "customAllowAnimalTypes", "customAllowAnimals", "maxAnimalSize".
    void Visit(engine::FieldVisitor& v, const char* modeName, const char* typesName, const char* kindsName,
               const char* sizeName) {
        engine::Visit(v, modeName, mode);
        engine::Visit(v, typesName, types);
        engine::Visit(v, kindsName, kinds);
        engine::Visit(v, sizeName, maxSize);
    }
};

using AnimalAllowRule = AllowRule<AllowAnimalMode, AnimalType, AnimalData>;
using SpiritAllowRule = AllowRule<AllowSpiritMode, SpiritType, SpiritData>;
using ItemAllowRule = AllowRule<AllowItemMode, ItemType, ItemData>;

}  // namespace game
