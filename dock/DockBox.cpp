/*
 * Moves an object between the world and a dock slot, and runs the badge, tap and unlock of a slot
 * whose object is still locked. AddObject takes the object out of its area, subscribes to its
 * touches and places it at the collect point; RemoveObject undoes this. Touching an object in a
 * Normal box starts a routine that lifts it out through the panel. For kinds with modes, the save
 * record and configuration choose the box mode, which sets the width, the badge and the dialog a
 * tap opens. Nearly every step depends on isReady, so InitBox has to succeed before a box is used.
 */
#include "dock/DockBox.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "dock/DockPanel.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollableArea.h"
#include "engine/ui/TouchItem.h"
#include "game-data/GameConfig.h"
#include "ui/MetaServices.h"

namespace game {

namespace {
// How far above the collect point, in world units, an object must be dragged to leave the box.
constexpr float kLiftOut = 50;
constexpr float kSlideSeconds = 0.5f;
constexpr float kFlySeconds = 1;
constexpr float kUnlockSeconds = 2;
}  // namespace

// Fields are visited by name, so each string has to match the name used in the stored template. A
// kind without modes still has the badge members, but they are not visited and keep their
// defaults.
template <class T>
void DockBox<T>::VisitFields(engine::FieldVisitor& v) {
    UiObject::VisitFields(v);
    if constexpr (K::kModes) engine::Visit(v, "uiItem", uiItem);
    engine::Visit(v, "collectPoint", collectPoint);
    engine::Visit(v, "collectPointSortingGroup", collectPointSortingGroup);
    if constexpr (K::kModes) {
        engine::Visit(v, "shopObject", shopObject);
        engine::Visit(v, "secretShopObject", secretShopObject);
        engine::Visit(v, "videoUnlockObject", videoUnlockObject);
        engine::Visit(v, "freeUnlockObject", freeUnlockObject);
        engine::Visit(v, "unboxingGiftObject", unboxingGiftObject);
        engine::Visit(v, "currencyIcon", currencyIcon);
        engine::Visit(v, "priceText", priceText);
        engine::Visit(v, "unlockShotEffect", unlockShotEffect);
        engine::Visit(v, "unlockShotSound", unlockShotSound);
    }
    engine::Visit(v, "minWidth", minWidth);
}

// Builds one comma-separated list, for example "uiItem, priceText" when just those two are unset.
// Kinds without modes are asked for the collect point and its sorting group only, because their
// other references are never filled.
template <class T>
std::string DockBox<T>::MissingReferences() const {
    std::string missing;
    auto need = [&missing](bool set, const char* name) {
        if (!set) missing += (missing.empty() ? "" : ", ") + std::string(name);
    };
    if constexpr (K::kModes) need(static_cast<bool>(uiItem), "uiItem");
    need(static_cast<bool>(collectPoint), "collectPoint");
    need(static_cast<bool>(collectPointSortingGroup), "collectPointSortingGroup");
    if constexpr (K::kModes) {
        need(static_cast<bool>(shopObject), "shopObject");
        need(static_cast<bool>(secretShopObject), "secretShopObject");
        need(static_cast<bool>(videoUnlockObject), "videoUnlockObject");
        need(static_cast<bool>(freeUnlockObject), "freeUnlockObject");
        need(static_cast<bool>(unboxingGiftObject), "unboxingGiftObject");
        need(static_cast<bool>(currencyIcon), "currencyIcon");
        need(static_cast<bool>(priceText), "priceText");
    }
    return missing;
}

template <class T>
void DockBox<T>::AwakeHook() {
    isReady = MissingReferences().empty();
}

// Repeats the test made on waking, so that InitBox does not depend on AwakeHook having run.
template <class T>
bool DockBox<T>::CheckReady() {
    isReady = MissingReferences().empty();
    return isReady;
}

// Brings the badge up to date with the record each time the box is shown, then listens for taps.
// DisableHook drops the listener again, so hiding and showing the box does not add it twice.
template <class T>
void DockBox<T>::EnableHook() {
    if constexpr (K::kModes) {
        if (!isReady) return;
        RefreshBoxMode();
        if (engine::TouchItem* item = uiItem.Get()) item->OnClick.Add(this, &DockBox::HandleClick);
    }
}

template <class T>
void DockBox<T>::DisableHook() {
    if constexpr (K::kModes) {
        if (engine::TouchItem* item = uiItem.Get()) item->OnClick.Remove(this, &DockBox::HandleClick);
    }
}

// With references missing, the box is returned unchanged and isReady stays false, which turns the
// later calls into no-ops. CheckReady has to come first because SetIndex and SwitchBoxMode both
// test isReady.
template <class T>
DockBox<T>& DockBox<T>::InitBox(DockPanel& panel, int boxIndex, float width, bool cache) {
    // A box made while the dock is hidden has not woken yet.
    if (!CheckReady()) return *this;
    SetIndex(boxIndex);
    dockPanel = &panel;
    // A width of 120 with a minWidth of 170 gives 170. For kinds with modes, SwitchBoxMode below
    // works the width out again from the held object, so an empty box ends at minWidth.
    boxSize = {std::max(width, static_cast<float>(minWidth)), 100};
    if constexpr (K::kModes) {
        cacheMode = cache;
        engine::ScrollableArea* area = panel.DockScrollArea(K::kTab);
        uiItem->SetParentUiItem(area ? area->GetBackgroundUiItem() : nullptr);
        SwitchBoxMode(BoxMode::Normal);
    }
    return *this;
}

// The index must follow the box's place in the panel's list, because the removal paths pass it to
// RemoveAtIndex.
template <class T>
void DockBox<T>::SetIndex(int boxIndex) {
    if (!isReady) return;
    index = boxIndex;
    GetSceneObject().SetName("Box" + std::to_string(boxIndex));
}

// A box that is occupied or not ready ignores the call and leaves the object untouched. The object
// is first cut loose from its running move, its parent and its areas, and only then recorded as
// held, so it is not in an area and in the dock at once.
template <class T>
void DockBox<T>::AddObject(T& object, bool animate) {
    if (!isReady || collectObject) return;
    // A move still running would go on shifting the object after it is placed here.
    engine::Tweens::Kill(object.MoveTweenId());
    object.ReleaseParent();
    World::RemoveFromAllArea(&object);
    collectObject = &object;
    characterId = K::Id(object);
    object.CollectMode();
    object.CollectState(animate);
    if constexpr (K::kModes) K::CollectChildren(object, animate);
    // The object's presses are handed to the background item of the tab's scroll area, or to no
    // parent when there is no panel or area.
    if (engine::TouchItem* item = object.UiItem()) {
        DockPanel* panel = dockPanel.Get();
        engine::ScrollableArea* area = panel ? panel->DockScrollArea(K::kTab) : nullptr;
        item->SetParentUiItem(area ? area->GetBackgroundUiItem() : nullptr);
    }
    auto& events = K::Events(object);
    events.OnTouchStart.Add(this, &DockBox::OnCollectTouchStart);
    events.OnTouchEnd.Add(this, &DockBox::OnCollectTouchEnd);
    // Human boxes do not subscribe to OnRemove; RemoveObject makes the same exception, so the two
    // must change together.
    if constexpr (!std::is_same_v<T, Human>) events.OnRemove.Add(this, &DockBox::OnCollectRemove);
    OrganizeCollectObject(animate);
    // Comes after collectObject and characterId are set, because the mode is read from them.
    if constexpr (K::kModes) RefreshBoxMode();
}

template <class T>
void DockBox<T>::RefreshCollectPose() {
    if (T* o = collectObject.Get()) {
        o->RefreshRotation(false);
        o->RefreshScale(false);
    }
}

// The immediate placement, used without animation and at the end of the flight to a tab. Rotation
// and scale are refreshed last, once the object is under its new parent.
template <class T>
void DockBox<T>::AttachToCollectPoint() {
    T* o = collectObject.Get();
    engine::SceneObject* point = collectPoint.Get();
    if (!o || !point) return;
    o->GetTransform().SetParent(&point->GetTransform());
    o->GetTransform().SetLocalPosition({0, 0, 0});
    RefreshCollectPose();
}

template <class T>
void DockBox<T>::SlideToCollectPoint() {
    T* o = collectObject.Get();
    engine::SceneObject* point = collectPoint.Get();
    if (!o || !point) return;
    engine::Transform& t = o->GetTransform();
    t.SetParent(&point->GetTransform());
    const engine::Vector3 local = t.GetLocalPosition();
    // The depth is set at once and only x and y slide: a local position of {30, -40, 5} becomes
    // {30, -40, 0} and reaches {0, 0, 0} half a second later.
    t.SetLocalPosition({local.x, local.y, 0});
    engine::Tweens::MoveLocal(t, {0, 0, 0}, kSlideSeconds)
        .SetId(o->MoveTweenId())
        .OnComplete(WhileHolding(*o, &DockBox::RefreshCollectPose));
}

// The completion holds references instead of raw pointers and compares the held object when it
// fires. If the object has left the box by then, or another has taken its place, the step is
// skipped.
template <class T>
std::function<void()> DockBox<T>::WhileHolding(T& object, void (DockBox::*step)()) {
    return [self = engine::Ref<DockBox>(this), ref = engine::Ref<T>(object), step] {
        DockBox* b = self.Get();
        if (b && ref && b->collectObject.Get() == ref.Get()) (b->*step)();
    };
}

// Chooses how the object reaches the collect point: at once without animation, by a short slide
// when the box can be seen, or by a flight to the tab when it cannot.
template <class T>
void DockBox<T>::OrganizeCollectObject(bool animate) {
    T* o = collectObject.Get();
    if (!isReady || !o) return;
    if (!animate) {
        AttachToCollectPoint();
        return;
    }
    DockPanel* panel = dockPanel.Get();
    // Kinds without modes always slide, and so does a box without a panel. The flight below can
    // therefore use panel without a null test.
    const bool slide = !K::kModes || !panel ||
                       (panel->CurrentTab() == K::kTab && GetSceneObject().ActiveInHierarchy());
    const engine::Ref<DockBox> self(this);
    // The delay carries the object's move id, so killing that id cancels the pending slide as well
    // as a running one. It ignores the time scale and so also fires while the game is paused.
    if (slide) {
        engine::Tweens::DelayedCall(engine::Time::FixedDeltaTime(),
                                    [self] {
                                        if (DockBox* b = self.Get()) b->SlideToCollectPoint();
                                    })
            .SetId(o->MoveTweenId())
            .SetIgnoreTimeScale();
        return;
    }
    panel->SetScrollSection<T>(0);
    // The flight ends at the tab button, not at the box, so the object is attached to its collect
    // point only on completion.
    DockPanel::FlyToTab(o->GetTransform(), panel->DockUiItem(K::kTab), kFlySeconds)
        .SetId(o->MoveTweenId())
        .OnComplete(WhileHolding(*o, &DockBox::AttachToCollectPoint));
}

// The reverse of AddObject: the object gets a parent in the world, its normal mode and idle state,
// and loses this box's listeners. An empty box ignores the call.
template <class T>
void DockBox<T>::RemoveObject(bool animate) {
    T* o = collectObject.Get();
    if (!isReady || !o) return;
    engine::Tweens::Kill(o->MoveTweenId());
    // During a cache update, a cache-mode box parks its object under the cache parent and adds it
    // to no area. Otherwise the object joins the current area, if there is one.
    if (cacheMode && World::IsUpdatingCache()) {
        o->GetTransform().SetParent(World::GetCacheObjectParent());
    } else if (Area* area = World::CurrentArea()) {
        K::ToArea(*area, o);
        o->GetTransform().SetParent(area->DraggableObjectParent());
    }
    o->NormalMode();
    o->IdleState(animate);
    if (engine::TouchItem* item = o->UiItem()) item->SetParentUiItem(nullptr);
    auto& events = K::Events(*o);
    events.OnTouchStart.Remove(this, &DockBox::OnCollectTouchStart);
    events.OnTouchEnd.Remove(this, &DockBox::OnCollectTouchEnd);
    if constexpr (!std::is_same_v<T, Human>) events.OnRemove.Remove(this, &DockBox::OnCollectRemove);
    // Both fields are cleared before the mode refresh, so that it finds an empty box and goes back
    // to Normal.
    collectObject = nullptr;
    characterId = -1;
    // A box left by a drag-out never hears the touch end; it goes back to its pool at rest.
    collectPointSortingGroup->SetSortingLayerName("Default");
    if constexpr (K::kModes) RefreshBoxMode();
}

// Only a Normal box reacts, which keeps a locked object from being dragged out. Kinds without
// modes stay Normal throughout and pass this test.
template <class T>
void DockBox<T>::OnCollectTouchStart(typename K::Arg& object) {
    if (!isReady || boxMode != BoxMode::Normal || collectObject.Get() != &object) return;
    object.EnableFocusSortingLayer();
    collectPointSortingGroup->SetSortingLayerName("Focus");
    StartRoutine(DragOutRoutine());
}

// Let go before the lift-out height, the object slides back. After a lift-out the box no longer
// holds it, so the first test ends the call.
template <class T>
void DockBox<T>::OnCollectTouchEnd(typename K::Arg& object) {
    if (!isReady || collectObject.Get() != &object) return;
    object.DisableFocusSortingLayer();
    collectPointSortingGroup->SetSortingLayerName("Default");
    OrganizeCollectObject(true);
}

// Goes through the panel instead of calling RemoveObject, so the panel can update its list along
// with the box.
template <class T>
void DockBox<T>::OnCollectRemove(typename K::Arg& object) {
    if (collectObject.Get() != &object) return;
    if (DockPanel* panel = dockPanel.Get()) panel->RemoveAtIndex<T>(index, true);
}

// Runs once per fixed step while the object is touched, keeping it in line with the box until it
// is lifted high enough to leave. It ends when the touch ends, the object is gone or the lift-out
// succeeds.
template <class T>
engine::Routine DockBox<T>::DragOutRoutine() {
    // Measured once, at the start of the touch: with the collect point at y 200 the limit is 250,
    // and the object leaves only above that, not at it.
    const float targetY = collectPoint->GetTransform().GetPosition().y + kLiftOut;
    bool first = true;
    for (;;) {
        T* o = collectObject.Get();
        // Tested again on every pass, because the object may be removed while the routine is
        // suspended.
        if (!o || !collectPoint) co_return;
        // The first pass only positions the object; the touch and the height are judged from the
        // second pass on.
        if (!first) {
            if (!o->IsTouching()) co_return;
            if (o->GetTransform().GetPosition().y > targetY) {
                o->RefreshObjectCollider();
                DockPanel* panel = dockPanel.Get();
                engine::ScrollableArea* area = panel ? panel->DockScrollArea(K::kTab) : nullptr;
                if (panel) panel->RemoveAtIndex<T>(index, true);
                if (engine::TouchItem* bg = area ? area->GetBackgroundUiItem() : nullptr) bg->Release();
                // The routine must end here, since the box has just given up its object.
                co_return;
            }
        }
        first = false;
        engine::Transform& t = o->GetTransform();
        const engine::Vector3 point = collectPoint->GetTransform().GetPosition();
        const engine::Vector3 now = t.GetPosition();
        // x is pinned to the collect point, and y follows the object only during a drag. With the
        // point at (10, 200), an object dragged to (60, 230) is put at (10, 230); before the drag
        // starts it rests at y 200.
        t.SetPosition({point.x, o->IsDragging() ? now.y : point.y, now.z});
        co_await engine::NextFixedStep();
    }
}

// ---- modes ----

template <class T>
void DockBox<T>::SetShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (engine::SceneObject* s = o.Get()) s->SetActive(shown);
}

// An empty box counts as width 0 and so gets minWidth.
template <class T>
float DockBox<T>::CollectWidth() {
    T* o = collectObject.Get();
    return std::max(o ? K::CollectWidth(*o) : 0.0f, static_cast<float>(minWidth));
}

template <class T>
typename DockBox<T>::BoxMode DockBox<T>::ModeFromRecord() {
    T* o = collectObject.Get();
    // An empty box or an object that is not the registered one shows no badge.
    if (!o || characterId < 0 || !K::Registered(*o)) return BoxMode::Normal;
    GameData::UnlockableData* record = K::Record(characterId);
    const DockEntry entry = K::Config(characterId);
    if (!record || !entry.terms) {
        engine::Log::Warning("DockPanel : " + GetSceneObject().GetName() + " holds " + o->GetSceneObject().GetName() +
                             " with " + K::kName + " id " + std::to_string(characterId) +
                             ", which has no configuration entry or save record; the box stays free");
        return BoxMode::Normal;
    }
    // A temporary unlock counts the same as a permanent one.
    if (record->IsUnlocked || record->IsTemporaryUnlocked) return BoxMode::Normal;
    switch (entry.terms->unlockMethod) {
        case UnlockMethod::Buy: {
            const auto& icons = GameConfig::Currency().icons;
            // The unsigned cast turns a negative currency into a huge number, so the single
            // comparison below covers both ends of the range.
            const auto currency = static_cast<size_t>(entry.terms->currencyType);
            if (currency >= icons.size()) {
                engine::Log::Warning("DockPanel : " + GetSceneObject().GetName() + " sells " + K::kName + " id " +
                                     std::to_string(characterId) + " in currency " +
                                     std::to_string(static_cast<int>(currency)) +
                                     ", which GameConfig.Currency.icons does not list; the box stays free");
                return BoxMode::Normal;
            }
            return BoxMode::Shop;
        }
        case UnlockMethod::WatchVideo:
            return BoxMode::ViedoUnlock;
        case UnlockMethod::Special:
            // The gift badge appears only once the record marks the gift as unlocked; until then
            // the box stays Normal.
            return record->IsGiftUnlocked ? BoxMode::UnboxingGift : BoxMode::Normal;
        default:
            return BoxMode::Normal;
    }
}

template <class T>
void DockBox<T>::RefreshBoxMode() {
    if constexpr (K::kModes) {
        if (isReady) SwitchBoxMode(ModeFromRecord());
    }
}

// A currency outside the icon list leaves the old icon in place, while the price text is still
// set.
template <class T>
void DockBox<T>::ShowPrice(const UnlockableEntry& terms) {
    const auto& icons = GameConfig::Currency().icons;
    const auto currency = static_cast<size_t>(terms.currencyType);
    if (currency < icons.size()) currencyIcon->SetSprite(icons[currency].name);
    priceText->SetText(std::to_string(terms.priceValue));
}

// Applies a mode in full: the size, the object's collect or lock state and the visible badge. It
// changes only this box; after a change of width, the panel must lay out its list again.
template <class T>
void DockBox<T>::SwitchBoxMode(BoxMode mode) {
    if constexpr (K::kModes) {
        if (!isReady) return;
        // A cache-mode or empty box is forced to Normal, whatever the caller asked for.
        if (cacheMode || characterId == -1) mode = BoxMode::Normal;
        boxMode = mode;
        T* o = collectObject.Get();
        // Also reached with an id of -1, for instance from InitBox, so K::Config has to accept an
        // id that has no entry.
        const DockEntry entry = K::Config(characterId);
        const bool secret = entry.secret;
        const float width = CollectWidth();
        const float narrow = static_cast<float>(minWidth);
        if (o) {
            if (mode == BoxMode::Normal)
                o->CollectMode();
            else
                o->LockMode();
        }
        switch (mode) {
            case BoxMode::Normal:
                boxSize = {width, 100};
                break;
            case BoxMode::Shop:
                // A secret object is hidden, so its box needs no room for it. With a minWidth of
                // 170 and an object 240 wide, an open shop box is 240 wide and a secret one 170.
                boxSize = {secret || !o ? narrow : width, 100};
                break;
            case BoxMode::ViedoUnlock:
                boxSize = {width, 100};
                break;
            case BoxMode::UnboxingGift:
                boxSize = {narrow, 100};
                break;
        }
        SetShown(collectPoint, mode != BoxMode::UnboxingGift && !(mode == BoxMode::Shop && secret));
        // The tap item is active only in the locked modes; in Normal it would lie in the way of
        // the object's own touches.
        if (engine::TouchItem* item = uiItem.Get()) item->GetSceneObject().SetActive(mode != BoxMode::Normal);
        SetShown(shopObject, mode == BoxMode::Shop);
        if (mode == BoxMode::Shop) SetShown(secretShopObject, secret);
        // The video mode shows freeUnlockObject; videoUnlockObject is kept hidden in every mode.
        SetShown(freeUnlockObject, mode == BoxMode::ViedoUnlock);
        SetShown(videoUnlockObject, false);
        SetShown(unboxingGiftObject, mode == BoxMode::UnboxingGift);
        if (mode == BoxMode::Shop && entry.terms) ShowPrice(*entry.terms);
    } else {
        (void)mode;
    }
}

// ---- taps, dialogs and the unlock ----

template <class T>
void DockBox<T>::CacheDialogs() {
    if (isDialogsCached) return;
    PlayScreen* play = GameManager::GetPlayScreen();
    if (!play) return;
    isDialogsCached = true;
    shopDialog = dynamic_cast<UnlockDialogService*>(play->ShopDialog());
    secretShopDialog = dynamic_cast<UnlockDialogService*>(play->SecretShopDialog());
    videoUnlockDialog = dynamic_cast<UnlockDialogService*>(play->VideoUnlockDialog());
    videoRewardDialog = play->VideoRewardDialog();
    unboxingGiftDialog = dynamic_cast<UnlockDialogService*>(play->UnboxingGiftDialog());
    dailyRewardDialog = play->DailyRewardDialog();
}

// All six dialogs must be present, even though a tap opens just one, because OpenDialog and
// HandleClick dereference them without a test. A forced dialog or an open daily reward blocks the
// tap.
template <class T>
bool DockBox<T>::DialogsAllowTap() const {
    if (!shopDialog || !secretShopDialog || !videoUnlockDialog || !videoRewardDialog || !unboxingGiftDialog ||
        !dailyRewardDialog)
        return false;
    for (const UnlockDialogService* d : {shopDialog.Get(), secretShopDialog.Get(), videoUnlockDialog.Get(),
                                         unboxingGiftDialog.Get()})
        if (d->IsForced()) return false;
    return !videoRewardDialog->IsForced() && !dailyRewardDialog->IsDisplaying() && characterId >= 0;
}

// Clearing comes before the Add, so the new handler is kept and boxes tapped earlier no longer
// hear this dialog. The dialog is filled with the character before it is shown, and the other
// dialogs are then hidden.
template <class T>
void DockBox<T>::OpenDialog(UnlockDialogService& dialog, void (DockBox::*handler)(bool),
                            void (*init)(UnlockDialogService&, int)) {
    dialog.ClearEvent();
    dialog.OnComplete.Add(this, handler);
    init(dialog, characterId);
    dialog.Show(true);
    for (UiDialog* other : std::initializer_list<UiDialog*>{shopDialog.Get(), secretShopDialog.Get(),
                                                            videoUnlockDialog.Get(), videoRewardDialog.Get(),
                                                            unboxingGiftDialog.Get()})
        if (other != &dialog) other->Hide(false);
}

// The mode picks the dialog, its completion handler and its init function, which belong together:
// the handler named here must be the one that FinishDialog later removes.
template <class T>
void DockBox<T>::HandleClick() {
    if constexpr (K::kModes) {
        if (!isReady || !collectObject || boxMode == BoxMode::Normal) return;
        CacheDialogs();
        if (!DialogsAllowTap()) return;
        switch (boxMode) {
            case BoxMode::Shop:
                if (K::Config(characterId).secret)
                    OpenDialog(*secretShopDialog, &DockBox::OnSecretShopComplete, &K::InitShop);
                else
                    OpenDialog(*shopDialog, &DockBox::OnShopComplete, &K::InitShop);
                break;
            case BoxMode::ViedoUnlock:
                OpenDialog(*videoUnlockDialog, &DockBox::OnVideoUnlockComplete, &K::InitUnlock);
                break;
            case BoxMode::UnboxingGift:
                OpenDialog(*unboxingGiftDialog, &DockBox::OnUnboxingGiftComplete, &K::InitGift);
                break;
            case BoxMode::Normal:
                break;
        }
    }
}

// The handler is removed whether or not the player unlocked the object, so a later use of the
// shared dialog does not reach this box. Only a true result starts the unlock effect.
template <class T>
void DockBox<T>::FinishDialog(UnlockDialogService* dialog, void (DockBox::*handler)(bool), bool unlocked) {
    if (dialog) dialog->OnComplete.Remove(this, handler);
    if (unlocked) PlayUnlock();
}

template <class T>
void DockBox<T>::OnShopComplete(bool unlocked) {
    FinishDialog(shopDialog.Get(), &DockBox::OnShopComplete, unlocked);
}
template <class T>
void DockBox<T>::OnSecretShopComplete(bool unlocked) {
    FinishDialog(secretShopDialog.Get(), &DockBox::OnSecretShopComplete, unlocked);
}
template <class T>
void DockBox<T>::OnVideoUnlockComplete(bool unlocked) {
    FinishDialog(videoUnlockDialog.Get(), &DockBox::OnVideoUnlockComplete, unlocked);
}
template <class T>
void DockBox<T>::OnUnboxingGiftComplete(bool unlocked) {
    FinishDialog(unboxingGiftDialog.Get(), &DockBox::OnUnboxingGiftComplete, unlocked);
}

// Plays the effect and sound, then completes after two seconds. boxMode keeps its locked value
// during the wait, so the object cannot be dragged out yet.
template <class T>
void DockBox<T>::PlayUnlock() {
    if constexpr (K::kModes) {
        if (!isReady || boxMode == BoxMode::Normal) return;
        // Hidden at once, so that a second tap cannot open the dialog again during the delay.
        if (engine::TouchItem* item = uiItem.Get()) item->GetSceneObject().SetActive(false);
        const engine::Vector3 p = GetTransform().GetPosition();
        PlayShotEffect(unlockShotEffect.Get(), &GetTransform(), {p.x, p.y, p.z - 10});
        PlayShotSound(unlockShotSound);
        engine::Tweens::DelayedCall(kUnlockSeconds,
                                    [self = engine::Ref<DockBox>(this)] {
                                        if (DockBox* b = self.Get()) b->CompleteUnlock();
                                    })
            .SetId(engine::TweenId::Text(GetInstanceID(), "_delayed-call"))
            .SetIgnoreTimeScale();
    }
}

// Sets Normal directly without reading the record again. The box may have changed width, so the
// scroll area is updated before the list is sorted.
template <class T>
void DockBox<T>::CompleteUnlock() {
    SwitchBoxMode(BoxMode::Normal);
    if (DockPanel* panel = dockPanel.Get()) {
        panel->UpdateScrollArea<T>(false);
        panel->Sorting<T>(true);
    }
}

// These match the extern template declarations in the header. A new kind needs a line in both
// places, or its users will fail to link.
template class DockBox<Human>;
template class DockBox<Animal>;
template class DockBox<Spirit>;
template class DockBox<Item>;
template class DockBox<Item_Food>;

}  // namespace game
