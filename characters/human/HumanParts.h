#pragma once

// The steps the human's style and costume share on its part sprites.

#include <array>
#include <string>
#include <string_view>

#include "characters/human/Human.h"

namespace engine {
class SpriteRenderer;
}

namespace game::human_parts {

constexpr int kHairSprites = 8;

// The human's age group as the configuration's set number.
int Age(const Human& h);
// An index inside a list of `count` entries stays; any other becomes the first entry.
int Resolve(int index, int count);
// A uniform draw from `from` up to `to` (excluded).
int Draw(int from, int to);
// The entry of a style or costume list, or none (logged) when the age group's list is empty.
template <class T>
const T* Entry(const Human& h, const T* entry, std::string_view section, std::string_view list);
// "Human : "<name>" " for log lines.
std::string WhoIs(const Human& h);
// Shown exactly when the image is not "blank", then the image set (also "blank"); an unset
// sprite is skipped.
void SetPart(engine::SpriteRenderer* sprite, const std::string& image);
// Switched off with the image "blank".
void ClearPart(engine::SpriteRenderer* sprite);
void SetShown(engine::SpriteRenderer* sprite, bool shown);
bool IsShown(engine::SpriteRenderer* sprite);
// The eight hair sprites, top front to bottom back.
engine::SpriteRenderer* HairSprite(Human& h, int i);
// The sixteen sprites that take the skin colour.
std::array<engine::SpriteRenderer*, 16> SkinSprites(Human& h);
// Logs template ids that lie outside their list (they show entry 0).
void CheckStoredIds(const Human& h);
void CheckStoredCostumeIds(const Human& h);

void LogNoEntry(const Human& h, std::string_view section, std::string_view list);

template <class T>
const T* Entry(const Human& h, const T* entry, std::string_view section, std::string_view list) {
    if (!entry) LogNoEntry(h, section, list);
    return entry;
}

// The stored garments of the body put on again without animation: a onesie alone, else the
// shirt with the pant, the skirt or bare legs. Anything dressed like a human (the mannequin too)
// has the same change operations and ids.
template <class Wearer, class Ids>
void PutOnBodyGarments(Wearer& w, const Ids& ids) {
    if (ids.onesieId != 0) {
        w.ChangeCostumeOnesie(ids.onesieId, false);
        return;
    }
    w.ChangeCostumeShirt(ids.shirtId, false);
    if (ids.pantId != 0)
        w.ChangeCostumePant(ids.pantId, false);
    else if (ids.skirtId != 0)
        w.ChangeCostumeSkirt(ids.skirtId, false);
    else
        w.ChangeCostumePant(0, false);
}

}  // namespace game::human_parts
