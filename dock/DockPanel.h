#pragma once

// The dock: the bar at the bottom of the play screen with five tabbed lists of boxes (humans,
// animals, spirits, items, foods) that hold what the player has out of the world. One list shows
// at a time. Boxes touch edge to edge; putting an object in opens a gap at an index, taking one
// out closes it, and the neighbours slide into place. At start-up the lists are filled once from
// the save and the configuration; the three character lists are written back to the save record
// whenever they change. A trigger over the bar takes in what the player lets go over it.

#include <span>
#include <string>
#include <vector>

#include "app/DockService.h"
#include "dock/DockBox.h"
#include "dock/DockKinds.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider2D;
class ScrollableArea;
class SceneObject;
class TouchItem;
class Transform;
}  // namespace engine

namespace game {

class Detector;

// The geometry of one list, from its boxes' widths alone: boxes stand edge to edge from x = 0.
struct DockGeometry {
    // The centre of box i (clamped to the list); 0 for an empty list.
    static float SlotX(std::span<const float> widths, int i);
    // Every box's centre, in one pass (the same sums as SlotX).
    static std::vector<float> Slots(std::span<const float> widths);
    // The sum of the widths.
    static float ContentLength(std::span<const float> widths);
    // The camera's width when the content is longer; else the content minus 100, at least 50.
    static float VisibleLength(float contentLength, float cameraWidth);
    // The scroll value that keeps the view steady when the lengths change from (c0, v0) to
    // (c1, v1): v + (1 - (c0 - v0) / (c1 - v1)) * 0.5 when c1 > v1, else v.
    static float KeptScrollValue(float v, float c0, float v0, float c1, float v1);
};

class DockPanel : public DockService {
public:
    enum class ArrangeAction { Add, Remove };

    // One tab's scene parts.
    struct Tab {
        engine::Ref<engine::TouchItem> uiItem;
        engine::Ref<engine::SceneObject> button;
        engine::Ref<engine::SceneObject> object;
        engine::Ref<engine::ScrollableArea> scrollArea;
    };

    engine::Ref<Detector> detector;
    engine::Ref<engine::SceneObject> dockObject;
    // Human, Animal, Spirit, Item, Food: the fields human…DockUiItem, …DockButton, …DockObject
    // and …DockScrollArea.
    Tab tabs[5];
    engine::Ref<DockPanel_HumanBox> humanBoxPrefab;
    engine::Ref<DockPanel_AnimalBox> animalBoxPrefab;
    engine::Ref<DockPanel_SpiritBox> spiritBoxPrefab;
    engine::Ref<DockPanel_ItemBox> itemBoxPrefab;
    engine::Ref<DockPanel_FoodBox> foodBoxPrefab;
    DockTab starterTab = DockTab::Human;

    // Run-time.
    std::vector<engine::Ref<Human>> watchedHumans;
    std::vector<engine::Ref<Animal>> watchedAnimals;
    std::vector<engine::Ref<Spirit>> watchedSpirits;
    std::vector<engine::Ref<Item>> watchedItems;
    DockTab currentTab = DockTab::Idle;
    std::vector<engine::Ref<DockPanel_HumanBox>> childHumanBoxes;
    std::vector<engine::Ref<DockPanel_AnimalBox>> childAnimalBoxes;
    std::vector<engine::Ref<DockPanel_SpiritBox>> childSpiritBoxes;
    std::vector<engine::Ref<DockPanel_ItemBox>> childItemBoxes;
    std::vector<engine::Ref<DockPanel_FoodBox>> childFoodBoxes;
    std::vector<engine::Ref<Item>> recycleItems;
    bool isInitData = false;

    DockTab CurrentTab() const { return currentTab; }
    const Tab& TabOf(DockTab tab) const;
    engine::TouchItem* DockUiItem(DockTab tab) const;
    engine::ScrollableArea* DockScrollArea(DockTab tab) const;
    engine::TouchItem* HumanDockUiItem() const { return DockUiItem(DockTab::Human); }
    engine::ScrollableArea* HumanDockScrollArea() const { return DockScrollArea(DockTab::Human); }
    const std::vector<engine::Ref<DockPanel_HumanBox>>& ChildHumanBoxes() const { return childHumanBoxes; }
    const std::vector<engine::Ref<DockPanel_AnimalBox>>& ChildAnimalBoxes() const { return childAnimalBoxes; }
    const std::vector<engine::Ref<DockPanel_SpiritBox>>& ChildSpiritBoxes() const { return childSpiritBoxes; }
    const std::vector<engine::Ref<DockPanel_ItemBox>>& ChildItemBoxes() const { return childItemBoxes; }
    const std::vector<engine::Ref<DockPanel_FoodBox>>& ChildFoodBoxes() const { return childFoodBoxes; }

    // ---- the panel ----
    void InitData() override;
    void SwitchTab(DockTab tab);
    void SetDockActivate(bool active) override;
    bool IsInParent(const engine::Transform& t) const override;
    void SetAllDockScrollSection(float percent) override;
    void OnHumanTabClick() { SwitchTab(DockTab::Human); }
    void OnAnimalTabClick() { SwitchTab(DockTab::Animal); }
    void OnSpiritTabClick() { SwitchTab(DockTab::Spirit); }
    void OnItemTabClick() { SwitchTab(DockTab::Item); }
    void OnFoodTabClick() { SwitchTab(DockTab::Food); }
    void HandleSwitchArea() { ReleaseTouches(); }
    void ReleaseTouches();

    // ---- one list, written once over the kinds ----
    template <class T>
    using BoxOf = typename DockBoxOf<T>::Type;
    template <class T>
    std::vector<engine::Ref<BoxOf<T>>>& Boxes();
    template <class T>
    const std::vector<engine::Ref<BoxOf<T>>>& Boxes() const;
    // Puts the object into a new box at the index (clamped after the gift boxes); nothing when a
    // box holds it already.
    template <class T>
    void AddAtIndex(T* object, int index, bool cacheMode, bool animate);
    // At the drop index of the object's x.
    template <class T>
    void Add(T* object, bool cacheMode, bool animate);
    template <class T>
    void Remove(T* object, bool animate);
    // Hands the box's object back to the world and closes the gap; nothing outside the list.
    template <class T>
    void RemoveAtIndex(int index, bool animate);
    template <class T>
    void Sorting(bool animate);
    template <class T>
    void UpdateScrollArea(bool keepPosition);
    template <class T>
    void SetScrollSection(float percent);
    template <class T>
    int FindBoxIndex(const T* object) const;
    template <class T>
    int CountGiftBoxes() const;
    template <class T>
    int GetDropIndex(const T* object) const;
    template <class T>
    float BoxPosition(int i) const;
    template <class T>
    float ContentLength() const;
    template <class T>
    float VisibleLength() const;
    // A character (or special item) made from its configuration entry, registered with the
    // world; none for an id outside the list or an entry without a template.
    template <class T>
    T* Spawn(int id);
    template <class T>
    void AddCharacter(int id);
    // Rewrites the kind's saved dock list from its boxes (humans, animals and spirits only).
    template <class T>
    void Memo();

    // ---- the named operations of each list ----
    using DockService::AddAnimalAtIndex;
    using DockService::AddHumanAtIndex;
    using DockService::AddItemAtIndex;
    using DockService::AddSpiritAtIndex;
    void AddHumanAtIndex(Human* h, int i, bool cacheMode, bool animate) override { AddAtIndex(h, i, cacheMode, animate); }
    void AddAnimalAtIndex(Animal* a, int i, bool cacheMode, bool animate) override {
        AddAtIndex(a, i, cacheMode, animate);
    }
    void AddSpiritAtIndex(Spirit* s, int i, bool cacheMode, bool animate) override {
        AddAtIndex(s, i, cacheMode, animate);
    }
    void AddItemAtIndex(Item* x, int i, bool cacheMode, bool animate) override { AddAtIndex(x, i, cacheMode, animate); }
    void AddFoodAtIndex(Item_Food* f, int i, bool animate) { AddAtIndex(f, i, false, animate); }
    void AddHuman(Human* h, bool animate) { Add(h, false, animate); }
    void AddHuman(Human* h, bool cacheMode, bool animate) { Add(h, cacheMode, animate); }
    void AddAnimal(Animal* a, bool animate) { Add(a, false, animate); }
    void AddAnimal(Animal* a, bool cacheMode, bool animate) { Add(a, cacheMode, animate); }
    void AddSpirit(Spirit* s, bool animate) { Add(s, false, animate); }
    void AddSpirit(Spirit* s, bool cacheMode, bool animate) { Add(s, cacheMode, animate); }
    void AddItem(Item* x, bool animate) { Add(x, false, animate); }
    void AddItem(Item* x, bool cacheMode, bool animate) { Add(x, cacheMode, animate); }
    void AddFood(Item_Food* f, bool animate) { Add(f, false, animate); }
    void RemoveHuman(Human* h, bool animate) override { Remove(h, animate); }
    void RemoveAnimal(Animal* a, bool animate) override { Remove(a, animate); }
    void RemoveSpirit(Spirit* s, bool animate) override { Remove(s, animate); }
    void RemoveItem(Item* x, bool animate) override { Remove(x, animate); }
    void RemoveFood(Item_Food* f, bool animate) { Remove(f, animate); }
    void RemoveHumanAtIndex(int i, bool animate) { RemoveAtIndex<Human>(i, animate); }
    void RemoveAnimalAtIndex(int i, bool animate) { RemoveAtIndex<Animal>(i, animate); }
    void RemoveSpiritAtIndex(int i, bool animate) { RemoveAtIndex<Spirit>(i, animate); }
    void RemoveItemAtIndex(int i, bool animate) { RemoveAtIndex<Item>(i, animate); }
    void RemoveFoodAtIndex(int i, bool animate) { RemoveAtIndex<Item_Food>(i, animate); }
    void AddHumanCharacter(int id) { AddCharacter<Human>(id); }
    void AddAnimalCharacter(int id) { AddCharacter<Animal>(id); }
    void AddSpiritCharacter(int id) { AddCharacter<Spirit>(id); }
    void AddSpecialItem(int id) { AddCharacter<Item>(id); }
    void SortingHumanBox(bool animate) { Sorting<Human>(animate); }
    void SortingAnimalBox(bool animate) { Sorting<Animal>(animate); }
    void SortingSpiritBox(bool animate) { Sorting<Spirit>(animate); }
    void SortingItemBox(bool animate) { Sorting<Item>(animate); }
    void SortingFoodBox(bool animate) { Sorting<Item_Food>(animate); }
    void UpdateHumanDockScrollArea(bool keep) { UpdateScrollArea<Human>(keep); }
    void UpdateAnimalDockScrollArea(bool keep) { UpdateScrollArea<Animal>(keep); }
    void UpdateSpiritDockScrollArea(bool keep) { UpdateScrollArea<Spirit>(keep); }
    void UpdateItemDockScrollArea(bool keep) { UpdateScrollArea<Item>(keep); }
    void UpdateFoodDockScrollArea(bool keep) { UpdateScrollArea<Item_Food>(keep); }
    void SetHumanDockScrollSection(float p) { SetScrollSection<Human>(p); }
    void SetAnimalDockScrollSection(float p) { SetScrollSection<Animal>(p); }
    void SetSpiritDockScrollSection(float p) { SetScrollSection<Spirit>(p); }
    void SetItemDockScrollSection(float p) { SetScrollSection<Item>(p); }
    void SetFoodDockScrollSection(float p) { SetScrollSection<Item_Food>(p); }
    void MemoHumanBoxes() { Memo<Human>(); }
    void MemoAnimalBoxes() { Memo<Animal>(); }
    void MemoSpiritBoxes() { Memo<Spirit>(); }
    void MemoAllBoxes();
    // Registers a special item that comes back into the item list whenever it is recycled.
    void AddRecycleItem(Item* item);
    void OnItemRecycle(Item& item);
    // Puts the transform just in front of the tab's button and moves it onto the button (x and
    // y) in `seconds`; the caller names the tween and says what follows.
    static engine::Tween FlyToTab(engine::Transform& t, const engine::TouchItem* tabItem, float seconds);

    // ---- the drop detector ----
    void OnDetectorEnter(engine::Collider2D& collider);
    void OnDetectorExit(engine::Collider2D& collider);
    template <class T>
    void Watch(T* object);
    template <class T>
    void Unwatch(T* object);
    template <class T>
    void OnWatchedTouchEnd(T& object);

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "DockPanel"; }

private:
    void InitPanel();
    template <class T>
    engine::Ref<BoxOf<T>>& Prefab();
    template <class T>
    engine::SceneObject* PrefabObject();
    template <class T>
    std::vector<engine::Ref<T>>& Watched();
    template <class T>
    BoxOf<T>* CreateBox(int index, float width, bool cacheMode);
    template <class T>
    void DestroyBox(int index);
    template <class T>
    void ArrangeBoxes(int index, ArrangeAction action);
    template <class T>
    std::vector<float> Widths() const;
    template <class T>
    void Append(T* object);
    template <class T>
    void DropUnboxed(T* object);
    template <class T>
    void Build();
    template <class T>
    void BuildCharacters();
    template <class T>
    bool MissingCharacterPresent(int id) const;
    template <class T>
    void Release(T& object);
    template <class T>
    void FlyToTabThenAdd(T& object);
    template <class T>
    bool TakeOnRelease(T& object);
};

}  // namespace game
