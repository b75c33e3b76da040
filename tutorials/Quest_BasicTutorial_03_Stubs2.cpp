// TEMPORARY stand-ins for the third tutorial's main file (set-up, restore, the shared
// procedures, the gate and completion), written alongside it so that the phase files link and
// their tests run. They follow the main file's contracts closely enough for those tests; the
// real ones replace this file, which goes when they come.

#include <array>

#include "app/DockService.h"
#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "app/PoolExtensions.h"
#include "characters/animal/Animal_Tutor.h"
#include "dock/DockPanel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/TouchItem.h"
#include "environment/Door_Swing.h"
#include "environment/SecretSpot.h"
#include "environment/SunMoon.h"
#include "game-data/ItemConfig.h"
#include "items/Item.h"
#include "items/Item_Egg.h"
#include "tutorials/Quest_BasicTutorial_03.h"
#include "tutorials/Quest_BasicTutorial_03_Parts.h"
#include "ui/ControlButtons.h"
#include "world/BlockArea.h"

namespace game {

using tutorial3::XY;

namespace {

// Negative x mirrors left to right; y and z at 1 leave the size unchanged.
constexpr engine::Vector3 kMirrored{-1, 1, 1};

// Switches the whole scene object that owns the component; an empty reference is skipped.
template <class T>
void Show(const engine::Ref<T>& r, bool show) {
    if (T* c = r.Get()) c->GetSceneObject().SetActive(show);
}

}  // namespace

void Quest_BasicTutorial_03::VisitFields(engine::FieldVisitor& v) {
    PointerQuest::VisitFields(v);
}

// Everything starts hidden, whatever the saved progress. RestoreWorld later brings back what the
// current step needs.
void Quest_BasicTutorial_03::InitQuest() {
    ShowPointer(false);
    ShowRing(false);
    Show(tutorAnimal, false);
    Show(tutorAnimalBlockArea, false);
    Show(tutorItem, false);
    if (engine::SceneObject* hint = tutorMagnifyingGlassHint.Get()) hint->SetActive(false);
    Show(tutorKeySecretSpot, false);
}

// Takes the quest's handlers off the animal and the key spot, so a later event can't call into a
// stopped quest. Each Remove names the same object and method pair that a subscription uses. The
// tutor animal itself stays as it was, while the hint and the key spot are hidden.
void Quest_BasicTutorial_03::OnQuestStopped() {
    ShowPointer(false);
    ShowRing(false);
    if (Animal_Tutor* a = tutorAnimal.Get()) {
        a->tutorEvents.OnHealComplete.Remove(this, &Quest_BasicTutorial_03::OnTutorAnimalHealComplete);
        a->tutorEvents.OnEatWhileWanted.Remove(this, &Quest_BasicTutorial_03::OnTutorAnimalEatWhileWanted);
        a->tutorEvents.OnBrushCompleteWhileWanted.Remove(
            this, &Quest_BasicTutorial_03::OnTutorAnimalBrushCompleteWhileWanted);
        a->tutorEvents.OnNightWhileWanted.Remove(this, &Quest_BasicTutorial_03::OnTutorAnimalNightWhileWanted);
    }
    if (engine::SceneObject* hint = tutorMagnifyingGlassHint.Get()) hint->SetActive(false);
    if (SecretSpot* s = tutorKeySecretSpot.Get()) {
        s->GetSceneObject().SetActive(false);
        s->OnDiscovery.Remove(this, &Quest_BasicTutorial_03::OnTutorKeySecretSpotDiscovery);
    }
}

// The phases are awaited in a fixed order on every run, with no jump to the saved step. GatePhase
// and CompleteEffectPhase return at once when Progress is not their own, which lets a resumed
// quest fall through to the right place. A new phase needs the same guard.
engine::Routine Quest_BasicTutorial_03::RunQuest() {
    if (Record().IsCompleted) co_return;
    // The flag is set after the set-up has finished, so a run that ends during the set-up repeats
    // it, while later runs reuse the tools already found.
    if (!hasStarted) {
        co_await OneTimeSetUp();
        hasStarted = true;
    }
    // A new quest waits here until the camera has travelled far enough through the area. With no
    // screen the loop ends at once and the quest goes on.
    if (Record().Progress == 0) {
        while (Screen() && Screen()->GetCameraAreaFraction() < targetAreaSection) co_await engine::NextFixedStep();
        RaiseProgress(0);
    }
    // Has to follow the wait above, since it builds the world from Progress: a new quest has left
    // step 0 by now and gets its sick animal.
    RestoreWorld();
    // Steps 5 to 9 play at night and earlier ones by day; from step 10 neither the camera nor the
    // time of day is touched. The position is read through the reference at each call, giving x 0
    // if the animal is gone.
    if (Record().Progress <= 9)
        co_await ScrollTo([this] { return tutorAnimal.Get() ? tutorAnimal->GetTransform().GetPosition().x : 0.0f; },
                          Record().Progress >= 5);
    co_await HealPhase();
    co_await FeedPhase();
    co_await BrushPhase();
    co_await NightPhase();
    co_await FarewellPhase();
    co_await EggPhase();
    co_await GlassPhase();
    co_await IntoDockPhase(8);
    co_await IntoDockPhase(9);
    co_await GatePhase();
    co_await CompleteEffectPhase();
    Complete();
}

// The dock panel must be stored before the tools are looked up, because FindOrSpawnTool returns
// null without it.
engine::Routine Quest_BasicTutorial_03::OneTimeSetUp() {
    Activate();
    CacheScreenValues();
    if (PlayScreen* s = Screen()) {
        dockPanel = s->DockPanel();
        openMenuButton = s->OpenMenuButton();
        // The dock is held through its service type, and the tab button is found just on a real
        // DockPanel. With another kind of dock itemDockUiItem is left untouched.
        if (const auto* panel = dynamic_cast<const DockPanel*>(dockPanel.Get()))
            itemDockUiItem = panel->DockUiItem(DockTab::Item);
    }
    if (Item* item = tutorItem.Get()) {
        item->GetTransform().SetParent(DraggableParent());
        item->Init();
    }
    magnifyingGlass = FindOrSpawnTool(tutorMagnifyingGlassData);
    injectionNeedles = FindOrSpawnTool(tutorInjectionNeedlesData);
    petBrush = FindOrSpawnTool(tutorPetBrushData);
    comb = FindOrSpawnTool(tutorCombData);
    co_return;
}

// Reuses the first docked item of the same kind, so a reload doesn't add a second copy of a tool.
// Otherwise it spawns one from the template and docks it. The result is null without a panel, or
// when a spawn is needed and the template or parent is missing.
Item* Quest_BasicTutorial_03::FindOrSpawnTool(const ItemData& data) {
    auto* panel = dynamic_cast<DockPanel*>(dockPanel.Get());
    if (!panel) return nullptr;
    for (const auto& box : panel->ChildItemBoxes()) {
        const DockPanel_ItemBox* b = box.Get();
        Item* held = b ? b->CollectItem() : nullptr;
        if (held && SameKind(held->data.ToItemData(), data)) return held;
    }
    engine::SceneObject* prefab = ItemConfig::Prefab().GetPrefab(data);
    Item* prefabItem = prefab ? prefab->GetComponent<Item>() : nullptr;
    engine::Transform* parent = DraggableParent();
    if (!prefabItem || !parent) return nullptr;
    const engine::Vector3 p = parent->GetPosition();
    // The tool appears far to the left of its parent before the dock takes it: a parent at x 100
    // gives x -9899.
    Item* tool = PoolExtensions::Spawn(prefabItem, parent, {p.x - 9999, p.y, p.z}, engine::Quaternion{});
    // Slot 0 is not the final place; RedockTools sets the order of all four tools afterwards.
    if (tool) panel->AddItemAtIndex(tool, 0, false);
    return tool;
}

// Without a dock the answer is false, which DockToolGuidance treats as a tool lying in the world.
bool Quest_BasicTutorial_03::IsInDock(const engine::Transform& t) const {
    const DockService* dock = dockPanel.Get();
    return dock && dock->IsInParent(t);
}

// Rebuilds the scene from the saved step through thresholds that add up. At step 9, for example,
// the tutor animal is not brought back, the tutor item is shown and then docked, and the gate is
// shut. The order of the blocks matters, because one of them can lower Progress for those below
// it.
void Quest_BasicTutorial_03::RestoreWorld() {
    ShowPointer(true);
    ShowRing(true);
    ForceNormalUiMode();
    RedockTools();
    GameData::QuestData& record = Record();
    if (record.Progress <= 5) {
        if (Animal_Tutor* a = tutorAnimal.Get()) {
            a->GetSceneObject().SetActive(true);
            a->FixedMode();
            // Sickness belongs to step 1 alone; from step 2 on the animal is shown without it
            // being set.
            if (record.Progress == 1) a->SetSickStatus(true);
        }
        Show(tutorAnimalBlockArea, true);
    }
    // Steps from 7 on need the hatched animal. If its reference is empty, the saved step itself
    // goes back to 6, the hatching step, and the tests below see the new value: a record at 10
    // docks nothing and leaves the gate shut.
    if (record.Progress >= 7 && !hatchedAnimal.Get()) record.Progress = 6;
    if (record.Progress >= 8)
        if (Item* item = tutorItem.Get()) {
            item->GetSceneObject().SetActive(true);
            item->FixedMode();
        }
    // From step 9 the block above has already shown and fixed the item; Init runs after that and
    // before docking.
    if (record.Progress >= 9)
        if (Item* item = tutorItem.Get(); item && dockPanel.Get()) {
            item->Init();
            dockPanel->AddItemAtIndex(item, 0, false);
        }
    if (record.Progress >= 10)
        if (Animal* a = hatchedAnimal.Get(); a && dockPanel.Get()) {
            a->Init();
            dockPanel->AddAnimalAtIndex(a, 0, false);
        }
    if (Door_Swing* gate = manorGate.Get()) {
        // The door state is changed between Unlock and Lock, so the gate ends up locked whether
        // open or shut. It stands open from step 11.
        gate->Unlock();
        gate->SetDoorState(record.Progress >= 11, false);
        gate->Lock();
    }
}

// Puts the four tools at the front of the dock in a fixed order. It works in separate passes:
// release any touch, take every tool out, then add them back. Removing them all first keeps the
// slot numbers of the last pass from being shifted by tools not yet moved.
void Quest_BasicTutorial_03::RedockTools() {
    const std::array<engine::Ref<Item>, 4> tools{magnifyingGlass, injectionNeedles, petBrush, comb};
    for (const auto& tool : tools)
        if (Item* t = tool.Get())
            if (engine::TouchItem* touch = t->uiItem.Get()) touch->Release();
    DockService* dock = dockPanel.Get();
    if (!dock) return;
    for (const auto& tool : tools)
        if (Item* t = tool.Get()) dock->RemoveItem(t, false);
    // The index grows just for tools that exist, so a missing one leaves no gap: without the
    // needles, the brush gets slot 1 and the comb slot 2.
    int index = 0;
    for (const auto& tool : tools)
        if (Item* t = tool.Get()) dock->AddItemAtIndex(t, index++, false);
    if (auto* panel = dynamic_cast<DockPanel*>(dock)) panel->SetItemDockScrollSection(0);
}

// The sun and moon are unlocked for the switch and locked again before the camera moves, so the
// chosen time of day is held during the phases that follow.
engine::Routine Quest_BasicTutorial_03::ScrollTo(std::function<float()> targetX, bool night) {
    if (SunMoon* s = sunMoon.Get()) {
        s->Unlock();
        s->SwitchTimeCycle(night ? TimeCycle::Night : TimeCycle::Day, true);
        s->Lock();
    }
    co_await ScrollCamera(std::move(targetX), 0.005f, 5);
}

engine::Routine Quest_BasicTutorial_03::PulseOpenMenuButton() {
    if (buttonWait > 0) {
        buttonWait -= StepLength();
    } else if (buttonTapTimer > 0) {
        buttonTapTimer -= StepLength();
    } else {
        buttonTapTimer = 1;
        if (GameUiControlButton* b = openMenuButton.Get()) b->TriggerAnimate();
        co_await engine::Seconds(0.5f);
        // The button is looked up again because it may have gone during the half second.
        if (GameUiControlButton* b = openMenuButton.Get()) b->TriggerAnimate();
    }
}

// Guides the player through using one docked tool, and runs until something else moves Progress
// off the given step. Each pass picks one of three situations: the tool is out of the dock, the
// menu is open, or the menu is closed. The demo is taken by value, so its cooldown lives for this
// call and is copied to pointerCooldown at the end of a pass.
engine::Routine Quest_BasicTutorial_03::DockToolGuidance(int32_t step, engine::Ref<Item> tool,
                                                         std::function<engine::Vector2()> target, DragDemo demo,
                                                         bool refreshBlockArea, bool hideHintOnPrompts) {
    pointerDelay = 0;
    buttonTapTimer = 0;
    pointerCooldown = 0;
    buttonWait = 1;
    UnlockUiMode();
    const auto hideHint = [this, hideHintOnPrompts] {
        engine::SceneObject* hint = tutorMagnifyingGlassHint.Get();
        if (hideHintOnPrompts && hint && hint->ActiveSelf()) hint->SetActive(false);
    };
    const std::function<void()> refresh = [area = tutorAnimalBlockArea] {
        if (BlockArea* b = area.Get()) b->RefreshDetector();
    };
    while (Record().Progress == step) {
        Item* t = tool.Get();
        // Waiting a step here keeps the loop from spinning without end inside one frame while the
        // tool is missing.
        if (!t) {
            co_await engine::NextFixedStep();
            continue;
        }
        if (!IsInDock(t->GetTransform())) {
            // Once the tool is out, the menu is closed so that the area and the target can be
            // seen.
            if (IsMenuMode())
                if (PlayScreen* s = Screen()) s->SwitchUiMode(UiMode::Normal, true);
            KeepOnScreen(*t, true);
            FollowRing(*t);
            if (t->IsTouching()) hideHint();
            // The block area's detector is refreshed just for drags that start in the world; the
            // dock branch below clears this callback.
            demo.beforeRepoint = refreshBlockArea ? refresh : nullptr;
            // This branch has no step wait of its own and depends on DragDemoStep to suspend.
            co_await DragDemoStep(demo, engine::Ref<DraggableObject>(t), target);
        } else if (IsMenuMode()) {
            // Rearms the button hint, so closing the menu again gives a full second before the
            // first pulse.
            buttonWait = 1;
            buttonTapTimer = 0;
            const auto* panel = dynamic_cast<const DockPanel*>(dockPanel.Get());
            if (panel && panel->CurrentTab() != DockTab::Item) {
                // On the wrong tab the pointer taps the Item tab instead, and both waits are
                // cleared so the drag demo can begin as soon as that tab opens.
                pointerDelay = 0;
                demo.cooldown = 0;
                const engine::TouchItem* tab = itemDockUiItem.Get();
                PointAndTap(tab ? XY(tab->GetTransform()) : engine::Vector2{}, kMirrored);
                hideHint();
                co_await engine::NextFixedStep();
            } else {
                FollowRing(*t);
                if (t->IsTouching()) hideHint();
                // The closed-menu branch sets this delay to 1, so the pointer rests for a second
                // after the menu opens before it shows the drag.
                if (pointerDelay > 0) {
                    pointerDelay -= StepLength();
                    RestPointer();
                    co_await engine::NextFixedStep();
                } else {
                    demo.beforeRepoint = nullptr;
                    co_await DragDemoStep(demo, engine::Ref<DraggableObject>(t), target);
                }
            }
        } else {
            pointerDelay = 1;
            demo.cooldown = 0;
            const GameUiControlButton* button = openMenuButton.Get();
            PointAndTap(button ? XY(button->GetTransform()) : engine::Vector2{}, kMirrored);
            hideHint();
            co_await PulseOpenMenuButton();
            co_await engine::NextFixedStep();
        }
        pointerCooldown = demo.cooldown;
    }
}

// Ends the pointing and drops any held tool first, then waits before sorting the dock, and waits
// again before the next phase: five seconds in all.
engine::Routine Quest_BasicTutorial_03::CloseGuidedPhase() {
    EndPointing();
    ForceNormalUiMode();
    for (const auto& tool : {magnifyingGlass, injectionNeedles, petBrush, comb})
        if (Item* t = tool.Get())
            if (engine::TouchItem* touch = t->uiItem.Get()) touch->Release();
    co_await engine::Seconds(2.5f);
    RedockTools();
    co_await engine::Seconds(2.5f);
}

engine::Routine Quest_BasicTutorial_03::GatePhase() {
    // The wait polls the gate once per fixed step. With no gate assigned it ends at once, so the
    // quest isn't held up. Progress then moves from 10 to 11, the step CompleteEffectPhase asks
    // for.
    if (Record().Progress != 10) co_return;
    while (manorGate.Get() && !manorGate->IsOn()) co_await engine::NextFixedStep();
    RaiseProgress(10);
    EndPointing();
    co_await engine::Seconds(1);
}

engine::Routine Quest_BasicTutorial_03::CompleteEffectPhase() {
    if (Record().Progress != 11) co_return;
    co_await engine::Seconds(2.5f);
    RaiseProgress(11);
}

void Quest_BasicTutorial_03::Complete() {
    // A run that got here without finishing its last step leaves the quest open. The event goes
    // out last, after the record is marked and the UI and screen are unlocked, so listeners see
    // the finished state.
    if (Record().Progress < 12) return;
    MarkCompleted();
    ShowPointer(false);
    ShowRing(false);
    UnlockUiMode();
    UnlockScreen();
    GameManager::TriggerEvent(GameEvent::UpdateQuest);
}

}  // namespace game
