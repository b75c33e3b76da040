/*
 * Summons a spirit from a list of kinds when the lamp is clicked, with no more than one of each
 * listed kind out at a time. Summon checks that a kind is free, marks the lamp busy and starts a
 * delay; CompleteSummon then picks a kind, spawns it, tracks it and reports its discovery. The
 * tracked spirits decide which kinds are free, and a spirit's removal event takes it off that
 * list, which makes its kind available again. Removing the lamp detaches it from its spirits but
 * leaves them in the world.
 */
#include "items/Item_SpiritLamp.h"

#include <algorithm>

#include "characters/spirit/Spirit.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "items/Item_Reveal.h"

namespace game {

void Item_SpiritLamp::VisitFields(engine::FieldVisitor& v) {
    Item_Magic::VisitFields(v);
    engine::Visit(v, "summonAnimationState", summonAnimationState);
    engine::Visit(v, "summonPoint", summonPoint);
    engine::Visit(v, "summonEffect", summonEffect);
    engine::VisitAsset(v, "summonShotSound", summonShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "summonCompleteShotEffect", summonCompleteShotEffect);
    engine::VisitAsset(v, "summonCompleteShotSound", summonCompleteShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "summonDelay", summonDelay);
    game::Visit(v, "resultSpiritsData", resultSpiritsData);
}

bool Item_SpiritLamp::IsDoingSomething() {
    return isSummoning || isRemoving;
}

void Item_SpiritLamp::OnItemClick() {
    if (currentState == ItemState::Idle || currentState == ItemState::Keep || currentState == ItemState::Hold)
        Summon(true);
}

void Item_SpiritLamp::OnItemRemove() {
    ForgetAllSummonedSpirits();
}

void Item_SpiritLamp::OnItemRemoveEnd() {
    isSummoning = false;
}

// Without a summon point the spirit appears at the lamp's own axis position.
engine::Vector3 Item_SpiritLamp::SummonPosition() {
    engine::SceneObject* point = summonPoint.Get();
    return point ? point->GetTransform().GetPosition() : GetAxisPosition();
}

void Item_SpiritLamp::Summon(bool animate) {
    if (summonedSpirits.size() >= resultSpiritsData.size() || IsDoingSomething() || isStackParent) return;
    // A list that repeats a kind runs out of kinds before it runs out of entries: with every
    // listed kind out, the lamp calls nobody (rather than a spirit of no listed kind).
    if (FreeKinds().empty()) return;
    // Set before the delay starts, so further clicks are refused by IsDoingSomething until
    // CompleteSummon clears it.
    isSummoning = true;
    if (animate) {
        if (engine::Animator* a = anim.Get()) a->Play(summonAnimationState);
        PlayEffect(summonEffect.Get(), false);
        PlayShotSound(summonShotSound);
    }
    // The lamp is held by a Ref, so if it is destroyed during the delay the call does nothing.
    engine::Tweens::DelayedCall(summonDelay, [self = engine::Ref<Item_SpiritLamp>(this), animate] {
        if (Item_SpiritLamp* lamp = self.Get()) lamp->CompleteSummon(animate);
    }).SetId(DelayedCallTweenId());
}

void Item_SpiritLamp::CompleteSummon(bool animate) {
    // Cleared before the early returns below, or a missing template would leave the lamp busy for
    // good.
    isSummoning = false;
    // Checked again after the delay, because PickSpiritData gives a default record when no kind is
    // free.
    if (FreeKinds().empty()) return;
    const SpiritData kind = PickSpiritData();
    const std::string who = GetSceneObject().GetName();
    Spirit* prefab = item_reveal::SpiritTemplate(kind, who, "resultSpiritsData");
    if (!prefab) return;
    // The copy is raised by its bottom extent so that its base meets the point: a point at height
    // 2 and an extent of 0.5 put it at 2.5. The completion effect plays at the point itself.
    const engine::Vector3 at = SummonPosition();
    Spirit* spirit = item_reveal::SpawnSpirit(
        *prefab, nullptr, at + engine::Vector3{0, item_reveal::BottomExtentOf(*prefab), 0});
    if (!spirit) return;
    AddSummonedSpirit(spirit);
    DropToDragObjectParent(spirit, animate);
    if (animate) {
        item_reveal::GrowIn(*spirit);
        PlayShotEffect(summonCompleteShotEffect.Get(), at);
        PlayShotSound(summonCompleteShotSound);
    }
    item_reveal::DiscoverSpirit(spirit->data.spiritCharacterId, who,
                                [ref = engine::Ref<Spirit>(spirit)] { return static_cast<bool>(ref); });
}

// The listed kinds that are not out. Two entries of one kind count as one: while a spirit of
// that kind is out, both are passed over.
std::vector<SpiritData> Item_SpiritLamp::FreeKinds() const {
    // Works on a copy, so the template's list stays whole. With A, A, B listed and an A out, both
    // A entries go and only B is left.
    std::vector<SpiritData> free = resultSpiritsData;
    for (const engine::Ref<Spirit>& ref : summonedSpirits) {
        const Spirit* spirit = ref.Get();
        if (!spirit) continue;
        const SpiritData out = spirit->data.GetSpiritData();
        free.erase(
            std::remove_if(free.begin(), free.end(), [&](const SpiritData& k) { return SameKind(k, out); }),
            free.end());
    }
    return free;
}

SpiritData Item_SpiritLamp::PickSpiritData() {
    const std::vector<SpiritData> free = FreeKinds();
    if (free.empty()) return SpiritData{};
    // Entries are drawn evenly, so a kind listed twice is twice as likely while it is free. The
    // clamp keeps the index valid even if the draw gave the upper bound.
    const int index = engine::Random::Shared().Range(0, static_cast<int>(free.size()));
    return free[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(free.size()) - 1))];
}

int Item_SpiritLamp::IndexOfSummonedSpirit(const Spirit* spirit) const {
    if (!spirit) return -1;
    const int id = spirit->GetSceneObject().GetInstanceID();
    for (size_t i = 0; i < summonedSpirits.size(); i++) {
        const Spirit* s = summonedSpirits[i].Get();
        if (s && s->GetSceneObject().GetInstanceID() == id) return static_cast<int>(i);
    }
    return -1;
}

void Item_SpiritLamp::AddSummonedSpirit(Spirit* spirit) {
    if (!spirit || IndexOfSummonedSpirit(spirit) >= 0 || summonedSpirits.size() >= resultSpiritsData.size())
        return;
    summonedSpirits.emplace_back(spirit);
    // Pairs with the Remove in ForgetSummonedSpirit; the duplicate check above keeps it to one
    // handler per spirit.
    spirit->spiritEvents.OnRemove.Add(this, &Item_SpiritLamp::OnSummonedSpiritRemove);
}

void Item_SpiritLamp::ForgetSummonedSpirit(Spirit* spirit) {
    const int index = IndexOfSummonedSpirit(spirit);
    if (index < 0) return;
    spirit->spiritEvents.OnRemove.Remove(this, &Item_SpiritLamp::OnSummonedSpiritRemove);
    summonedSpirits.erase(summonedSpirits.begin() + index);
}

void Item_SpiritLamp::ForgetAllSummonedSpirits() {
    // Runs from the end because ForgetSummonedSpirit erases the entry, which would shift the ones
    // still to be visited.
    for (size_t i = summonedSpirits.size(); i-- > 0;)
        if (Spirit* s = summonedSpirits[i].Get()) ForgetSummonedSpirit(s);
    // Spirits destroyed outright leave empty entries behind.
    summonedSpirits.clear();
}

void Item_SpiritLamp::OnSummonedSpiritRemove(Spirit& spirit) {
    ForgetSummonedSpirit(&spirit);
}

}  // namespace game
