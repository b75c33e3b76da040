/*
 * Watches two keep spots and, once their first items match a recipe, summons that recipe's spirit
 * into the idle spot. Control passes through a chain of delayed steps: SummonFairy checks and
 * locks, ConsumeMaterials removes the items, PlaySummonAnimation starts the animation, and
 * CompleteSummon brings the spirit and unlocks. isSummoning is set for the whole chain and keeps a
 * second one from starting. The chosen result and recipe index are stored between the steps,
 * because the materials they came from are gone by the end.
 */
#include "fixed-objects/FairyAltar.h"

#include <array>

#include "characters/Discovery.h"
#include "characters/spirit/Spirit.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/TouchItem.h"
#include "fixed-objects/FixedSteps.h"
#include "game-data/GameData.h"
#include "game-data/SpiritConfig.h"
#include "items/Item.h"
#include "items/Item_Reveal.h"
#include "spots/IdleSpot.h"
#include "spots/KeepSpot.h"
#include "ui/DiscoveriesDialog.h"
#include "world/Area.h"
#include "world/World.h"

namespace game {

namespace {

// The identity of the first item a place keeps; false when it keeps none.
bool FirstKept(const KeepSpot* spot, ItemData& out) {
    // A missing spot counts as an empty one. References that no longer resolve are passed over, so
    // the first live item decides.
    if (!spot) return false;
    for (const engine::Ref<Item>& kept : spot->ChildItems()) {
        if (const Item* item = kept.Get()) {
            out = item->data.ToItemData();
            return true;
        }
    }
    return false;
}

// Whether the two placed identities use up both materials of the recipe: each placed identity
// takes the first still unused material equal to it, so the side does not matter and a recipe
// naming one material twice needs it on both places.
bool Matches(const FairyAltar::SummonData& recipe, const std::array<ItemData, 2>& placed) {
    // With a recipe of A and A and the items A and B placed, A uses up one entry, B finds no
    // equal, and the count of 1 is no match. Items B and A do match a recipe of A and B.
    std::vector<ItemData> needed{recipe.materialsData1, recipe.materialsData2};
    int count = 0;
    for (const ItemData& kind : placed) {
        for (auto it = needed.begin(); it != needed.end(); ++it) {
            if (SameKind(*it, kind)) {
                needed.erase(it);
                count++;
                // Leaving the loop keeps one item from using up two materials, and is needed
                // because erase has invalidated the iterator.
                break;
            }
        }
    }
    return count == 2;
}

}  // namespace

void FairyAltar::SummonData::VisitFields(engine::FieldVisitor& v) {
    Visit(v, "materialsData1", materialsData1);
    Visit(v, "materialsData2", materialsData2);
    Visit(v, "resultData", resultData);
}

std::string FairyAltar::Who() const {
    return "FairyAltar : \"" + GetSceneObject().GetName() + "\"";
}

std::vector<std::string_view> FairyAltar::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!animator) missing.emplace_back("animator");
    if (!idleSpot) missing.emplace_back("idleSpot");
    if (!keepSpotLeft) missing.emplace_back("keepSpotLeft");
    if (!keepSpotRight) missing.emplace_back("keepSpotRight");
    // An altar without recipes could never summon, so an empty list counts as a missing reference.
    if (summons.empty()) missing.emplace_back("summons");
    return missing;
}

void FairyAltar::AwakeHook() {
    isReady = MissingReferences().empty();
    if (!isReady) return;
    animator->SetKeepAnimatorStateOnDisable(true);
    // Only the two keep spots are reset here; the idle spot keeps its own mode until the first
    // summoning.
    SwitchSpots(ControlSpotMode::Normal, false);
    Listen(keepSpotLeft.Get(), &KeepSpot::OnAddChildItem, this, &FairyAltar::HandleAddChildItem);
    Listen(keepSpotRight.Get(), &KeepSpot::OnAddChildItem, this, &FairyAltar::HandleAddChildItem);
}

// Runs for an item added on either side. After the first of two items the other spot is still
// empty, MatchingSummon gives -1 and nothing happens until the second arrives.
void FairyAltar::HandleAddChildItem(Item& /*item*/, bool /*animate*/) {
    SummonFairy();
}

// Returns the index of the first matching recipe in list order, so an earlier one wins over a
// later one with the same materials. The result is -1 when either side is empty or nothing
// matches.
int FairyAltar::MatchingSummon() {
    std::array<ItemData, 2> placed;
    if (!FirstKept(keepSpotLeft.Get(), placed[0]) || !FirstKept(keepSpotRight.Get(), placed[1])) return -1;
    for (size_t i = 0; i < summons.size(); i++)
        if (Matches(summons[i], placed)) return static_cast<int>(i);
    return -1;
}

bool FairyAltar::CanSummon() {
    return MatchingSummon() >= 0;
}

// Without a match this gives a default SpiritData; CanSummon tells the two cases apart.
SpiritData FairyAltar::GetSummonResult() {
    const int index = MatchingSummon();
    return index >= 0 ? summons[static_cast<size_t>(index)].resultData : SpiritData();
}

// Null covers both a kind without a prefab and a prefab without a Spirit component. The summon
// index serves only to name the recipe in the warning.
Spirit* FairyAltar::SpiritTemplate(const SpiritData& kind, int summon) {
    engine::SceneObject* prefab = SpiritConfig::Prefab().GetPrefab(kind);
    Spirit* spirit = prefab ? prefab->GetComponent<Spirit>() : nullptr;
    if (!spirit)
        engine::Log::Warning(Who() + " summons[" + std::to_string(summon) + "].resultData names spirit " +
                             item_reveal::KindText(kind) + ", which has no spirit template; nothing is summoned");
    return spirit;
}

void FairyAltar::SummonFairy() {
    if (!isReady || isSummoning) return;
    const int index = MatchingSummon();
    if (index < 0) return;
    // Looked up before anything is locked or consumed: a recipe whose spirit cannot come leaves
    // the materials where they lie and the altar free.
    const SpiritData result = summons[static_cast<size_t>(index)].resultData;
    if (!SpiritTemplate(result, index)) return;
    isSummoning = true;
    IdleSpot* summonPlace = idleSpot.Get();
    // Whoever occupies the summoning place is moved out first, so that it is free for the spirit;
    // the spot is locked only afterwards.
    if (!summonPlace->childObjects.empty()) {
        summonPlace->RemoveAllChildHuman(false);
        summonPlace->RemoveAllChildAnimal(false);
        summonPlace->RemoveAllChildSpirit(false);
        summonPlace->RemoveAllChildItem(false);
    }
    SwitchSpots(ControlSpotMode::Lock, true);
    PlayEffect(summonEffect.Get(), false);
    PlayShotSound(summonShotSound);
    // Stored because ConsumeMaterials empties both spots, after which MatchingSummon could no
    // longer find the recipe.
    summonResult = result;
    summonIndex = index;
    // The three delays add up: with 1, 0.5 and 2 seconds set, the items vanish after 1 second, the
    // animation starts at 1.5 and the spirit comes at 3.5.
    DelayedStep(*this, prepareSummonDuration, &FairyAltar::ConsumeMaterials);
}

void FairyAltar::ConsumeMaterials() {
    // The references are collected into a separate list first, since removing an item can change
    // the spot's own list during the loop. Everything the two spots keep is consumed, not just the
    // first item of each that was matched.
    std::vector<engine::Ref<Item>> materials;
    for (KeepSpot* spot : {keepSpotLeft.Get(), keepSpotRight.Get()})
        if (spot) materials.insert(materials.end(), spot->ChildItems().begin(), spot->ChildItems().end());
    for (const engine::Ref<Item>& ref : materials) {
        Item* item = ref.Get();
        if (!item) continue;
        item->GetSceneObject().SetActive(false);
        item->Remove();
    }
    DelayedStep(*this, animationSummonDelay, &FairyAltar::PlaySummonAnimation);
}

void FairyAltar::PlaySummonAnimation() {
    // The animator may have gone during the delays. The next step is scheduled regardless, as only
    // CompleteSummon unlocks the spots.
    if (engine::Animator* a = animator.Get()) a->Play("summon");
    DelayedStep(*this, animationSummonDuration, &FairyAltar::CompleteSummon);
}

void FairyAltar::CompleteSummon() {
    IdleSpot* summonPlace = idleSpot.Get();
    // The template is looked up anew rather than kept as a pointer across the delays. If it or the
    // idle spot is gone, no spirit comes, but the rest of the method still frees the altar.
    Spirit* prefab = SpiritTemplate(summonResult, summonIndex);
    if (prefab && summonPlace) {
        Area* area = GetAreaParent();
        Spirit* spirit = item_reveal::SpawnSpirit(*prefab, area, summonPlace->GetChildParent()->GetPosition());
        if (spirit) {
            // The idle spot takes only what stands in its Idle state; the spot then grows it.
            spirit->IdleState(false);
            spirit->GetTransform().SetLocalScale({0.001f, 0.001f, 0.001f});
            World::Authentication(spirit);
            if (area) area->AddSpirit(spirit);
            const int id = spirit->data.spiritCharacterId;
            // A negative id is not looked up, so such a spirit is placed without any discovery.
            if (id >= 0) {
                GameData::SpiritCharacterData* record = GameData::FindSpiritCharacter(id, "FairyAltar");
                if (record && !record->IsDiscovered) {
                    // Marked before the announcement, so summoning the same character again finds
                    // it discovered and stays silent.
                    record->IsDiscovered = true;
                    AnnounceDiscovery(engine::Ref<engine::Object>(spirit), 2.0f,
                                      [id](DiscoveriesDialog& d) { d.DiscoverySpirit(id); });
                }
            }
            summonPlace->AddChildSpirit(spirit, true);
        }
    }
    // Reached whether or not a spirit came; otherwise the three spots would remain locked.
    SwitchSpots(ControlSpotMode::Normal, true);
    PlayEffect(summonCompleteEffect.Get(), false);
    PlayShotSound(summonCompleteShotSound);
    // Cleared last, so an item added while the spots are being switched back cannot start a new
    // summoning halfway through this one.
    isSummoning = false;
}

// Each spot is resolved separately, so one that has gone does not keep the others from switching.
void FairyAltar::SwitchSpots(ControlSpotMode mode, bool withIdleSpot) {
    if (withIdleSpot)
        if (IdleSpot* s = idleSpot.Get()) s->SwitchControlSpotMode(mode);
    if (KeepSpot* s = keepSpotLeft.Get()) s->SwitchControlSpotMode(mode);
    if (KeepSpot* s = keepSpotRight.Get()) s->SwitchControlSpotMode(mode);
}

void FairyAltar::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "animator", animator);
    engine::Visit(v, "idleSpot", idleSpot);
    engine::Visit(v, "keepSpotLeft", keepSpotLeft);
    engine::Visit(v, "keepSpotRight", keepSpotRight);
    engine::Visit(v, "summonEffect", summonEffect);
    engine::VisitAsset(v, "summonShotSound", summonShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "summonCompleteEffect", summonCompleteEffect);
    engine::VisitAsset(v, "summonCompleteShotSound", summonCompleteShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "summons", summons);
    engine::Visit(v, "prepareSummonDuration", prepareSummonDuration);
    engine::Visit(v, "animationSummonDelay", animationSummonDelay);
    engine::Visit(v, "animationSummonDuration", animationSummonDuration);
}

}  // namespace game
