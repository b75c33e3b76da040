#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game-data/EnumNames.h"
#include "game-data/GameEnums.h"
#include "ui/UiDialog.h"
#include "ui/UiPreview.h"

namespace engine {
class ParticleEffect;
class SceneObject;
class Sprite;
class TextMesh;
class TouchItem;
}  // namespace engine

// clang-format off
#define GAME_DISCOVERY_KIND_NAMES(X) \
    X(Idle) X(Human) X(Animal) X(Spirit) X(Item) X(Food) X(Sticker)
// clang-format on

namespace game {

class BookService;

// Announces a first find: a live preview of the character or item (or the sticker's picture), a
// rarity badge, a line of text, a looping effect and a sound. Whoever makes the discovery calls
// one of the Discovery operations and then Show. The dialog hides itself displayDuration seconds
// after the last discovery call, or when closed, or through its view control, which opens the
// book at the new entry. Every hide tells OnComplete once and then forgets its listeners.
//
// A rejected call (an index out of range, no template) empties the dialog and drops its
// listeners untold; the empty dialog the caller then shows hides itself after displayDuration
// too, so the player is never left with an empty announcement.
class DiscoveriesDialog : public UiDialog {
public:
    enum class DiscoveryKind : int32_t { GAME_DISCOVERY_KIND_NAMES(GAME_ENUM_ENUMERATOR) };
    engine::Event<> OnComplete;
    engine::Ref<engine::TouchItem> closeUiItem;
    engine::Ref<engine::TouchItem> viewUiItem;
    engine::Ref<engine::SceneObject> displayPoint;  // a transform: the object's
    engine::Ref<engine::Sprite> rarityIcon;
    engine::Ref<engine::Sprite> stickerImage;
    engine::Ref<engine::TextMesh> discoveryText;
    engine::Ref<engine::ParticleEffect> discoveryHumanLoopEffect;
    engine::AssetName discoveryHumanShotSound;
    engine::Ref<engine::ParticleEffect> discoveryAnimalLoopEffect;
    engine::AssetName discoveryAnimalShotSound;
    engine::Ref<engine::ParticleEffect> discoverySpiritLoopEffect;
    engine::AssetName discoverySpiritShotSound;
    engine::Ref<engine::ParticleEffect> discoveryItemLoopEffect;
    engine::AssetName discoveryItemShotSound;
    engine::Ref<engine::ParticleEffect> discoveryFoodLoopEffect;
    engine::AssetName discoveryFoodShotSound;
    engine::Ref<engine::ParticleEffect> discoveryStickerLoopEffect;
    engine::AssetName discoveryStickerShotSound;
    float displayDuration = 5;
    DiscoveryKind discoveryKind = DiscoveryKind::Idle;
    // Into the kind's configuration list; for a sticker, its collection.
    int discoveryIndex = -1;
    int stickerIndex = -1;
    engine::Ref<BookService> bookPopup;
    bool isValid = false;

    engine::TouchItem* CloseUiItem() const { return closeUiItem.Get(); }
    engine::TouchItem* ViewUiItem() const { return viewUiItem.Get(); }

    // Each shows the find when it names a configuration entry with a template, else empties the
    // dialog. Nothing while the dialog is not valid.
    void DiscoveryHuman(int index);
    void DiscoveryAnimal(int index);
    void DiscoverySpirit(int index);
    void DiscoveryItem(int index);
    void DiscoveryFood(int index);
    void DiscoverySticker(StickerCollectionId collection, int sticker);

    void ClearEvent() { OnComplete.Clear(); }
    void ClearDiscovery();
    void HandleCloseClick() { Hide(false); }
    void HandleViewClick();

    void DialogAwakeHook() override;
    void DialogEnableHook() override;
    void DialogDisableHook() override;
    void DialogHideHook(bool animate) override;
    void KillTweens() override;

    engine::TweenId HideTweenId() const { return engine::TweenId::Text(GetInstanceID(), "_delayed-hide"); }

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "DiscoveriesDialog"; }

private:
    // Accepts the find (`preview` the template to spawn, null for a sticker) or empties the
    // dialog when `accepted` is false.
    void Accept(bool accepted, DiscoveryKind kind, int index, int sticker);
    void DisplayDiscovery();
    // The preview of the kind's template under displayPoint, locked and in its preview pose.
    UiPreview::Preview SpawnPreview(engine::SceneObject* template_);
    void RecycleDisplayed();
    void StopLoopEffects();
    void StartHideTimer();
    void EndDisplay() { Hide(false); }
    engine::ParticleEffect* LoopEffect(DiscoveryKind kind) const;
    const engine::AssetName* ShotSound(DiscoveryKind kind) const;
    engine::SceneObject* TemplateOf(DiscoveryKind kind, int index) const;
};

}  // namespace game

namespace engine {
GAME_NESTED_ENUM_TRAITS(DiscoveriesDialog::DiscoveryKind, DiscoveryKind)
}
