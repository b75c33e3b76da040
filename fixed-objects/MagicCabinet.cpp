/*
 * Turns the key hung on the spot into an index in cabinetObjects and hides the change of scene
 * behind the curtain. Spot events lead to CheckJigsawKey, which compares the key's number with
 * currentIndex and calls SwitchCabinet; that closes the curtain if it is open, swaps the scene and
 * opens it again for a non-zero index. Button and string taps go straight to SetCurtainState. All
 * of these paths share isCurtainMoving, which makes a new curtain request drop out and a key check
 * wait.
 */
#include "fixed-objects/MagicCabinet.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEffect.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "fixed-objects/DeviceParts.h"
#include "fixed-objects/FixedSteps.h"
#include "game-data/EnumNames.h"
#include "items/Item.h"
#include "items/Item_Kinds.h"
#include "spots/HangSpot.h"
#include "world/Area.h"

namespace game {

namespace {
// Times both the curtain tween and the wait before the swap, so that the scene does not change
// while the curtain is still closing.
constexpr float kCurtainDuration = 1.0f;
constexpr float kRetryDelay = 0.1f;
// Names the pending swap; scheduling and both kills must use the same suffix.
constexpr std::string_view kSwitchSuffix = "_delayed-switch";
}  // namespace

// An empty cabinetObjects counts as missing because ShowScene indexes the list even for scene 0.
// Single empty entries are not reported; ShowScene skips them.
std::vector<std::string_view> MagicCabinet::MissingReferences() const {
    std::vector<std::string_view> missing;
    if (!animator) missing.emplace_back("animator");
    if (!hangSpot) missing.emplace_back("hangSpot");
    if (!curtainButtonUiItem) missing.emplace_back("curtainButtonUiItem");
    if (!curtainStringUiItem) missing.emplace_back("curtainStringUiItem");
    if (!curtainObject) missing.emplace_back("curtainObject");
    if (cabinetObjects.empty()) missing.emplace_back("cabinetObjects");
    return missing;
}

void MagicCabinet::AwakeHook() {
    // Must come before the two calls below: without isReady, SwitchCabinet returns at once and
    // SetCurtainState only records a starter state.
    isReady = ReadyOrLogged(*this, MissingReferences());
    if (!isReady) return;
    animator->SetKeepAnimatorStateOnDisable(true);
    SwitchCabinet(0, false);
    // Applies the configured state, or the one a SetCurtainState call left there before the
    // cabinet was ready.
    SetCurtainState(starterCurtainState, false);
    Listen(hangSpot.Get(), &HangSpot::OnRemoveChildItem, this, &MagicCabinet::HandleRemoveChildItem);
    Listen(hangSpot.Get(), &HangSpot::OnOrganizeChildItemComplete, this,
           &MagicCabinet::HandleOrganizeChildItemComplete);
}

void MagicCabinet::EnableHook() {
    if (isReady) BindTaps(true);
}

void MagicCabinet::DisableHook() {
    if (isReady) BindTaps(false);
}

void MagicCabinet::KillTweens() {
    FixedObject::KillTweens();
    engine::Tweens::Kill(engine::TweenId::Text(GetInstanceID(), kSwitchSuffix));
}

void MagicCabinet::BindTaps(bool bind) {
    const auto bindClick = [this, bind](engine::TouchItem* item, void (MagicCabinet::*handler)()) {
        if (!item) return;
        bind ? item->OnClick.Add(this, handler) : item->OnClick.Remove(this, handler);
    };
    bindClick(curtainButtonUiItem.Get(), &MagicCabinet::HandleCurtainButtonClick);
    bindClick(curtainStringUiItem.Get(), &MagicCabinet::HandleCurtainStringClick);
}

void MagicCabinet::HandleRemoveChildItem(Item&, bool) {
    CheckJigsawKey();
}

// A key placed without animation skips the effect and sound but still selects its scene.
void MagicCabinet::HandleOrganizeChildItemComplete(Item&, bool animate) {
    if (animate) {
        PlayEffect(putJigsawKeyEffect.Get(), false);
        PlayShotSound(putJigsawKeyShotSound);
    }
    CheckJigsawKey();
}

void MagicCabinet::HandleCurtainButtonClick() {
    SetCurtainState(!curtainState, true);
}

// The pull animation plays on each tap, even when the moving curtain makes SetCurtainState ignore
// the request.
void MagicCabinet::HandleCurtainStringClick() {
    if (engine::Animator* a = animator.Get()) a->Play("pull-curtain-string");
    SetCurtainState(!curtainState, true);
}

// The cast gives null for a null item as well as for another kind of item, so an empty spot also
// yields 0, the scene without a key.
int MagicCabinet::GetJigsawKeyId(const Item* item) {
    const auto* key = dynamic_cast<const Item_JigsawKey*>(item);
    return key ? key->KeyId() : 0;
}

void MagicCabinet::CheckJigsawKey() {
    if (!isReady) return;
    // SetCurtainState would refuse a request now, so the whole check is repeated later and reads
    // the spot anew, acting on the key that hangs there by then.
    if (isCurtainMoving) {
        DelayedStep(*this, kRetryDelay, &MagicCabinet::CheckJigsawKey);
        return;
    }
    const HangSpot* spot = hangSpot.Get();
    const Item* key = spot && !spot->ChildItems().empty() ? spot->ChildItems().front().Get() : nullptr;
    const int number = GetJigsawKeyId(key);
    // Nothing moves when the number is unchanged: if key 2 is taken and hung back while the
    // curtain moves, the retry finds 2 again and stops here.
    if (number == currentIndex) return;
    const int scenes = static_cast<int>(cabinetObjects.size());
    // The list has at least one entry once the cabinet is ready, so a number outside it cannot be
    // 0 and key is not null in the message.
    if (number < 0 || number >= scenes)
        engine::Log::Warning("MagicCabinet : \"" + engine::ObjectPath(GetSceneObject()) + "\" has no scene " +
                             std::to_string(number) + " for the keyId of \"" +
                             engine::ObjectPath(key->GetSceneObject()) + "\" (cabinetObjects holds " +
                             std::to_string(scenes) + "); it shows scene 0");
    SwitchCabinet(number, true);
    // Going back to scene 0 because the key was taken away is not logged as a use.
    if (number <= 0 || !analyticsEvent) return;
    const Area* area = GetAreaParent();
    const std::string areaName =
        area ? EnumNameOrNumber(static_cast<AreaId>(area->GetAreaId())) : std::string("?????");
    engine::Services::Analytics().LogEvent(
        "World_UseMagicCabinet", {{"Area", areaName}, {"JigsawKey", key->data.ToItemData().GetPrefabName()}});
}

// Relies on SwitchCabinet having brought currentIndex into range. All scenes are switched off
// first, so at most the chosen one stays active.
void MagicCabinet::ShowScene() {
    for (const engine::Ref<engine::SceneObject>& scene : cabinetObjects)
        if (engine::SceneObject* o = scene.Get()) o->SetActive(false);
    if (engine::SceneObject* o = cabinetObjects[static_cast<size_t>(currentIndex)].Get()) o->SetActive(true);
}

void MagicCabinet::SwitchCabinet(int index, bool animate) {
    if (!isReady) return;
    // With three scenes, 0 to 2 are kept, while 3 or -1 becomes 0. The index changes here at once,
    // although an animated swap may show the scene only after the curtain has closed.
    currentIndex = index >= 0 && index < static_cast<int>(cabinetObjects.size()) ? index : 0;
    // A swap still waiting from an earlier call is dropped, so it cannot reopen the curtain in the
    // middle of this one.
    engine::Tweens::Kill(engine::TweenId::Text(GetInstanceID(), kSwitchSuffix));
    if (!animate) {
        ShowScene();
        return;
    }
    // The wait lasts one fixed step longer than the tween, so that isCurtainMoving is cleared by
    // then; otherwise the reopening call would be ignored and the curtain would stay closed.
    if (curtainState) {
        SetCurtainState(false, true);
        // Swapped once the curtain has closed.
        DelayedStepWith(
            *this, kCurtainDuration + engine::Time::FixedDeltaTime(),
            [](MagicCabinet& c) {
                c.ShowScene();
                if (c.currentIndex != 0) c.SetCurtainState(true, true);
            },
            kSwitchSuffix);
        return;
    }
    // The curtain is already closed, so the swap is hidden without a wait.
    ShowScene();
    if (currentIndex != 0) SetCurtainState(true, true);
}

void MagicCabinet::SetCurtainState(bool state, bool animate) {
    if (!isReady) {
        starterCurtainState = state;
        return;
    }
    // Tested before curtainState is written, so a refused request leaves the state matching the
    // move under way.
    if (isCurtainMoving) return;
    // Changes when the move starts, not when it ends; isCurtainMoving tells the two apart.
    curtainState = state;
    engine::Transform& curtain = curtainObject->GetTransform();
    const engine::Vector3 target = state ? curtainHidePosition : curtainShowPosition;
    if (!animate) {
        curtain.SetLocalPosition(target);
        return;
    }
    isCurtainMoving = true;
    PlayShotSound(curtainMoveShotSound);
    engine::Tweens::MoveLocal(curtain, target, kCurtainDuration)
        .SetId(engine::TweenId::Text(GetInstanceID(), "_delayed-call"))
        .OnComplete([ref = engine::Ref<MagicCabinet>(this)] {
            if (MagicCabinet* c = ref.Get()) c->isCurtainMoving = false;
        });
}

// Visits starterCurtainState but not curtainState or currentIndex, which AwakeHook sets up again.
void MagicCabinet::VisitFields(engine::FieldVisitor& v) {
    FixedObject::VisitFields(v);
    engine::Visit(v, "animator", animator);
    engine::Visit(v, "hangSpot", hangSpot);
    engine::Visit(v, "cabinetObjects", cabinetObjects);
    engine::Visit(v, "curtainButtonUiItem", curtainButtonUiItem);
    engine::Visit(v, "curtainStringUiItem", curtainStringUiItem);
    engine::Visit(v, "curtainObject", curtainObject);
    engine::VisitAsset(v, "curtainMoveShotSound", curtainMoveShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "putJigsawKeyEffect", putJigsawKeyEffect);
    engine::VisitAsset(v, "putJigsawKeyShotSound", putJigsawKeyShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "curtainShowPosition", curtainShowPosition);
    engine::Visit(v, "curtainHidePosition", curtainHidePosition);
    engine::Visit(v, "analyticsEvent", analyticsEvent);
    engine::Visit(v, "starterCurtainState", starterCurtainState);
}

}  // namespace game
