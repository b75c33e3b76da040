// The human's style: ten ids into its age group's style lists drawn on the part sprites, a
// random or the template's style at the first initialisation (kept as the defaults), the resets
// to those defaults, the top hair that a head accessory hides, and the styling tools.
#include <string>

#include "characters/human/Human.h"
#include "characters/human/HumanParts.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game-data/HumanConfig.h"
#include "items/Item_Accessory.h"
#include "items/Item_Styling.h"

namespace game {

namespace {

using human_parts::Age;
using human_parts::Draw;
using human_parts::Resolve;

using Style = HumanConfig::StyleConfig;

// The count is that of the human's age group, so the same index can be valid for an adult and out
// of range for a child.
int Count(const Human& h, StylePart part) {
    return HumanConfig::Style().GetCount(Age(h), static_cast<int>(part));
}

// Silent without animate, which is how the first style is applied with no effect or sound. The
// emotion is asked for without animation, so that its own effect and sound do not play on top of
// the change-style ones.
void Feedback(Human& h, const engine::Ref<engine::SceneObject>& point, bool animate) {
    if (!animate) return;
    h.EmotionDisplay(Emotion::Happy, false);
    h.PlayShotEffectAt(h.GetChangeStyleShotEffect(), point);
    h.PlayShotSound(h.GetChangeStyleShotSound());
}

// A null entry leaves the sprite as it was, yet the feedback still plays.
void SetCenterPart(Human& h, const Style::CenterPartConfig* entry,
                   engine::Ref<engine::SpriteRenderer>& sprite, bool animate) {
    // Face parts are never hidden: "blank" shows nothing by itself.
    if (entry)
        if (engine::SpriteRenderer* s = sprite.Get()) s->SetSprite(entry->centerPartImage.Name());
    Feedback(h, h.points.face, animate);
}

}  // namespace

// The names given to the visitor identify the fields. The macros below make them from the field
// names, so renaming a field in one of the lists also changes the name it is visited under.
void Human::HumanStyle::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "randomStyleOnInit", randomStyleOnInit);
    engine::Visit(v, "lockStyle", lockStyle);
    engine::Visit(v, "lockHairStyle", lockHairStyle);
    engine::Visit(v, "lockHairColor", lockHairColor);
    engine::Visit(v, "lockSkinColor", lockSkinColor);
    engine::Visit(v, "lockBrow", lockBrow);
    engine::Visit(v, "lockEye", lockEye);
    engine::Visit(v, "lockNose", lockNose);
    engine::Visit(v, "lockCheek", lockCheek);
    engine::Visit(v, "lockMustache", lockMustache);
    engine::Visit(v, "lockMouth", lockMouth);
#define GAME_VISIT_SPRITE(f) engine::Visit(v, #f, f);
    GAME_HUMAN_STYLE_SPRITES(GAME_VISIT_SPRITE)
#undef GAME_VISIT_SPRITE
#define GAME_VISIT_ID(f, d) engine::Visit(v, #f, f);
    GAME_HUMAN_STYLE_IDS(GAME_VISIT_ID)
#undef GAME_VISIT_ID
}

// The resolved id is stored, not the requested one, and it is stored even if no entry is found for
// it; the pictures then stay as they were.
void Human::ChangeHairStyle(int index, bool animate) {
    styles.hairstyleId = Resolve(index, Count(*this, StylePart::HairStyle));
    if (const auto* e = human_parts::Entry(
            *this, HumanConfig::Style().GetHairStyle(Age(*this), styles.hairstyleId), "style", "hairStyle")) {
        // Counts through the hair sprites while the macro walks the pictures, so the list must be
        // in the order of HairSprite's indices. RefreshTopHair comes after all the pictures are
        // set, to hide again what a head accessory covers.
        int i = 0;
#define GAME_SET_HAIR(f, F) human_parts::SetPart(human_parts::HairSprite(*this, i++), e->f.Name());
        GAME_HAIR_STYLE_PICTURES(GAME_SET_HAIR)
#undef GAME_SET_HAIR
        RefreshTopHair();
    }
    Feedback(*this, points.head, animate);
}

void Human::ChangeHairColor(int index, int level, bool animate) {
    styles.haircolorId = Resolve(index, Count(*this, StylePart::HairColor));
    const auto* e = human_parts::Entry(
        *this, HumanConfig::Style().GetHairColor(Age(*this), styles.haircolorId), "style", "hairColor");
    // The level is resolved against the shades of the newly chosen colour, since each colour has a
    // list of its own that may be shorter than the last one's.
    const int shades = e ? static_cast<int>(e->colors.size()) : 0;
    styles.haircolorLevel = Resolve(level, shades);
    if (e && shades == 0)
        engine::Log::Warning(human_parts::WhoIs(*this) + "style.hairColor[" +
                             std::to_string(styles.haircolorId) +
                             "] has no shades; the hair keeps its colour");
    // Indexing needs at least one shade. Without any, the colour id and level are still stored,
    // but the sprites are not recoloured.
    if (e && shades > 0)
        for (int i = 0; i < human_parts::kHairSprites; i++)
            if (engine::SpriteRenderer* s = human_parts::HairSprite(*this, i))
                s->SetColor(e->colors[static_cast<size_t>(styles.haircolorLevel)]);
    Feedback(*this, points.head, animate);
}

// One colour goes to every skin sprite the human has; absent ones are skipped.
void Human::ChangeSkinColor(int index, bool animate) {
    styles.skincolorId = Resolve(index, Count(*this, StylePart::SkinColor));
    if (const auto* e = human_parts::Entry(
            *this, HumanConfig::Style().GetSkinColor(Age(*this), styles.skincolorId), "style", "skinColor"))
        for (engine::SpriteRenderer* s : human_parts::SkinSprites(*this))
            if (s) s->SetColor(e->color);
    Feedback(*this, points.body, animate);
}

// Defines the change method of a face part drawn on a single sprite. Part gives the count, Getter
// the entry, id and sprite the fields of styles; all four must name the same part, because a mix
// would resolve the index against one list and draw from another.
#define GAME_HUMAN_CENTER_PART(Op, Part, id, Getter, list, sprite)                                        \
    void Human::Op(int index, bool animate) {                                                             \
        styles.id = Resolve(index, Count(*this, StylePart::Part));                                        \
        SetCenterPart(                                                                                    \
            *this,                                                                                        \
            human_parts::Entry(*this, HumanConfig::Style().Getter(Age(*this), styles.id), "style", list), \
            styles.sprite, animate);                                                                      \
    }
GAME_HUMAN_CENTER_PART(ChangeBrow, Brow, browId, GetBrow, "brow", browSprite)
GAME_HUMAN_CENTER_PART(ChangeEye, Eye, eyeId, GetEye, "eye", eyeSprite)
GAME_HUMAN_CENTER_PART(ChangeNose, Nose, noseId, GetNose, "nose", noseSprite)
GAME_HUMAN_CENTER_PART(ChangeCheek, Cheek, cheekId, GetCheek, "cheek", cheekSprite)
GAME_HUMAN_CENTER_PART(ChangeMustache, Mustache, mustacheId, GetMustache, "mustache", mustacheSprite)
GAME_HUMAN_CENTER_PART(ChangeMouth, Mouth, mouthId, GetMouth, "mouth", mouthSprite)
#undef GAME_HUMAN_CENTER_PART

void Human::RefreshTopHair() {
    // Uses the stored id as it stands, so it can run on its own when only the accessory has
    // changed.
    const auto* e = HumanConfig::Style().GetHairStyle(Age(*this), styles.hairstyleId);
    if (!e) return;
    // An empty head and a worn item of another type both give null here and count as uncovered.
    auto* worn = dynamic_cast<Item_Accessory*>(accessories.head.Get());
    // An accessory being touched does not cover the hair, so the top hair is shown while it is
    // held and hidden again by a refresh after it is let go.
    const bool covered = worn && !worn->IsTouching();
    // Lets the bare head go through the same code below; this relies on the default settings
    // hiding nothing.
    const Item_Accessory::HumanWearSettings none;
    const auto& s = covered ? worn->humanWearSettings : none;
    // Both arrays run in the order of hair sprites 0 to 3: front, middle front, middle back, back.
    // A changed order in one would hide the wrong piece.
    const bool hide[] = {s.hideTopFront, s.hideTopMidFront, s.hideTopMidBack, s.hideTopBack};
    const std::string* images[] = {&e->topFrontPartImage.name, &e->topMiddleFrontPartImage.name,
                                   &e->topMiddleBackPartImage.name, &e->topBackPartImage.name};
    // A piece needs both a real picture and no cover. With only hideTopFront set, sprite 0 is
    // hidden and sprites 1 to 3 show unless their picture is "blank".
    for (int i = 0; i < 4; i++)
        if (engine::SpriteRenderer* hair = human_parts::HairSprite(*this, i))
            human_parts::SetShown(hair, *images[i] != "blank" && !hide[i]);
}

void Human::ApplyStyle() {
    // Must come first: the change methods overwrite the stored ids with resolved ones, after which
    // the original values could no longer be checked.
    human_parts::CheckStoredIds(*this);
    ChangeHairStyle(styles.hairstyleId, false);
    ChangeHairColor(styles.haircolorId, styles.haircolorLevel, false);
    ChangeSkinColor(styles.skincolorId, false);
    ChangeBrow(styles.browId, false);
    ChangeEye(styles.eyeId, false);
    ChangeNose(styles.noseId, false);
    ChangeCheek(styles.cheekId, false);
    ChangeMustache(styles.mustacheId, false);
    ChangeMouth(styles.mouthId, false);
}

void Human::RandomStyle() {
    // Drawn once and kept, because the number of shades to draw from depends on it.
    const int color = Draw(0, Count(*this, StylePart::HairColor));
    ChangeHairStyle(Draw(0, Count(*this, StylePart::HairStyle)), false);
    // Resolves the colour as ChangeHairColor will, so the shade is drawn from the list of the
    // colour that is really applied. Without an entry the range is empty.
    const auto* shades =
        HumanConfig::Style().GetHairColor(Age(*this), Resolve(color, Count(*this, StylePart::HairColor)));
    ChangeHairColor(color, Draw(0, shades ? static_cast<int>(shades->colors.size()) : 0), false);
    ChangeSkinColor(Draw(0, Count(*this, StylePart::SkinColor)), false);
    ChangeBrow(Draw(0, Count(*this, StylePart::Brow)), false);
    ChangeEye(Draw(0, Count(*this, StylePart::Eye)), false);
    ChangeNose(Draw(0, Count(*this, StylePart::Nose)), false);
    ChangeCheek(Draw(0, Count(*this, StylePart::Cheek)), false);
    // The upper bound of Draw is exclusive, as its use for list indices shows, so 50 of the values
    // 0 to 99 pass and about half of the adult men draw a mustache. Everyone else gets entry 0.
    // The draw itself can also give 0.
    if (data.gender == Gender::Male && data.ageGroup == AgeGroup::Adult && Draw(0, 100) <= 49)
        ChangeMustache(Draw(0, Count(*this, StylePart::Mustache)), false);
    else
        ChangeMustache(0, false);
    ChangeMouth(Draw(0, Count(*this, StylePart::Mouth)), false);
}

// The defaults are copied only after the style is applied, so they hold the resolved ids, or the
// random ones. Copied earlier, a random human would be reset to the template's style.
void Human::InitStyle() {
    if (styles.randomStyleOnInit)
        RandomStyle();
    else
        ApplyStyle();
#define GAME_COPY_DEFAULT(f, d) styles.d = styles.f;
    GAME_HUMAN_STYLE_IDS(GAME_COPY_DEFAULT)
#undef GAME_COPY_DEFAULT
}

// The resets go through the change methods with animation, so the sprites are redrawn and the
// feedback plays. They do not look at the locks, which are tested only when a tool is used.
void Human::ResetHairStyle() {
    ChangeHairStyle(styles.defaultHairstyleId, true);
}
void Human::ResetCheek() {
    ChangeCheek(styles.defaultCheekId, true);
}
void Human::ResetMouth() {
    ChangeMouth(styles.defaultMouthId, true);
}

// ---- the styling tools ----

namespace {

// The style a tool offers this human: a random id of its list for the human's gender and age
// group, 0 (no change) when it has none.
template <class Record>
int OfferedStyle(const Human& h, const std::vector<Record>& list) {
    const auto gender = static_cast<size_t>(h.data.gender);
    // The list is indexed by gender and may be shorter than the enum. A negative value would
    // become very large in the unsigned cast and is turned away here too.
    if (gender >= list.size()) return 0;
    const Record& r = list[gender];
    // Any age group other than adult and child uses the baby list.
    const auto& ages = h.data.ageGroup == AgeGroup::Adult   ? r.adult
                       : h.data.ageGroup == AgeGroup::Child ? r.child
                                                            : r.baby;
    // Checked before the draw, since an empty list has no element to index. For the ids {3, 7, 9}
    // the draw gives 0 to 2, and the result is one of these ids, not the position.
    if (ages.empty()) return 0;
    return static_cast<int>(ages[static_cast<size_t>(Draw(0, static_cast<int>(ages.size())))]);
}

template <class Tool, class List>
void UseTool(Human& h, Tool* tool, bool ownLock, const List& list, void (Tool::*animation)(),
             void (Human::*change)(int, bool), bool animate) {
    // A null tool, a busy human or one that is burned or frozen ends the attempt before anything
    // is drawn or animated.
    if (!tool || h.IsDoingSomething() || h.IsBurnedStatus() || h.IsFrozenStatus()) return;
    // lockStyle blocks every part, while ownLock blocks only the part this tool changes.
    if (h.styles.lockStyle || ownLock) return;
    if (tool->CurrentState() == ItemState::Preview || tool->CurrentState() == ItemState::Collect) return;
    if (tool->IsStackParent() || tool->IsDoingSomething()) return;
    const int id = OfferedStyle(h, list);
    // Entry 0 means no change, so a list containing 0 may make the tool do nothing this time.
    if (id <= 0) return;
    // The direct way changes the style at once, without the tool's animation, the delay or the
    // feedback.
    if (!animate) {
        (h.*change)(id, false);
        return;
    }
    (tool->*animation)();
    // The tool's animation starts now and the new style appears after the delay. The id is already
    // drawn and travels by value; the locks and statuses tested above are not tested again then.
    h.DelayedCall(Item_StylingTool::kStylingDelay, [change, id](Human& human) { (human.*change)(id, true); });
}

}  // namespace

// The null check is needed here although UseTool has one: the tool's list is read while the
// arguments are built, before UseTool runs. The cheek and mouth versions need it for the same
// reason.
void Human::UseHairStylingTool(Item_HairStylingTool* tool, bool animate) {
    if (tool)
        UseTool(*this, tool, styles.lockHairStyle, tool->HairStyles(),
                &Item_HairStylingTool::StylingHairAnimate, &Human::ChangeHairStyle, animate);
}
void Human::UseCheekStylingTool(Item_CheekStylingTool* tool, bool animate) {
    if (tool)
        UseTool(*this, tool, styles.lockCheek, tool->CheekStyles(),
                &Item_CheekStylingTool::StylingCheekAnimate, &Human::ChangeCheek, animate);
}
void Human::UseMouthStylingTool(Item_MouthStylingTool* tool, bool animate) {
    if (tool)
        UseTool(*this, tool, styles.lockMouth, tool->MouthStyles(),
                &Item_MouthStylingTool::StylingMouthAnimate, &Human::ChangeMouth, animate);
}

// Right after a tool is tracked at the head or mouth of a human that can be restyled: half a
// second later, if the same pressed tool is still tracked there, it is used.
void Human::StartStylingToolHold(Item* item, bool atHead) {
    // Wider than IsFreeState by one state: a sleeping human can be restyled too.
    const bool ready = currentState == HumanState::Idle || currentState == HumanState::Sit ||
                       currentState == HumanState::Sleep || currentState == HumanState::Swim;
    if (!item || !ready || isBurnedStatus || isFrozenStatus ||
        item->data.typeId != static_cast<int>(ItemType::Tool))
        return;
    // Held as a Ref rather than a raw pointer, because the item is looked at again only after the
    // delay, and the result is tested for null there.
    const engine::Ref<Item> held(item);
    // Decides after the delay whether the hold still counts. An item moved away, swapped for
    // another or released gives null, and the waiting call then does nothing.
    auto stillHeld = [held, atHead](Human& h) -> Item* {
        Item* tracked = atHead ? h.headDetectedItem.Get() : h.mouthDetectedItem.Get();
        Item* tool = held.Get();
        return tracked && tool && tracked == tool && tracked->IsTouching() ? tool : nullptr;
    };
    // UseTool waits for this delay once more, so with half a second each the new style shows about
    // one second after tracking began.
    const float delay = Item_StylingTool::kStylingDelay;
    if (atHead) {
        // The head accepts hair tools only; any other tool there starts no delayed call.
        if (!dynamic_cast<Item_HairStylingTool*>(item)) return;
        DelayedCall(delay, [stillHeld](Human& h) {
            if (Item* t = stillHeld(h)) h.UseHairStylingTool(dynamic_cast<Item_HairStylingTool*>(t), true);
        });
        return;
    }
    // The mouth point serves both cheek and mouth tools. The type of the item decides which call
    // is scheduled, and an item of neither type schedules none.
    if (dynamic_cast<Item_CheekStylingTool*>(item))
        DelayedCall(delay, [stillHeld](Human& h) {
            if (Item* t = stillHeld(h)) h.UseCheekStylingTool(dynamic_cast<Item_CheekStylingTool*>(t), true);
        });
    if (dynamic_cast<Item_MouthStylingTool*>(item))
        DelayedCall(delay, [stillHeld](Human& h) {
            if (Item* t = stillHeld(h)) h.UseMouthStylingTool(dynamic_cast<Item_MouthStylingTool*>(t), true);
        });
}

}  // namespace game
