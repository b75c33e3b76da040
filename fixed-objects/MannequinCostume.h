#pragma once

// The mannequin's outfit record: the costume settings, the sixteen part sprites (named as a
// human's) and the five worn indices into the costume lists of the stand's age group.

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
class TouchItem;
}  // namespace engine

namespace game {

// The sprites of each part, in the order of the pictures of its costume entry.
// clang-format off
#define GAME_MANNEQUIN_SHIRT_SPRITES(X) \
    X(shirtCenterFrontSprite) X(shirtCenterBackSprite) X(shirtLeftTopSprite) X(shirtLeftBottomSprite) \
    X(shirtRightTopSprite) X(shirtRightBottomSprite)
#define GAME_MANNEQUIN_PANT_SPRITES(X) \
    X(pantCenterFrontSprite) X(pantCenterBackSprite) X(pantLeftTopSprite) X(pantLeftBottomSprite) \
    X(pantRightTopSprite) X(pantRightBottomSprite)
#define GAME_MANNEQUIN_SKIRT_SPRITES(X) X(skirtCenterFrontSprite) X(skirtCenterBackSprite)
#define GAME_MANNEQUIN_SHOE_SPRITES(X) X(shoeLeftSprite) X(shoeRightSprite)
#define GAME_MANNEQUIN_COSTUME_SPRITES(X) \
    GAME_MANNEQUIN_SHIRT_SPRITES(X) GAME_MANNEQUIN_PANT_SPRITES(X) GAME_MANNEQUIN_SKIRT_SPRITES(X) \
    GAME_MANNEQUIN_SHOE_SPRITES(X)
// clang-format on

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
