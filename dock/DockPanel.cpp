/*
 * Runs five parallel lists of boxes, one per kind, with templates written once over DockKind.
 * InitData fills the lists a single time from configuration and save records; later changes go
 * through AddAtIndex and RemoveAtIndex, which alter the box vector, refit the scroll area, slide
 * the boxes and rewrite the save record, in that order. Dragged objects come in through the
 * detector: a touched one is watched, and the end of its touch adds it to the open tab or first
 * flies it to its own tab. Positions are computed from the box widths in vector order, so that
 * order is also the order on screen.
 */
#include "dock/DockPanel.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "app/PoolExtensions.h"
#include "app/PoolManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollableArea.h"
#include "engine/ui/TouchItem.h"
#include "game-data/FoodConfig.h"
#include "world/Detector.h"

GAME_ENUM_DEFINE_ENTRIES(DockTab, GAME_DOCK_TAB_NAMES)
GAME_ENUM_DEFINE_ENTRIES(DockBoxMode, GAME_DOCK_BOX_MODE_NAMES)

namespace game {

namespace {
constexpr float kSortSeconds = 0.5f;
constexpr float kFlySeconds = 0.5f;
// New boxes start this far to the left of their list, out of view until ArrangeBoxes or Sorting
// gives them a place.
constexpr float kOffScreen = 9999;
// In the order of the tabs array. VisitFields also uses these as prefixes of field names, so
// changing one changes the names under which the panel's fields are looked up.
constexpr const char* kTabNames[] = {"human", "animal", "spirit", "item", "food"};

// Maps a tab to its place in the tabs array: Human (1) gives 0 and Food (5) gives 4. Idle and
// values outside the enum give -1, which callers must test before indexing.
int TabIndex(DockTab tab) {
    const int i = static_cast<int>(tab) - 1;
    return i >= 0 && i < 5 ? i : -1;
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

// ---- geometry ----

float DockGeometry::SlotX(std::span<const float> widths, int i) {
    // The centre of slot i, measured from the list's left edge: half the first width, then half of
    // both neighbours for each step. Widths 100, 60 and 80 give centres 50, 130 and 200.
    if (widths.empty()) return 0;
    // An index outside the list is pulled to the nearest end, so -1 gives the first slot and 9 the
    // last. The empty list was dealt with above, as clamp needs an upper bound that is not below
    // 0.
    const int j = std::clamp(i, 0, static_cast<int>(widths.size()) - 1);
    float x = widths[0] / 2;
    for (int k = 0; k < j; k++) x += widths[static_cast<size_t>(k)] / 2 + widths[static_cast<size_t>(k) + 1] / 2;
    return x;
}

// Gives the same centres as SlotX but in one running sum, where calling SlotX per index would add
// up from the start every time. The two must keep the same formula.
std::vector<float> DockGeometry::Slots(std::span<const float> widths) {
    std::vector<float> slots;
    slots.reserve(widths.size());
    float x = widths.empty() ? 0 : widths[0] / 2;
    for (size_t k = 0; k < widths.size(); k++) {
        if (k > 0) x += widths[k - 1] / 2 + widths[k] / 2;
        slots.push_back(x);
    }
    return slots;
}

// The last centre plus half the last width, which comes to the sum of the widths: for 100, 60 and
// 80 that is 200 + 40 = 240.
float DockGeometry::ContentLength(std::span<const float> widths) {
    if (widths.empty()) return 0;
    return SlotX(widths, static_cast<int>(widths.size()) - 1) + widths.back() / 2;
}

// Content wider than the camera is cut to the camera's width; otherwise the window is 100 shorter
// than the content, but at least 50. With a camera width of 800, content of 1000 gives 800, 300
// gives 200, and 120 gives 50.
float DockGeometry::VisibleLength(float contentLength, float cameraWidth) {
    if (contentLength > cameraWidth) return cameraWidth;
    return std::max(contentLength - 100, 50.0f);
}

// Shifts the scroll value by half the relative change in scrollable length, which is content minus
// visible. Going from 1000 - 800 = 200 to 1200 - 800 = 400 adds (1 - 200 / 400) * 0.5 = 0.25 to v.
float DockGeometry::KeptScrollValue(float v, float c0, float v0, float c1, float v1) {
    // With nothing to scroll the value stays as it is, and the division below does not meet a zero
    // or negative divisor.
    if (!(c1 > v1)) return v;
    return v + (1 - (c0 - v0) / (c1 - v1)) * 0.5f;
}

// ---- fields and the kinds' parts ----

void DockPanel::VisitFields(engine::FieldVisitor& v) {
    UiObject::VisitFields(v);
    engine::Visit(v, "detector", detector);
    engine::Visit(v, "dockObject", dockObject);
    // Field names are built from the tab's name, such as humanDockButton, and each tab's box
    // template follows its four own fields.
    for (int i = 0; i < 5; i++) {
        const std::string name = kTabNames[i];
        engine::Visit(v, name + "DockUiItem", tabs[i].uiItem);
        engine::Visit(v, name + "DockButton", tabs[i].button);
        engine::Visit(v, name + "DockObject", tabs[i].object);
        engine::Visit(v, name + "DockScrollArea", tabs[i].scrollArea);
        switch (i) {
            case 0: engine::Visit(v, "humanBoxPrefab", humanBoxPrefab); break;
            case 1: engine::Visit(v, "animalBoxPrefab", animalBoxPrefab); break;
            case 2: engine::Visit(v, "spiritBoxPrefab", spiritBoxPrefab); break;
            case 3: engine::Visit(v, "itemBoxPrefab", itemBoxPrefab); break;
            default: engine::Visit(v, "foodBoxPrefab", foodBoxPrefab); break;
        }
    }
    engine::Visit(v, "starterTab", starterTab);
}

// Idle and unknown tabs give an empty Tab instead of failing, so the accessors below return null
// for them without a check of their own.
const DockPanel::Tab& DockPanel::TabOf(DockTab tab) const {
    // Static because a reference to it is returned and must outlive the call.
    static const Tab none;
    const int i = TabIndex(tab);
    return i < 0 ? none : tabs[i];
}

engine::TouchItem* DockPanel::DockUiItem(DockTab tab) const {
    return TabOf(tab).uiItem.Get();
}

engine::ScrollableArea* DockPanel::DockScrollArea(DockTab tab) const {
    return TabOf(tab).scrollArea.Get();
}

template <class T>
std::vector<engine::Ref<DockPanel::BoxOf<T>>>& DockPanel::Boxes() {
    // The five vectors have different types, so the choice must be made with if constexpr: in a
    // plain if, the branches for the other kinds would not compile.
    if constexpr (std::is_same_v<T, Human>) return childHumanBoxes;
    else if constexpr (std::is_same_v<T, Animal>) return childAnimalBoxes;
    else if constexpr (std::is_same_v<T, Spirit>) return childSpiritBoxes;
    else if constexpr (std::is_same_v<T, Item>) return childItemBoxes;
    else return childFoodBoxes;
}

template <class T>
const std::vector<engine::Ref<DockPanel::BoxOf<T>>>& DockPanel::Boxes() const {
    // Reuses the choice above. The cast is used only to pick a member, which is handed back as
    // const, so nothing is changed through it.
    return const_cast<DockPanel*>(this)->Boxes<T>();
}

template <class T>
engine::Ref<DockPanel::BoxOf<T>>& DockPanel::Prefab() {
    if constexpr (std::is_same_v<T, Human>) return humanBoxPrefab;
    else if constexpr (std::is_same_v<T, Animal>) return animalBoxPrefab;
    else if constexpr (std::is_same_v<T, Spirit>) return spiritBoxPrefab;
    else if constexpr (std::is_same_v<T, Item>) return itemBoxPrefab;
    else return foodBoxPrefab;
}

template <class T>
engine::SceneObject* DockPanel::PrefabObject() {
    // Null when no template is set, which InitData checks before it makes a pool.
    auto* prefab = Prefab<T>().Get();
    return prefab ? &prefab->GetSceneObject() : nullptr;
}

template <class T>
std::vector<engine::Ref<T>>& DockPanel::Watched() {
    // Foods have no list here: the detector looks for the Item component, so a food is watched as
    // an Item and sorted out on release.
    if constexpr (std::is_same_v<T, Human>) return watchedHumans;
    else if constexpr (std::is_same_v<T, Animal>) return watchedAnimals;
    else if constexpr (std::is_same_v<T, Spirit>) return watchedSpirits;
    else return watchedItems;
}

// ---- the panel ----

void DockPanel::AwakeHook() {
    InitPanel();
}

void DockPanel::InitPanel() {
    // Comes before the tab is opened, so the lists are filled when one is first shown. InitData
    // returns at once on a later run, so InitPanel may be called again.
    InitData();
    SwitchTab(starterTab);
    const PlayScreen* play = GameManager::GetPlayScreen();
    // Shown only while the play screen is in its menu mode; without a play screen the dock is
    // hidden.
    if (engine::SceneObject* o = dockObject.Get()) o->SetActive(play && play->GetUiMode() == UiMode::Menu);
}

void DockPanel::EnableHook() {
    // Each handler added here has its Remove in DisableHook. Keep the two in step, or a disabled
    // panel would still be called, or a re-enabled one called twice.
    GameManager::StartListening(GameEvent::SwitchArea, this, &DockPanel::HandleSwitchArea);
    if (Detector* d = detector.Get()) {
        d->OnDetectorTriggerEnter.Add(this, &DockPanel::OnDetectorEnter);
        d->OnDetectorTriggerExit.Add(this, &DockPanel::OnDetectorExit);
    }
    if (auto* i = tabs[0].uiItem.Get()) i->OnClick.Add(this, &DockPanel::OnHumanTabClick);
    if (auto* i = tabs[1].uiItem.Get()) i->OnClick.Add(this, &DockPanel::OnAnimalTabClick);
    if (auto* i = tabs[2].uiItem.Get()) i->OnClick.Add(this, &DockPanel::OnSpiritTabClick);
    if (auto* i = tabs[3].uiItem.Get()) i->OnClick.Add(this, &DockPanel::OnItemTabClick);
    if (auto* i = tabs[4].uiItem.Get()) i->OnClick.Add(this, &DockPanel::OnFoodTabClick);
}

void DockPanel::DisableHook() {
    // Watched objects hold a touch-end handler that points to this panel, so they are let go along
    // with the panel's other subscriptions.
    ReleaseTouches();
    GameManager::StopListening(GameEvent::SwitchArea, this, &DockPanel::HandleSwitchArea);
    if (Detector* d = detector.Get()) {
        d->OnDetectorTriggerEnter.Remove(this, &DockPanel::OnDetectorEnter);
        d->OnDetectorTriggerExit.Remove(this, &DockPanel::OnDetectorExit);
    }
    if (auto* i = tabs[0].uiItem.Get()) i->OnClick.Remove(this, &DockPanel::OnHumanTabClick);
    if (auto* i = tabs[1].uiItem.Get()) i->OnClick.Remove(this, &DockPanel::OnAnimalTabClick);
    if (auto* i = tabs[2].uiItem.Get()) i->OnClick.Remove(this, &DockPanel::OnSpiritTabClick);
    if (auto* i = tabs[3].uiItem.Get()) i->OnClick.Remove(this, &DockPanel::OnItemTabClick);
    if (auto* i = tabs[4].uiItem.Get()) i->OnClick.Remove(this, &DockPanel::OnFoodTabClick);
}

void DockPanel::SwitchTab(DockTab tab) {
    // Release compares this with the kind's tab to choose between adding directly and flying to
    // the tab first.
    currentTab = tab;
    // A value outside the tabs is kept and changes nothing on screen; Idle hides every list.
    if (static_cast<int>(tab) < 0 || static_cast<int>(tab) >= game::kDockTabCount) return;
    // For Idle this is -1, which equals no index, so the loop switches every button and list off.
    const int shown = TabIndex(tab);
    for (int i = 0; i < 5; i++) {
        if (auto* b = tabs[i].button.Get()) b->SetActive(i == shown);
        if (auto* o = tabs[i].object.Get()) o->SetActive(i == shown);
    }
}

void DockPanel::SetDockActivate(bool active) {
    if (engine::SceneObject* o = dockObject.Get()) o->SetActive(active);
}

bool DockPanel::IsInParent(const engine::Transform& t) const {
    return t.IsChildOf(GetTransform());
}

void DockPanel::SetAllDockScrollSection(float percent) {
    SetScrollSection<Human>(percent);
    SetScrollSection<Animal>(percent);
    SetScrollSection<Spirit>(percent);
    SetScrollSection<Item>(percent);
    SetScrollSection<Item_Food>(percent);
}

template <class T>
void DockPanel::SetScrollSection(float percent) {
    // Out-of-range values are pulled in, so 1.3 is set as 1 and -0.2 as 0. A kind without a scroll
    // area is skipped.
    if (engine::ScrollableArea* area = DockScrollArea(DockKind<T>::kTab)) area->SetValueWithoutEvent(Clamp01(percent));
}

// Items and foods are left out because their kinds are not saved.
void DockPanel::MemoAllBoxes() {
    MemoHumanBoxes();
    MemoAnimalBoxes();
    MemoSpiritBoxes();
}

// ---- one list ----

template <class T>
std::vector<float> DockPanel::Widths() const {
    // A box whose reference is gone adds no width, so the result can be shorter than the box
    // vector; loops that use both check both sizes.
    std::vector<float> w;
    for (const auto& b : Boxes<T>())
        if (const auto* box = b.Get()) w.push_back(box->BoxSize().x);
    return w;
}

template <class T>
float DockPanel::BoxPosition(int i) const {
    // Worked out afresh from the current widths on each call, so it gives the slot where the box
    // belongs, even while the box is still sliding there.
    return DockGeometry::SlotX(Widths<T>(), i);
}

template <class T>
float DockPanel::ContentLength() const {
    return DockGeometry::ContentLength(Widths<T>());
}

template <class T>
float DockPanel::VisibleLength() const {
    const engine::Camera* camera = GameManager::GetMainCamera();
    const float content = ContentLength<T>();
    // Without a camera the content's own length stands in for the camera width, which leads to the
    // branch that takes 100 off, with 50 as the least.
    return DockGeometry::VisibleLength(content, camera ? camera->ScreenExtents().width : content);
}

template <class T>
int DockPanel::FindBoxIndex(const T* object) const {
    // Null gives -1, and so does an object that no box holds. Objects are matched by the instance
    // id of their scene object.
    if (!object) return -1;
    const int id = object->GetSceneObject().GetInstanceID();
    const auto& boxes = Boxes<T>();
    for (size_t i = 0; i < boxes.size(); i++)
        if (const auto* box = boxes[i].Get())
            if (const T* held = box->CollectObject(); held && held->GetSceneObject().GetInstanceID() == id)
                return static_cast<int>(i);
    return -1;
}

template <class T>
int DockPanel::CountGiftBoxes() const {
    // Gift boxes stand at the front of the list, so this count is also the first index where
    // another object may be put.
    int n = 0;
    for (const auto& b : Boxes<T>())
        if (const auto* box = b.Get(); box && box->GetBoxMode() == DockBoxMode::UnboxingGift) n++;
    return n;
}

template <class T>
int DockPanel::GetDropIndex(const T* object) const {
    // Walks from the right end towards the left for as long as the object lies left of the box,
    // and returns the index to insert at. Boxes at x 10, 20 and 30 with the object at 25 give 2;
    // at exactly 20 the object goes behind that box, also 2. The object must not be null.
    const auto& boxes = Boxes<T>();
    int n = static_cast<int>(boxes.size());
    const float x = object->GetTransform().GetPosition().x;
    while (n > 0) {
        // A box whose reference is gone ends the walk, as it has no position to compare with.
        const auto* box = boxes[static_cast<size_t>(n) - 1].Get();
        if (!box || !(x < box->GetTransform().GetPosition().x)) break;
        n--;
    }
    return n;
}

template <class T>
DockPanel::BoxOf<T>* DockPanel::CreateBox(int index, float width, bool cacheMode) {
    // Makes a box, sets it up and inserts it at index, which must lie between 0 and the current
    // size. On failure it returns null and leaves the list unchanged, so callers must be ready for
    // an object without a box.
    BoxOf<T>* prefab = Prefab<T>().Get();
    engine::ScrollableArea* area = DockScrollArea(DockKind<T>::kTab);
    engine::SceneObject* container = area ? area->GetContentContainer() : nullptr;
    if (!prefab || !container) {
        engine::Log::Warning("DockPanel : " + GetSceneObject().GetName() + " has no " + DockKind<T>::kName +
                             " box template or list to put a box in");
        return nullptr;
    }
    engine::Transform& parent = container->GetTransform();
    const engine::Vector3 at = parent.GetPosition() - engine::Vector3{kOffScreen, 0, 0};
    BoxOf<T>* box = PoolExtensions::Spawn(prefab, &parent, at, engine::Quaternion{});
    if (!box) return nullptr;
    // The box is set up before it is asked whether it is ready, and it enters the list only after
    // that check. One that is not ready goes back to the pool.
    box->InitBox(*this, index, width, cacheMode);
    if (!box->IsReady()) {
        engine::Log::Warning("DockPanel : the box template " + prefab->GetSceneObject().GetName() + " sets no " +
                             box->MissingReferences() + "; nothing goes into the " + DockKind<T>::kName + " list");
        PoolExtensions::Recycle(&box->GetSceneObject());
        return nullptr;
    }
    auto& boxes = Boxes<T>();
    // Boxes behind the new one move up by one here, but the index they were given is renewed only
    // when Sorting runs.
    boxes.insert(boxes.begin() + index, engine::Ref<BoxOf<T>>(box));
    return box;
}

template <class T>
void DockPanel::DestroyBox(int index) {
    // The index is used unchecked, so the caller must have checked it and taken the object out of
    // the box.
    auto& boxes = Boxes<T>();
    // The box is recycled before the erase, since the erase drops the reference it is reached by.
    if (auto* box = boxes[static_cast<size_t>(index)].Get()) PoolExtensions::Recycle(&box->GetSceneObject());
    boxes.erase(boxes.begin() + index);
}

template <class T>
void DockPanel::ArrangeBoxes(int index, ArrangeAction action) {
    // Sets the places from which Sorting then slides the boxes. After an add, the neighbours start
    // half their own width nearer to the new box and move apart; after a removal, they start that
    // much further away and close the gap.
    const std::vector<float> slots = DockGeometry::Slots(Widths<T>());
    auto& boxes = Boxes<T>();
    for (size_t k = 0; k < boxes.size() && k < slots.size(); k++) {
        auto* box = boxes[k].Get();
        if (!box) continue;
        const float p = slots[k];
        const float half = box->BoxSize().x / 2;
        const int i = static_cast<int>(k);
        // With widths of 100, adding at index 1 of three gives slots 50, 150 and 250 and starting
        // places 100, 150 and 200. Removing index 1 of three leaves slots 50 and 150 and starting
        // places 0 and 200.
        float x = p;
        if (action == ArrangeAction::Add)
            x = i < index ? p + half : (i > index ? p - half : p);
        else
            x = i < index ? p - half : p + half;
        box->GetTransform().SetLocalPosition({x, 0, 0});
    }
}

template <class T>
void DockPanel::Sorting(bool animate) {
    // Brings the boxes to their slots and renews the index each one keeps. It must follow any
    // insert or erase, because both shift the boxes behind the changed place.
    const std::vector<float> slots = DockGeometry::Slots(Widths<T>());
    auto& boxes = Boxes<T>();
    for (size_t i = 0; i < boxes.size() && i < slots.size(); i++) {
        auto* box = boxes[i].Get();
        if (!box) continue;
        const int id = box->GetSceneObject().GetInstanceID();
        // A slide still running from an earlier change is stopped first; otherwise two tweens
        // would pull the same box to different places.
        engine::Tweens::Kill(id);
        box->SetIndex(static_cast<int>(i));
        const float x = slots[i];
        // Without animation the box is placed directly, which also sets its y and z to 0.
        if (animate)
            engine::Tweens::MoveLocalX(box->GetTransform(), x, kSortSeconds).SetId(id);
        else
            box->GetTransform().SetLocalPosition({x, 0, 0});
    }
}

template <class T>
void DockPanel::UpdateScrollArea(bool keepPosition) {
    engine::ScrollableArea* area = DockScrollArea(DockKind<T>::kTab);
    if (!area) return;
    // The old lengths must be read before the new ones are set below, because KeptScrollValue
    // compares the two.
    const float c0 = area->GetContentLength();
    const float v0 = area->GetVisibleAreaLength();
    const float c1 = ContentLength<T>();
    const float v1 = VisibleLength<T>();
    area->SetContentLength(c1);
    area->SetVisibleAreaLength(v1);
    engine::Transform& t = area->GetTransform();
    const engine::Vector3 p = t.GetLocalPosition();
    // Moves the area half its visible length to the left of its parent's origin, for example to
    // -400 for a length of 800; y and z are kept.
    t.SetLocalPosition({-v1 / 2, p.y, p.z});
    // The value is adjusted only when asked for and when there is something to scroll; otherwise
    // it is left alone.
    if (keepPosition && c1 > v1) area->SetValue(DockGeometry::KeptScrollValue(area->GetValue(), c0, v0, c1, v1));
}

template <class T>
void DockPanel::AddAtIndex(T* object, int index, bool cacheMode, bool animate) {
    // An object that already sits in a box is ignored, so it cannot end up in the list twice.
    if (!object || FindBoxIndex(object) != -1) return;
    const int count = static_cast<int>(Boxes<T>().size());
    const int gifts = DockKind<T>::kModes ? CountGiftBoxes<T>() : 0;
    // Keeps additions behind the gift boxes and within the list. With 2 gifts among 5 boxes, index
    // 0 becomes 2 and index 9 becomes 5. The gifts are counted in the same list, so the lower
    // bound cannot exceed the upper one.
    index = std::clamp(index, gifts, count);
    float width = 0;
    if constexpr (!DockKind<T>::kModes) width = DockKind<T>::CollectWidth(*object);
    BoxOf<T>* box = CreateBox<T>(index, width, DockKind<T>::kModes && cacheMode);
    // Without a box the object is left as it was and nothing else changes; a caller that made the
    // object itself has to give it back.
    if (!box) return;
    box->AddObject(*object, animate);
    // The order matters from here on. The content length is measured with the new box in the list,
    // ArrangeBoxes sets the starting places that Sorting moves away from, and Memo saves the final
    // order.
    UpdateScrollArea<T>(true);
    ArrangeBoxes<T>(index, ArrangeAction::Add);
    Sorting<T>(animate);
    Memo<T>();
}

template <class T>
void DockPanel::Add(T* object, bool cacheMode, bool animate) {
    // The place in the list follows from where the object is along x at this moment.
    if (object) AddAtIndex(object, GetDropIndex(object), cacheMode, animate);
}

template <class T>
void DockPanel::Remove(T* object, bool animate) {
    // An object that no box holds gives -1 and is ignored.
    if (const int i = FindBoxIndex(object); i >= 0) RemoveAtIndex<T>(i, animate);
}

template <class T>
void DockPanel::RemoveAtIndex(int index, bool animate) {
    auto& boxes = Boxes<T>();
    // An index outside the list is ignored, which lets DestroyBox use it unchecked.
    if (index < 0 || index >= static_cast<int>(boxes.size())) return;
    // The object has to leave the box first, because DestroyBox gives the box back to the pool.
    if (auto* box = boxes[static_cast<size_t>(index)].Get()) box->RemoveObject(animate);
    DestroyBox<T>(index);
    UpdateScrollArea<T>(true);
    ArrangeBoxes<T>(index, ArrangeAction::Remove);
    Sorting<T>(animate);
    Memo<T>();
}

template <class T>
void DockPanel::AddCharacter(int id) {
    // The new object goes to the front, which AddAtIndex turns into the first place behind the
    // gift boxes. An id without a template spawns nothing and is passed over.
    if (T* object = Spawn<T>(id)) {
        AddAtIndex(object, 0, false, false);
        DropUnboxed(object);
    }
}

// A copy made for the dock that found no box (its template is not ready) is not left standing
// under the panel: it is given back.
template <class T>
void DockPanel::DropUnboxed(T* object) {
    // An object that did get a box is left alone, so this can be called after any attempt to add.
    if (FindBoxIndex(object) >= 0) return;
    // Taken out of the world's registry before it goes to the pool, so that the registry does not
    // go on listing a recycled object.
    World::Deauthentication(object);
    PoolExtensions::Recycle(&object->GetSceneObject());
}

// ---- the save record ----

namespace {
// Names the places in the save data and the world that belong to a kind. Only humans, animals and
// spirits have one, so code that uses it must be kept from special items and foods.
template <class T>
struct SavedDock;
template <>
struct SavedDock<Human> {
    // False until the dock has been filled for the first time. It tells start-up whether to use
    // the starters or the saved list, and it stops Memo from writing before then.
    static bool& Flag() { return GameData::Dock.IsSetStarterHuman; }
    static auto& List() { return GameData::Dock.HumanCharacters; }
    static int Id(const GameData::DockData::HumanCharacterData& d) { return d.HumanCharacterId; }
    static const auto& AreaList(const GameData::WorldData::AreaData& a) { return a.HumanCharacters; }
    static int AreaId(const GameData::WorldData::AreaData::HumanCharacterData& d) { return d.HumanCharacterId; }
    static const auto& Registry(const World& w) { return w.authenticationData.HumanCharacters; }
    static int RegistryId(const World::WorldAuthenticationData::HumanCharacterData& d) { return d.HumanCharacterId; }
    // Used in the warning about a saved id that the configuration does not list.
    static constexpr const char* kList = "GameData.Dock.HumanCharacters";
};
template <>
struct SavedDock<Animal> {
    static bool& Flag() { return GameData::Dock.IsSetStarterAnimal; }
    static auto& List() { return GameData::Dock.AnimalCharacters; }
    static int Id(const GameData::DockData::AnimalCharacterData& d) { return d.AnimalCharacterId; }
    static const auto& AreaList(const GameData::WorldData::AreaData& a) { return a.AnimalCharacters; }
    static int AreaId(const GameData::WorldData::AreaData::AnimalCharacterData& d) { return d.AnimalCharacterId; }
    static const auto& Registry(const World& w) { return w.authenticationData.AnimalCharacters; }
    static int RegistryId(const World::WorldAuthenticationData::AnimalCharacterData& d) { return d.AnimalCharacterId; }
    static constexpr const char* kList = "GameData.Dock.AnimalCharacters";
};
template <>
struct SavedDock<Spirit> {
    static bool& Flag() { return GameData::Dock.IsSetStarterSpirit; }
    static auto& List() { return GameData::Dock.SpiritCharacters; }
    static int Id(const GameData::DockData::SpiritCharacterData& d) { return d.SpiritCharacterId; }
    static const auto& AreaList(const GameData::WorldData::AreaData& a) { return a.SpiritCharacters; }
    static int AreaId(const GameData::WorldData::AreaData::SpiritCharacterData& d) { return d.SpiritCharacterId; }
    static const auto& Registry(const World& w) { return w.authenticationData.SpiritCharacters; }
    static int RegistryId(const World::WorldAuthenticationData::SpiritCharacterData& d) { return d.SpiritCharacterId; }
    static constexpr const char* kList = "GameData.Dock.SpiritCharacters";
};

template <class T>
std::vector<int> SavedIds() {
    // Returns a copy, so a Memo that clears and refills the saved list does not disturb a caller
    // that is walking through the ids.
    std::vector<int> ids;
    for (const auto& d : SavedDock<T>::List()) ids.push_back(SavedDock<T>::Id(d));
    return ids;
}

template <class T>
bool InAreaRecords(int id) {
    // Searches the saved records of the areas, not the live scene, so it also finds characters
    // that have not been created in this session.
    for (const auto& area : GameData::World.Areas)
        for (const auto& d : SavedDock<T>::AreaList(area))
            if (SavedDock<T>::AreaId(d) == id) return true;
    return false;
}

// Whether the world holds a character of that id already: registered, or standing in an area
// whose set-up has not run yet (it registers when its area first shows).
template <class T>
bool Registered(int id) {
    const World* w = World::instance.Get();
    // Without a world nothing can be registered, so the answer is no.
    if (!w) return false;
    for (const auto& d : SavedDock<T>::Registry(*w))
        if (SavedDock<T>::RegistryId(d) == id) return true;
    // The second search goes through the scene objects of the areas, for characters that the
    // registry does not list yet.
    for (const auto& a : w->areas)
        if (const Area* area = a.Get())
            for (const T* c : area->GetSceneObject().GetComponentsInChildren<T>(true))
                if (DockKind<T>::Id(*c) == id) return true;
    return false;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The object template that a prefab list names for an identity, or none; a name whose file is
// missing counts as none without a word (the validator reports such entries).
template <class Prefabs>
engine::SceneObject* Existing(const Prefabs& prefabs, const IdentityRecord& id) {
    const TemplateRef* ref = prefabs.GetPrefabRef(id.typeId, id.subtypeId, id.subtype2Id, id.prefabId);
    // The tests run from left to right, so the template is fetched only when the list names one
    // and it exists.
    return ref && !ref->IsNone() && ref->Exists() ? ref->Get() : nullptr;
}

// The object template of a configuration entry, or none.
engine::SceneObject* TemplateOf(const HumanConfig::HumanCharacterConfig& e) {
    // A human entry carries its template reference itself; the other kinds below find theirs
    // through a prefab list, by identity.
    return e.prefab.IsNone() || !e.prefab.Exists() ? nullptr : e.prefab.Get();
}
engine::SceneObject* TemplateOf(const AnimalConfig::AnimalCharacterConfig& e) {
    return Existing(AnimalConfig::Prefab(), e.animalData);
}
engine::SceneObject* TemplateOf(const SpiritConfig::SpiritCharacterConfig& e) {
    return Existing(SpiritConfig::Prefab(), e.spiritData);
}
engine::SceneObject* TemplateOf(const ItemConfig::SpecialItemConfig& e) {
    return Existing(ItemConfig::Prefab(), e.itemData);
}

template <class T>
const auto& ConfigList() {
    // The return type differs from kind to kind, so the choice has to be made at compile time here
    // as well.
    if constexpr (std::is_same_v<T, Human>) return HumanConfig::HumanCharacters();
    else if constexpr (std::is_same_v<T, Animal>) return AnimalConfig::AnimalCharacters();
    else if constexpr (std::is_same_v<T, Spirit>) return SpiritConfig::SpiritCharacters();
    else return ItemConfig::SpecialItems();
}

template <class T>
engine::SceneObject* TemplateAt(int id) {
    const auto& list = ConfigList<T>();
    // An id outside the list and an entry without a template both give null, so callers can treat
    // the two alike.
    if (id < 0 || static_cast<size_t>(id) >= list.size()) return nullptr;
    return TemplateOf(list[static_cast<size_t>(id)]);
}

template <class T>
bool IsUnlocked(int id) {
    // An id without a record counts as locked.
    const GameData::UnlockableData* r = DockKind<T>::Record(id);
    return r && r->IsUnlocked;
}
}  // namespace

template <class T>
void DockPanel::Memo() {
    if constexpr (DockKind<T>::kSaved) {
        // Until the first filling is done nothing is written, so a half-built list cannot replace
        // the saved one.
        if (!SavedDock<T>::Flag()) return;
        auto& list = SavedDock<T>::List();
        // The list is rewritten from the boxes on every change, so the saved order is the order on
        // screen. Boxes holding a locked 7, an unlocked 2 and an unlocked 5 in cache mode save
        // only 2, provided it is registered.
        list.clear();
        for (const auto& b : Boxes<T>()) {
            const auto* box = b.Get();
            const T* held = box ? box->CollectObject() : nullptr;
            // Left out are empty boxes, boxes in cache mode, and objects that the world does not
            // have registered.
            if (!held || box->CacheMode() || !DockKind<T>::Registered(*held)) continue;
            const int id = DockKind<T>::Id(*held);
            // Locked characters are not saved: start-up puts them back from the configuration and
            // the gift flags.
            if (!IsUnlocked<T>(id)) continue;
            list.emplace_back(id);
        }
    }
}

// ---- start-up content ----

template <class T>
T* DockPanel::Spawn(int id) {
    // Makes a ready object for the dock: a pooled copy under the panel, initialised and registered
    // with the world. It has no box yet, so the caller must box it or give it back. Null means
    // that there is no template or that the copy lacks the component.
    engine::SceneObject* source = TemplateAt<T>(id);
    if (!source) return nullptr;
    engine::SceneObject* copy =
        PoolExtensions::Spawn(source, &GetTransform(), GetTransform().GetPosition(), engine::Quaternion{});
    T* object = copy ? copy->GetComponent<T>() : nullptr;
    if (!object) return nullptr;
    object->Init();
    // Registered before it is boxed, since Memo would otherwise leave it out of the save record.
    World::Authentication(object);
    return object;
}

template <class T>
void DockPanel::Append(T* object) {
    // The start-up way of adding: it puts the object at the end and does not refit, sort or save,
    // which Build does once when the list is complete. Null is ignored, so a failed Spawn can be
    // passed straight in.
    if (!object) return;
    BoxOf<T>* box = CreateBox<T>(static_cast<int>(Boxes<T>().size()), DockKind<T>::CollectWidth(*object), false);
    if (box) box->AddObject(*object, false);
    // If no box could be made, the object is unregistered and recycled here.
    DropUnboxed(object);
}

template <class T>
bool DockPanel::MissingCharacterPresent(int id) const {
    // Looks in three places: the saved dock list, the saved area records and the live world. A hit
    // in one of them is enough, so a character that lives in an area does not get a second copy in
    // the dock.
    return Contains(SavedIds<T>(), id) || InAreaRecords<T>(id) || Registered<T>(id);
}

template <class T>
void DockPanel::BuildCharacters() {
    using K = DockKind<T>;
    const int records = static_cast<int>(K::RecordCount());
    const auto& config = ConfigList<T>();
    const int entries = static_cast<int>(config.size());
    // Opened gifts that are not yet unlocked come first, which puts them at the front, where
    // AddAtIndex expects the gift boxes.
    for (int i = 0; i < records; i++) {
        // Not null here, since i stays below the number of records.
        const GameData::UnlockableData* r = K::Record(i);
        if (!r->IsUnlocked && r->IsGiftUnlocked && TemplateAt<T>(i)) Append(Spawn<T>(i));
    }
    // A dock that was filled before is restored from its saved ids; a first start takes the
    // starters from the configuration instead.
    if (SavedDock<T>::Flag()) {
        for (const int id : SavedIds<T>()) {
            // Negative ids are skipped without a word; ids past the end of either list are
            // reported below. With 12 entries and 10 records, id 10 is reported and skipped.
            if (id < 0) continue;
            if (id >= entries || id >= records) {
                engine::Log::Warning(std::string("DockPanel : ") + SavedDock<T>::kList + " names " + K::kName + " id " +
                                     std::to_string(id) + ", which the configuration does not list; skipped");
                continue;
            }
            Append(Spawn<T>(id));
        }
        // Brings back characters that are unlocked and discovered but found neither in the dock
        // nor in the world.
        for (int i = 0; i < records; i++) {
            const GameData::UnlockableData* r = K::Record(i);
            if (!r->IsUnlocked || !r->IsDiscovered) continue;
            if constexpr (std::is_same_v<T, Animal>) {
                const auto& lines = AnimalConfig::Evolution().lines;
                // Gives -1 for an animal outside the configuration or outside every evolution
                // line; it then takes the plain check after this block.
                const int line = i < entries ? AnimalConfig::Evolution().GetLineIndex(config[static_cast<size_t>(i)].animalData) : -1;
                if (line >= 0) {
                    bool present = false;
                    // For an animal in an evolution line, one present stage is enough for the
                    // whole line, so an earlier or later form is not added beside it. Stages still
                    // locked or undiscovered do not count.
                    for (const auto& stage : lines[static_cast<size_t>(line)].stages) {
                        engine::SceneObject* source = Existing(AnimalConfig::Prefab(), stage.animalData);
                        const Animal* a = source ? source->GetComponent<Animal>() : nullptr;
                        const int sid = a ? a->data.animalCharacterId : -1;
                        // Record gives null for -1, so it can be asked before the id is tested.
                        const GameData::UnlockableData* sr = K::Record(sid);
                        if (sid < 0 || !sr || !sr->IsUnlocked || !sr->IsDiscovered) continue;
                        if (MissingCharacterPresent<T>(sid)) present = true;
                    }
                    if (!present) {
                        Append(Spawn<T>(i));
                        // Saved at once, so the next animal of the same line finds this one. If 3
                        // and 4 share a line, both are discovered and neither is present, 3 is
                        // added and 4 then sees it and is passed over.
                        Memo<T>();
                    }
                    // The line has decided, so the check of the single animal below must not run
                    // as well.
                    continue;
                }
            }
            if (!MissingCharacterPresent<T>(i)) Append(Spawn<T>(i));
        }
    } else {
        for (int i = 0; i < entries; i++) {
            const auto& e = config[static_cast<size_t>(i)];
            // A starter that stands in a scene is the world's already: a second copy would be
            // unregistered and never saved.
            if (e.startInDock && IsUnlocked<T>(i) && TemplateAt<T>(i) && !Registered<T>(i) && !InAreaRecords<T>(i))
                Append(Spawn<T>(i));
        }
        // Set after the starters are in place; from here on Memo writes, and the one at the end of
        // Build saves this first list.
        SavedDock<T>::Flag() = true;
    }
}

template <class T>
void DockPanel::Build() {
    using K = DockKind<T>;
    if constexpr (std::is_same_v<T, Item_Food>) {
        // Foods come from their own starter list. They are initialised but not registered with the
        // world, and Memo does nothing for them.
        for (const auto& entry : FoodConfig::StarterFoods()) {
            engine::SceneObject* source = Existing(ItemConfig::Prefab(), entry.foodData);
            // An entry whose template is missing is skipped, and the others still go in.
            if (!source) continue;
            engine::SceneObject* copy =
                PoolExtensions::Spawn(source, &GetTransform(), GetTransform().GetPosition(), engine::Quaternion{});
            Item_Food* food = copy ? copy->GetComponent<Item_Food>() : nullptr;
            if (!food) continue;
            food->Init();
            Append(food);
        }
    } else {
        if constexpr (std::is_same_v<T, Item>) {
            const int records = static_cast<int>(K::RecordCount());
            // Opened gifts first, as for the characters, so that they stand at the front of the
            // list.
            for (int i = 0; i < records; i++) {
                const GameData::UnlockableData* r = K::Record(i);
                if (!r->IsUnlocked && r->IsGiftUnlocked && TemplateAt<T>(i)) Append(Spawn<T>(i));
            }
            const auto& config = ConfigList<T>();
            for (int i = 0; i < static_cast<int>(config.size()); i++) {
                // Every unlocked special item that has a template is made anew, since the dock
                // keeps no saved list of them.
                if (!IsUnlocked<T>(i) || !TemplateAt<T>(i)) continue;
                Item* item = Spawn<T>(i);
                Append(item);
                // Lets the item come back to the dock when it is recycled later.
                AddRecycleItem(item);
            }
        } else {
            BuildCharacters<T>();
        }
        // Locked entries for sale, then with a free unlock, then the secret ones for sale.
        const auto& config = ConfigList<T>();
        // Goes through the whole configuration once per group, so the groups stand one behind the
        // other and keep the configuration's order inside. Entries A for sale, B by video, C
        // secret for sale and D for sale come out as A, D, B, C.
        for (int pass = 0; pass < 3; pass++) {
            for (int i = 0; i < static_cast<int>(config.size()); i++) {
                const auto& e = config[static_cast<size_t>(i)];
                // Entries that are not meant for the dock, are already unlocked or have no
                // template are left out.
                if (!e.startInDock || IsUnlocked<T>(i) || !TemplateAt<T>(i)) continue;
                const DockEntry entry = K::Config(i);
                const bool match = pass == 0   ? e.unlockMethod == UnlockMethod::Buy && !entry.secret
                                   : pass == 1 ? e.unlockMethod == UnlockMethod::WatchVideo
                                               : e.unlockMethod == UnlockMethod::Buy && entry.secret;
                if (!match) continue;
                T* object = Spawn<T>(i);
                Append(object);
                if constexpr (std::is_same_v<T, Item>) AddRecycleItem(object);
            }
        }
    }
    // A fresh list has no scroll position worth keeping, so the lengths are set and the value goes
    // to 0. Sorting then places the boxes without animation, which until now stood far to the left
    // where CreateBox put them.
    UpdateScrollArea<T>(false);
    SetScrollSection<T>(0);
    Sorting<T>(false);
    Memo<T>();
}

void DockPanel::InitData() {
    // A second run would append every object once more.
    if (isInitData) return;
    // The characters made here draw their looks from a stream of their own, seeded from the
    // shared one without moving it, so that how many wait in the dock does not shift the draws the
    // world makes afterwards (its replays and wanderers stay as they were).
    // Boxes come and go with every add and remove: they are pooled, not made and destroyed.
    for (engine::SceneObject* prefab : {PrefabObject<Human>(), PrefabObject<Animal>(), PrefabObject<Spirit>(),
                                        PrefabObject<Item>(), PrefabObject<Item_Food>()})
        if (prefab) PoolManager::CreatePool(prefab, 0);
    engine::Random& shared = engine::Random::Shared();
    const engine::Random world = shared;
    // A second copy draws the new seed, so the state kept in world does not move either and can be
    // put back at the end.
    engine::Random branch = world;
    shared.Seed(branch.NextU64() ^ 0xD0C4D0C4D0C4D0C4ull);
    // The five lists draw from the same stream, so changing their order would change which draws
    // each of them gets.
    Build<Human>();
    Build<Animal>();
    Build<Spirit>();
    Build<Item>();
    Build<Item_Food>();
    shared = world;
    isInitData = true;
}

// ---- the recycle list ----

void DockPanel::AddRecycleItem(Item* item) {
    // Null and items already listed are ignored; listing an item twice would add the handler
    // twice.
    if (!item) return;
    for (const auto& r : recycleItems)
        if (r.Get() == item) return;
    recycleItems.emplace_back(item);
    item->itemEvents.OnRecycle.Add(this, &DockPanel::OnItemRecycle);
}

void DockPanel::OnItemRecycle(Item& item) {
    // Only listed items come back to the dock; any other item that reports here goes to the pool.
    const bool listed =
        std::any_of(recycleItems.begin(), recycleItems.end(), [&](const engine::Ref<Item>& r) { return r.Get() == &item; });
    if (!listed) {
        PoolExtensions::Recycle(&item.GetSceneObject());
        return;
    }
    // An item that is still active is left where it is.
    if (item.GetSceneObject().ActiveSelf()) return;
    engine::Transform& t = item.GetTransform();
    // Without a current area the item keeps the parent it has.
    if (Area* area = World::CurrentArea()) t.SetParent(area->DraggableObjectParent());
    // Position, scale and state are reset while the item is still inactive. It is switched on
    // afterwards and then put at the front of the list, behind the gift boxes.
    t.SetPosition(GetTransform().GetPosition());
    t.SetLocalScale({0.001f, 0.001f, 0.001f});
    item.NormalMode();
    item.IdleState(false);
    item.GetSceneObject().SetActive(true);
    AddAtIndex(&item, 0, false, false);
}

// ---- the drop detector ----

void DockPanel::OnDetectorEnter(engine::Collider2D& collider) {
    engine::SceneObject& o = collider.GetSceneObject();
    auto enter = [this]<class T>(T* object) {
        if (!object) return;
        // An object that nobody is touching is lifted, not taken in. One being dragged is only
        // watched here; whether the dock takes it is decided when the touch ends.
        if (!object->IsTouching())
            object->Lift(true);
        else if (!DockKind<T>::InCollect(*object))
            Watch(object);
    };
    if (o.CompareTag("Human")) enter(o.GetComponent<Human>());
    if (o.CompareTag("Animal")) enter(o.GetComponent<Animal>());
    if (o.CompareTag("Spirit")) enter(o.GetComponent<Spirit>());
    if (o.CompareTag("Item")) enter(o.GetComponent<Item>());
}

void DockPanel::OnDetectorExit(engine::Collider2D& collider) {
    engine::SceneObject& o = collider.GetSceneObject();
    auto exit = [this]<class T>(T* object) {
        // Dragging an object out again means that its release is no longer the dock's concern. An
        // object released inside is unwatched by OnWatchedTouchEnd instead.
        if (object && object->IsTouching()) Unwatch(object);
    };
    if (o.CompareTag("Human")) exit(o.GetComponent<Human>());
    if (o.CompareTag("Animal")) exit(o.GetComponent<Animal>());
    if (o.CompareTag("Spirit")) exit(o.GetComponent<Spirit>());
    if (o.CompareTag("Item")) exit(o.GetComponent<Item>());
}

template <class T>
void DockPanel::Watch(T* object) {
    auto& list = Watched<T>();
    const int id = object->GetSceneObject().GetInstanceID();
    // An object already listed is not added again, so its handler is there once and the single
    // Remove in Unwatch is enough.
    for (const auto& r : list)
        if (r && r->GetSceneObject().GetInstanceID() == id) return;
    list.emplace_back(object);
    object->EnableFocusZPosition();
    DockKind<T>::Events(*object).OnTouchEnd.Add(this, &DockPanel::OnWatchedTouchEnd<T>);
}

template <class T>
void DockPanel::Unwatch(T* object) {
    auto& list = Watched<T>();
    const int id = object->GetSceneObject().GetInstanceID();
    const auto it = std::find_if(list.begin(), list.end(),
                                 [id](const engine::Ref<T>& r) { return r && r->GetSceneObject().GetInstanceID() == id; });
    // An object that is not listed is left alone, so its focus setting is changed back only if
    // Watch changed it.
    if (it == list.end()) return;
    object->DisableFocusZPosition();
    DockKind<T>::Events(*object).OnTouchEnd.Remove(this, &DockPanel::OnWatchedTouchEnd<T>);
    list.erase(it);
}

engine::Tween DockPanel::FlyToTab(engine::Transform& t, const engine::TouchItem* tabItem, float seconds) {
    // Without a tab item the object's own position is the target, so x and y do not change.
    const engine::Vector3 target = tabItem ? tabItem->GetTransform().GetPosition() : t.GetPosition();
    const engine::Vector3 now = t.GetPosition();
    // The depth is set at once, 10 below the tab's z, so that the flight itself changes only x and
    // y.
    t.SetPosition({now.x, now.y, target.z - 10});
    return engine::Tweens::Move(t, {target.x, target.y, target.z - 10}, seconds);
}

template <class T>
void DockPanel::FlyToTabThenAdd(T& object) {
    using K = DockKind<T>;
    // The object is locked and put in its collect state before the flight; it gets its box only
    // when the flight ends.
    object.LockMode();
    object.CollectState(true);
    FlyToTab(object.GetTransform(), DockUiItem(K::kTab), kFlySeconds)
        .SetId(object.MoveTweenId())
        .OnComplete([self = engine::Ref<DockPanel>(this), ref = engine::Ref<T>(object)] {
            // The panel or the object may be gone by the time the flight ends, so both are held as
            // references and checked again.
            DockPanel* p = self.Get();
            T* o = ref.Get();
            if (!p || !o) return;
            // The tab opens before the object is added. The drop index is then worked out from the
            // tab button's x, where the flight ended.
            p->SwitchTab(K::kTab);
            p->Add(o, false, true);
        });
}

template <class T>
void DockPanel::Release(T& object) {
    // With the object's own tab open it goes in where it was dropped. With another tab or Idle
    // open it flies to its tab, which is then opened.
    if (currentTab == DockKind<T>::kTab)
        AddAtIndex(&object, GetDropIndex(&object), false, true);
    else
        FlyToTabThenAdd(object);
}

template <class T>
bool DockPanel::TakeOnRelease(T& object) {
    if constexpr (!std::is_same_v<T, Human>) {
        // For kinds other than humans, an object that is neither allowed to be collected nor
        // registered is turned away: it is lifted and the result is false.
        if (!object.allowCollect && !World::IsAuthentication(&object)) {
            object.Lift(true);
            return false;
        }
    }
    if constexpr (std::is_same_v<T, Item>) {
        // A food arrives here as an Item, so its real type is looked up to send it to the food
        // list; without this step it would go in among the special items.
        if (auto* food = dynamic_cast<Item_Food*>(&object)) {
            Release(*food);
            return true;
        }
    }
    Release(object);
    return true;
}

template <class T>
void DockPanel::OnWatchedTouchEnd(T& object) {
    // Held as a reference because taking the object in may end its life; Unwatch runs only if it
    // is still there.
    const engine::Ref<T> keep(object);
    TakeOnRelease(object);
    if (T* o = keep.Get()) Unwatch(o);
}

void DockPanel::ReleaseTouches() {
    auto unwatchAll = [this]<class T>(std::vector<engine::Ref<T>>& list) {
        // Runs from the end because Unwatch erases the entry it handles, and entries further
        // forward keep their index. The check at the top of the body covers a list that has become
        // shorter in the meantime.
        for (size_t i = list.size(); i-- > 0;) {
            if (i >= list.size()) continue;
            if (T* o = list[i].Get())
                Unwatch(o);
            else
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    };
    unwatchAll(watchedHumans);
    unwatchAll(watchedAnimals);
    unwatchAll(watchedSpirits);
    unwatchAll(watchedItems);
}

// The template bodies are in this .cpp, so other source files can link only to the instances
// listed here. A new kind needs its line below, and a new template called from outside needs one
// in the macro.
#define GAME_DOCK_INSTANTIATE(T)                                                     \
    template void DockPanel::AddAtIndex<T>(T*, int, bool, bool);                     \
    template void DockPanel::Add<T>(T*, bool, bool);                                 \
    template void DockPanel::Remove<T>(T*, bool);                                    \
    template void DockPanel::RemoveAtIndex<T>(int, bool);                            \
    template void DockPanel::Sorting<T>(bool);                                       \
    template void DockPanel::UpdateScrollArea<T>(bool);                              \
    template void DockPanel::SetScrollSection<T>(float);                             \
    template int DockPanel::FindBoxIndex<T>(const T*) const;                         \
    template int DockPanel::GetDropIndex<T>(const T*) const;                         \
    template float DockPanel::BoxPosition<T>(int) const;                             \
    template float DockPanel::ContentLength<T>() const;                              \
    template float DockPanel::VisibleLength<T>() const;                              \
    template std::vector<engine::Ref<DockPanel::BoxOf<T>>>& DockPanel::Boxes<T>();   \
    template void DockPanel::Memo<T>();
GAME_DOCK_INSTANTIATE(Human)
GAME_DOCK_INSTANTIATE(Animal)
GAME_DOCK_INSTANTIATE(Spirit)
GAME_DOCK_INSTANTIATE(Item)
GAME_DOCK_INSTANTIATE(Item_Food)
#undef GAME_DOCK_INSTANTIATE
template int DockPanel::CountGiftBoxes<Human>() const;
// Foods are not in this group, as they have no modes and so no gift boxes.
template int DockPanel::CountGiftBoxes<Animal>() const;
template int DockPanel::CountGiftBoxes<Spirit>() const;
template int DockPanel::CountGiftBoxes<Item>() const;
// Foods are absent here too, because Build makes their copies itself and does not register them.
template Human* DockPanel::Spawn<Human>(int);
template Animal* DockPanel::Spawn<Animal>(int);
template Spirit* DockPanel::Spawn<Spirit>(int);
template Item* DockPanel::Spawn<Item>(int);
template void DockPanel::AddCharacter<Human>(int);
template void DockPanel::AddCharacter<Animal>(int);
template void DockPanel::AddCharacter<Spirit>(int);
template void DockPanel::AddCharacter<Item>(int);
// One instance per type that the detector watches; a food reaches the Item version.
template void DockPanel::OnWatchedTouchEnd<Human>(Human&);
template void DockPanel::OnWatchedTouchEnd<Animal>(Animal&);
template void DockPanel::OnWatchedTouchEnd<Spirit>(Spirit&);
template void DockPanel::OnWatchedTouchEnd<Item>(Item&);

}  // namespace game
