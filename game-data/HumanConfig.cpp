/*
 * Picks style and costume entries for a human by age group and position, and hands the fields of
 * the configuration records to a visitor. Each lookup takes two steps: AgeSet turns the age number
 * into one of three sets, then SetElement reads one list of that set and chooses the entry. The
 * style and costume halves mirror each other and share these helpers. An unknown age travels on as
 * a null set, which the lookups turn into null and the counts into 0. The pointers returned lead
 * into the configuration's own vectors, so they hold only while those vectors stay unchanged.
 */
#include "game-data/HumanConfig.h"

#include <string>

namespace game {

namespace {

using StyleSet = HumanConfig::StyleConfig::StyleSetConfig;
using CostumeSet = HumanConfig::CostumeConfig::CostumeSetConfig;

// The set of an age group: 2 baby, 1 child, 0 adult; anything else none.
template <class Set, class Section>
const Set* AgeSet(const Section& section, int age) {
    // The three members have types of their own, each derived from the set type, so every address
    // converts to the common base pointer and callers need not know which group they got. The
    // switch is on the plain number, so an age of 3 or -1 ends at the default.
    switch (age) {
        case static_cast<int>(AgeGroup::Baby):
            return &section.baby;
        case static_cast<int>(AgeGroup::Child):
            return &section.child;
        case static_cast<int>(AgeGroup::Adult):
            return &section.adult;
        default:
            return nullptr;
    }
}

// Position 0 is every list's fallback: a position outside the list (logged) gives the first
// entry, and only an empty list gives none.
template <class T, class Set>
const T* SetElement(const Set* set, const std::vector<T> Set::*list, int position, std::string_view where) {
    // This has to come before the list is read through the set. An unknown age stops here, so it
    // never reaches ElementAt and its log.
    if (set == nullptr) return nullptr;
    // The pointer to member names which vector to read, which lets one body serve all the style
    // and costume lookups.
    const std::vector<T>& entries = set->*list;
    // With 4 entries, position 2 returns here, while position 7 gives null and falls through to
    // entry 0.
    if (const T* element = ElementAt(entries, position, where)) return element;
    // The empty test is needed because front() on an empty vector is undefined.
    return entries.empty() ? nullptr : &entries.front();
}

// Takes a vector of any element type and gives its size as the int that the Count methods return.
int Length(const auto& list) {
    return static_cast<int>(list.size());
}

}  // namespace

// The string passed with a field is the name the visitor receives, so renaming a member leaves
// that name alone while editing the string changes it.
void HumanConfig::HumanCharacterConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "prefab", prefab);
    // The secret flag goes in through this call and is not visited a second time.
    VisitTerms(v, "secretCharacter", secretCharacter);
}

void HumanConfig::StyleConfig::HairColorConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "colors", colors);
}

void HumanConfig::StyleConfig::SkinColorConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "color", color);
}

// The switch lists every StylePart and has no default, so a compiler that checks enum switches can
// point out a new part without a case.
int HumanConfig::StyleConfig::StyleSetConfig::Count(int part) const {
    switch (static_cast<StylePart>(part)) {
        case StylePart::HairStyle:
            return Length(hairStyle);
        case StylePart::HairColor:
            return Length(hairColor);
        case StylePart::SkinColor:
            return Length(skinColor);
        case StylePart::Brow:
            return Length(brow);
        case StylePart::Eye:
            return Length(eye);
        case StylePart::Nose:
            return Length(nose);
        case StylePart::Cheek:
            return Length(cheek);
        case StylePart::Mustache:
            return Length(mustache);
        case StylePart::Mouth:
            return Length(mouth);
    }
    // Reached by numbers that are no StylePart, such as -1 or 9.
    return 0;
}

void HumanConfig::StyleConfig::StyleSetConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "hairStyle", hairStyle);
    Visit(v, "hairColor", hairColor);
    Visit(v, "skinColor", skinColor);
    Visit(v, "brow", brow);
    Visit(v, "eye", eye);
    Visit(v, "nose", nose);
    Visit(v, "cheek", cheek);
    Visit(v, "mustache", mustache);
    Visit(v, "mouth", mouth);
}

const StyleSet* HumanConfig::StyleConfig::GetSet(int age) const {
    // The set type must be spelled out because it appears only in the return type, where it cannot
    // be deduced; the section type comes from the argument.
    return AgeSet<StyleSet>(*this, age);
}

// clang-format off
const HumanConfig::StyleConfig::HairStyleConfig* HumanConfig::StyleConfig::GetHairStyle(int age, int position) const {
    // The element type follows from the member pointer. The text only labels the log entry, and no
    // compiler check ties it to the list, so keep the two in step.
    return SetElement(GetSet(age), &StyleSet::hairStyle, position, "HumanConfig.Style.hairStyle");
}
const HumanConfig::StyleConfig::HairColorConfig* HumanConfig::StyleConfig::GetHairColor(int age, int position) const {
    // The position selects a whole hair colour, which is itself a list of shades, and not a single
    // shade.
    return SetElement(GetSet(age), &StyleSet::hairColor, position, "HumanConfig.Style.hairColor");
}
const HumanConfig::StyleConfig::SkinColorConfig* HumanConfig::StyleConfig::GetSkinColor(int age, int position) const {
    return SetElement(GetSet(age), &StyleSet::skinColor, position, "HumanConfig.Style.skinColor");
}
const HumanConfig::StyleConfig::BrowConfig* HumanConfig::StyleConfig::GetBrow(int age, int position) const {
    // The face parts share one picture layout but are separate types, so passing the list of
    // another part here would not compile.
    return SetElement(GetSet(age), &StyleSet::brow, position, "HumanConfig.Style.brow");
}
const HumanConfig::StyleConfig::EyeConfig* HumanConfig::StyleConfig::GetEye(int age, int position) const {
    return SetElement(GetSet(age), &StyleSet::eye, position, "HumanConfig.Style.eye");
}
const HumanConfig::StyleConfig::NoseConfig* HumanConfig::StyleConfig::GetNose(int age, int position) const {
    return SetElement(GetSet(age), &StyleSet::nose, position, "HumanConfig.Style.nose");
}
const HumanConfig::StyleConfig::CheekConfig* HumanConfig::StyleConfig::GetCheek(int age, int position) const {
    return SetElement(GetSet(age), &StyleSet::cheek, position, "HumanConfig.Style.cheek");
}
const HumanConfig::StyleConfig::MustacheConfig* HumanConfig::StyleConfig::GetMustache(int age, int position) const {
    return SetElement(GetSet(age), &StyleSet::mustache, position, "HumanConfig.Style.mustache");
}
const HumanConfig::StyleConfig::MouthConfig* HumanConfig::StyleConfig::GetMouth(int age, int position) const {
    return SetElement(GetSet(age), &StyleSet::mouth, position, "HumanConfig.Style.mouth");
}
// clang-format on

int HumanConfig::StyleConfig::GetCount(int age, int part) const {
    const StyleSet* set = GetSet(age);
    // Positions from 0 up to one less than this count are real entries; from the count on, the
    // lookups fall back to entry 0. A result of 0 does not tell an empty list from an unknown age.
    return set != nullptr ? set->Count(part) : 0;
}

// The three sets add nothing to StyleSetConfig and inherit its VisitFields, so a list added there
// covers every age group.
void HumanConfig::StyleConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "adult", adult);
    Visit(v, "child", child);
    Visit(v, "baby", baby);
}

// Part numbers mean something else here than in the style sets: 3 counts skirts, while there it
// counts brows.
int HumanConfig::CostumeConfig::CostumeSetConfig::Count(int part) const {
    switch (static_cast<CostumePart>(part)) {
        case CostumePart::Onesie:
            return Length(onesie);
        case CostumePart::Shirt:
            return Length(shirt);
        case CostumePart::Pant:
            return Length(pant);
        case CostumePart::Skirt:
            return Length(skirt);
        case CostumePart::Sock:
            return Length(sock);
        case CostumePart::Shoe:
            return Length(shoe);
        case CostumePart::Underwear:
            return Length(underwear);
    }
    // Reached by numbers outside CostumePart, such as 7.
    return 0;
}

void HumanConfig::CostumeConfig::CostumeSetConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "onesie", onesie);
    Visit(v, "shirt", shirt);
    Visit(v, "pant", pant);
    Visit(v, "skirt", skirt);
    Visit(v, "sock", sock);
    Visit(v, "shoe", shoe);
    Visit(v, "underwear", underwear);
}

const CostumeSet* HumanConfig::CostumeConfig::GetSet(int age) const {
    return AgeSet<CostumeSet>(*this, age);
}

// clang-format off
const HumanConfig::CostumeConfig::OnesieConfig* HumanConfig::CostumeConfig::GetOnesie(int age, int position) const {
    return SetElement(GetSet(age), &CostumeSet::onesie, position, "HumanConfig.Costume.onesie");
}
const HumanConfig::CostumeConfig::ShirtConfig* HumanConfig::CostumeConfig::GetShirt(int age, int position) const {
    // Shirts and pants share the garment layout yet remain distinct types, so their lists cannot
    // be swapped by mistake.
    return SetElement(GetSet(age), &CostumeSet::shirt, position, "HumanConfig.Costume.shirt");
}
const HumanConfig::CostumeConfig::PantConfig* HumanConfig::CostumeConfig::GetPant(int age, int position) const {
    return SetElement(GetSet(age), &CostumeSet::pant, position, "HumanConfig.Costume.pant");
}
const HumanConfig::CostumeConfig::SkirtConfig* HumanConfig::CostumeConfig::GetSkirt(int age, int position) const {
    return SetElement(GetSet(age), &CostumeSet::skirt, position, "HumanConfig.Costume.skirt");
}
const HumanConfig::CostumeConfig::SockConfig* HumanConfig::CostumeConfig::GetSock(int age, int position) const {
    return SetElement(GetSet(age), &CostumeSet::sock, position, "HumanConfig.Costume.sock");
}
const HumanConfig::CostumeConfig::ShoeConfig* HumanConfig::CostumeConfig::GetShoe(int age, int position) const {
    return SetElement(GetSet(age), &CostumeSet::shoe, position, "HumanConfig.Costume.shoe");
}
const HumanConfig::CostumeConfig::UnderwearConfig* HumanConfig::CostumeConfig::GetUnderwear(int age, int position) const {
    return SetElement(GetSet(age), &CostumeSet::underwear, position, "HumanConfig.Costume.underwear");
}
// clang-format on

int HumanConfig::CostumeConfig::GetCount(int age, int part) const {
    // The set is null for an unknown age, so it is tested before Count is called on it.
    const CostumeSet* set = GetSet(age);
    return set != nullptr ? set->Count(part) : 0;
}

void HumanConfig::CostumeConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "adult", adult);
    Visit(v, "child", child);
    Visit(v, "baby", baby);
}

// The visitor sees just what is listed here, so a section added to the class needs a line of its
// own.
void HumanConfig::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "humanCharacters", humanCharacters);
    Visit(v, "style", style);
    Visit(v, "costume", costume);
    Visit(v, "data", data);
    Visit(v, "mind", mind);
    Visit(v, "status", status);
    Visit(v, "shotEffect", shotEffect);
    Visit(v, "shotSound", shotSound);
}

}  // namespace game
