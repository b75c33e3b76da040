// The mannequin's costume: five worn indices into the costume lists of its age group drawn on
// sixteen sprites as a human draws them (a onesie excludes shirt, pant and skirt; pant and skirt
// exclude each other), costume items put on over the body point, parts dropped as items, a part
// pressed and taken off into the same finger, and the starting outfit.
#include <string>
#include <vector>

#include "app/PoolExtensions.h"
#include "characters/human/HumanParts.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TouchItem.h"
#include "fixed-objects/Mannequin.h"
#include "game-data/HumanConfig.h"
#include "game-data/ItemConfig.h"
#include "items/Item_Accessory.h"
#include "world/Area.h"
#include "world/BlockObject.h"
#include "world/TouchHandOver.h"

namespace game {

// Each string is the key a field is visited under, so renaming one changes what the visitor sees
// for that field.
void MannequinCostume::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "allowWearCostume", allowWearCostume);
    engine::Visit(v, "randomCostumeOnInit", randomCostumeOnInit);
// The sprite keys are made from the field names by the # operator, so renaming a sprite field also
// renames its key.
#define GAME_VISIT_SPRITE(f) engine::Visit(v, #f, f);
    GAME_MANNEQUIN_COSTUME_SPRITES(GAME_VISIT_SPRITE)
#undef GAME_VISIT_SPRITE
    engine::Visit(v, "onesieId", onesieId);
    engine::Visit(v, "shirtId", shirtId);
    engine::Visit(v, "pantId", pantId);
    engine::Visit(v, "skirtId", skirtId);
    engine::Visit(v, "shoeId", shoeId);
}

// Only the outfit record and the four press areas are visited here. The four costumes held under a
// finger are run-time state and are left out.
void Mannequin::VisitCostumeFields(engine::FieldVisitor& v) {
    engine::Visit(v, "costumes", costumes);
    engine::Visit(v, "fullPartUiItem", fullPartUiItem);
    engine::Visit(v, "topPartUiItem", topPartUiItem);
    engine::Visit(v, "bottomPartUiItem", bottomPartUiItem);
    engine::Visit(v, "shoePartUiItem", shoePartUiItem);
}

namespace {

using Costume = HumanConfig::CostumeConfig;
using Sprites = std::vector<engine::SpriteRenderer*>;
using Images = std::vector<const Texture2dString*>;

// Expands to a raw pointer followed by a comma, which lets several sprite lists be chained with no
// separator between them. It relies on the enclosing function naming its parameter m.
#define GAME_COSTUME_SPRITE_OF(f) m.costumes.f.Get(),
Sprites ShirtSprites(Mannequin& m) {
    return {GAME_HUMAN_SHIRT_SPRITES(GAME_COSTUME_SPRITE_OF)};
}
Sprites PantSprites(Mannequin& m) {
    return {GAME_HUMAN_PANT_SPRITES(GAME_COSTUME_SPRITE_OF)};
}
Sprites SkirtSprites(Mannequin& m) {
    return {GAME_HUMAN_SKIRT_SPRITES(GAME_COSTUME_SPRITE_OF)};
}
// The order is shirt, then pant, then skirt sprites. A onesie's pictures are matched to this list
// by position in Paint, so the two orders have to agree.
Sprites BodySprites(Mannequin& m) {
    return {GAME_HUMAN_SHIRT_SPRITES(GAME_COSTUME_SPRITE_OF) GAME_HUMAN_PANT_SPRITES(
        GAME_COSTUME_SPRITE_OF) GAME_HUMAN_SKIRT_SPRITES(GAME_COSTUME_SPRITE_OF)};
}
Sprites ShoeSprites(Mannequin& m) {
    return {GAME_HUMAN_SHOE_SPRITES(GAME_COSTUME_SPRITE_OF)};
}
#undef GAME_COSTUME_SPRITE_OF

// The pictures of an entry, in the order of the sprites; none for a missing entry.
#define GAME_COSTUME_IMAGE_OF(f, F) &e->f,
// Generates one ImagesOf overload per entry type, so the type of entry passed in picks the picture
// list. The returned pointers point into the entry itself, which must outlive their use.
#define GAME_COSTUME_IMAGES(Config, PICTURES)                 \
    Images ImagesOf(const Costume::Config* e) {               \
        if (!e) return {};                                    \
        return {PICTURES(GAME_COSTUME_IMAGE_OF)};             \
    }
GAME_COSTUME_IMAGES(OnesieConfig, GAME_ONESIE_PICTURES)
GAME_COSTUME_IMAGES(GarmentConfig, GAME_GARMENT_PICTURES)
GAME_COSTUME_IMAGES(SkirtConfig, GAME_SKIRT_PICTURES)
GAME_COSTUME_IMAGES(ShoeConfig, GAME_SHOE_PICTURES)
#undef GAME_COSTUME_IMAGES
#undef GAME_COSTUME_IMAGE_OF

// Each sprite is shown exactly when its picture is not "blank"; it takes the picture when
// `takeImages` is set and "blank" otherwise. A missing sprite is skipped.
void Paint(const Sprites& sprites, const Images& images, bool takeImages) {
    // Sprites and pictures are paired by position. The sprite list sets the length, so surplus
    // pictures are ignored.
    for (size_t i = 0; i < sprites.size(); i++) {
        engine::SpriteRenderer* s = sprites[i];
        if (!s) continue;
        // A list shorter than the sprites, or an empty one from a missing entry, gives null here,
        // which hides the sprite and sets it to "blank".
        const Texture2dString* image = i < images.size() ? images[i] : nullptr;
        human_parts::SetShown(s, image && !image->IsBlank());
        s->SetSprite(takeImages && image ? image->Name() : "blank");
    }
}

void Clear(const Sprites& sprites) {
    for (engine::SpriteRenderer* s : sprites) human_parts::ClearPart(s);
}

std::string WhoIs(const Mannequin& m) {
    return "Mannequin \"" + m.GetSceneObject().GetName() + "\": ";
}

// A list that has no entry at all draws nothing: logged, since the mannequin cannot show it.
template <class T>
const T* Entry(const Mannequin& m, const T* entry, std::string_view list) {
    if (!entry)
        engine::Log::Warning(WhoIs(m) + "costume." + std::string(list) + " has no entry for age group " +
                             std::to_string(static_cast<int>(m.ageGroup)) + "; the part shows nothing");
    // The null is passed on after the warning: ImagesOf turns it into an empty list and Paint then
    // hides every sprite of the part.
    return entry;
}

int Age(const Mannequin& m) {
    return static_cast<int>(m.ageGroup);
}
// The count includes entry 0, which stands for the part not being worn, so a list of 5 has
// wearable entries 1 to 4.
int Count(const Mannequin& m, CostumePart part) {
    return HumanConfig::Costume().GetCount(Age(m), static_cast<int>(part));
}
const Costume& Config() {
    return HumanConfig::Costume();
}

// The worn index of the parts the mannequin shows; none for socks and underwear.
int* WornId(Mannequin& m, CostumePart part) {
    switch (part) {
        case CostumePart::Onesie: return &m.costumes.onesieId;
        case CostumePart::Shirt: return &m.costumes.shirtId;
        case CostumePart::Pant: return &m.costumes.pantId;
        case CostumePart::Skirt: return &m.costumes.skirtId;
        case CostumePart::Shoe: return &m.costumes.shoeId;
        default: return nullptr;
    }
}

// Goes through the public change methods instead of writing the index, so that exclusions, sprites
// and press areas are updated together and an override of the virtual shoe change still runs.
void Change(Mannequin& m, CostumePart part, int index, bool animate) {
    switch (part) {
        case CostumePart::Onesie: m.ChangeCostumeOnesie(index, animate); break;
        case CostumePart::Shirt: m.ChangeCostumeShirt(index, animate); break;
        case CostumePart::Pant: m.ChangeCostumePant(index, animate); break;
        case CostumePart::Skirt: m.ChangeCostumeSkirt(index, animate); break;
        case CostumePart::Shoe: m.ChangeCostumeShoe(index, animate); break;
        default: break;
    }
}

// The parts that a worn part excludes, in the order they come off before it goes on; nothing
// for a part the mannequin does not show.
std::vector<CostumePart> Excluded(int part) {
    // Each list contains the part itself, so a new shirt also drops the shirt already worn. A
    // shirt leaves pant and skirt alone, while a pant or a skirt removes the onesie and whichever
    // of the two is on.
    switch (part) {
        case 0: return {CostumePart::Onesie, CostumePart::Shirt, CostumePart::Pant, CostumePart::Skirt};
        case 1: return {CostumePart::Onesie, CostumePart::Shirt};
        case 2:
        case 3: return {CostumePart::Onesie, CostumePart::Pant, CostumePart::Skirt};
        case 5: return {CostumePart::Shoe};
        default: return {};
    }
}

// Null when there is no prefab for this age group, part and index, or when the prefab has no Item
// component. Callers take null to mean that the part cannot become an item.
Item* CostumeTemplate(const Mannequin& m, CostumePart part, int index) {
    engine::SceneObject* prefab =
        ItemConfig::Prefab().HumanCostume().GetCostume(Age(m), static_cast<int>(part), index);
    return prefab ? prefab->GetComponent<Item>() : nullptr;
}

}  // namespace

// ---- showing a part ----

namespace {
// The index a change shows: inside the part's list and allowed, else 0 (not worn).
int Resolved(const Mannequin& m, CostumePart part, int index) {
    // With a list of 3, indices 1 and 2 stay as they are, while 3 and -1 both become 0. When
    // wearing is not allowed everything becomes 0, so a change then acts as taking the part off.
    return index >= 0 && m.costumes.allowWearCostume && index < Count(m, part) ? index : 0;
}
}  // namespace

// The press areas are refreshed even for a silent change, since they depend on the worn indices;
// only the effect and sound depend on animate. Call it after the indices have been written.
void Mannequin::ShowCostumeChange(bool animate) {
    RefreshPartUiItems();
    if (!animate) return;
    engine::SceneObject* body = points.body.Get();
    PlayShotEffect(changeCostumeShotEffect.Get(), body ? &body->GetTransform() : &GetTransform(),
                   CostumeBodyPosition());
    PlayShotSound(changeCostumeShotSound);
}

// The other three body indices are cleared without any test, so even index 0 strips the shirt,
// pant and skirt. No items are made for them; a caller that wants items drops those parts first.
void Mannequin::ChangeCostumeOnesie(int index, bool animate) {
    index = Resolved(*this, CostumePart::Onesie, index);
    costumes.shirtId = 0;
    costumes.pantId = 0;
    costumes.skirtId = 0;
    costumes.onesieId = index;
    // The onesie is painted over all the shirt, pant and skirt sprites at once, so nothing of the
    // earlier garments needs a separate clear.
    Paint(BodySprites(*this), ImagesOf(Entry(*this, Config().GetOnesie(Age(*this), index), "onesie")), index != 0);
    ShowCostumeChange(animate);
}

void Mannequin::ChangeCostumeShirt(int index, bool animate) {
    index = Resolved(*this, CostumePart::Shirt, index);
    // A onesie also occupies the pant and skirt sprites, which the shirt's own Paint does not
    // touch, so they are cleared here or its lower half would remain. Without a onesie, a worn
    // pant or skirt is left as it is.
    if (costumes.onesieId != 0) {
        costumes.onesieId = 0;
        Clear(PantSprites(*this));
        Clear(SkirtSprites(*this));
    }
    costumes.shirtId = index;
    Paint(ShirtSprites(*this), ImagesOf(Entry(*this, Config().GetShirt(Age(*this), index), "shirt")), index != 0);
    ShowCostumeChange(animate);
}

void Mannequin::ChangeCostumePant(int index, bool animate) {
    index = Resolved(*this, CostumePart::Pant, index);
    // The shirt sprites are cleared only when they were showing a onesie; a separate shirt stays
    // on.
    if (costumes.onesieId != 0) {
        costumes.onesieId = 0;
        Clear(ShirtSprites(*this));
    }
    // The skirt goes whatever the new index is, so changing the pant to 0 also takes off a skirt.
    costumes.skirtId = 0;
    Clear(SkirtSprites(*this));
    costumes.pantId = index;
    Paint(PantSprites(*this), ImagesOf(Entry(*this, Config().GetPant(Age(*this), index), "pant")), index != 0);
    ShowCostumeChange(animate);
}

void Mannequin::ChangeCostumeSkirt(int index, bool animate) {
    index = Resolved(*this, CostumePart::Skirt, index);
    if (costumes.onesieId != 0) {
        costumes.onesieId = 0;
        Clear(ShirtSprites(*this));
    }
    // Mirrors the pant change: pant and skirt are never both nonzero after either call, and index
    // 0 here also takes off a pant.
    costumes.pantId = 0;
    Clear(PantSprites(*this));
    costumes.skirtId = index;
    Paint(SkirtSprites(*this), ImagesOf(Entry(*this, Config().GetSkirt(Age(*this), index), "skirt")), index != 0);
    ShowCostumeChange(animate);
}

void Mannequin::ChangeCostumeShoe(int index, bool animate) {
    index = Resolved(*this, CostumePart::Shoe, index);
    costumes.shoeId = index;
    // Entry 0 is the bare feet, drawn like any other pair.
    Paint(ShoeSprites(*this), ImagesOf(Entry(*this, Config().GetShoe(Age(*this), index), "shoe")), true);
    ShowCostumeChange(animate);
}

// ---- costume items made and worn ----

engine::Vector3 Mannequin::CostumeBodyPosition() const {
    // Falls back to the stand's own position when the body point is not set.
    const engine::SceneObject* body = points.body.Get();
    return body ? body->GetTransform().GetPosition() : GetTransform().GetPosition();
}

void Mannequin::PushCostumeOut(Item& costume) {
    BlockObject(costume);
}

// A part comes off as an item only when its costume item can be made; otherwise it stays worn
// rather than vanish (logged).
bool Mannequin::CanTakeCostumeOff(CostumePart part, int index, std::string_view why) {
    // Tests for the template before anything is changed, so callers can stop while the part is
    // still worn. The why text is added to the end of the warning.
    if (CostumeTemplate(*this, part, index)) return true;
    engine::Log::Warning(WhoIs(*this) + "costume part " + std::string(EnumNameOrNumber(part)) + " " +
                         std::to_string(index) + " has no costume item template for age group " +
                         std::to_string(Age(*this)) + "; it stays worn" + std::string(why));
    return false;
}

// Returns null when the template is missing or the spawn gives nothing. The item is placed under
// the area's parent for draggable objects, or under no parent without an area, and is initialized
// before the caller gets it.
Item* Mannequin::SpawnCostume(CostumePart part, int index, engine::Vector3 at) {
    Item* garment = CostumeTemplate(*this, part, index);
    if (!garment) return nullptr;
    Area* area = GetAreaParent();
    Item* made = PoolExtensions::Spawn(garment, area ? area->DraggableObjectParent() : nullptr, at,
                                       engine::Quaternion{});
    if (made) made->Init();
    return made;
}

void Mannequin::LetCostumeFall(Item& costume, bool animate) {
    const engine::Collider2D* extent = extentCollider.Get();
    const float halfHeight = extent ? extent->GetBounds().Size().y / 2 : 0;
    // The drop height is the bottom of the stand's extent less the costume's size in z. With the
    // stand at y 10, an extent 6 high and a size z of 1, it is 10 - 3 - 1 = 6. Without an extent
    // the half height counts as 0.
    costume.Drop(GetTransform().GetPosition().y - halfHeight - costume.GetSize().z, animate);
}

void Mannequin::DropCostume(CostumePart part, bool animate) {
    int* worn = WornId(*this, part);
    if (!CostumesLive() || !worn || *worn == 0) return;
    // Copied before the change below sets the worn index to 0; the copy tells which item to spawn.
    const int index = *worn;
    if (!CanTakeCostumeOff(part, index, "")) return;
    // The part comes off silently: animate applies to the fall of the item, not to the costume
    // effect and sound.
    Change(*this, part, 0, false);
    engine::Vector3 at = CostumeBodyPosition();
    at.z -= 1;
    if (Item* made = SpawnCostume(part, index, at)) LetCostumeFall(*made, animate);
}

void Mannequin::DropCostumeShoe(bool animate) {
    DropCostume(CostumePart::Shoe, animate);
}
void Mannequin::DropCostumeOnesie(bool animate) {
    DropCostume(CostumePart::Onesie, animate);
}
void Mannequin::DropCostumePant(bool animate) {
    DropCostume(CostumePart::Pant, animate);
}
void Mannequin::DropCostumeSkirt(bool animate) {
    DropCostume(CostumePart::Skirt, animate);
}
void Mannequin::DropCostumeShirt(bool animate) {
    DropCostume(CostumePart::Shirt, animate);
}

// Works in separate passes: read the indices, take the parts off, spawn the items, then stack
// them. All indices are read first because changing one part can reset others.
void Mannequin::DropAllCostume(bool animate) {
    if (!CostumesLive()) return;
    constexpr CostumePart kOrder[] = {CostumePart::Onesie, CostumePart::Shirt, CostumePart::Pant,
                                      CostumePart::Skirt, CostumePart::Shoe};
    int ids[5];
    for (int i = 0; i < 5; i++) {
        ids[i] = *WornId(*this, kOrder[i]);
        // A part with no item template is struck from the local list only, so it stays on the
        // stand while the others fall.
        if (ids[i] != 0 && !CanTakeCostumeOff(kOrder[i], ids[i], "")) ids[i] = 0;
    }
    for (int i = 0; i < 5; i++)
        if (ids[i] != 0) Change(*this, kOrder[i], 0, false);
    engine::Vector3 at = CostumeBodyPosition();
    at.z -= 1;
    std::vector<Item*> made;
    for (int i = 0; i < 5; i++)
        if (ids[i] != 0)
            if (Item* item = SpawnCostume(kOrder[i], ids[i], at)) made.push_back(item);
    // This return also protects the loop below, where size() - 1 on an empty vector would wrap
    // around to a huge index.
    if (made.empty()) return;
    // Stacks from the top down, so each item already carries those above it when it is placed.
    // With shirt, pant and shoes, the shoes go on the pant, then the pant on the shirt, and the
    // shirt falls with both. A single item skips the loop.
    for (size_t i = made.size() - 1; i >= 1; i--) made[i - 1]->AddItemToStack(made[i], false);
    LetCostumeFall(*made.front(), animate);
}

// Either the costume is accepted and put on, or it is pushed out with the outfit unchanged. Before
// start-up, or with no costume, it does nothing at all, not even the push-out.
void Mannequin::WearCostume(Item_Human_Costume* costume, bool animate) {
    if (!CostumesLive() || !costume) return;
    // The costume must match the stand's age group, must not carry a stack or be busy, and must
    // not be in the Preview or Collect state.
    const bool fits = costumes.allowWearCostume && costume->CurrentState() != ItemState::Preview &&
                      costume->CurrentState() != ItemState::Collect && costume->IsEnableDestroyCommand() &&
                      !costume->IsStackParent() && !costume->IsDoingSomething() &&
                      costume->data.subtypeId == Age(*this);
    const std::vector<CostumePart> excluded = Excluded(costume->data.subtype2Id);
    if (!fits || excluded.empty()) {
        PushCostumeOut(*costume);
        return;
    }
    const auto part = static_cast<CostumePart>(costume->data.subtype2Id);
    // An item naming an entry the list lacks would be used up and show nothing.
    const int index = costume->data.prefabId;
    // Index 0 means not worn, so it is refused here as well. With a list of 5, only 1 to 4 pass;
    // without this check Resolved would turn a bad index into 0 and the part would end up bare.
    if (index < 1 || index >= Count(*this, part)) {
        engine::Log::Warning(WhoIs(*this) + "costume item \"" + costume->GetSceneObject().GetName() +
                             "\" names " + std::string(EnumNameOrNumber(part)) + " " + std::to_string(index) +
                             ", outside the list of " + std::to_string(Count(*this, part)) +
                             " entries (data.prefabId); it is refused");
        PushCostumeOut(*costume);
        return;
    }
    // All the parts to come off are checked before the first one is dropped. Otherwise a refusal
    // at the second part would leave the outfit half undressed. The dereference holds because
    // Excluded lists only parts that WornId knows.
    for (CostumePart off : excluded) {
        const int worn = *WornId(*this, off);
        if (worn != 0 &&
            !CanTakeCostumeOff(off, worn, " and the costume item \"" + costume->GetSceneObject().GetName() +
                                              "\" is refused")) {
            PushCostumeOut(*costume);
            return;
        }
    }
    // The old parts are dropped before the new one goes on. The change methods clear excluded
    // indices without making items, so in the other order the old garments would be lost.
    for (CostumePart off : excluded) DropCostume(off, animate);
    Change(*this, part, index, animate);
    costume->PutOn(this);
}

// ---- taking a part off by pressing it ----

struct Mannequin::PartPress {
    // Pointers to members let one set of functions serve all four press areas; each entry names
    // the touch area, the slot for the costume under the finger and the routine that follows it.
    engine::Ref<engine::TouchItem> Mannequin::*uiItem;
    engine::Ref<Item_Human_Costume> Mannequin::*taken;
    // The part it takes: the bottom takes the pant, else the skirt.
    CostumePart part;
    // Spawned at the press area (the feet) rather than the body point.
    bool atPressArea;
    engine::Routine (Mannequin::*follow)();
};

// The index runs 0 full, 1 top, 2 bottom, 3 shoes, the same order as the worn flags in
// RefreshPartUiItems, and must be in that range. The table is static, so references to its entries
// stay valid for routines that keep them while suspended.
const Mannequin::PartPress& Mannequin::Press(int which) {
    static const PartPress kPresses[] = {
        {&Mannequin::fullPartUiItem, &Mannequin::fullPartCostume, CostumePart::Onesie, false,
         &Mannequin::FollowFullPartTouch},
        {&Mannequin::topPartUiItem, &Mannequin::topPartCostume, CostumePart::Shirt, false,
         &Mannequin::FollowTopPartTouch},
        {&Mannequin::bottomPartUiItem, &Mannequin::bottomPartCostume, CostumePart::Pant, false,
         &Mannequin::FollowBottomPartTouch},
        {&Mannequin::shoePartUiItem, &Mannequin::shoePartCostume, CostumePart::Shoe, true,
         &Mannequin::FollowShoePartTouch},
    };
    return kPresses[which];
}

void Mannequin::TakeOffByPress(const PartPress& p) {
    // Lock mode blocks the press, Collect mode does not. A filled slot means that this area
    // already has a costume under the finger, so a second one is not taken.
    if (!CostumesLive() || mannequinMode == MannequinMode::Lock || (this->*p.taken)) return;
    CostumePart part = p.part;
    // With no pant worn the press tries the skirt, so with pantId 0 and skirtId 2 it takes skirt
    // 2. With neither worn, the index is 0 and the next test stops it.
    if (part == CostumePart::Pant && costumes.pantId == 0) part = CostumePart::Skirt;
    const int index = *WornId(*this, part);
    if (index == 0 || !CanTakeCostumeOff(part, index, "")) return;
    engine::TouchItem* press = (this->*p.uiItem).Get();
    Change(*this, part, 0, false);
    // Shoes appear at their press area; the other parts, and shoes without a press area, appear at
    // the body point.
    const engine::Vector3 at =
        p.atPressArea && press ? press->GetTransform().GetPosition() : CostumeBodyPosition();
    auto* made = dynamic_cast<Item_Human_Costume*>(SpawnCostume(part, index, at));
    if (!made) return;
    // The slot must be filled before the follow routine starts, because that routine ends as soon
    // as it finds the slot empty.
    this->*p.taken = made;
    HandOverTouch(press, *made);
    made->IdleState(true);
    StartRoutine((this->*p.follow)());
}

engine::Routine Mannequin::FollowPartTouch(const PartPress& p) {
    // The slot is read again on each fixed step, so emptying it in ReleasePress is what ends the
    // routine; nothing has to stop it explicitly.
    while (Item_Human_Costume* taken = (this->*p.taken).Get()) {
        ForwardHandedTouch((this->*p.uiItem).Get(), taken);
        co_await engine::NextFixedStep();
    }
}

engine::Routine Mannequin::FollowFullPartTouch() {
    return FollowPartTouch(Press(0));
}
engine::Routine Mannequin::FollowTopPartTouch() {
    return FollowPartTouch(Press(1));
}
engine::Routine Mannequin::FollowBottomPartTouch() {
    return FollowPartTouch(Press(2));
}
engine::Routine Mannequin::FollowShoePartTouch() {
    return FollowPartTouch(Press(3));
}

// Does nothing for an empty slot, so a release with no costume taken, or a second release, is
// harmless.
void Mannequin::ReleasePress(engine::Ref<Item_Human_Costume>& taken) {
    Item_Human_Costume* item = taken.Get();
    if (!item) return;
    // Emptied before the refresh below, which would otherwise still count the costume as held and
    // keep the press area active.
    taken = nullptr;
    ReleaseHandedTouch(*item);
    RefreshPartUiItems();
}

void Mannequin::OnFullPartDown() {
    TakeOffByPress(Press(0));
}
void Mannequin::OnFullPartRelease() {
    ReleasePress(fullPartCostume);
}
void Mannequin::OnTopPartDown() {
    TakeOffByPress(Press(1));
}
void Mannequin::OnTopPartRelease() {
    ReleasePress(topPartCostume);
}
void Mannequin::OnBottomPartDown() {
    TakeOffByPress(Press(2));
}
void Mannequin::OnBottomPartRelease() {
    ReleasePress(bottomPartCostume);
}
void Mannequin::OnShoePartDown() {
    TakeOffByPress(Press(3));
}
void Mannequin::OnShoePartRelease() {
    ReleasePress(shoePartCostume);
}

// Adding and removing use the same pairs of object and method, so the two calls must be balanced.
// Areas that are not set are skipped.
void Mannequin::SubscribePartUiItems(bool subscribe) {
    struct Binding {
        engine::Ref<engine::TouchItem> Mannequin::*uiItem;
        void (Mannequin::*down)();
        void (Mannequin::*release)();
    };
    const Binding bindings[] = {
        {&Mannequin::fullPartUiItem, &Mannequin::OnFullPartDown, &Mannequin::OnFullPartRelease},
        {&Mannequin::topPartUiItem, &Mannequin::OnTopPartDown, &Mannequin::OnTopPartRelease},
        {&Mannequin::bottomPartUiItem, &Mannequin::OnBottomPartDown, &Mannequin::OnBottomPartRelease},
        {&Mannequin::shoePartUiItem, &Mannequin::OnShoePartDown, &Mannequin::OnShoePartRelease},
    };
    for (const Binding& b : bindings) {
        engine::TouchItem* item = (this->*b.uiItem).Get();
        if (!item) continue;
        if (subscribe) {
            item->OnDown.Add(this, b.down);
            item->OnRelease.Add(this, b.release);
        } else {
            item->OnDown.Remove(this, b.down);
            item->OnRelease.Remove(this, b.release);
        }
    }
}

// Gives up held costumes the same way as lifting the finger does, whatever the mode; empty slots
// are passed over.
void Mannequin::ReleaseTakenOffCostumes() {
    for (int i = 0; i < 4; i++) ReleasePress(this->*Press(i).taken);
}

void Mannequin::RefreshPartUiItems() {
    // The order must match the indices of Press. A onesie leaves the shirt, pant and skirt indices
    // at 0, so the full area is on and the top and bottom areas are off unless pressed or holding
    // a costume.
    const bool worn[] = {costumes.onesieId != 0, costumes.shirtId != 0,
                         costumes.pantId != 0 || costumes.skirtId != 0, costumes.shoeId != 0};
    for (int i = 0; i < 4; i++) {
        const PartPress& p = Press(i);
        engine::TouchItem* item = (this->*p.uiItem).Get();
        if (!item) continue;
        // A pressed area stays active after its part has come off. TakeOffByPress changes the part
        // before it fills the slot, so during that refresh only IsPressed keeps the area on;
        // afterwards the filled slot does too.
        item->GetSceneObject().SetActive(item->IsPressed() || (this->*p.taken) || worn[i]);
    }
}

// ---- the starting outfit ----

void Mannequin::InitCostumes() {
    if (costumes.randomCostumeOnInit)
        RandomizeCostumes();
    else
        ApplyStarterCostumes();
}

void Mannequin::RandomizeCostumes() {
    using human_parts::Draw;
    // Either a onesie or a shirt with a pant or skirt is chosen, matching the exclusion rules. The
    // draws for body garments start at 1 to leave out entry 0, not worn.
    if (Draw(0, 100) < 50) {
        ChangeCostumeOnesie(Draw(1, Count(*this, CostumePart::Onesie)), false);
    } else {
        ChangeCostumeShirt(Draw(1, Count(*this, CostumePart::Shirt)), false);
        if (Draw(0, 2) == 0)
            ChangeCostumePant(Draw(1, Count(*this, CostumePart::Pant)), false);
        else
            ChangeCostumeSkirt(Draw(1, Count(*this, CostumePart::Skirt)), false);
    }
    // The shoe draw starts at 0, since bare feet are a valid result.
    ChangeCostumeShoe(Draw(0, Count(*this, CostumePart::Shoe)), false);
}

void Mannequin::ApplyStarterCostumes() {
    // A starting index outside its list shows the part not worn; said once, naming the field.
    const std::pair<const char*, CostumePart> fields[] = {{"onesieId", CostumePart::Onesie},
                                                          {"shirtId", CostumePart::Shirt},
                                                          {"pantId", CostumePart::Pant},
                                                          {"skirtId", CostumePart::Skirt},
                                                          {"shoeId", CostumePart::Shoe}};
    // The check runs before any garment is put on, while the indices still hold the values from
    // content; a change method resets the indices of the parts it excludes.
    for (const auto& [name, part] : fields) {
        const int id = *WornId(*this, part);
        // Index 0 is a normal choice and gives no warning. With a list of 5, both 5 and -1 are
        // reported. The loop only logs and leaves the value as it is.
        if (id != 0 && (id < 0 || id >= Count(*this, part)))
            engine::Log::Warning(WhoIs(*this) + "costumes." + name + " " + std::to_string(id) +
                                 " is outside its list of " + std::to_string(Count(*this, part)) +
                                 " entries; the part is not worn");
    }
    human_parts::PutOnBodyGarments(*this, costumes);
    // Called even for index 0, because the bare feet have to be painted too.
    ChangeCostumeShoe(costumes.shoeId, false);
}

}  // namespace game
