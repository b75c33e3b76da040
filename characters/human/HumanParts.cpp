/*
 * Gives the human's style and costume code its shared helpers for part sprites: range-checked list
 * indexes, showing and blanking of sprites, and log lines that name the human. The functions keep
 * no state of their own and work on the Human or sprite passed in. The show, set and clear helpers
 * accept a null sprite, so the result of a lookup such as HairSprite can go straight into them.
 * The two CheckStored functions only warn about ids outside their lists; they correct nothing.
 */
#include "characters/human/HumanParts.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game-data/HumanConfig.h"

namespace game::human_parts {

int Age(const Human& h) {
    return static_cast<int>(h.data.ageGroup);
}

// With a count of 5, index 4 stays 4, while 5 and -1 both become 0. A count of 0 also gives 0, so
// the result is no valid index into an empty list.
int Resolve(int index, int count) {
    return index >= 0 && index < count ? index : 0;
}

int Draw(int from, int to) {
    return engine::Random::Shared().Range(from, to);
}

void LogNoEntry(const Human& h, std::string_view section, std::string_view list) {
    engine::Log::Warning(WhoIs(h) + std::string(section) + "." + std::string(list) +
                         " has no entry for age group " + std::to_string(Age(h)) +
                         "; the part is left as it is");
}

std::string WhoIs(const Human& h) {
    return "Human : \"" + h.GetSceneObject().GetName() + "\" ";
}

void SetShown(engine::SpriteRenderer* sprite, bool shown) {
    if (sprite) sprite->GetSceneObject().SetActive(shown);
}

// Reads the sprite object's own switch, the one SetShown sets. A null sprite counts as hidden.
bool IsShown(engine::SpriteRenderer* sprite) {
    return sprite && sprite->GetSceneObject().ActiveSelf();
}

void SetPart(engine::SpriteRenderer* sprite, const std::string& image) {
    if (!sprite) return;
    SetShown(sprite, image != "blank");
    sprite->SetSprite(image);
}

void ClearPart(engine::SpriteRenderer* sprite) {
    if (!sprite) return;
    SetShown(sprite, false);
    sprite->SetSprite("blank");
}

// The macro expands the hair sprite list into an array in list order, so kHairSprites has to match
// the length of that list. An index outside 0 to 7 gives null, which SetPart and ClearPart skip.
engine::SpriteRenderer* HairSprite(Human& h, int i) {
    engine::Ref<engine::SpriteRenderer>* hair[] = {
#define GAME_HAIR_REF(f) &h.styles.f,
        GAME_HUMAN_HAIR_SPRITES(GAME_HAIR_REF)
#undef GAME_HAIR_REF
    };
    return i >= 0 && i < kHairSprites ? hair[i]->Get() : nullptr;
}

// An unset sprite leaves a null pointer in its slot, so callers have to test each entry.
std::array<engine::SpriteRenderer*, 16> SkinSprites(Human& h) {
    auto& s = h.styles;
    return {s.headSprite.Get(),           s.cheekOpenMouthSprite.Get(),
            s.cheekEatSprite.Get(),       s.bodySprite.Get(),
            s.bodyMaskSprite.Get(),       s.armLeftTopSprite.Get(),
            s.armLeftBottomSprite.Get(),  s.armRightTopSprite.Get(),
            s.armRightBottomSprite.Get(), s.legLeftTopSprite.Get(),
            s.legLeftBottomSprite.Get(),  s.legRightTopSprite.Get(),
            s.legRightBottomSprite.Get(), s.footLeftSprite.Get(),
            s.footRightSprite.Get(),      s.noseSprite.Get()};
}

namespace {
// Tests the same range as Resolve. With an empty list even id 0 is reported.
void CheckId(const Human& h, std::string_view section, std::string_view field, int id, int count) {
    if (id < 0 || id >= count)
        engine::Log::Warning(WhoIs(h) + std::string(section) + "." + std::string(field) + " " +
                             std::to_string(id) + " is outside its list of " + std::to_string(count) +
                             "; entry 0 is shown");
}
}  // namespace

void CheckStoredIds(const Human& h) {
    const int age = static_cast<int>(h.data.ageGroup);
    const auto& style = HumanConfig::Style();
    const auto& s = h.styles;
    // Rows are matched to style parts by position alone: a row moved here would be checked against
    // another part's count.
    const std::pair<const char*, int> ids[] = {{"hairstyleId", s.hairstyleId},
                                               {"haircolorId", s.haircolorId},
                                               {"skincolorId", s.skincolorId},
                                               {"browId", s.browId},
                                               {"eyeId", s.eyeId},
                                               {"noseId", s.noseId},
                                               {"cheekId", s.cheekId},
                                               {"mustacheId", s.mustacheId},
                                               {"mouthId", s.mouthId}};
    // The ids come in StylePart order, hair colour's shade aside.
    for (int part = 0; part < kStylePartCount; part++)
        CheckId(h, "styles", ids[part].first, ids[part].second, style.GetCount(age, part));
}

void CheckStoredCostumeIds(const Human& h) {
    const int age = static_cast<int>(h.data.ageGroup);
    const auto& costume = HumanConfig::Costume();
    const auto& c = h.costumes;
    // The same positional rule holds for garments: the rows follow the costume part numbers, and
    // kCostumePartCount must not exceed the rows given here.
    const std::pair<const char*, int> ids[] = {{"onesieId", c.onesieId},      {"shirtId", c.shirtId},
                                               {"pantId", c.pantId},          {"skirtId", c.skirtId},
                                               {"sockId", c.sockId},          {"shoeId", c.shoeId},
                                               {"underwearId", c.underwearId}};
    for (int part = 0; part < kCostumePartCount; part++)
        CheckId(h, "costumes", ids[part].first, ids[part].second, costume.GetCount(age, part));
}

}  // namespace game::human_parts
