/*
 * Runs a mine through Full, Half and Idle, with SetState as the one place that changes the state
 * and brings the scene in line with it. A touch on the detector is checked against the mine's
 * ability and schedules Dig, which moves the state one step and, on the second step, has SpawnFind
 * draw an item and hand it to the keep spot. Entering Idle schedules Refill when autoRespawn is
 * on, which closes the circle. Waking must come first, as the other hooks and Dig do nothing until
 * isInitialized is set.
 */
#include "fixed-objects/Mine.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "fixed-objects/FixedSteps.h"
#include "items/Item.h"
#include "items/Item_Reveal.h"
#include "spots/KeepSpot.h"

namespace game {

namespace {
// From the tool's touch to the hit.
constexpr float kHitDelay = 0.5f;
// A find grows from this scale to its own as the spot places it.
constexpr float kFindStartScale = 0.001f;
}  // namespace

const Mine::Kind MineSand::kKind{Ability::Dig, true};
const Mine::Kind MineStone::kKind{Ability::Mine, false};

void Mine::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "detector", detector);
    engine::Visit(v, "keepSpot", keepSpot);
    engine::Visit(v, "fullObject", fullObject);
    engine::Visit(v, "halfObject", halfObject);
    game::Visit(v, "resultItemsData", resultItemsData);
    engine::Visit(v, "resultItemChances", resultItemChances);
    engine::Visit(v, "autoRespawn", autoRespawn);
    engine::Visit(v, "spawnCooldown", spawnCooldown);
    engine::Visit(v, "digShotEffect", digShotEffect);
    engine::VisitAsset(v, "digShotSound", digShotSound, engine::AssetKind::AudioClip);
}

std::string Mine::Owner() const {
    return std::string(TypeName()) + " : \"" + engine::ObjectPath(GetSceneObject()) + "\"";
}

void Mine::AwakeHook() {
    // All four references are needed; if one is missing, the mine is not filled, does not listen
    // to the detector and ignores hits.
    isInitialized = detector && keepSpot && fullObject && halfObject;
    if (isInitialized) SetState(MineState::Full);
}

void Mine::EnableHook() {
    if (isInitialized) detector->OnDetectorTriggerEnter.Add(this, &Mine::OnDetectorEnter);
}

void Mine::DisableHook() {
    if (!isInitialized) return;
    // The detector is fetched again, as it may be gone by the time the mine is disabled.
    if (Detector* d = detector.Get()) d->OnDetectorTriggerEnter.Remove(this, &Mine::OnDetectorEnter);
}

void Mine::OnDetectorEnter(engine::Collider2D& collider) {
    if (mineState == MineState::Idle) return;
    AbilityPoint* point = item_reveal::TaggedOn<AbilityPoint>(collider, "Ability");
    // A tool with another ability passes without any response, not even its own work trigger.
    if (!point || point->GetAbility() != kind.ability) return;
    point->TriggerOnAbilityWork();
    // Every touch brings its own hit.
    DelayedStep(*this, kHitDelay, &Mine::Dig);
}

void Mine::Dig() {
    if (!isInitialized) return;
    // The state counts when the hit lands, not when the tool touched. Three touches in quick
    // succession on a full mine give Half, then Idle with a find, and the third hit returns
    // without effect or sound.
    switch (mineState) {
        case MineState::Full:
            SetState(MineState::Half);
            break;
        case MineState::Half:
            // Must precede SpawnFind: SetState unlocks the spot and removes the items in it, so a
            // find placed earlier would be removed at once.
            SetState(MineState::Idle);
            SpawnFind();
            break;
        default:
            return;
    }
    engine::Transform* spotParent = keepSpot ? keepSpot->GetChildParent() : nullptr;
    if (kind.effectAtSpot && spotParent)
        PlayShotEffect(digShotEffect.Get(), spotParent->GetPosition());
    else
        PlayShotEffect(digShotEffect.Get(), GetTransform().GetPosition());
    PlayShotSound(digShotSound);
}

void Mine::SpawnFind() {
    KeepSpot* spot = keepSpot.Get();
    if (!spot) return;
    const int index = PickIndex();
    // More weights than finds can draw too far: index 3 with three finds logs the warning, and the
    // mine is empty without having given anything.
    if (index < 0 || static_cast<size_t>(index) >= resultItemsData.size()) {
        engine::Log::Warning(Owner() + " resultItemChances draws find " + std::to_string(index) +
                             " but resultItemsData has " + std::to_string(resultItemsData.size()) +
                             "; nothing is found");
        return;
    }
    Item* prefab = item_reveal::ItemTemplate(resultItemsData[static_cast<size_t>(index)],
                                             engine::ObjectPath(GetSceneObject()),
                                             "resultItemsData[" + std::to_string(index) + "]");
    if (!prefab) return;
    Item* find = item_reveal::SpawnItem(*prefab, GetAreaParent(), spot->GetChildParent()->GetPosition());
    if (!find) return;
    find->GetTransform().SetLocalScale({kFindStartScale, kFindStartScale, kFindStartScale});
    // The spot takes only an item lying free; its Idle state also grows it back to its own scale.
    find->IdleState(true);
    spot->AddChildItem(find, true);
}

int Mine::PickIndex() {
    return chanceDraw.Draw(resultItemChances, engine::Random::Shared());
}

ItemData Mine::PickResult() {
    // A fresh draw each time, so it does not foretell what the next hit will give.
    const int index = PickIndex();
    if (index >= 0 && static_cast<size_t>(index) < resultItemsData.size())
        return resultItemsData[static_cast<size_t>(index)];
    return ItemData(0, 0, 0, 0);
}

void Mine::SetState(MineState state) {
    mineState = state;
    KeepSpot* spot = keepSpot.Get();
    const bool working = state != MineState::Idle;
    if (Detector* d = detector.Get()) d->GetSceneObject().SetActive(working);
    if (spot) spot->SwitchControlSpotMode(working ? ControlSpotMode::Lock : ControlSpotMode::Normal);
    if (engine::SceneObject* full = fullObject.Get()) full->SetActive(state == MineState::Full);
    if (engine::SceneObject* half = halfObject.Get()) half->SetActive(state == MineState::Half);
    if (state == MineState::Idle && autoRespawn)
        DelayedStep(*this, engine::Random::Shared().Range(spawnCooldown.x, spawnCooldown.y), &Mine::Refill);
    if (!spot) return;
    // A find nobody took goes when the mine changes again.
    const std::vector<engine::Ref<Item>> kept = spot->ChildItems();
    for (const engine::Ref<Item>& i : kept)
        if (Item* item = i.Get()) item->Remove();
}

}  // namespace game
