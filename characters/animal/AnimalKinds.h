#pragma once

#include "characters/animal/Animal.h"

namespace game {

// The kinds of animal that object templates name; each is an animal and adds nothing. The type
// id of an animal's identity (0 general to 7 mystic) chooses the template list of its kind.
#define GAME_ANIMAL_KIND(Kind)                                       \
    class Kind : public Animal {                                     \
    public:                                                          \
        std::string_view TypeName() const override { return #Kind; } \
    };
GAME_ANIMAL_KIND(Animal_General)
GAME_ANIMAL_KIND(Animal_Cat)
GAME_ANIMAL_KIND(Animal_Dog)
GAME_ANIMAL_KIND(Animal_Horse)
GAME_ANIMAL_KIND(Animal_Bird)
GAME_ANIMAL_KIND(Animal_Fish)
GAME_ANIMAL_KIND(Animal_Dragon)
GAME_ANIMAL_KIND(Animal_Mystic)
#undef GAME_ANIMAL_KIND

}  // namespace game
