#include "tools/validate/KindChecks.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "dock/DockBox.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchItem.h"
#include "environment/CropSpot.h"
#include "environment/Curtain.h"
#include "environment/Cycle_Activate.h"
#include "environment/Cycle_Color.h"
#include "environment/Door.h"
#include "environment/DrawCanvas.h"
#include "environment/FakeLight.h"
#include "environment/Flag.h"
#include "environment/LockZone.h"
#include "environment/ModeTargets.h"
#include "environment/ObjectSwitcher.h"
#include "environment/Parallax.h"
#include "environment/PropLight.h"
#include "environment/RandomMovementArea.h"
#include "environment/ReadyProp.h"
#include "environment/RewardSpot.h"
#include "environment/ScrollingScreenEffect.h"
#include "environment/SecretHoldingSpots.h"
#include "environment/SecretSpot.h"
#include "environment/StickerSpot.h"
#include "environment/SunMoon.h"
#include "environment/WarpGate.h"
#include "fixed-objects/Bed.h"
#include "fixed-objects/Cannon.h"
#include "fixed-objects/Chair.h"
#include "fixed-objects/ChannelDevice.h"
#include "fixed-objects/Clock.h"
#include "fixed-objects/CookingMachine.h"
#include "fixed-objects/EmotionDoor.h"
#include "fixed-objects/Hanger.h"
#include "fixed-objects/HappyMirror.h"
#include "fixed-objects/JacuzziBathtub.h"
#include "fixed-objects/JigsawPhotoFrame.h"
#include "fixed-objects/KnightStatue.h"
#include "fixed-objects/MagicCabinet.h"
#include "fixed-objects/MagicPumpkin.h"
#include "fixed-objects/LockDoor.h"
#include "fixed-objects/Mannequin.h"
#include "fixed-objects/MagicBridge.h"
#include "fixed-objects/MagicDrawingBoard.h"
#include "fixed-objects/MagicMirror.h"
#include "fixed-objects/MagicPot.h"
#include "fixed-objects/FairyAltar.h"
#include "fixed-objects/MagicAltar.h"
#include "fixed-objects/MarblePodium.h"
#include "fixed-objects/PuzzleDoor.h"
#include "fixed-objects/PuzzleTower.h"
#include "fixed-objects/SecretTower.h"
#include "fixed-objects/SecretWaterfall.h"
#include "fixed-objects/Sink.h"
#include "fixed-objects/Bin.h"
#include "fixed-objects/ItemSpawner.h"
#include "fixed-objects/Mine.h"
#include "fixed-objects/Slide.h"
#include "fixed-objects/Speaker.h"
#include "fixed-objects/Stove.h"
#include "fixed-objects/SwimmingPool.h"
#include "fixed-objects/SwingTree.h"
#include "fixed-objects/Table.h"
#include "fixed-objects/Telephone.h"
#include "fixed-objects/Toilet.h"
#include "fixed-objects/TreasureCave.h"
#include "fixed-objects/UndergroundWaterfall.h"
#include "game-data/ContentLimits.h"
#include "game-data/FieldWalk.h"
#include "game-data/FoodConfig.h"
#include "game-data/GameConfig.h"
#include "game-data/GameDataChecks.h"
#include "game-data/ItemConfig.h"
#include "game-data/StickerBookConfig.h"
#include "game/WorldChecks.h"
#include "items/Item.h"
#include "items/Item_AbilityTool.h"
#include "items/Item_BookOfSecret.h"
#include "items/Item_Cooking.h"
#include "items/Item_Egg.h"
#include "engine/anim/Animator.h"
#include "game-data/AnimalConfig.h"
#include "game-data/SpiritConfig.h"
#include "items/Item_Kinds.h"
#include "items/Item_PlantPot.h"
#include "items/Item_Weapon.h"
#include "meta/BookInfoTab.h"
#include "meta/BookPopup_StickerCollectionTab.h"
#include "meta/DailyRewardDialog.h"
#include "meta/SecretShopDialog.h"
#include "meta/SurpriseRewardDialog.h"
#include "meta/VideoRewardDialog.h"
#include "meta/VideoUnlockDialog.h"
#include "spots/HoldingSpot.h"
#include "spots/KeepSpot.h"
#include "world/Area.h"
#include "world/Detector.h"
#include "world/DraggableObject.h"

namespace validate {

namespace {

using game::NumberText;

// Problems of the components of one file, each named by its object's path.
class Report {
public:
    explicit Report(std::string file) : objects(std::move(file)) {}
    void Problem(const engine::Component& at, const std::string& message) const {
        objects.Problem(at.GetSceneObject(), message);
    }
    void Count(const engine::Component& at, int value, game::CountBound bound,
               const std::string& field) const {
        if (const std::string p = game::CountProblem(value, bound, field); !p.empty()) Problem(at, p);
    }

private:
    game::ObjectReport objects;
};

void CheckTypeId(const Report& r, const engine::Component& c, int typeId, int count, const char* enumName) {
    if (const std::string p = game::CharacterObject::TypeIdProblem(typeId, count, enumName); !p.empty())
        r.Problem(c, p);
}

// A count of a character's template, the field that gives it and its bound.
struct NamedCount {
    int value;
    const char* field;
    game::CountBound bound;
};

// What humans and animals share: want chances that can draw a want, and counts within bounds.
void CheckCharacter(const Report& r, const engine::Component& c, const std::vector<float>& chances, int wants,
                    std::initializer_list<NamedCount> counts) {
    for (const std::string& p : game::CharacterObject::WantChanceProblems(chances, wants)) r.Problem(c, p);
    for (const NamedCount& n : counts) r.Count(c, n.value, n.bound, n.field);
}

void CheckHuman(const Report& r, game::Human& h) {
    using L = game::ContentLimits;
    const auto& w = h.wants;
    CheckCharacter(r, h, w.chances, game::kHumanWantTypeCount,
                   {{w.food.matchRewardTimes, "wants.food.matchRewardTimes", L::kPayments},
                    {w.brushHair.requireBrushTimes, "wants.brushHair.requireBrushTimes", L::kStrokes},
                    {w.brushTeeth.requireBrushTimes, "wants.brushTeeth.requireBrushTimes", L::kStrokes},
                    {w.rubSoap.requireRubTimes, "wants.rubSoap.requireRubTimes", L::kStrokes}});
}

void CheckAnimal(const Report& r, game::Animal& a) {
    using L = game::ContentLimits;
    const auto& w = a.wants;
    CheckCharacter(r, a, w.chances, game::kAnimalWantTypeCount,
                   {{w.food.matchRewardTimes, "wants.food.matchRewardTimes", L::kPayments},
                    {w.brush.requireTimes, "wants.brush.requireBrushTimes", L::kStrokes},
                    {w.brushTeeth.requireTimes, "wants.brushTeeth.requireBrushTimes", L::kStrokes},
                    {w.rubSoap.requireTimes, "wants.rubSoap.requireRubTimes", L::kStrokes}});
    CheckTypeId(r, a, a.data.typeId, game::kAnimalTypeCount, "AnimalType");
}

void CheckItem(const Report& r, game::Item& i) {
    CheckTypeId(r, i, i.data.typeId, game::kItemTypeCount, "ItemType");
    if (auto* book = dynamic_cast<game::item_BookOfSecret*>(&i))
        r.Count(i, book->reward.times, game::ContentLimits::kPayments, "reward.times");
    if (auto* egg = dynamic_cast<game::Item_Egg*>(&i))
        r.Count(i, egg->requireTapTimes, game::ContentLimits::kStrokes, "requireTapTimes");
    if (auto* weapon = dynamic_cast<game::Item_Weapon*>(&i); weapon && weapon->hasProjectile && !weapon->projectilePrefab)
        r.Problem(i, "Item_Weapon has hasProjectile set and no projectilePrefab; it would shoot nothing");
    std::string missing;
    if (auto* cooking = dynamic_cast<game::Item_CookingTool*>(&i)) missing = cooking->MissingPartProblem();
    if (auto* tool = dynamic_cast<game::Item_PointTool*>(&i)) missing = tool->MissingPartProblem();
    if (!missing.empty()) r.Problem(i, std::string(i.TypeName()) + " " + missing);
}

void CheckSpirit(const Report& r, game::Spirit& s) {
    CheckTypeId(r, s, s.data.typeId, game::kSpiritTypeCount, "SpiritType");
}

// A component missing references it cannot work without: "<Type> sets no a, b; <consequence>".
void CheckRequired(const Report& r, const engine::Component& c, const std::vector<std::string_view>& missing,
                   const std::string& consequence) {
    if (missing.empty()) return;
    std::string fields;
    for (std::string_view m : missing) fields += (fields.empty() ? "" : ", ") + std::string(m);
    r.Problem(c, std::string(c.TypeName()) + " sets no " + fields + "; " + consequence);
}

void CheckSpot(const Report& r, game::HoldingSpot& spot) {
    CheckRequired(r, spot, spot.MissingReferences(), "it cannot hold anything without them");
    if (const game::HoldingSpot::CapacityField capacity = spot.Capacity(); capacity.value)
        r.Count(spot, *capacity.value, game::ContentLimits::kCapacity, std::string(capacity.name));
}

// A pot's plots: set, and crop plots.
void CheckPot(const Report& r, game::PlantPotBase& pot) {
    CheckRequired(r, pot, pot.MissingReferences(), "its plots follow no mode and a shake drops nothing");
    for (const game::PlantPotBase::PlotField& f : pot.PlotFields())
        if (f.plot && !dynamic_cast<game::CropSpot*>(f.plot))
            r.Problem(pot, std::string(pot.TypeName()) + " has " + std::string(f.name) +
                               " on a " + std::string(f.plot->TypeName()) + ", not a CropSpot; a shake drops nothing");
}

void CheckHanger(const Report& r, const game::Hanger& h) {
    CheckRequired(r, h, h.MissingReferences(), "it pulls nothing out and passes no mode on");
    // The hanger hides its press area while nothing hangs, which must not hide the hanger.
    if (const engine::TouchItem* press = h.uiItem.Get(); press && &press->GetSceneObject() == &h.GetSceneObject())
        r.Problem(h, "Hanger has its uiItem on its own object; the press area needs an object of its own, "
                     "which the hanger hides while nothing hangs");
}

// The emotion door, mirror, cannon, statue, table and podium never react without what they
// listen to or are touched on.
template <class Kind>
void CheckFurniture(const Report& r, const engine::SceneObject& root,
                    const std::string& consequence = "it never reacts") {
    for (const Kind* k : root.GetComponentsInChildren<Kind>(true))
        CheckRequired(r, *k, k->MissingReferences(), consequence);
}

// The bathroom's fixtures: each stays inert without its references; what the sink and the
// jacuzzi hide must not be their own objects.
void CheckHiddenPart(const Report& r, const engine::Component& c, const engine::SceneObject* part,
                     std::string_view field) {
    if (part == &c.GetSceneObject())
        r.Problem(c, std::string(c.TypeName()) + " has its " + std::string(field) +
                         " on its own object; it hides that object, which needs one of its own");
}

void CheckBathroom(const Report& r, const engine::SceneObject& root) {
    const char* inert = "it stays inert: it takes no taps and reacts to nothing";
    for (const game::JacuzziBathtub* j : root.GetComponentsInChildren<game::JacuzziBathtub>(true)) {
        CheckRequired(r, *j, j->MissingReferences(), inert);
        CheckHiddenPart(r, *j, j->bubbleObject.Get(), "bubbleObject");
        CheckHiddenPart(r, *j, j->sakuraObject.Get(), "sakuraObject");
    }
    for (const game::Sink* s : root.GetComponentsInChildren<game::Sink>(true)) {
        CheckRequired(r, *s, s->MissingReferences(), inert);
        for (const auto& [item, field] : {std::pair{s->onStateUiItem.Get(), "onStateUiItem"},
                                          std::pair{s->offStateUiItem.Get(), "offStateUiItem"}})
            if (item) CheckHiddenPart(r, *s, &item->GetSceneObject(), field);
    }
    CheckFurniture<game::SwimmingPool>(r, root, inert);
    CheckFurniture<game::Toilet>(r, root, inert);
}

// The reward, sticker and secret holding spots hide parts of themselves, which must not be their
// own objects; a reward spot pays from an amount range for every currency its draw can give.
void CheckRewardAndSecretSpots(const Report& r, const engine::SceneObject& root) {
    for (const game::RewardSpot* s : root.GetComponentsInChildren<game::RewardSpot>(true)) {
        if (const std::string problem = s->RewardValuesProblem(); !problem.empty())
            r.Problem(*s, "RewardSpot: " + problem + "; the spot shows no reward");
        if (const engine::TouchItem* item = s->uiItem.Get()) CheckHiddenPart(r, *s, &item->GetSceneObject(), "uiItem");
        CheckHiddenPart(r, *s, s->surpriseRewardObject.Get(), "surpriseRewardObject");
        CheckHiddenPart(r, *s, s->normalRewardObject.Get(), "normalRewardObject");
    }
    for (const game::StickerSpot* s : root.GetComponentsInChildren<game::StickerSpot>(true)) {
        if (const engine::TouchItem* item = s->uiItem.Get()) CheckHiddenPart(r, *s, &item->GetSceneObject(), "uiItem");
        CheckHiddenPart(r, *s, s->stickerObject.Get(), "stickerObject");
    }
    for (const game::SecretHoldingSpot* s : root.GetComponentsInChildren<game::SecretHoldingSpot>(true)) {
        CheckRequired(r, *s, s->MissingReferences(), "it never shows or hides its secret object");
        CheckHiddenPart(r, *s, s->secretObject.Get(), "secretObject");
    }
}

void CheckCropSpot(const Report& r, const game::CropSpot& plot) {
    CheckRequired(r, plot, plot.MissingReferences(), "it grows nothing and takes no mode");
    // The plot hides its press area while no ripe crop stands in it, which must not hide the plot.
    if (const engine::TouchItem* press = plot.uiItem.Get(); press && &press->GetSceneObject() == &plot.GetSceneObject())
        r.Problem(plot, "CropSpot has its uiItem on its own object; the press area needs an object of its own, "
                        "which the plot hides while no ripe crop stands in it");
    if (const std::string problem = game::CropSpot::CropConfigProblem(plot.starterCrop); !problem.empty())
        r.Problem(plot, "CropSpot has starterCrop " + std::string(game::EnumNameOrNumber(plot.starterCrop)) + ", but " +
                            problem + "; the plot starts empty");
}

// A secret spot shows and hides its detector and hint, which must not hide the spot itself; it
// reads its day of the week from spawnDay and its sticker from the sticker book.
void CheckSecretSpot(const Report& r, const game::SecretSpot& spot) {
    CheckRequired(r, spot, spot.MissingReferences(), "it never waits and is never found");
    if (const game::Detector* d = spot.detector.Get()) CheckHiddenPart(r, spot, &d->GetSceneObject(), "detector");
    CheckHiddenPart(r, spot, spot.secretObject.Get(), "secretObject");
    if (spot.spawnDay.size() != 7)
        r.Problem(spot, "SecretSpot has " + std::to_string(spot.spawnDay.size()) +
                            " spawnDay flags, not 7 (Sunday first); a day without a flag has no secret");
    if (spot.secretType == game::SecretType::Reward)
        r.Count(spot, spot.reward.times, game::ContentLimits::kPayments, "reward.times");
    if (spot.secretType == game::SecretType::Sticker) {
        const auto& collections = game::StickerBookConfig::StickerCollections();
        const auto collection = static_cast<size_t>(spot.stickerData.stickerCollection);
        const int id = spot.stickerData.stickerId;
        if (collection >= collections.size() || id < 0 ||
            static_cast<size_t>(id) >= collections[collection].Stickers().size())
            r.Problem(spot, "SecretSpot stickerData names sticker " + std::to_string(id) + " of collection " +
                                std::string(game::EnumNameOrNumber(spot.stickerData.stickerCollection)) +
                                ", which the sticker book does not hold; nothing waits there");
    }
}

// The altars: their references, every recipe's spirit and every summoned animal with a template,
// what each action drives set, and each sky marble of the file numbered inside the action list of
// every magic altar there.
void CheckAltars(const Report& r, const engine::SceneObject& root) {
    CheckFurniture<game::FairyAltar>(r, root, "it summons nothing");
    for (const game::FairyAltar* a : root.GetComponentsInChildren<game::FairyAltar>(true))
        for (size_t i = 0; i < a->summons.size(); i++)
            if (!game::SpiritConfig::Prefab().GetPrefab(a->summons[i].resultData))
                r.Problem(*a, "FairyAltar summons[" + std::to_string(i) + "].resultData names a spirit without "
                              "template; that recipe summons nothing");
    const std::vector<game::MagicAltar*> altars = root.GetComponentsInChildren<game::MagicAltar>(true);
    for (const game::MagicAltar* a : altars) {
        CheckRequired(r, *a, a->MissingReferences(), "it never reacts to a marble");
        for (size_t i = 0; i < a->actions.size(); i++) {
            const game::MagicAltar::ActionData& e = a->actions[i];
            const std::string field = "actions[" + std::to_string(i) + "].";
            if (e.summonAnimal && !e.summonPoint)
                r.Problem(*a, "MagicAltar " + field + "summonAnimal is set without summonPoint; no animal comes");
            if (e.summonAnimal && !game::AnimalConfig::Prefab().GetPrefab(e.summonAnimalData))
                r.Problem(*a, "MagicAltar " + field + "summonAnimalData names an animal without template; no animal comes");
            if (e.activateObject && !e.targetObject)
                r.Problem(*a, "MagicAltar " + field + "activateObject is set without targetObject; nothing is shown");
            if (e.playAnimation && !e.targetAnimator)
                r.Problem(*a, "MagicAltar " + field + "playAnimation is set without targetAnimator; nothing plays");
        }
    }
    for (const game::Item_MarbleOfSky* m : root.GetComponentsInChildren<game::Item_MarbleOfSky>(true))
        for (const game::MagicAltar* a : altars)
            if (m->marbleId < 0 || static_cast<size_t>(m->marbleId) >= a->actions.size())
                r.Problem(*m, "Item_MarbleOfSky has marbleId " + std::to_string(m->marbleId) + ", outside the " +
                                  std::to_string(a->actions.size()) + " actions of MagicAltar \"" +
                                  a->GetSceneObject().GetName() + "\"; laid on it, it selects nothing");
}

void CheckPlayFurniture(const Report& r, const engine::SceneObject& root) {
    CheckFurniture<game::BellBirdPerch>(r, root, "it never rings");
    CheckFurniture<game::Bed>(r, root, "it never reacts to a sleeper");
    CheckFurniture<game::BirdSwing>(r, root, "it never swings");
    CheckFurniture<game::Chair>(r, root, "it never reacts to a sitter");
    CheckFurniture<game::Slide>(r, root, "nobody rides it and nothing is pushed off it");
    CheckFurniture<game::SwingTree>(r, root, "it never swings");
    for (const game::Slide* slide : root.GetComponentsInChildren<game::Slide>(true))
        if (slide->HasEmptyPath())
            r.Problem(*slide, "Slide has a tweenPath without waypoints; nobody rides it and nothing is "
                              "pushed off it");
}

// The kitchen's devices stay inert without their required references.
void CheckDevices(const Report& r, const engine::SceneObject& root) {
    CheckFurniture<game::ChannelDevice>(r, root, "it stays inert: it takes no taps and plays nothing");
    CheckFurniture<game::Clock>(r, root, "it stays inert: it shows no time");
    CheckFurniture<game::Speaker>(r, root, "it stays inert: it never pulses");
    CheckFurniture<game::Stove>(r, root, "it stays inert: it never lights and heats nothing");
    CheckFurniture<game::Telephone>(r, root, "it stays inert: it never rings");
}

// The puzzle door, lock door and jigsaw frame stay inert without their references; a key door
// whose keyData is four zeros names no item there is; a puzzle door whose front object is its
// own object would hide itself.
void CheckKeyDoor(const Report& r, const game::KeyDoor& k) {
    if (game::SameKind(k.keyData, game::ItemData()))
        r.Problem(k, std::string(k.TypeName()) + " has no keyData (all four ids 0); no item is its key");
}

void CheckKeyPuzzles(const Report& r, const engine::SceneObject& root) {
    CheckFurniture<game::JigsawPhotoFrame>(r, root, "it never shows its photo");
    CheckFurniture<game::LockDoor>(r, root, "no key opens it");
    CheckFurniture<game::PuzzleDoor>(r, root, "no key opens it");
    for (const game::KeyDoor* k : root.GetComponentsInChildren<game::KeyDoor>(true)) CheckKeyDoor(r, *k);
    for (const game::PuzzleDoor* p : root.GetComponentsInChildren<game::PuzzleDoor>(true))
        CheckHiddenPart(r, *p, p->hideObject.Get(), "hideObject");
}

// The underground's secret places never open without their doors, spots, nests and water.
void CheckSecretPlaces(const Report& r, const engine::SceneObject& root) {
    CheckFurniture<game::SecretWaterfall>(r, root, "it stays inert: it takes no taps and never stops");
    CheckFurniture<game::TreasureCave>(r, root, "it stays inert: its doors never open");
    CheckFurniture<game::UndergroundWaterfall>(r, root, "it stays inert: it never stops");
}

// The towers stay inert without their references or with fewer floors listed than they have.
template <class Kind>
void CheckTowers(const Report& r, const engine::SceneObject& root) {
    for (const Kind* k : root.GetComponentsInChildren<Kind>(true)) {
        CheckRequired(r, *k, k->MissingReferences(), "it stays inert: it never moves");
        if (const std::string p = k->FloorsProblem(); !p.empty())
            r.Problem(*k, std::string(k->TypeName()) + " " + p + "; it stays inert: it never moves");
    }
}

// The magic cabinet, the pumpkin and the carriage stay inert without their references; a scene
// entry of the cabinet left empty shows nothing, and a jigsaw key of the same file whose keyId
// names no scene of the cabinet makes it show the empty scene 0.
void CheckCabinetAndCarriage(const Report& r, const engine::SceneObject& root) {
    CheckFurniture<game::MagicCabinet>(r, root, "it stays inert: no key changes its scene");
    CheckFurniture<game::MagicPumpkin>(r, root, "it stays inert: it never turns into the carriage");
    CheckFurniture<game::MagicCarriage>(r, root, "it stays inert: it never shows up or rides");
    for (const game::MagicCabinet* cabinet : root.GetComponentsInChildren<game::MagicCabinet>(true)) {
        const int scenes = static_cast<int>(cabinet->cabinetObjects.size());
        for (int i = 0; i < scenes; i++)
            if (!cabinet->cabinetObjects[static_cast<size_t>(i)])
                r.Problem(*cabinet, "MagicCabinet has cabinetObjects/" + std::to_string(i) +
                                        " empty; its key shows nothing inside");
        if (scenes == 0) continue;
        for (const game::Item_JigsawKey* key : root.GetComponentsInChildren<game::Item_JigsawKey>(true))
            if (key->keyId < 0 || key->keyId >= scenes)
                r.Problem(*key, "Item_JigsawKey has keyId " + std::to_string(key->keyId) + ", but the cabinet " +
                                    engine::ObjectPath(cabinet->GetSceneObject()) + " has scenes 0 to " +
                                    std::to_string(scenes - 1) + "; hung there it shows scene 0");
    }
}

// The objects whose warp gate content calls by name ("WarpGate.Warp"), as the area doors call
// theirs after their own click sound.
std::set<const engine::SceneObject*> WarpCallTargets(const engine::SceneObject& root) {
    std::set<const engine::SceneObject*> targets;
    for (engine::Component* c : root.GetComponentsInChildren<engine::Component>(true)) {
        std::map<std::string, const engine::SceneObject*, std::less<>> callTargets;
        game::FieldWalk walk;
        walk.onReference = [&callTargets](const std::string& pointer, engine::Object& target) {
            constexpr std::string_view field = "/target";
            if (auto* o = dynamic_cast<const engine::SceneObject*>(&target); o && pointer.ends_with(field))
                callTargets[pointer.substr(0, pointer.size() - field.size())] = o;
        };
        walk.onString = [&callTargets, &targets](const std::string& pointer, const std::string& value) {
            constexpr std::string_view field = "/operation";
            if (value != "WarpGate.Warp" || !pointer.ends_with(field)) return;
            const auto it = callTargets.find(std::string_view(pointer).substr(0, pointer.size() - field.size()));
            if (it != callTargets.end()) targets.insert(it->second);
        };
        c->VisitFields(walk);
    }
    return targets;
}

// A warp gate that neither has a tap area nor is called by content takes nobody anywhere; one
// whose door of arrival stands in another area than it leads to opens a door nobody sees.
// Wandering and scroll effects that can never move or play.
void CheckPassagesAndAmbience(const Report& r, const engine::SceneObject& root) {
    const std::set<const engine::SceneObject*> called = WarpCallTargets(root);
    for (const game::WarpGate* gate : root.GetComponentsInChildren<game::WarpGate>(true)) {
        if (!called.contains(&gate->GetSceneObject()))
            CheckRequired(r, *gate, gate->MissingReferences(), "it ignores taps and nothing calls its Warp");
        const game::Door* door = gate->targetDoor.Get();
        const game::Area* area = door ? door->GetSceneObject().GetComponentInParent<game::Area>(true) : nullptr;
        if (door && (!area || area->areaId != static_cast<int>(gate->warpArea)))
            r.Problem(*gate, "WarpGate leads to " + std::string(game::EnumNameOrNumber(gate->warpArea)) +
                                 " but its targetDoor " + engine::ObjectPath(door->GetSceneObject()) +
                                 " stands " + (area ? "in another area" : "in no area") +
                                 "; the door opened on arrival is never seen");
    }
    for (const game::RandomMovementArea* m : root.GetComponentsInChildren<game::RandomMovementArea>(true)) {
        CheckRequired(r, *m, m->MissingReferences(), "nothing wanders");
        const engine::SceneObject* target = m->targetTransform.Get();
        if (target && (target == &m->GetSceneObject() || !target->GetTransform().IsChildOf(m->GetTransform())))
            r.Problem(*m, "RandomMovementArea has a targetTransform that is not a child of its object; its "
                          "place is measured from the object, so it would wander outside its box");
    }
    for (const game::ScrollingScreenEffect* e : root.GetComponentsInChildren<game::ScrollingScreenEffect>(true))
        if (e->targetScreenSection.x > e->targetScreenSection.y)
            r.Problem(*e, "ScrollingScreenEffect has a targetScreenSection from " + NumberText(e->targetScreenSection.x) +
                              " down to " + NumberText(e->targetScreenSection.y) + "; it never plays");
}

void CheckDraggable(const Report& r, const game::DraggableObject& d) {
    const engine::Vector3 s = d.objectSize;
    if (s.x < 0 || s.y < 0 || s.z < 0)
        r.Problem(d, "has objectSize (" + NumberText(s.x) + ", " + NumberText(s.y) + ", " + NumberText(s.z) +
                         "); a size cannot be negative");
}

// The day/night listeners and lamps stay inert for good without what they switch or are tapped on.
void CheckEnvironment(const Report& r, const engine::Component& c) {
    std::vector<std::string_view> missing;
    auto need = [&missing](bool set, std::string_view field) {
        if (!set) missing.push_back(field);
    };
    if (auto* d = dynamic_cast<const game::SunMoon*>(&c)) {
        need(static_cast<bool>(d->sunUiItem), "sunUiItem");
        need(static_cast<bool>(d->moonUiItem), "moonUiItem");
    } else if (auto* l = dynamic_cast<const game::PropLight*>(&c)) {
        need(static_cast<bool>(l->uiItem), "uiItem");
    } else if (auto* f = dynamic_cast<const game::FakeLight*>(&c)) {
        need(static_cast<bool>(f->sprite), "sprite");
    } else if (auto* a = dynamic_cast<const game::Cycle_Activate*>(&c)) {
        need(!a->targetObjects.empty(), "targetObjects");
    } else if (auto* k = dynamic_cast<const game::Cycle_Color*>(&c)) {
        need(!k->targetSprites.empty() || !k->targetUnitySprites.empty(), "targetSprites or targetUnitySprites");
    }
    CheckRequired(r, c, missing, "it does nothing without them");
}

// A drawing canvas stays inert without its touch item, its detector or any configured brush line;
// a canvas or paintbrush whose brush line the configuration does not list draws with entry 0.
void CheckDrawing(const Report& r, const engine::SceneObject& root) {
    const bool anyLine = !game::GameConfig::Drawing().BrushLines().empty();
    for (const game::DrawCanvas* c : root.GetComponentsInChildren<game::DrawCanvas>(true)) {
        CheckRequired(r, *c, c->MissingReferences(), "it stays inert: nothing draws on it");
        if (!anyLine)
            r.Problem(*c, "DrawCanvas: " + game::DrawCanvas::BrushLineProblem(c->brushLine) + "; it stays inert");
        else if (const std::string problem = game::DrawCanvas::BrushLineProblem(c->brushLine); !problem.empty())
            r.Problem(*c, "DrawCanvas brushLine: " + problem + "; finger strokes draw with entry 0");
    }
    if (!anyLine) return;
    for (const game::Item_Paintbrush* b : root.GetComponentsInChildren<game::Item_Paintbrush>(true))
        if (const std::string problem = game::DrawCanvas::BrushLineProblem(b->brushLine); !problem.empty())
            r.Problem(*b, "Item_Paintbrush brushLine: " + problem + "; its strokes draw with entry 0");
}

void CheckProp(const Report& r, const game::ReadyProp& prop) {
    CheckRequired(r, prop, prop.MissingReferences(), "it stays inert: it takes no taps and switches nothing");
}

// The lists by which a component switches the modes of spots, crop plots, hangers and costume
// stands: a door's or curtain's child lists, a lock zone's lock lists.
const game::ModeTargets::FieldNames* ModeListNames(const engine::Component& c) {
    if (dynamic_cast<const game::Door*>(&c) || dynamic_cast<const game::Curtain*>(&c))
        return &game::ModeTargets::kChildFieldNames;
    if (dynamic_cast<const game::LockZone*>(&c)) return &game::ModeTargets::kLockFieldNames;
    return nullptr;
}

// A target listed by two owners would be freed by one while the other keeps it shut (a lock
// zone's release sets Normal under a closed door): content lists each target under one owner.
void CheckModeOwners(const Report& r, const engine::SceneObject& root) {
    struct Listing {
        const engine::Component* owner;
        std::string field;
    };
    std::map<int, std::pair<const engine::Component*, std::vector<Listing>>> byTarget;
    for (engine::Component* c : root.GetComponentsInChildren<engine::Component>(true)) {
        const game::ModeTargets::FieldNames* names = ModeListNames(*c);
        if (!names) continue;
        game::FieldWalk walk;
        walk.onReference = [&](const std::string& pointer, engine::Object& target) {
            const std::string field = pointer.substr(1, pointer.find('/', 1) - 1);
            auto* component = dynamic_cast<const engine::Component*>(&target);
            if (!component || std::find(names->begin(), names->end(), field) == names->end()) return;
            auto& [at, listings] = byTarget[target.GetInstanceID()];
            at = component;
            for (const Listing& l : listings)
                if (l.owner == c) return;
            listings.push_back({c, field});
        };
        c->VisitFields(walk);
    }
    for (const auto& [id, entry] : byTarget) {
        const auto& [target, listings] = entry;
        if (listings.size() < 2) continue;
        std::string owners;
        for (const Listing& l : listings)
            owners += (owners.empty() ? "" : " and by ") + std::string(l.owner->TypeName()) + " " +
                      engine::ObjectPath(l.owner->GetSceneObject()) + " (" + l.field + ")";
        r.Problem(*target, std::string(target->TypeName()) + " is listed by " + owners +
                               "; one would free it while the other keeps it shut: list it under one owner");
    }
}

// A dock box without one of its badges, its collect point or its price parts stays inert in the
// game; name the template and the fields.
template <class Box>
void CheckDockBoxes(const Report& r, const engine::SceneObject& root) {
    for (Box* box : root.GetComponentsInChildren<Box>(true))
        if (const std::string missing = box->MissingReferences(); !missing.empty())
            r.Problem(*box, std::string(box->TypeName()) + " sets no " + missing +
                                "; the box would stay empty and inert");
}

// The book's sticker tab stays inert without a page; a page with more sticker sprites than its
// collection has stickers leaves the extra sprites as they are.
void CheckStickerTab(const Report& r, const engine::SceneObject& root) {
    using Tab = game::BookPopup_StickerCollectionTab;
    for (const Tab* tab : root.GetComponentsInChildren<Tab>(true)) {
        if (tab->collectionsPages.empty()) r.Problem(*tab, std::string(Tab::kNoPagesProblem));
        for (size_t page = 0; page < tab->collectionsPages.size(); page++) {
            const int p = static_cast<int>(page);
            if (const std::string problem = tab->PageProblem(p, Tab::ConfiguredStickerCount(p)); !problem.empty())
                r.Problem(*tab, "BookPopup_StickerCollectionTab " + problem + "; the sprites past them are never drawn");
        }
    }
}

// The daily reward dialog needs its parts and at least one day to hand out.
void CheckDailyReward(const Report& r, const engine::SceneObject& root) {
    for (const game::DailyRewardDialog* d : root.GetComponentsInChildren<game::DailyRewardDialog>(true)) {
        CheckRequired(r, *d, d->MissingReferences(), "it stays inert: the daily reward cannot be claimed");
        if (game::GameConfig::DailyReward().Rewards().empty())
            r.Problem(*d, "DailyRewardDialog: GameConfig dailyReward.rewards lists no day; the dialog stays shut");
        if (d->rewardBoxSpace < 0)
            r.Problem(*d, "DailyRewardDialog rewardBoxSpace is " + std::to_string(d->rewardBoxSpace) +
                              "; the day boxes would overlap");
    }
}

// A secret shop without one of its parts stays inert: a secret box of the dock would open a dialog
// that neither sells nor closes.
void CheckSecretShops(const Report& r, const engine::SceneObject& root) {
    for (const game::SecretShopDialog* shop : root.GetComponentsInChildren<game::SecretShopDialog>(true))
        CheckRequired(r, *shop, shop->MissingReferences(), "the dialog stays inert: it neither sells nor closes");
}

// The discovery book's info tabs: the navigation they page with, at least one box a page, and as
// many boxes as a page holds (entries are numbered by the page size, boxes drawn by the list).
void CheckBookInfoTabs(const Report& r, const engine::SceneObject& root) {
    for (const game::BookInfoTab* tab : root.GetComponentsInChildren<game::BookInfoTab>(true)) {
        const game::BookPages& p = tab->pages;
        std::vector<std::string_view> missing;
        for (const auto& [set, field] : {std::pair{static_cast<bool>(p.nextUiItem), "nextUiItem"},
                                         std::pair{static_cast<bool>(p.nextButton), "nextButton"},
                                         std::pair{static_cast<bool>(p.previousUiItem), "previousUiItem"},
                                         std::pair{static_cast<bool>(p.previousButton), "previousButton"},
                                         std::pair{static_cast<bool>(p.pageText), "pageText"}})
            if (!set) missing.push_back(field);
        CheckRequired(r, *tab, missing, "it stays inert: it never draws or turns a page");
        const std::string name(tab->TypeName());
        if (const std::string problem = tab->PageSizeProblem(); !problem.empty())
            r.Problem(*tab, name + " " + problem + "; the tab stays inert");
        else if (tab->BoxCount() != tab->boxAmountPerPage)
            r.Problem(*tab, name + " has " + std::to_string(tab->BoxCount()) + " infoBoxes but boxAmountPerPage " +
                                std::to_string(tab->boxAmountPerPage) +
                                "; entries would be skipped or shown twice");
    }
}

// Every integer range of every component runs from its x up to its y.
void CheckRanges(const Report& r, engine::Component& c) {
    game::FieldWalk walk;
    walk.onRange = [&r, &c](const std::string& pointer, int x, int y) {
        if (x > y) r.Problem(c, std::string(c.TypeName()) + " " + pointer + " " + game::RangeProblem(x, y));
    };
    c.VisitFields(walk);
}

// The surprise gift and the refill dialog stay inert without one of their references. The
// surprise draw weighs each reward by the chance at its index; the refills are one per refill
// button, in VideoRewardType order, each on a timer of its own.
void CheckRewardDialogs(const Report& r, const engine::SceneObject& root) {
    const auto& surprise = game::GameConfig::SurpriseReward();
    for (const game::SurpriseRewardDialog* d :
         root.GetComponentsInChildren<game::SurpriseRewardDialog>(true)) {
        CheckRequired(r, *d, d->MissingReferences(), "it stays inert: a reward spot's gift opens nothing");
        if (surprise.chances.size() < surprise.rewards.size())
            r.Problem(*d, "SurpriseRewardDialog: GameConfig surpriseReward/chances holds " +
                              std::to_string(surprise.chances.size()) + " chances for " +
                              std::to_string(surprise.rewards.size()) +
                              " rewards; a reward without a chance is never drawn");
    }
    const auto& refills = game::GameConfig::VideoReward().rewards;
    for (const game::VideoRewardDialog* d : root.GetComponentsInChildren<game::VideoRewardDialog>(true)) {
        CheckRequired(r, *d, d->MissingReferences(), "it stays inert: the refill buttons pay nothing");
        if (refills.size() != static_cast<size_t>(game::kVideoRewardTypeCount))
            r.Problem(
                *d, "VideoRewardDialog: GameConfig videoReward/rewards holds " +
                        std::to_string(refills.size()) +
                        " refills; it needs one per refill button (StarReward, HeartReward, DiamondReward)");
        for (size_t i = 0; i < refills.size(); i++)
            for (size_t j = i + 1; j < refills.size(); j++)
                if (refills[i].timeKey == refills[j].timeKey)
                    r.Problem(*d, "VideoRewardDialog: GameConfig videoReward/rewards/" + std::to_string(i) +
                                      " and /" + std::to_string(j) + " share the timer " +
                                      game::EnumNameOrNumber(refills[i].timeKey) +
                                      "; a claim of one would cool both down");
    }
}

// ---- the bin, the item spawner and the mines ----

// Each stays inert without its references; a mine's weights beyond its finds draw nothing, and
// its refill range must run from its shortest to its longest delay.
void CheckBinSpawnerMines(const Report& r, const engine::SceneObject& root) {
    for (const game::Bin* b : root.GetComponentsInChildren<game::Bin>(true)) {
        std::vector<std::string_view> missing;
        if (!b->extentCollider) missing.emplace_back("extentCollider");
        if (!b->detector) missing.emplace_back("detector");
        if (!b->dropPoint) missing.emplace_back("dropPoint");
        if (!b->removePoint) missing.emplace_back("removePoint");
        CheckRequired(r, *b, missing, "it stays inert: it deletes nothing and pushes nothing out");
    }
    for (const game::ItemSpawner* s : root.GetComponentsInChildren<game::ItemSpawner>(true)) {
        if (!s->keepSpot) CheckRequired(r, *s, {"keepSpot"}, "it offers nothing");
        if (s->limitSpawn && s->maxSpawnItem < 1)
            r.Problem(*s, "ItemSpawner has maxSpawnItem " + std::to_string(s->maxSpawnItem) +
                              " with limitSpawn; it never offers an item");
    }
    for (const game::Mine* m : root.GetComponentsInChildren<game::Mine>(true)) {
        std::vector<std::string_view> missing;
        if (!m->detector) missing.emplace_back("detector");
        if (!m->keepSpot) missing.emplace_back("keepSpot");
        if (!m->fullObject) missing.emplace_back("fullObject");
        if (!m->halfObject) missing.emplace_back("halfObject");
        CheckRequired(r, *m, missing, "it stays inert: no tool works it");
        const std::string type(m->TypeName());
        if (m->resultItemChances.size() > m->resultItemsData.size())
            r.Problem(*m, type + " has " + std::to_string(m->resultItemChances.size()) +
                              " resultItemChances but " + std::to_string(m->resultItemsData.size()) +
                              " resultItemsData; a draw past the finds yields nothing");
        if (m->resultItemsData.empty())
            r.Problem(*m, type + " has no resultItemsData; an emptied mine yields nothing");
        for (size_t i = 0; i < m->resultItemChances.size(); i++)
            if (!(m->resultItemChances[i] >= 0))
                r.Problem(*m, type + " has resultItemChances[" + std::to_string(i) + "] " +
                                  NumberText(m->resultItemChances[i]) + "; a weight must be 0 or more");
        if (!(m->spawnCooldown.x >= 0 && m->spawnCooldown.y >= m->spawnCooldown.x))
            r.Problem(*m, type + " has spawnCooldown (" + NumberText(m->spawnCooldown.x) + ", " +
                              NumberText(m->spawnCooldown.y) +
                              "); it must run from 0 or more up to at least its shortest delay");
    }
}

// ---- mannequin costumes ----
// The starting outfit: each worn index inside its list of the stand's age group (else the part
// shows as not worn) and with a costume item to become (else it can never come off); the part
// press areas each on an object of their own, since the stand hides a press area with nothing
// to take off.
void CheckMannequinCostumes(const Report& r, const game::Mannequin& m) {
    const int age = static_cast<int>(m.ageGroup);
    const auto& lists = game::HumanConfig::Costume();
    const std::pair<const char*, std::pair<int, game::CostumePart>> worn[] = {
        {"onesieId", {m.costumes.onesieId, game::CostumePart::Onesie}},
        {"shirtId", {m.costumes.shirtId, game::CostumePart::Shirt}},
        {"pantId", {m.costumes.pantId, game::CostumePart::Pant}},
        {"skirtId", {m.costumes.skirtId, game::CostumePart::Skirt}},
        {"shoeId", {m.costumes.shoeId, game::CostumePart::Shoe}}};
    for (const auto& [field, value] : worn) {
        const auto [id, part] = value;
        const int count = lists.GetCount(age, static_cast<int>(part));
        if (id < 0 || (id != 0 && id >= count))
            r.Problem(m, "Mannequin has costumes." + std::string(field) + " " + std::to_string(id) +
                             " outside the " + game::EnumNameOrNumber(part) + " list of age group " +
                             std::to_string(age) + " (" + std::to_string(count) + " entries); it is not worn");
        else if (id != 0 &&
                 !game::ItemConfig::Prefab().HumanCostume().GetCostume(age, static_cast<int>(part), id))
            r.Problem(m, "Mannequin has costumes." + std::string(field) + " " + std::to_string(id) +
                             " with no costume item template for age group " + std::to_string(age) +
                             "; it can never come off");
    }
    const std::pair<const char*, const engine::TouchItem*> presses[] = {
        {"fullPartUiItem", m.fullPartUiItem.Get()},
        {"topPartUiItem", m.topPartUiItem.Get()},
        {"bottomPartUiItem", m.bottomPartUiItem.Get()},
        {"shoePartUiItem", m.shoePartUiItem.Get()}};
    for (const auto& [field, press] : presses) {
        if (press && &press->GetSceneObject() == &m.GetSceneObject())
            r.Problem(m, "Mannequin has its " + std::string(field) +
                             " on its own object; the press area needs an object of its own");
    }
}
// ---- end of mannequin costumes ----

// The magic bridge, mirror, pot and drawing board stay inert without their references (the pot
// without its lamp too). The bridge and the mirror hide what they show, which must not be their
// own objects; a drawing needs at least one stroke.
void CheckBridgeMirrorPotBoard(const Report& r, const engine::SceneObject& root) {
    CheckFurniture<game::MagicBridge>(r, root, "its orbs never light");
    CheckFurniture<game::MagicMirror>(r, root);
    CheckFurniture<game::MagicPot>(r, root, "it shows no heat and swallows nothing");
    CheckFurniture<game::MagicDrawingBoard>(r, root, "nothing draws on it");
    for (const game::MagicBridge* b : root.GetComponentsInChildren<game::MagicBridge>(true))
        if (b->magicObject.Get() == &b->GetSceneObject())
            r.Problem(*b, "MagicBridge has its magicObject on its own object; hiding the bridge would hide the orbs");
    for (const game::MagicMirror* m : root.GetComponentsInChildren<game::MagicMirror>(true))
        for (size_t i = 0; i < m->actions.size(); i++)
            if (m->actions[i].actionObject.Get() == &m->GetSceneObject())
                r.Problem(*m, "MagicMirror actions/" + std::to_string(i) +
                                  " has the mirror's own object as its actionObject; the mirror would hide itself");
    for (const game::MagicDrawingBoard* b : root.GetComponentsInChildren<game::MagicDrawingBoard>(true))
        for (size_t i = 0; i < b->drawings.size(); i++)
            if (b->drawings[i].requireDrawingTimes < 1)
                r.Problem(*b, "MagicDrawingBoard drawings/" + std::to_string(i) + " has requireDrawingTimes " +
                                  std::to_string(b->drawings[i].requireDrawingTimes) +
                                  "; it needs at least 1, or the drawing is complete before a stroke");
}


// The magic stove and juicer stay inert without one of their references. Every dish their method
// can cook and the method's waste need an item template: without the dish's the waste comes out
// instead, without the waste's a failed cooking leaves the spot empty.
void CheckCookingMachines(const Report& r, const engine::SceneObject& root) {
    const auto& methods = game::FoodConfig::Cook().methods;
    const auto& prefabs = game::ItemConfig::Prefab();
    for (const game::CookingMachine* m : root.GetComponentsInChildren<game::CookingMachine>(true)) {
        CheckRequired(r, *m, m->MissingReferences(), "it stays inert: a tap cooks nothing");
        const std::string kind(m->TypeName());
        const auto index = static_cast<size_t>(m->Method());
        const std::string where = "FoodConfig cook/methods/" + std::to_string(index);
        if (index >= methods.size()) {
            r.Problem(*m, kind + ": " + where + " is missing; it cooks nothing worth a template");
            continue;
        }
        const auto& method = methods[index];
        for (size_t i = 0; i < method.recipes.size(); i++)
            if (!prefabs.GetPrefab(method.recipes[i].resultData))
                r.Problem(*m, kind + ": " + where + "/recipes/" + std::to_string(i) + "/resultData names " +
                                  game::PrefabName(game::IdentityKind::Item, method.recipes[i].resultData) +
                                  ", which has no item template; the waste comes out instead");
        if (!prefabs.GetPrefab(method.wasteData))
            r.Problem(*m, kind + ": " + where + "/wasteData names " + method.wasteData.GetPrefabName() +
                              ", which has no item template; a failed cooking leaves the spot empty");
    }
}

}  // namespace

void CheckKinds(const std::string& file, const engine::SceneObject& root) {
    const Report r(file);
    for (game::DraggableObject* d : root.GetComponentsInChildren<game::DraggableObject>(true)) {
        CheckDraggable(r, *d);
        if (auto* h = dynamic_cast<game::Human*>(d)) CheckHuman(r, *h);
        if (auto* a = dynamic_cast<game::Animal*>(d)) CheckAnimal(r, *a);
        if (auto* i = dynamic_cast<game::Item*>(d)) CheckItem(r, *i);
        if (auto* pot = dynamic_cast<game::PlantPotBase*>(d)) CheckPot(r, *pot);
        if (auto* s = dynamic_cast<game::Spirit*>(d)) CheckSpirit(r, *s);
    }
    for (game::HoldingSpot* spot : root.GetComponentsInChildren<game::HoldingSpot>(true)) CheckSpot(r, *spot);
    for (const game::CropSpot* plot : root.GetComponentsInChildren<game::CropSpot>(true)) CheckCropSpot(r, *plot);
    for (const game::Hanger* h : root.GetComponentsInChildren<game::Hanger>(true)) CheckHanger(r, *h);
    for (const game::Mannequin* m : root.GetComponentsInChildren<game::Mannequin>(true)) CheckMannequinCostumes(r, *m);
    CheckFurniture<game::Cannon>(r, root);
    CheckFurniture<game::EmotionDoor>(r, root);
    CheckFurniture<game::HappyMirror>(r, root);
    CheckFurniture<game::KnightStatue>(r, root);
    CheckFurniture<game::MarblePodium>(r, root);
    CheckFurniture<game::Table>(r, root);
    // The costume stand needs all its points, sorting groups, detectors, extent and part items.
    CheckFurniture<game::Mannequin>(r, root, "it stays inert: it wears, holds and pushes out nothing");
    CheckAltars(r, root);
    CheckBathroom(r, root);
    CheckPlayFurniture(r, root);
    CheckDevices(r, root);
    CheckKeyPuzzles(r, root);
    CheckCabinetAndCarriage(r, root);
    CheckDrawing(r, root);
    CheckBridgeMirrorPotBoard(r, root);
    CheckSecretPlaces(r, root);
    CheckTowers<game::PuzzleTower>(r, root);
    CheckTowers<game::SecretTower>(r, root);
    for (const game::SecretSpot* spot : root.GetComponentsInChildren<game::SecretSpot>(true))
        CheckSecretSpot(r, *spot);
    CheckRewardAndSecretSpots(r, root);
    CheckRewardDialogs(r, root);
    CheckCookingMachines(r, root);
    for (const game::ReadyProp* prop : root.GetComponentsInChildren<game::ReadyProp>(true))
        CheckProp(r, *prop);
    CheckModeOwners(r, root);
    CheckPassagesAndAmbience(r, root);
    CheckBinSpawnerMines(r, root);
    for (const game::Area* area : root.GetComponentsInChildren<game::Area>(true))
        if (!(area->areaLength > 0))
            r.Problem(*area, "has areaLength " + NumberText(area->areaLength) +
                                 "; an area's length must be more than 0");
    CheckDockBoxes<game::DockPanel_HumanBox>(r, root);
    CheckDockBoxes<game::DockPanel_AnimalBox>(r, root);
    CheckDockBoxes<game::DockPanel_SpiritBox>(r, root);
    CheckDockBoxes<game::DockPanel_ItemBox>(r, root);
    CheckDockBoxes<game::DockPanel_FoodBox>(r, root);
    CheckStickerTab(r, root);
    CheckDailyReward(r, root);
    CheckSecretShops(r, root);
    CheckBookInfoTabs(r, root);
    for (const game::VideoUnlockDialog* d : root.GetComponentsInChildren<game::VideoUnlockDialog>(true))
        CheckRequired(r, *d, d->MissingReferences(), "it stays inert: the locked boxes it opens for get no star keys");
    for (engine::Component* c : root.GetComponentsInChildren<engine::Component>(true)) {
        CheckRanges(r, *c);
        CheckEnvironment(r, *c);
    }
}

}  // namespace validate
