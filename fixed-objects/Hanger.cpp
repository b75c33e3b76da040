/*
 * Turns a press on the touch area into a drag of the item that has hung longest, and keeps the
 * area and the loop in step with the spot. AwakeHook sets the readiness flag that the enable and
 * disable hooks test, so it has to run first. A press stores the item in pulledItem, hands the
 * touch over and starts a routine that forwards it; release or disabling ends the pull.
 */
#include "fixed-objects/Hanger.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/TouchItem.h"
#include "items/Item.h"
#include "spots/HangSpot.h"
#include "world/TouchHandOver.h"

// The entries come from the name list in the header: a new mode needs its name there, the count of
// 3 raised, and a case in SwitchHangerMode.
GAME_ENUM_DEFINE_ENTRIES(HangerMode, GAME_HANGER_MODE_NAMES)

namespace game {

std::vector<std::string_view> Hanger::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!uiItem) missing.emplace_back("uiItem");
    if (!hangSpot) missing.emplace_back("hangSpot");
    return missing;
}

void Hanger::AwakeHook() {
    isReady = MissingReferences().empty();
    if (!isReady) return;
    // isReady must already be true here, otherwise SwitchHangerMode would just store the mode and
    // the spot would not receive it.
    SwitchHangerMode(starterHangerMode);
    RefreshUiItem();
    ListenToItems(hangSpot.Get(), this);
}

void Hanger::EnableHook() {
    if (!isReady) return;
    if (engine::TouchItem* item = uiItem.Get()) {
        item->OnDown.Add(this, &Hanger::HandlePress);
        item->OnRelease.Add(this, &Hanger::HandleRelease);
    }
}

void Hanger::DisableHook() {
    if (!isReady) return;
    ReleaseTouches();
    if (engine::TouchItem* item = uiItem.Get()) {
        item->OnDown.Remove(this, &Hanger::HandlePress);
        item->OnRelease.Remove(this, &Hanger::HandleRelease);
    }
}

void Hanger::SwitchHangerMode(HangerMode mode) {
    if (!isReady) {
        starterHangerMode = mode;
        return;
    }
    hangerMode = mode;
    HangSpot* spot = hangSpot.Get();
    if (!spot) return;
    ControlSpotMode spotMode;
    switch (mode) {
        case HangerMode::Normal: spotMode = ControlSpotMode::Normal; break;
        case HangerMode::Collect: spotMode = ControlSpotMode::Collect; break;
        case HangerMode::Lock: spotMode = ControlSpotMode::Lock; break;
        default: return;
    }
    if (spot->GetControlSpotMode() != spotMode) spot->SwitchControlSpotMode(spotMode);
}

Item* Hanger::PulledItem() const {
    return pulledItem.Get();
}

bool Hanger::SpotIsEmpty() const {
    const HangSpot* spot = hangSpot.Get();
    return !spot || spot->ChildItems().empty();
}

void Hanger::HandlePress() {
    if (hangerMode == HangerMode::Lock || pulledItem) return;
    HangSpot* spot = hangSpot.Get();
    engine::TouchItem* press = uiItem.Get();
    if (!spot || !press || spot->ChildItems().empty()) return;
    // The spot appends new items, so the first has hung longest.
    Item* oldest = spot->ChildItems().front().Get();
    if (!oldest) return;
    // Set before the hand-over, because the item may leave the spot during it: RefreshUiItem then
    // sees a pull and keeps the area shown even if that was the last item.
    pulledItem = oldest;
    // The item's own press and drag take it off the spot, under the player's finger.
    HandOverTouch(press, *oldest);
    StartRoutine(ForwardTouchRoutine());
}

engine::Routine Hanger::ForwardTouchRoutine() {
    while (pulledItem) {
        co_await engine::NextFixedStep();
        // A false result ends the forwarding but leaves pulledItem set; ReleaseTouches clears it.
        if (!ForwardHandedTouch(uiItem.Get(), pulledItem.Get())) break;
    }
}

void Hanger::HandleRelease() {
    ReleaseTouches();
}

void Hanger::ReleaseTouches() {
    Item* item = pulledItem.Get();
    if (!item) return;
    // Cleared before the item is released, so a nested call finds no pull and returns at once.
    pulledItem = nullptr;
    ReleaseHandedTouch(*item);
    RefreshUiItem();
}

void Hanger::RefreshUiItem() {
    engine::TouchItem* press = uiItem.Get();
    if (!press) return;
    const bool active = press->IsPressed() || pulledItem || !SpotIsEmpty();
    press->GetSceneObject().SetActive(active);
}

void Hanger::HandleAddChildItem(Item& /*item*/, bool /*animate*/) {
    // Relies on the new item being counted already: the first makes the size 1 and starts the
    // loop, a second makes it 2 and leaves the loop alone.
    if (hangSpot && hangSpot->ChildItems().size() == 1) {
        PlayEffect(hangingLoopEffect.Get(), true);
        PlaySound(hangingLoopSound, true);
    }
    RefreshUiItem();
}

void Hanger::HandleRemoveChildItem(Item& /*item*/, bool /*animate*/) {
    if (SpotIsEmpty()) {
        StopEffect(hangingLoopEffect.Get(), false);
        StopSound();
    }
    RefreshUiItem();
}

void Hanger::HandleOrganizeChildItemComplete(Item& /*item*/, bool animate) {
    if (!animate || !hangSpot) return;
    PlayShotEffect(hangShotEffect.Get(), hangSpot->GetChildParent()->GetPosition());
    PlayShotSound(hangShotSound);
}

void Hanger::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "hangSpot", hangSpot);
    engine::Visit(v, "hangingLoopEffect", hangingLoopEffect);
    engine::VisitAsset(v, "hangingLoopSound", hangingLoopSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "hangShotEffect", hangShotEffect);
    engine::VisitAsset(v, "hangShotSound", hangShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "starterHangerMode", starterHangerMode);
}

}  // namespace game
