#pragma once

// One slot of a dock list: it holds one object that is out of the world at its collect point,
// lets the player lift it back out, and, while the object is still locked for the player, shows
// the badge of its unlock method and opens the matching dialog on a tap. The human, animal,
// spirit and item boxes are one family over DockKind<T>; the food box is the reduced member with
// no modes, badges, prices, dialogs or tap of its own.

#include <functional>
#include <string>

#include "dock/DockKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiObject.h"

namespace engine {
class ParticleEffect;
class SceneObject;
class SortingGroup;
class Sprite;
class TextMesh;
class TouchItem;
}  // namespace engine

namespace game {

class DockPanel;
class UiDialog;
class VideoRewardService;

template <class T>
class DockBox : public UiObject {
public:
    using K = DockKind<T>;
    using BoxMode = DockBoxMode;

    // Template fields (the food box uses collectPoint, its sorting group and minWidth only).
    engine::Ref<engine::TouchItem> uiItem;
    engine::Ref<engine::SceneObject> collectPoint;
    engine::Ref<engine::SortingGroup> collectPointSortingGroup;
    engine::Ref<engine::SceneObject> shopObject;
    engine::Ref<engine::SceneObject> secretShopObject;
    engine::Ref<engine::SceneObject> videoUnlockObject;
    engine::Ref<engine::SceneObject> freeUnlockObject;
    engine::Ref<engine::SceneObject> unboxingGiftObject;
    engine::Ref<engine::Sprite> currencyIcon;
    engine::Ref<engine::TextMesh> priceText;
    engine::Ref<engine::ParticleEffect> unlockShotEffect;
    engine::AssetName unlockShotSound;
    int minWidth = K::kModes ? 170 : 150;

    // Run-time.
    engine::Ref<DockPanel> dockPanel;
    engine::Ref<UnlockDialogService> shopDialog;
    engine::Ref<UnlockDialogService> secretShopDialog;
    engine::Ref<UnlockDialogService> videoUnlockDialog;
    engine::Ref<VideoRewardService> videoRewardDialog;
    engine::Ref<UnlockDialogService> unboxingGiftDialog;
    engine::Ref<UiDialog> dailyRewardDialog;
    bool isDialogsCached = false;
    int characterId = -1;
    int index = 0;
    BoxMode boxMode = BoxMode::Normal;
    engine::Vector2 boxSize{0, 100};
    bool cacheMode = false;
    engine::Ref<T> collectObject;
    bool isReady = false;

    BoxMode GetBoxMode() const { return boxMode; }
    engine::Vector2 BoxSize() const { return boxSize; }
    bool CacheMode() const { return cacheMode; }
    T* CollectObject() const { return collectObject.Get(); }
    int Index() const { return index; }
    bool IsReady() const { return isReady; }

    // Names the box "Box<index>", keeps the panel and the index, takes the width (at least
    // minWidth), keeps the cache flag, hands its UI item's presses to the list and goes Normal.
    DockBox& InitBox(DockPanel& panel, int boxIndex, float width, bool cache);
    void SetIndex(int boxIndex);
    // Into an empty box: out of every area and holder, Collect mode and state, onto the collect
    // point; then the mode from the object's record.
    void AddObject(T& object, bool animate);
    // Hands the held object back to the world (or the cache parent during the cache update).
    void RemoveObject(bool animate);
    void OrganizeCollectObject(bool animate);

    void RefreshBoxMode();
    void SwitchBoxMode(BoxMode mode);
    void HandleClick();
    void PlayUnlock();
    void CompleteUnlock();
    void OnShopComplete(bool unlocked);
    void OnSecretShopComplete(bool unlocked);
    void OnVideoUnlockComplete(bool unlocked);
    void OnUnboxingGiftComplete(bool unlocked);

    void OnCollectTouchStart(typename K::Arg& object);
    void OnCollectTouchEnd(typename K::Arg& object);
    void OnCollectRemove(typename K::Arg& object);

    // The template references a box cannot work without that are not set (the effect and the
    // sound are optional); empty when the box is ready.
    std::string MissingReferences() const;
    bool CheckReady();

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine DragOutRoutine();
    void RefreshCollectPose();
    void AttachToCollectPoint();
    // A tween completion that runs the step only while the box still holds the object.
    std::function<void()> WhileHolding(T& object, void (DockBox::*step)());
    void SlideToCollectPoint();
    float CollectWidth();
    void CacheDialogs();
    bool DialogsAllowTap() const;
    void OpenDialog(UnlockDialogService& dialog, void (DockBox::*handler)(bool),
                    void (*init)(UnlockDialogService&, int));
    void FinishDialog(UnlockDialogService* dialog, void (DockBox::*handler)(bool), bool unlocked);
    // The mode the object's record and configuration give, Normal with a log line for an id that
    // neither reaches.
    BoxMode ModeFromRecord();
    void ShowPrice(const UnlockableEntry& terms);
    static void SetShown(const engine::Ref<engine::SceneObject>& o, bool shown);
};

class DockPanel_HumanBox : public DockBox<Human> {
public:
    Human* CollectHuman() const { return CollectObject(); }
    void AddHuman(Human& h, bool animate) { AddObject(h, animate); }
    void RemoveHuman(bool animate) { RemoveObject(animate); }
    void OrganizeCollectHuman(bool animate) { OrganizeCollectObject(animate); }
    std::string_view TypeName() const override { return "DockPanel_HumanBox"; }
};
class DockPanel_AnimalBox : public DockBox<Animal> {
public:
    Animal* CollectAnimal() const { return CollectObject(); }
    void AddAnimal(Animal& a, bool animate) { AddObject(a, animate); }
    void RemoveAnimal(bool animate) { RemoveObject(animate); }
    void OrganizeCollectAnimal(bool animate) { OrganizeCollectObject(animate); }
    std::string_view TypeName() const override { return "DockPanel_AnimalBox"; }
};
class DockPanel_SpiritBox : public DockBox<Spirit> {
public:
    Spirit* CollectSpirit() const { return CollectObject(); }
    void AddSpirit(Spirit& s, bool animate) { AddObject(s, animate); }
    void RemoveSpirit(bool animate) { RemoveObject(animate); }
    void OrganizeCollectSpirit(bool animate) { OrganizeCollectObject(animate); }
    std::string_view TypeName() const override { return "DockPanel_SpiritBox"; }
};
class DockPanel_ItemBox : public DockBox<Item> {
public:
    Item* CollectItem() const { return CollectObject(); }
    void AddItem(Item& i, bool animate) { AddObject(i, animate); }
    void RemoveItem(bool animate) { RemoveObject(animate); }
    void OrganizeCollectItem(bool animate) { OrganizeCollectObject(animate); }
    std::string_view TypeName() const override { return "DockPanel_ItemBox"; }
};
class DockPanel_FoodBox : public DockBox<Item_Food> {
public:
    Item_Food* CollectFood() const { return CollectObject(); }
    void AddFood(Item_Food& f, bool animate) { AddObject(f, animate); }
    void RemoveFood(bool animate) { RemoveObject(animate); }
    void OrganizeCollectFood(bool animate) { OrganizeCollectObject(animate); }
    std::string_view TypeName() const override { return "DockPanel_FoodBox"; }
};

// The box class of each kind.
template <class T>
struct DockBoxOf;
template <>
struct DockBoxOf<Human> {
    using Type = DockPanel_HumanBox;
};
template <>
struct DockBoxOf<Animal> {
    using Type = DockPanel_AnimalBox;
};
template <>
struct DockBoxOf<Spirit> {
    using Type = DockPanel_SpiritBox;
};
template <>
struct DockBoxOf<Item> {
    using Type = DockPanel_ItemBox;
};
template <>
struct DockBoxOf<Item_Food> {
    using Type = DockPanel_FoodBox;
};

extern template class DockBox<Human>;
extern template class DockBox<Animal>;
extern template class DockBox<Spirit>;
extern template class DockBox<Item>;
extern template class DockBox<Item_Food>;

}  // namespace game
