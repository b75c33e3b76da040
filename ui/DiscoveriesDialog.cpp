/*
 * Turns a discovery call into a timed announcement. The public discovery calls check that the
 * index has a template, or the sticker an entry, and pass the result to Accept, which either
 * stores the find and redraws through DisplayDiscovery or empties the dialog; both paths arm the
 * same hide timer. When the dialog hides, DialogHideHook raises OnComplete and resets that shared
 * state. isValid, set in DialogAwakeHook, turns the discovery calls and most hooks into no-ops
 * when a required part is not assigned.
 */
#include "ui/DiscoveriesDialog.h"

#include <vector>

#include "app/GameManager.h"
#include "app/PoolExtensions.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "game-data/AnimalConfig.h"
#include "game-data/FoodConfig.h"
#include "game-data/HumanConfig.h"
#include "game-data/ItemConfig.h"
#include "game-data/SpiritConfig.h"
#include "game-data/StickerBookConfig.h"
#include "ui/MetaServices.h"
#include "ui/UiLooks.h"

GAME_NESTED_ENUM_DEFINE_ENTRIES(DiscoveriesDialog::DiscoveryKind, DiscoveryKind, GAME_DISCOVERY_KIND_NAMES)

namespace game {

using Kind = DiscoveriesDialog::DiscoveryKind;

namespace {

// Bounds-checked lookup: index -1, or index 3 in a list of three, gives nullptr instead of reading
// outside the list. The pointer refers into the list itself, so it must not outlive it.
template <class List>
const typename List::value_type* At(const List& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

const StickerBookConfig::StickerConfig* StickerAt(int collection, int sticker) {
    const auto* c = At(StickerBookConfig::StickerCollections(), collection);
    return c ? At(c->stickers, sticker) : nullptr;
}

// The rarity badge of a character kind for a level.
std::string RarityIcon(Kind kind, RarityLevel level) {
    // Stays null for items, food and stickers, which have no rarity table here; they get the blank
    // sprite, as does a level outside the icon list.
    const RarityLevelConfig* config = nullptr;
    if (kind == Kind::Human) config = &HumanConfig::Data().rarityLevel;
    if (kind == Kind::Animal) config = &AnimalConfig::Data().rarityLevel;
    if (kind == Kind::Spirit) config = &SpiritConfig::Data().rarityLevel;
    const Texture2dString* icon = config ? At(config->icons, static_cast<int>(level)) : nullptr;
    return icon ? icon->name : std::string(engine::kBlankSprite);
}

using looks::ShowSprite;
using looks::ShowText;

}  // namespace

void DiscoveriesDialog::VisitFields(engine::FieldVisitor& v) {
    UiDialog::VisitFields(v);
    engine::Visit(v, "closeUiItem", closeUiItem);
    engine::Visit(v, "viewUiItem", viewUiItem);
    engine::Visit(v, "displayPoint", displayPoint);
    engine::Visit(v, "rarityIcon", rarityIcon);
    engine::Visit(v, "stickerImage", stickerImage);
    engine::Visit(v, "discoveryText", discoveryText);
    const auto clip = engine::AssetKind::AudioClip;
    engine::Visit(v, "discoveryHumanLoopEffect", discoveryHumanLoopEffect);
    engine::VisitAsset(v, "discoveryHumanShotSound", discoveryHumanShotSound, clip);
    engine::Visit(v, "discoveryAnimalLoopEffect", discoveryAnimalLoopEffect);
    engine::VisitAsset(v, "discoveryAnimalShotSound", discoveryAnimalShotSound, clip);
    engine::Visit(v, "discoverySpiritLoopEffect", discoverySpiritLoopEffect);
    engine::VisitAsset(v, "discoverySpiritShotSound", discoverySpiritShotSound, clip);
    engine::Visit(v, "discoveryItemLoopEffect", discoveryItemLoopEffect);
    engine::VisitAsset(v, "discoveryItemShotSound", discoveryItemShotSound, clip);
    engine::Visit(v, "discoveryFoodLoopEffect", discoveryFoodLoopEffect);
    engine::VisitAsset(v, "discoveryFoodShotSound", discoveryFoodShotSound, clip);
    engine::Visit(v, "discoveryStickerLoopEffect", discoveryStickerLoopEffect);
    engine::VisitAsset(v, "discoveryStickerShotSound", discoveryStickerShotSound, clip);
    engine::Visit(v, "displayDuration", displayDuration);
}

// ---- the six discoveries ----

engine::SceneObject* DiscoveriesDialog::TemplateOf(Kind kind, int index) const {
    switch (kind) {
        case Kind::Human:
            return UiPreview::HumanTemplate(index);
        case Kind::Animal:
            return UiPreview::AnimalTemplate(index);
        case Kind::Spirit:
            return UiPreview::SpiritTemplate(index);
        case Kind::Item:
            return UiPreview::ItemTemplate(index);
        case Kind::Food:
            return UiPreview::FoodTemplate(index);
        case Kind::Idle:
        case Kind::Sticker:
            break;
    }
    return nullptr;
}

// isValid is tested first so that no template is looked up for a dialog that will ignore the call.
// The -1 fills the sticker slot, which this kind does not use: DiscoveryHuman(2) with a template
// stores Human, 2 and -1.
void DiscoveriesDialog::DiscoveryHuman(int index) {
    Accept(isValid && TemplateOf(Kind::Human, index), Kind::Human, index, -1);
}
void DiscoveriesDialog::DiscoveryAnimal(int index) {
    Accept(isValid && TemplateOf(Kind::Animal, index), Kind::Animal, index, -1);
}
void DiscoveriesDialog::DiscoverySpirit(int index) {
    Accept(isValid && TemplateOf(Kind::Spirit, index), Kind::Spirit, index, -1);
}
void DiscoveriesDialog::DiscoveryItem(int index) {
    Accept(isValid && TemplateOf(Kind::Item, index), Kind::Item, index, -1);
}
void DiscoveriesDialog::DiscoveryFood(int index) {
    Accept(isValid && TemplateOf(Kind::Food, index), Kind::Food, index, -1);
}
void DiscoveriesDialog::DiscoverySticker(StickerCollectionId collection, int sticker) {
    const int c = static_cast<int>(collection);
    // For a sticker the index slot carries the collection: collection value 1 with sticker 4 is
    // stored as discoveryIndex 1 and stickerIndex 4.
    Accept(isValid && StickerAt(c, sticker), Kind::Sticker, c, sticker);
}

void DiscoveriesDialog::Accept(bool accepted, Kind kind, int index, int sticker) {
    // Tested again because accepted is false both for an invalid dialog, which must be left alone,
    // and for a failed lookup, which must empty the dialog.
    if (!isValid) return;
    if (!accepted) {
        // Has to run before StartHideTimer, because it kills any pending hide; the other way round
        // the empty dialog would stay up.
        ClearDiscovery();
        // The caller shows the dialog next; empty, it goes again on its own like a full one.
        StartHideTimer();
        return;
    }
    discoveryKind = kind;
    discoveryIndex = index;
    stickerIndex = sticker;
    DisplayDiscovery();
}

// ---- showing ----

engine::ParticleEffect* DiscoveriesDialog::LoopEffect(Kind kind) const {
    switch (kind) {
        case Kind::Human:
            return discoveryHumanLoopEffect.Get();
        case Kind::Animal:
            return discoveryAnimalLoopEffect.Get();
        case Kind::Spirit:
            return discoverySpiritLoopEffect.Get();
        case Kind::Item:
            return discoveryItemLoopEffect.Get();
        case Kind::Food:
            return discoveryFoodLoopEffect.Get();
        case Kind::Sticker:
            return discoveryStickerLoopEffect.Get();
        case Kind::Idle:
            break;
    }
    return nullptr;
}

const engine::AssetName* DiscoveriesDialog::ShotSound(Kind kind) const {
    switch (kind) {
        case Kind::Human:
            return &discoveryHumanShotSound;
        case Kind::Animal:
            return &discoveryAnimalShotSound;
        case Kind::Spirit:
            return &discoverySpiritShotSound;
        case Kind::Item:
            return &discoveryItemShotSound;
        case Kind::Food:
            return &discoveryFoodShotSound;
        case Kind::Sticker:
            return &discoveryStickerShotSound;
        case Kind::Idle:
            break;
    }
    return nullptr;
}

// Stops all six loops rather than the current kind's, because DisplayDiscovery calls this when
// discoveryKind already names the new find and the old kind is no longer known.
void DiscoveriesDialog::StopLoopEffects() {
    for (Kind k : {Kind::Human, Kind::Animal, Kind::Spirit, Kind::Item, Kind::Food, Kind::Sticker})
        StopEffect(LoopEffect(k), true);
}

void DiscoveriesDialog::RecycleDisplayed() { UiPreview::Recycle(displayPoint.Get()); }

UiPreview::Preview DiscoveriesDialog::SpawnPreview(engine::SceneObject* template_) {
    UiPreview::Preview preview;
    UiPreview::Spawn(template_, displayPoint.Get(), &preview);
    return preview;
}

// Removes the previous find's timer, preview, picture and loops first, because two discoveries may
// arrive without a hide between them. Badge and text need no clearing up front, as both branches
// overwrite them.
void DiscoveriesDialog::DisplayDiscovery() {
    if (discoveryKind == Kind::Idle || discoveryIndex < 0) return;
    engine::Tweens::Kill(HideTweenId());
    RecycleDisplayed();
    ShowSprite(stickerImage, std::string(engine::kBlankSprite));
    StopLoopEffects();
    const Kind kind = discoveryKind;
    if (kind == Kind::Sticker) {
        const auto* sticker = StickerAt(discoveryIndex, stickerIndex);
        ShowSprite(stickerImage, sticker ? sticker->image.name : std::string(engine::kBlankSprite));
        // Left over from a character shown before, the badge would belong to something else.
        ShowSprite(rarityIcon, std::string(engine::kBlankSprite));
        ShowText(discoveryText,
                 "Cool!! You discover a " + (sticker ? sticker->name : std::string()) + " sticker.");
    } else {
        // Spawned before the badge and the text are set, since both take their content from the
        // preview: its rarity and its name.
        const UiPreview::Preview preview = SpawnPreview(TemplateOf(kind, discoveryIndex));
        const std::string& name = preview.name;
        if (kind == Kind::Item || kind == Kind::Food) {
            ShowSprite(rarityIcon, std::string(engine::kBlankSprite));
        } else {
            ShowSprite(rarityIcon, RarityIcon(kind, preview.rarity));
        }
        ShowText(discoveryText, kind == Kind::Food ? "Cool!! You cook a " + name + " success."
                                                   : "Wow!! You discover a " + name + ".");
    }
    PlayEffect(LoopEffect(kind), true);
    if (const engine::AssetName* sound = ShotSound(kind)) PlayShotSound(*sound);
    StartHideTimer();
}

void DiscoveriesDialog::StartHideTimer() {
    // Leaves at most one pending hide, counted from the latest call: with the default 5 seconds, a
    // second find 3 seconds after the first moves the hide from second 5 to second 8.
    engine::Tweens::Kill(HideTweenId());
    // The callback holds a Ref and tests it, as the dialog may be gone when the delay ends.
    // Ignoring the time scale keeps the countdown running while game time is slowed or stopped.
    engine::Tweens::DelayedCall(displayDuration,
                                [self = engine::Ref<DiscoveriesDialog>(this)] {
                                    if (DiscoveriesDialog* d = self.Get()) d->EndDisplay();
                                })
        .SetId(HideTweenId())
        .SetIgnoreTimeScale(true);
}

// Returns the dialog to its empty state without hiding it. The OnComplete listeners are dropped
// without being told, so a caller that owes them the event has to raise it first, as
// DialogHideHook does.
void DiscoveriesDialog::ClearDiscovery() {
    engine::Tweens::Kill(HideTweenId());
    OnComplete.Clear();
    discoveryKind = Kind::Idle;
    discoveryIndex = -1;
    stickerIndex = -1;
    RecycleDisplayed();
    ShowSprite(rarityIcon, std::string(engine::kBlankSprite));
    ShowSprite(stickerImage, std::string(engine::kBlankSprite));
    ShowText(discoveryText, "");
    StopLoopEffects();
}

// ---- hooks and controls ----

void DiscoveriesDialog::DialogAwakeHook() {
    // Loop effects and shot sounds are not part of the test, so a dialog lacking them still counts
    // as valid.
    isValid = closeUiItem && viewUiItem && displayPoint && rarityIcon && stickerImage && discoveryText;
    if (!isValid) return;
    Popup* book = GameManager::GetPopup(GamePopupId::Book);
    // With no Book popup this stays null, and the view control then merely closes the dialog.
    bookPopup = book ? book->GetSceneObject().GetComponent<BookService>() : nullptr;
    Hide(false);
}

// DialogDisableHook removes the same two handlers under the same isValid test. Keep the pairs
// matched, or switching the dialog off and on could leave a handler attached twice.
void DiscoveriesDialog::DialogEnableHook() {
    if (!isValid) return;
    if (engine::TouchItem* close = closeUiItem.Get())
        close->OnClick.Add(this, &DiscoveriesDialog::HandleCloseClick);
    if (engine::TouchItem* view = viewUiItem.Get())
        view->OnClick.Add(this, &DiscoveriesDialog::HandleViewClick);
}

void DiscoveriesDialog::DialogDisableHook() {
    if (!isValid) return;
    if (engine::TouchItem* close = closeUiItem.Get())
        close->OnClick.Remove(this, &DiscoveriesDialog::HandleCloseClick);
    if (engine::TouchItem* view = viewUiItem.Get())
        view->OnClick.Remove(this, &DiscoveriesDialog::HandleViewClick);
}

void DiscoveriesDialog::DialogHideHook(bool /*animate*/) {
    if (!isValid) return;
    // Raised before ClearDiscovery, which drops the listeners; in the reverse order nobody would
    // be told. Listeners can also still read discoveryKind and the indices at this point.
    OnComplete.Raise();
    ClearDiscovery();
}

void DiscoveriesDialog::KillTweens() {
    UiDialog::KillTweens();
    // The hide timer runs under an id of its own, so it is killed here in addition to the base
    // class's work.
    engine::Tweens::Kill(HideTweenId());
}

void DiscoveriesDialog::HandleViewClick() {
    BookService* book = bookPopup.Get();
    if (discoveryKind != Kind::Idle && discoveryIndex >= 0 && book) {
        book->SetActivate(true);
        switch (discoveryKind) {
            case Kind::Human:
                book->DisplayHumanData(discoveryIndex);
                break;
            case Kind::Animal:
                book->DisplayAnimalData(discoveryIndex);
                break;
            case Kind::Spirit:
                book->DisplaySpiritData(discoveryIndex);
                break;
            case Kind::Item:
                book->DisplayItemData(discoveryIndex);
                break;
            case Kind::Food:
                book->DisplayFoodData(discoveryIndex);
                break;
            case Kind::Sticker:
                // Passes the collection, which is what discoveryIndex holds for a sticker;
                // stickerIndex is not handed on.
                book->DisplayStickerData(static_cast<StickerCollectionId>(discoveryIndex));
                break;
            case Kind::Idle:
                break;
        }
    }
    // Comes last because hiding runs DialogHideHook, which resets discoveryKind to Idle and
    // discoveryIndex to -1; hiding first would leave nothing to open in the book. It also runs
    // when there is no find or no book.
    Hide(false);
}

}  // namespace game
