// The evolution of Animal: its line and stage, experience, evolving and rolling back by
// replacement with the animal of the next or previous stage, and the evolution stones.
#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "app/PoolExtensions.h"
#include "characters/CharacterLook.h"
#include "characters/Discovery.h"
#include "characters/animal/Animal.h"
#include "characters/animal/AnimalSeams.h"
#include "characters/human/Human.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "game-data/AnimalConfig.h"
#include "game-data/GameData.h"
#include "items/Item.h"
#include "spots/ClingSpot.h"
#include "spots/IdleSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"
#include "ui/DiscoveriesDialog.h"
#include "world/Area.h"
#include "world/World.h"

namespace game {

namespace {

// An index outside the list, such as the -1 of an animal in no line, gives null. Callers use that
// as their test for having a line at all.
const AnimalConfig::EvolutionConfig::LineConfig* LineOf(int index) {
    const auto& lines = AnimalConfig::Evolution().Lines();
    if (index < 0 || index >= static_cast<int>(lines.size())) return nullptr;
    return &lines[static_cast<size_t>(index)];
}

// Gives the identity in the form "(3, 1, 0, 12)" for the log: type, subtype, second subtype and
// prefab.
std::string Describe(const AnimalData& d) {
    return "(" + std::to_string(d.typeId) + ", " + std::to_string(d.subtypeId) + ", " +
           std::to_string(d.subtype2Id) + ", " + std::to_string(d.prefabId) + ")";
}

}  // namespace

void Animal::InitEvolution() {
    const AnimalConfig::EvolutionConfig& evolution = AnimalConfig::Evolution();
    const AnimalData identity = data.Identity();
    evolutionLineIndex = evolution.GetLineIndex(identity);
    // An animal outside every line gets stage -1 and no experience to earn, which makes EarnExp,
    // Evolution and the stone checks turn it away.
    if (evolutionLineIndex < 0) {
        evolutionStageIndex = -1;
        remainingExp = 0;
        return;
    }
    evolutionStageIndex = evolution.GetStageIndex(identity);
    const auto* line = LineOf(evolutionLineIndex);
    // Experience below none is none: the animal does not evolve by experience.
    remainingExp =
        line && evolutionStageIndex >= 0 && evolutionStageIndex < static_cast<int>(line->Stages().size())
            ? ContentCount(line->Stages()[static_cast<size_t>(evolutionStageIndex)].RequireExp(),
                           {0, std::numeric_limits<int>::max()},
                           "evolution line " + std::to_string(evolutionLineIndex) + " stage " +
                               std::to_string(evolutionStageIndex) + " requireExp")
            : 0;
}

void Animal::EarnExp(int exp) {
    After(1.0f, [exp](Animal& a) {
        // The test is made when the second is over, so it sees the line and experience of that
        // moment. At 0 the animal no longer collects: either its stage needs no experience or the
        // goal was already reached.
        if (a.evolutionLineIndex < 0 || a.remainingExp < 1) return;
        // The value counts down to 0 and stops there: with 3 remaining, earning 2 leaves 1, and
        // earning 2 again gives 0 rather than -1 and starts the evolution.
        a.remainingExp = std::max(0, a.remainingExp - exp);
        if (a.remainingExp < 1) a.Evolution(true);
    });
}

// The effect of the final stage doubles as the mark that the line is completed, which stops both
// further evolution and the evolution stone.
bool Animal::HasFinalStageEffect() {
    const auto* line = LineOf(evolutionLineIndex);
    return line && enhanceEffects.contains(line->FinalStageEnhanceEffectKey());
}

// Takes down where the animal is before the delay begins. Replace compares these holders with the
// current ones, so a spot left in the meantime does not get the new animal.
Animal::Replacement Animal::RememberFor(const AnimalData& identity) {
    Replacement r;
    r.identity = identity;
    r.registered = World::IsAuthentication(this);
    r.area = GetAreaParent();
    r.idleSpot = idleSpotParent;
    r.sitSpot = sitSpotParent;
    r.sleepSpot = sleepSpotParent;
    r.waterArea = waterAreaParent;
    r.clingSpot = clingSpotParent;
    r.human = humanHoldParent;
    r.humanPoint = humanHoldParentPoint;
    return r;
}

void Animal::Evolution(bool animate) {
    const auto* line = LineOf(evolutionLineIndex);
    if (!line) return;
    if (HasFinalStageEffect() || isForceStopEvolution || IsDoingSomething() || !IsEnableDestroyCommand()) {
        // A refused evolution puts back one point of experience. At 0 EarnExp would ignore
        // everything further, while at 1 the next experience earned tries again.
        if (remainingExp == 0) remainingExp = 1;
        return;
    }
    // A next stage of a kind the line had already would make the animal young again, and evolve
    // it round and round: the line ends before it.
    const int repeated = line->FirstRepeatedStage();
    // A negative value means no stage repeats. With the first repeat at stage 2, an animal at
    // stage 1 stops here since 1 + 1 reaches it, while one at stage 0 may still go on.
    if (repeated >= 0 && evolutionStageIndex + 1 >= repeated) {
        engine::Log::Warning("Animal : \"" + GetSceneObject().GetName() + "\" does not evolve: stage " +
                             std::to_string(evolutionStageIndex + 1) + " of evolution line " +
                             std::to_string(evolutionLineIndex) + " is the kind of an earlier stage");
        return;
    }
    isEvolving = true;
    RefreshMind();
    if (animate) {
        PlayShotEffect(GetEvolutionBeginShotEffect(), GetBasePosition());
        PlayShotSound(GetEvolutionBeginShotSound());
    }
    const int stages = static_cast<int>(line->Stages().size());
    // With three stages, an animal at stage 0 or 1 is replaced by the next one. At stage 2 it goes
    // on below, stays the same animal and receives the final effect.
    if (evolutionStageIndex >= 0 && evolutionStageIndex < stages - 1) {
        // The stage moves ahead before the two seconds pass; Replace takes the step back if the
        // replacement cannot be made.
        evolutionStageIndex += 1;
        const Replacement r =
            RememberFor(line->Stages()[static_cast<size_t>(evolutionStageIndex)].AnimalData());
        After(2.0f, [r, animate](Animal& a) { a.Replace(r, false, animate); });
        return;
    }
    After(2.0f, [](Animal& a) {
        a.isEvolving = false;
        // The line is looked up again, not carried over from before the delay. The evolving state
        // ends even if there is none by then.
        if (const auto* l = LineOf(a.evolutionLineIndex)) {
            const engine::SceneObject* body = a.points.body.Get();
            a.AddEnhanceEffect(l->FinalStageEnhanceEffectKey(),
                               character_look::EffectOf(l->FinalStageEnhanceEffect()),
                               body ? body->GetTransform().GetPosition() : a.GetTransform().GetPosition());
        }
        a.HideMindFor(2);
    });
}

void Animal::RollbackEvolution(bool animate) {
    const auto* line = LineOf(evolutionLineIndex);
    // Stage 0 has nothing before it. Unlike Evolution, a refusal here leaves remainingExp as it
    // was.
    if (!line || evolutionStageIndex < 1 || isForceStopEvolution || IsDoingSomething() ||
        !IsEnableDestroyCommand())
        return;
    isEvolving = true;
    RefreshMind();
    if (animate) {
        PlayShotEffect(GetRollbackEvolutionBeginShotEffect());
        PlayShotSound(GetRollbackEvolutionBeginShotSound());
    }
    evolutionStageIndex -= 1;
    // The remembered state is copied into the delayed call, which runs after this method has
    // returned.
    const Replacement r = RememberFor(line->Stages()[static_cast<size_t>(evolutionStageIndex)].AnimalData());
    After(0.5f, [r, animate](Animal& a) { a.Replace(r, true, animate); });
}

Animal* Animal::Replace(const Replacement& r, bool rollback, bool animate) {
    // The new animal's template first: without it the old animal stays as it was.
    engine::SceneObject* prefab = AnimalConfig::Prefab().GetPrefab(r.identity);
    Area* area = r.area.Get();
    if (!prefab || !area) {
        engine::Log::Warning("Animal : \"" + GetSceneObject().GetName() + "\" cannot " +
                             (rollback ? "roll back" : "evolve") + " into " + Describe(r.identity) + ": " +
                             (prefab ? "it is in no area" : "AnimalConfig.prefab has no template of it") +
                             "; it stays as it is");
        isEvolving = false;
        // Undoes the step the caller made in advance: a failed rollback from stage 2 had set 1 and
        // returns to 2, and a failed evolution from 1 had set 2 and returns to 1.
        evolutionStageIndex += rollback ? 1 : -1;
        // As in Evolution, one point is put back so that later experience can try again.
        if (!rollback && remainingExp == 0) remainingExp = 1;
        RefreshMind();
        return nullptr;
    }
    const engine::Vector3 base = GetBasePosition();
    // Only a holder the animal is still in takes the new animal back.
    const bool inIdle = r.idleSpot && r.idleSpot == idleSpotParent;
    const bool inSit = r.sitSpot && r.sitSpot == sitSpotParent;
    const bool inSleep = r.sleepSpot && r.sleepSpot == sleepSpotParent;
    const bool inWater = r.waterArea && r.waterArea == waterAreaParent;
    const bool inCling = r.clingSpot && r.clingSpot == clingSpotParent;
    // The hand must match in both the human and the holding point, so an animal moved to the other
    // hand meanwhile is not put back into the first.
    const bool inHand = r.human && r.human == humanHoldParent && r.humanPoint == humanHoldParentPoint;
    isEvolving = false;
    // The base position and the holder checks are taken before this call, while the old animal is
    // still in its place.
    Remove();
    engine::SceneObject* copy = PoolExtensions::Spawn(prefab, area->DraggableObjectParent(), base, {});
    Animal* next = copy ? copy->GetComponent<Animal>() : nullptr;
    if (!next) {
        engine::Log::Warning("Animal : the template of " + Describe(r.identity) + " holds no Animal");
        return nullptr;
    }
    engine::Vector3 p = next->GetTransform().GetPosition();
    // The copy is spawned with its centre at the old base, so it is raised by its own bottom
    // extent to stand on it. A base y of 100 and an extent of 35 put it at 135.
    p.y += next->GetBottomExtents(false);
    next->GetTransform().SetPosition(p);
    if (r.registered) {
        World::Authentication(next);
        // Registration is checked again after the request, and the unlock state and the area entry
        // follow only if it succeeded.
        if (World::IsAuthentication(next)) {
            GameData::AnimalCharacterData* was =
                GameData::FindAnimalCharacter(data.animalCharacterId, "Animal evolution (old animal)");
            GameData::AnimalCharacterData* now =
                GameData::FindAnimalCharacter(next->data.animalCharacterId, "Animal evolution (new animal)");
            if (was && now) {
                // A full unlock takes precedence over a temporary one, and neither is withdrawn
                // from the new animal's record if the old one lacks it.
                if (was->IsUnlocked)
                    now->IsUnlocked = true;
                else if (was->IsTemporaryUnlocked)
                    now->IsTemporaryUnlocked = true;
            }
            area->AddAnimal(next);
        }
    }
    const int id = next->data.animalCharacterId;
    if (id >= 0) {
        GameData::AnimalCharacterData* record =
            GameData::FindAnimalCharacter(id, "Animal evolution discovery");
        // The temporary unlock may have been copied just above, and such an animal is not
        // announced. Setting the flag before the announcement keeps the same kind from being
        // announced again.
        if (record && !record->IsDiscovered && !record->IsTemporaryUnlocked) {
            record->IsDiscovered = true;
            AnnounceDiscovery(engine::Ref<engine::Object>(next), 2.0f,
                              [id](DiscoveriesDialog& d) { d.DiscoveryAnimal(id); });
        }
    }
    if (animate) {
        if (rollback) {
            PlayShotEffect(GetRollbackEvolutionCompleteShotEffect());
            PlayShotSound(GetRollbackEvolutionCompleteShotSound());
        } else {
            PlayShotEffect(GetEvolutionCompleteShotEffect(), base);
            PlayShotSound(GetEvolutionCompleteShotSound());
        }
    }
    // A new animal that belongs in a spot, in water or in a hand is put there one fixed step
    // later, with sorting order -1 until then and 0 afterwards.
    if (inIdle || inSit || inSleep || inWater || inCling || inHand) {
        next->SetSortingOrder(-1);
        // The delayed call shares ownership of this copy, in which each holder the animal had
        // already left is cleared. Clearing the human is enough for the hand, as the point is read
        // only together with it.
        auto kept = std::make_shared<Replacement>(r);
        if (!inIdle) kept->idleSpot = nullptr;
        if (!inSit) kept->sitSpot = nullptr;
        if (!inSleep) kept->sleepSpot = nullptr;
        if (!inWater) kept->waterArea = nullptr;
        if (!inCling) kept->clingSpot = nullptr;
        if (!inHand) kept->human = nullptr;
        engine::Tweens::DelayedCall(engine::Time::FixedDeltaTime(), [self = engine::Ref<Animal>(next), kept] {
            // The new animal can be gone before the step is over, so it is held by reference and
            // checked first. The call also carries the animal's move tween id, so ending the
            // tweens of that id ends it too.
            Animal* a = self.Get();
            if (!a) return;
            const Replacement& holders = *kept;
            a->SetSortingOrder(0);
            if (IdleSpot* s = holders.idleSpot.Get()) s->AddChildAnimal(a, false);
            if (SitSpot* s = holders.sitSpot.Get()) s->AddChildAnimal(a, false);
            if (SleepSpot* s = holders.sleepSpot.Get()) s->AddChildAnimal(a, false);
            if (WaterArea* w = holders.waterArea.Get()) w->AddChildAnimal(a, false);
            if (ClingSpot* s = holders.clingSpot.Get()) s->AddChildAnimal(a, false);
            if (Human* h = holders.human.Get())
                AnimalSeams::Current().addAnimalToHand(*h, holders.humanPoint, *a);
        }).SetId(next->MoveTweenId());
    }
    // Listeners get the old animal first and the new one second. At this point the new animal has
    // not yet been put back into its spot or hand.
    if (rollback)
        animalEvents.OnRollbackEvolution.Raise(*this, *next);
    else
        animalEvents.OnEvolution.Raise(*this, *next);
    return next;
}

// ---- stones ----

bool Animal::VerifyEvolutionStone(Item* stone) {
    // The evolution stone belongs to the line, so the stone of another line is refused. Remaining
    // experience is not asked for: a fitting stone evolves the animal at once.
    const auto* line = LineOf(evolutionLineIndex);
    return stone && line && !HasFinalStageEffect() && !isForceStopEvolution &&
           SameKind(AnimalSeams::Current().itemIdentity(*stone), line->EvolutionStoneData());
}

bool Animal::VerifyRollbackStone(Item* stone) {
    // One rollback stone serves all lines, so the line only has to exist, and the stage must be at
    // least 1 for there to be a way back.
    return stone && LineOf(evolutionLineIndex) && evolutionStageIndex >= 1 && !isForceStopEvolution &&
           SameKind(AnimalSeams::Current().itemIdentity(*stone),
                    AnimalConfig::Evolution().RollBackStoneData());
}

void Animal::UseStone(Item* stone, bool animate, bool (Animal::*verify)(Item*), void (Animal::*use)(bool)) {
    if (!stone) return;
    // The conditions that Evolution and RollbackEvolution would refuse for are tested here
    // beforehand, because the stone is already spent when they run. The null line comes first and
    // the verify method last.
    const bool refused = !LineOf(evolutionLineIndex) || IsDoingSomething() || !IsEnableDestroyCommand() ||
                         !AnimalSeams::Current().isItemUsable(*stone) || !(this->*verify)(stone);
    if (refused) {
        // A refused stone stays in the world and falls at the animal.
        DropAtAnimal(*stone, animate);
        return;
    }
    AnimalSeams::Current().removeItem(*stone);
    (this->*use)(animate);
}

void Animal::UseEvolutionStone(Item* stone, bool animate) {
    UseStone(stone, animate, &Animal::VerifyEvolutionStone, &Animal::Evolution);
}

void Animal::UseRollbackStone(Item* stone, bool animate) {
    UseStone(stone, animate, &Animal::VerifyRollbackStone, &Animal::RollbackEvolution);
}

}  // namespace game
