// The human's costume: seven garment ids into its age group's costume lists drawn on the costume
// sprites (a onesie replaces shirt, pants and skirt; pants and a skirt exclude each other;
// underwear shows where shirt and pants leave it bare), a random or the template's costume at
// the first initialisation, garments taken off as items at the feet and costume items put on.
#include <string>
#include <vector>

#include "app/PoolExtensions.h"
#include "characters/human/Human.h"
#include "characters/human/HumanParts.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game-data/HumanConfig.h"
#include "game-data/ItemConfig.h"
#include "items/Item_Accessory.h"
#include "world/Area.h"

namespace game {

namespace {

using human_parts::Age;
using human_parts::Draw;
using human_parts::Resolve;

using Costume = HumanConfig::CostumeConfig;
using human_parts::ClearPart;
using human_parts::SetPart;

// The enum value is passed on as the part's index in the costume config, so the order of
// CostumePart and the order of the config's lists have to agree.
int Count(const Human& h, CostumePart part) {
    return HumanConfig::Costume().GetCount(Age(h), static_cast<int>(part));
}
// The sprites of a group, in the order of the entry's pictures.
#define GAME_COSTUME_SPRITE_LIST(f) h.costumes.f.Get(),
std::vector<engine::SpriteRenderer*> ShirtSprites(Human& h) {
    return {GAME_HUMAN_SHIRT_SPRITES(GAME_COSTUME_SPRITE_LIST)};
}
std::vector<engine::SpriteRenderer*> PantSprites(Human& h) {
    return {GAME_HUMAN_PANT_SPRITES(GAME_COSTUME_SPRITE_LIST)};
}
std::vector<engine::SpriteRenderer*> SkirtSprites(Human& h) {
    return {GAME_HUMAN_SKIRT_SPRITES(GAME_COSTUME_SPRITE_LIST)};
}
// Shirt sprites come first, then pants, then skirt, because SetOnesie pairs pictures with sprites
// purely by position. Changing the order here would put the onesie's pictures on the wrong parts.
std::vector<engine::SpriteRenderer*> OnesieSprites(Human& h) {
    return {GAME_HUMAN_SHIRT_SPRITES(GAME_COSTUME_SPRITE_LIST) GAME_HUMAN_PANT_SPRITES(
        GAME_COSTUME_SPRITE_LIST) GAME_HUMAN_SKIRT_SPRITES(GAME_COSTUME_SPRITE_LIST)};
}
std::vector<engine::SpriteRenderer*> SockSprites(Human& h) {
    return {GAME_HUMAN_SOCK_SPRITES(GAME_COSTUME_SPRITE_LIST)};
}
std::vector<engine::SpriteRenderer*> ShoeSprites(Human& h) {
    return {GAME_HUMAN_SHOE_SPRITES(GAME_COSTUME_SPRITE_LIST)};
}
#undef GAME_COSTUME_SPRITE_LIST

// The entry's pictures (listed by PICTURES) onto the sprites in order.
#define GAME_COSTUME_IMAGE_LIST(f, F) &e->f.name,
// Picture i goes onto sprite i and the loop stops at the shorter list, so 5 sprites against 3
// pictures change only the first three. A null entry returns before anything is touched, which
// leaves the sprites with whatever they showed before. The array holds pointers to the names, so
// no string is copied.
#define GAME_COSTUME_SETTER(Name, Config, PICTURES)                                            \
    void Name(const std::vector<engine::SpriteRenderer*>& sprites, const Costume::Config* e) { \
        if (!e) return;                                                                        \
        const std::string* images[] = {PICTURES(GAME_COSTUME_IMAGE_LIST)};                     \
        for (size_t i = 0; i < sprites.size() && i < std::size(images); i++)                   \
            SetPart(sprites[i], *images[i]);                                                   \
    }
// Shirts and pants are both GarmentConfig entries and share SetGarment; the sprite list handed in
// decides which of the two is drawn.
GAME_COSTUME_SETTER(SetOnesie, OnesieConfig, GAME_ONESIE_PICTURES)
GAME_COSTUME_SETTER(SetGarment, GarmentConfig, GAME_GARMENT_PICTURES)
GAME_COSTUME_SETTER(SetSkirt, SkirtConfig, GAME_SKIRT_PICTURES)
GAME_COSTUME_SETTER(SetSock, SockConfig, GAME_SOCK_PICTURES)
GAME_COSTUME_SETTER(SetShoe, ShoeConfig, GAME_SHOE_PICTURES)
#undef GAME_COSTUME_SETTER
#undef GAME_COSTUME_IMAGE_LIST

void Feedback(Human& h, bool animate) {
    // Initialisation and taking garments off pass false, so they change the look without emotion,
    // effect or sound.
    if (!animate) return;
    h.EmotionDisplay(Emotion::Happy, false);
    h.PlayShotEffectAt(h.GetChangeCostumeShotEffect(), h.points.body);
    h.PlayShotSound(h.GetChangeCostumeShotSound());
}

const Costume& Config() {
    return HumanConfig::Costume();
}

}  // namespace

// Sprite fields are visited under their own identifiers through #f, so renaming a sprite member
// also changes the name the visitor sees. The ids and flags have their names written out and don't
// follow a rename.
void Human::HumanCostume::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "randomCostumeOnInit", randomCostumeOnInit);
    engine::Visit(v, "lockCostume", lockCostume);
#define GAME_VISIT_SPRITE(f) engine::Visit(v, #f, f);
    GAME_HUMAN_COSTUME_SPRITES(GAME_VISIT_SPRITE)
#undef GAME_VISIT_SPRITE
    engine::Visit(v, "onesieId", onesieId);
    engine::Visit(v, "shirtId", shirtId);
    engine::Visit(v, "pantId", pantId);
    engine::Visit(v, "skirtId", skirtId);
    engine::Visit(v, "sockId", sockId);
    engine::Visit(v, "shoeId", shoeId);
    engine::Visit(v, "underwearId", underwearId);
}

// The onesie is drawn over the shirt, pants and skirt sprites together, so the three separate ids
// go to 0 and no clearing of their sprites is needed beforehand. This only swaps the look:
// garments that should survive as items must be taken off first, as WearCostume does.
void Human::ChangeCostumeOnesie(int index, bool animate) {
    costumes.pantId = 0;
    costumes.skirtId = 0;
    costumes.onesieId = Resolve(index, Count(*this, CostumePart::Onesie));
    costumes.shirtId = 0;
    SetOnesie(
        OnesieSprites(*this),
        human_parts::Entry(*this, Config().GetOnesie(Age(*this), costumes.onesieId), "costume", "onesie"));
    // Has to follow the drawing, because it reads from the shirt and pants sprites whether they
    // are shown.
    RefreshUnderwear();
    Feedback(*this, animate);
}

// A worn onesie also occupies the pants and skirt sprites, so those two go back to their entry 0
// before the shirt is drawn; the shirt sprites need no reset as they are about to be overwritten.
// Without a onesie the pants or skirt stay as they are.
void Human::ChangeCostumeShirt(int index, bool animate) {
    if (costumes.onesieId != 0) {
        costumes.onesieId = 0;
        SetGarment(PantSprites(*this), Config().GetPant(Age(*this), 0));
        SetSkirt(SkirtSprites(*this), Config().GetSkirt(Age(*this), 0));
    }
    costumes.shirtId = Resolve(index, Count(*this, CostumePart::Shirt));
    SetGarment(ShirtSprites(*this), human_parts::Entry(*this, Config().GetShirt(Age(*this), costumes.shirtId),
                                                       "costume", "shirt"));
    RefreshUnderwear();
    Feedback(*this, animate);
}

// Pants and skirt can't be worn together, so the skirt's id and sprites are cleared whether or not
// a skirt was on. That also removes the skirt portion of a onesie, which leaves only its shirt
// portion to reset in the branch above.
void Human::ChangeCostumePant(int index, bool animate) {
    if (costumes.onesieId != 0) {
        costumes.onesieId = 0;
        SetGarment(ShirtSprites(*this), Config().GetShirt(Age(*this), 0));
    }
    costumes.skirtId = 0;
    for (engine::SpriteRenderer* s : SkirtSprites(*this)) ClearPart(s);
    costumes.pantId = Resolve(index, Count(*this, CostumePart::Pant));
    SetGarment(PantSprites(*this),
               human_parts::Entry(*this, Config().GetPant(Age(*this), costumes.pantId), "costume", "pant"));
    RefreshUnderwear();
    Feedback(*this, animate);
}

// Mirror of ChangeCostumePant: the pants are cleared unconditionally, and the shirt sprites go
// back to entry 0 only when a onesie was covering them.
void Human::ChangeCostumeSkirt(int index, bool animate) {
    if (costumes.onesieId != 0) {
        costumes.onesieId = 0;
        SetGarment(ShirtSprites(*this), Config().GetShirt(Age(*this), 0));
    }
    costumes.pantId = 0;
    for (engine::SpriteRenderer* s : PantSprites(*this)) ClearPart(s);
    costumes.skirtId = Resolve(index, Count(*this, CostumePart::Skirt));
    SetSkirt(SkirtSprites(*this),
             human_parts::Entry(*this, Config().GetSkirt(Age(*this), costumes.skirtId), "costume", "skirt"));
    RefreshUnderwear();
    Feedback(*this, animate);
}

// Socks don't touch the sprites that RefreshUnderwear looks at, so no refresh is needed; the same
// holds for shoes.
void Human::ChangeCostumeSock(int index, bool animate) {
    costumes.sockId = Resolve(index, Count(*this, CostumePart::Sock));
    SetSock(SockSprites(*this),
            human_parts::Entry(*this, Config().GetSock(Age(*this), costumes.sockId), "costume", "sock"));
    Feedback(*this, animate);
}

void Human::ChangeCostumeShoe(int index, bool animate) {
    costumes.shoeId = Resolve(index, Count(*this, CostumePart::Shoe));
    SetShoe(ShoeSprites(*this),
            human_parts::Entry(*this, Config().GetShoe(Age(*this), costumes.shoeId), "costume", "shoe"));
    Feedback(*this, animate);
}

void Human::ChangeCostumeUnderwear(int index, bool animate) {
    costumes.underwearId = Resolve(index, Count(*this, CostumePart::Underwear));
    // Only the pictures are set here. Whether they are visible is left to RefreshUnderwear, so
    // underwear can be changed beneath a shirt without appearing. With no entry the old pictures
    // stay, though the id has already changed.
    if (const auto* e = human_parts::Entry(*this, Config().GetUnderwear(Age(*this), costumes.underwearId),
                                           "costume", "underwear")) {
        if (engine::SpriteRenderer* top = costumes.underwearTopSprite.Get())
            top->SetSprite(e->topPartImage.Name());
        if (engine::SpriteRenderer* bottom = costumes.underwearBottomSprite.Get())
            bottom->SetSprite(e->bottomPartImage.Name());
    }
    RefreshUnderwear();
    Feedback(*this, animate);
}

// Visibility follows what is drawn, not the ids: the centre front sprite of the shirt stands for
// the whole top, that of the pants for the whole bottom. A onesie thus covers both if it has
// pictures for those two sprites, while skirt sprites play no part in the decision. Call it after
// any change to shirt or pants sprites.
void Human::RefreshUnderwear() {
    if (costumes.underwearTopSprite)
        human_parts::SetShown(costumes.underwearTopSprite.Get(),
                              !human_parts::IsShown(costumes.shirtCenterFrontSprite.Get()));
    if (costumes.underwearBottomSprite)
        human_parts::SetShown(costumes.underwearBottomSprite.Get(),
                              !human_parts::IsShown(costumes.pantCenterFrontSprite.Get()));
}

// Draws the costume from the ids already stored, passing them back through the same change methods
// that set new ones. The ids are checked first, since the later steps use them. Nothing animates.
void Human::ApplyCostume() {
    human_parts::CheckStoredCostumeIds(*this);
    human_parts::PutOnBodyGarments(*this, costumes);
    ChangeCostumeSock(costumes.sockId, false);
    ChangeCostumeShoe(costumes.shoeId, false);
    ChangeCostumeUnderwear(costumes.underwearId, false);
}

// A draw of 50 or more gives a shirt with a skirt or pants, a lower one a onesie; 73 on a female
// human leads to shirt and skirt, 20 to a onesie. Body garments are drawn from 1 because id 0
// means nothing worn, while socks, shoes and underwear start at 0 and so may be missing.
void Human::RandomCostume() {
    if (Draw(0, 100) >= 50) {
        ChangeCostumeShirt(Draw(1, Count(*this, CostumePart::Shirt)), false);
        if (data.gender == Gender::Female)
            ChangeCostumeSkirt(Draw(1, Count(*this, CostumePart::Skirt)), false);
        else
            ChangeCostumePant(Draw(1, Count(*this, CostumePart::Pant)), false);
    } else {
        ChangeCostumeOnesie(Draw(1, Count(*this, CostumePart::Onesie)), false);
    }
    ChangeCostumeSock(Draw(0, Count(*this, CostumePart::Sock)), false);
    ChangeCostumeShoe(Draw(0, Count(*this, CostumePart::Shoe)), false);
    ChangeCostumeUnderwear(Draw(0, Count(*this, CostumePart::Underwear)), false);
}

void Human::InitCostume() {
    if (costumes.randomCostumeOnInit)
        RandomCostume();
    else
        ApplyCostume();
}

// ---- garments taken off and put on ----

namespace {

// Ties a part to the field holding its worn id. With the member pointer, h.costumes.*g.id reads
// the right field for any part, so taking off and replacing need no switch of their own.
struct Garment {
    CostumePart part;
    int Human::HumanCostume::*id;
};
// Positions matter: Replaced and the DropCostume definitions pick rows by number, and
// DropAllCostume walks the first six, which leaves underwear out only because it is last. A new
// row or another order means updating all three.
constexpr Garment kGarments[] = {
    {CostumePart::Onesie, &Human::HumanCostume::onesieId},
    {CostumePart::Shirt, &Human::HumanCostume::shirtId},
    {CostumePart::Pant, &Human::HumanCostume::pantId},
    {CostumePart::Skirt, &Human::HumanCostume::skirtId},
    {CostumePart::Sock, &Human::HumanCostume::sockId},
    {CostumePart::Shoe, &Human::HumanCostume::shoeId},
    {CostumePart::Underwear, &Human::HumanCostume::underwearId},
};

// The change operation of a part.
void Change(Human& h, CostumePart part, int index, bool animate) {
    switch (part) {
        case CostumePart::Onesie:
            h.ChangeCostumeOnesie(index, animate);
            break;
        case CostumePart::Shirt:
            h.ChangeCostumeShirt(index, animate);
            break;
        case CostumePart::Pant:
            h.ChangeCostumePant(index, animate);
            break;
        case CostumePart::Skirt:
            h.ChangeCostumeSkirt(index, animate);
            break;
        case CostumePart::Sock:
            h.ChangeCostumeSock(index, animate);
            break;
        case CostumePart::Shoe:
            h.ChangeCostumeShoe(index, animate);
            break;
        case CostumePart::Underwear:
            h.ChangeCostumeUnderwear(index, animate);
            break;
    }
}

// Null when the config has no prefab for this age group, part and index, or when the prefab
// carries no Item component. Callers treat both cases as a garment that can't become an item.
Item* CostumeTemplate(const Human& h, CostumePart part, int index) {
    engine::SceneObject* prefab =
        ItemConfig::Prefab().HumanCostume().GetCostume(Age(h), static_cast<int>(part), index);
    return prefab ? prefab->GetComponent<Item>() : nullptr;
}

std::string NoTemplate(const Human& h, const Garment& g, int id) {
    return human_parts::WhoIs(h) + "costume part " + EnumNameOrNumber(g.part) + " " + std::to_string(id) +
           " has no costume item template for age group " + std::to_string(Age(h));
}

// The garment's template can be found (else logged: the garment stays worn).
bool CanTakeOff(const Human& h, const Garment& g, int id) {
    if (CostumeTemplate(h, g.part, id)) return true;
    engine::Log::Warning(NoTemplate(h, g, id) + "; it stays worn");
    return false;
}

// The garments that putting on a part replaces: a onesie replaces shirt, pants and skirt; a shirt
// a onesie; pants or a skirt a onesie and each other; the rest only themselves. (Socks and shoes
// also come off for a onesie, but it does not replace them: one that cannot come off stays on.)
std::vector<const Garment*> Replaced(CostumePart part) {
    switch (part) {
        case CostumePart::Onesie:
            return {&kGarments[0], &kGarments[1], &kGarments[2], &kGarments[3]};
        case CostumePart::Shirt:
            return {&kGarments[0], &kGarments[1]};
        case CostumePart::Pant:
        case CostumePart::Skirt:
            return {&kGarments[0], &kGarments[2], &kGarments[3]};
        case CostumePart::Sock:
            return {&kGarments[4]};
        case CostumePart::Shoe:
            return {&kGarments[5]};
        case CostumePart::Underwear:
            return {&kGarments[6]};
    }
    // Reached only by a value outside the listed parts, which replaces nothing.
    return {};
}

// A worn garment that the new one would replace but that cannot be made into an item keeps the
// new one off: it stays worn rather than vanish (logged).
bool CanReplace(const Human& h, CostumePart part, const Item& costume) {
    // Checking happens before anything is taken off, so a refusal leaves the whole costume
    // untouched. With pants 4 worn and no template for them, a skirt item is refused, yet a shirt
    // item passes because pants aren't among the garments it replaces.
    for (const Garment* g : Replaced(part)) {
        const int id = h.costumes.*g->id;
        if (id == 0 || CostumeTemplate(h, g->part, id)) continue;
        engine::Log::Warning(NoTemplate(h, *g, id) + "; it stays worn and the costume item \"" +
                             costume.GetSceneObject().GetName() + "\" is refused");
        return false;
    }
    return true;
}

// Takes off one garment as an item (none when nothing is worn there or it cannot be made).
Item* TakeOff(Human& h, const Garment& g) {
    // Read before the change, which overwrites the field. For shirt 3, the 3 is kept here, the
    // shirt is changed to 0, and the item is then spawned from the kept 3. The template is checked
    // before the change too, so a garment isn't lost for want of an item.
    const int id = h.costumes.*g.id;
    if (id == 0 || !CanTakeOff(h, g, id)) return nullptr;
    Change(h, g.part, 0, false);
    return h.SpawnCostumeItem(g.part, id);
}

void DropGarment(Human& h, const Garment& g, bool animate) {
    if (Item* made = TakeOff(h, g)) h.DropToDragObjectParent(made, animate);
}

}  // namespace

// The item appears at the body point, or at the human's own position without one, with z lowered
// by 1: a body at z 0 gives an item at z -1. Without an area it is spawned with no parent. Null
// comes back if there is no template or the spawn fails, and this method doesn't alter what is
// worn.
Item* Human::SpawnCostumeItem(CostumePart part, int index) {
    Item* garment = CostumeTemplate(*this, part, index);
    if (!garment) return nullptr;
    Area* area = GetAreaParent();
    engine::SceneObject* body = points.body.Get();
    engine::Vector3 at = body ? body->GetTransform().GetPosition() : GetTransform().GetPosition();
    at.z -= 1;
    Item* made = PoolExtensions::Spawn(garment, area ? area->DraggableObjectParent() : nullptr, at,
                                       engine::Quaternion{});
    if (made) made->Init();
    return made;
}

// The index must be the row of the same part in kGarments; a mismatch would compile and take off
// another garment.
#define GAME_HUMAN_DROP_COSTUME(P, index)              \
    void Human::DropCostume##P(bool animate) {         \
        DropGarment(*this, kGarments[index], animate); \
    }
GAME_HUMAN_DROP_COSTUME(Onesie, 0)
GAME_HUMAN_DROP_COSTUME(Shirt, 1)
GAME_HUMAN_DROP_COSTUME(Pant, 2)
GAME_HUMAN_DROP_COSTUME(Skirt, 3)
GAME_HUMAN_DROP_COSTUME(Sock, 4)
GAME_HUMAN_DROP_COSTUME(Shoe, 5)
GAME_HUMAN_DROP_COSTUME(Underwear, 6)
#undef GAME_HUMAN_DROP_COSTUME

void Human::DropAllCostume(bool animate) {
    // Everything but the underwear comes off, then falls as one stack.
    int ids[6];
    // Ids are collected before anything changes, because changing one garment can zero others. A
    // garment without a template gets 0 here and is skipped by both later loops, so it stays worn.
    // Shirt 2, pants 3 without a template and socks 1 give {0, 2, 0, 0, 1, 0}: shirt and socks
    // come off, the pants remain.
    for (int i = 0; i < 6; i++) {
        const Garment& g = kGarments[i];
        ids[i] = costumes.*g.id;
        if (ids[i] != 0 && !CanTakeOff(*this, g, ids[i])) ids[i] = 0;
    }
    for (int i = 0; i < 6; i++)
        if (ids[i] != 0) Change(*this, kGarments[i].part, 0, false);
    std::vector<Item*> made;
    for (int i = 0; i < 6; i++)
        if (ids[i] != 0)
            if (Item* item = SpawnCostumeItem(kGarments[i].part, ids[i])) made.push_back(item);
    if (made.empty()) return;
    // Stacks from the end so that each item already carries those after it when it is added: with
    // three items, the second takes the third, then the first takes the second. The first is then
    // the base and dropping it moves them all. The return above is needed because size() - 1 would
    // wrap around on an empty list.
    for (size_t i = made.size() - 1; i >= 1; i--) made[i - 1]->AddItemToStack(made[i], false);
    DropToDragObjectParent(made.front(), animate);
}

void Human::WearCostume(Item_Human_Costume* costume, bool animate) {
    if (!costume) return;
    // The item's subtypeId is compared with the human's age group, since garment ids count within
    // one age group's lists. Items that are stacked on, busy, previewed or collected are turned
    // away, as is everything while the human is busy, burned, frozen or has a locked costume.
    const bool accepted =
        !IsDoingSomething() && !isBurnedStatus && !isFrozenStatus && !costumes.lockCostume &&
        costume->CurrentState() != ItemState::Preview && costume->CurrentState() != ItemState::Collect &&
        costume->IsEnableDestroyCommand() && !costume->IsStackParent() && !costume->IsDoingSomething() &&
        costume->data.subtypeId == static_cast<int>(data.ageGroup);
    const int part = costume->data.subtype2Id;
    // The range is tested before the casts, and CanReplace comes last so that it logs only for
    // items that are otherwise acceptable. A refused item is dropped, not destroyed.
    if (!accepted || part < 0 || part >= kCostumePartCount ||
        !CanReplace(*this, static_cast<CostumePart>(part), *costume)) {
        costume->Drop(GetCarrierBaseY() - costume->GetSize().z, animate);
        return;
    }
    // Old garments come off before the new one goes on, because Change overwrites ids without
    // making items. Parts that aren't worn are harmless to list, as TakeOff does nothing for id 0.
    switch (static_cast<CostumePart>(part)) {
        case CostumePart::Onesie:
            DropAllCostume(animate);
            break;
        case CostumePart::Shirt:
            DropCostumeOnesie(animate);
            DropCostumeShirt(animate);
            break;
        case CostumePart::Pant:
        case CostumePart::Skirt:
            DropCostumeOnesie(animate);
            DropCostumePant(animate);
            DropCostumeSkirt(animate);
            break;
        case CostumePart::Sock:
            DropCostumeSock(animate);
            break;
        case CostumePart::Shoe:
            DropCostumeShoe(animate);
            break;
        case CostumePart::Underwear:
            DropCostumeUnderwear(animate);
            break;
    }
    // The item's prefabId serves as the garment's index. Taking off passes no animation to Change,
    // so the happy feedback plays once, for the new garment.
    Change(*this, static_cast<CostumePart>(part), costume->data.prefabId, animate);
    costume->PutOn(this);
}

}  // namespace game
