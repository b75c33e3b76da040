#pragma once

// The star key dialog: a locked character or special item is unlocked one star key at a time.
// Each key, granted when the dialog's cooldown is up, counts towards the entry's amountToUnlock
// and unlocks it until the game restarts; the key that completes the set unlocks it for good and
// shows it in the discoveries dialog. One timer, shared by every entry of this dialog and apart
// from the shop's, spaces the keys.

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "meta/UnlockDialog.h"

namespace engine {
class ParticleEffect;
class ProgressBar;
class SceneObject;
class Sprite;
class TextMesh;
class TouchItem;
}  // namespace engine

namespace game {

class VideoUnlockDialog : public FreeUnlockDialog {
public:
    using UnlockKind = UnlockTargetKind;

    engine::Ref<engine::TouchItem> closeUiItem;
    engine::Ref<engine::SceneObject> displayPoint;  // a transform: the object's
    engine::Ref<engine::Sprite> rarityIcon;
    // The share of keys collected; its fill's full width spaces the step markers.
    engine::Ref<engine::ProgressBar> progressBar;
    // The markers' parent, and the point the first step is measured from.
    engine::Ref<engine::SceneObject> progressBarPoint;
    engine::Ref<engine::SceneObject> progressBarStepPrefab;  // an object template
    engine::Ref<engine::TextMesh> progressCountText;
    engine::Ref<engine::TextMesh> progressDescriptionText;
    engine::Ref<engine::ParticleEffect> starterEffect;
    engine::AssetName starterShotSound;
    engine::Ref<engine::ParticleEffect> unlockEffect;
    engine::AssetName unlockShotSound;

    UnlockKind unlockKind = UnlockKind::Idle;
    // The fill's width when full, read when the dialog is made.
    float progressBarWidth = 0;

    void InitUnlockHuman(int index) override { InitUnlock(UnlockKind::Human, index); }
    void InitUnlockAnimal(int index) override { InitUnlock(UnlockKind::Animal, index); }
    void InitUnlockSpirit(int index) override { InitUnlock(UnlockKind::Spirit, index); }
    void InitUnlockItem(int index) override { InitUnlock(UnlockKind::Item, index); }

    UnlockTargetKind TargetKind() const override { return unlockKind; }
    TimeKey FreeUnlockTimeKey() const override;
    void Refresh() override;
    void ResetDialog() override;

    void OnCloseClick() { Hide(true); }
    // One star key, when the timer is due.
    void OnFreeUnlockClick();

    // The keys the entry on offer needs: its amountToUnlock, or 1 for an amount below 1.
    int AmountToUnlock() const;
    // The required references that are not set: without any of them the dialog stays inert.
    std::vector<std::string_view> MissingReferences() const;

    void DialogDisableHook() override;
    void DialogEnableHook() override;
    void DialogAwakeHook() override;
    void DialogShowHook(bool animate) override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "VideoUnlockDialog"; }

private:
    void InitUnlock(UnlockKind kind, int index);
    // The bar, the count and the sentence for the record's count.
    void ShowProgress();
    void SpawnStepMarkers(int amount);
    void ShowUnlockComplete();
    void FinishUnlock();
};

}  // namespace game
