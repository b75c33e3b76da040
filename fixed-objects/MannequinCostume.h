#pragma once

// The mannequin's outfit record: the costume settings, the sixteen part sprites (named as a
// human's) and the five worn indices into the costume lists of the stand's age group.

#include "characters/human/Human.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
class TouchItem;
}  // namespace engine

namespace game {

// The sixteen sprites, named as a human's, each part in the order of the pictures of its entry.
#define GAME_MANNEQUIN_COSTUME_SPRITES(X) \
    GAME_HUMAN_SHIRT_SPRITES(X) GAME_HUMAN_PANT_SPRITES(X) GAME_HUMAN_SKIRT_SPRITES(X) GAME_HUMAN_SHOE_SPRITES(X)

struct MannequinCostume {
    // False: every index resolves to 0 and costume items are refused.
    bool allowWearCostume = true;
    bool randomCostumeOnInit = false;
#define GAME_MANNEQUIN_SPRITE_FIELD(f) engine::Ref<engine::SpriteRenderer> f;
    GAME_MANNEQUIN_COSTUME_SPRITES(GAME_MANNEQUIN_SPRITE_FIELD)
#undef GAME_MANNEQUIN_SPRITE_FIELD
    // The worn entry of each part, 0 for none; the values set in content are the starting outfit.
    int onesieId = 0;
    int shirtId = 0;
    int pantId = 0;
    int skirtId = 0;
    int shoeId = 0;

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
