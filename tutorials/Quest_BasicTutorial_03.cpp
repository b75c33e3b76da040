/*
 * Drives a resumable guided lesson as a chain of coroutines, with the saved Progress number
 * choosing the phase. RunQuest repairs that number, rebuilds the scene to match it and then passes
 * through a row of checks, awaiting the phases whose number matches. One-time set-up caches the
 * dock and gathers four tools, which the guidance and the redocking share. Locks and hidden
 * objects set up at the start last across phases and are given back in Complete, which does
 * nothing until the last step is reached.
 */
#include "tutorials/Quest_BasicTutorial_03.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "app/PoolExtensions.h"
#include "characters/animal/Animal.h"
#include "characters/animal/Animal_Tutor.h"
#include "dock/DockPanel.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/TouchItem.h"
#include "environment/Door_Swing.h"
#include "environment/RewardSpot.h"
#include "environment/SecretSpot.h"
#include "environment/SunMoon.h"
#include "environment/WarpGate.h"
#include "game-data/GameData.h"
#include "game-data/ItemConfig.h"
#include "items/Item.h"
#include "items/Item_Egg.h"
#include "items/Item_Reveal.h"
#include "spots/KeepSpot.h"
#include "ui/ControlButtons.h"
#include "world/BlockArea.h"
#include "world/World.h"

namespace game {

namespace {

// Progress once every step is done.
constexpr int32_t kLastStep = 12;

void SetShown(engine::SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Overload for references to components: the component's own scene object is switched, and an
// unset reference is ignored.
template <class C>
void SetShown(const engine::Ref<C>& c, bool shown) {
    if (C* p = c.Get()) p->GetSceneObject().SetActive(shown);
}

engine::Vector2 XY(const engine::Transform& t) {
    const engine::Vector3 p = t.GetPosition();
    return {p.x, p.y};
}

// Ends a press still held on the tool, so that it is not under a finger while the dock moves it.
// Null is accepted because a tool reference may be empty.
void ReleaseTouch(Item* tool) {
    if (!tool) return;
    if (engine::TouchItem* touch = tool->UiItem(); touch && touch->IsPressed()) touch->Release();
}

// All four ids must agree: two items of one type and subtype but with different prefabs count as
// different tools.
bool SameKind(const Item& item, const ItemData& data) {
    return item.data.typeId == data.typeId && item.data.subtypeId == data.subtypeId &&
           item.data.subtype2Id == data.subtype2Id && item.data.prefabId == data.prefabId;
}

// Registers the object with the world and, when the world takes it, marks its saved record open
// and found.
template <class T, class Record>
void KeepAsFound(T& object, int id, Record* (*find)(int32_t, std::string_view)) {
    World::Authentication(&object);
    if (!World::IsAuthentication(&object)) return;
    // The caller passes the lookup, so one template serves both animal characters and special
    // items. An id without a record leaves the object registered but marks nothing.
    if (GameData::UnlockableData* record = find(id, "Quest_BasicTutorial_03")) {
        record->IsUnlocked = true;
        record->IsDiscovered = true;
    }
}

// What the tutorial must not have disturbed while it runs: the bridge lights, the secret spots, the
// warp gate and the side reward spot hidden, the mini cave and what it keeps locked; or all of it
// given back.
void HoldManorSights(const Quest_BasicTutorial_03& q, bool hold) {
    // Unset fields enter the list as null and SetShown passes over them. No earlier visibility is
    // remembered: release shows each object that is set.
    for (engine::SceneObject* o :
         {q.manorBridgeLeftLightUiItem ? &q.manorBridgeLeftLightUiItem->GetSceneObject() : nullptr,
          q.manorBridgeRightLightUiItem ? &q.manorBridgeRightLightUiItem->GetSceneObject() : nullptr,
          q.manorBridgeFrontSecretSpot ? &q.manorBridgeFrontSecretSpot->GetSceneObject() : nullptr,
          q.manorBridgeBackSecretSpot ? &q.manorBridgeBackSecretSpot->GetSceneObject() : nullptr,
          q.manorBadgeSecretSpot ? &q.manorBadgeSecretSpot->GetSceneObject() : nullptr,
          q.manorWarpGate ? &q.manorWarpGate->GetSceneObject() : nullptr,
          q.sideManorRewardSpot ? &q.sideManorRewardSpot->GetSceneObject() : nullptr})
        SetShown(o, !hold);
    if (KeepSpot* spot = q.miniCaveKeepSpot.Get())
        spot->SwitchControlSpotMode(hold ? ControlSpotMode::Lock : ControlSpotMode::Normal);
    for (Item* kept : {q.miniCaveCrystal.Get(), q.miniCaveKey.Get()}) {
        if (!kept) continue;
        if (hold)
            kept->LockMode();
        else
            kept->ChildMode();
    }
}

}  // namespace

// Only the configured fields are visited. Run-time state such as the four tools, the hatched
// animal and the timers is left out, which is why RestoreWorld has to rebuild from Progress.
void Quest_BasicTutorial_03::VisitFields(engine::FieldVisitor& v) {
    PointerQuest::VisitFields(v);
    engine::Visit(v, "tutorAnimal", tutorAnimal);
    engine::Visit(v, "tutorAnimalBlockArea", tutorAnimalBlockArea);
    engine::Visit(v, "tutorItem", tutorItem);
    engine::Visit(v, "tutorMagnifyingGlassHint", tutorMagnifyingGlassHint);
    engine::Visit(v, "tutorKeySecretSpot", tutorKeySecretSpot);
    engine::Visit(v, "tutorSummonFoodPoint", tutorSummonFoodPoint);
    engine::Visit(v, "tutorSummonEggPoint", tutorSummonEggPoint);
    engine::Visit(v, "manorBridgeLeftLightUiItem", manorBridgeLeftLightUiItem);
    engine::Visit(v, "manorBridgeRightLightUiItem", manorBridgeRightLightUiItem);
    engine::Visit(v, "manorBridgeFrontSecretSpot", manorBridgeFrontSecretSpot);
    engine::Visit(v, "manorBridgeBackSecretSpot", manorBridgeBackSecretSpot);
    engine::Visit(v, "manorBadgeSecretSpot", manorBadgeSecretSpot);
    engine::Visit(v, "manorGate", manorGate);
    engine::Visit(v, "manorWarpGate", manorWarpGate);
    engine::Visit(v, "miniCaveKeepSpot", miniCaveKeepSpot);
    engine::Visit(v, "miniCaveCrystal", miniCaveCrystal);
    engine::Visit(v, "miniCaveKey", miniCaveKey);
    engine::Visit(v, "sunMoon", sunMoon);
    engine::Visit(v, "sideManorRewardSpot", sideManorRewardSpot);
    engine::Visit(v, "moonMagicEffect", moonMagicEffect);
    engine::VisitAsset(v, "moonMagicShotSound", moonMagicShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "warpMagicEffect", warpMagicEffect);
    engine::VisitAsset(v, "warpMagicShotSound", warpMagicShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "questCompleteEffect", questCompleteEffect);
    engine::VisitAsset(v, "questCompleteShotSound", questCompleteShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "surpriseShotEffect", surpriseShotEffect);
    engine::VisitAsset(v, "surpriseShotSound", surpriseShotSound, engine::AssetKind::AudioClip);
    engine::Visit(v, "targetAreaSection", targetAreaSection);
    game::Visit(v, "tutorSummonFoodData", tutorSummonFoodData);
    game::Visit(v, "tutorSummonEggData", tutorSummonEggData);
    game::Visit(v, "tutorMagnifyingGlassData", tutorMagnifyingGlassData);
    game::Visit(v, "tutorInjectionNeedlesData", tutorInjectionNeedlesData);
    game::Visit(v, "tutorPetBrushData", tutorPetBrushData);
    game::Visit(v, "tutorCombData", tutorCombData);
}

// ---- the quest ------------------------------------------------------------------------------

void Quest_BasicTutorial_03::InitQuest() {
    // Starts with everything hidden; RestoreWorld later shows just the parts that the saved step
    // needs.
    ShowPointer(false);
    ShowRing(false);
    SetShown(tutorAnimal, false);
    SetShown(tutorAnimalBlockArea, false);
    SetShown(tutorItem, false);
    SetShown(tutorMagnifyingGlassHint.Get(), false);
    SetShown(tutorKeySecretSpot, false);
}

// A stop can come during any phase, so every handler is removed here without asking which phase
// added it. Each Remove has to name the same object and method as the registration it undoes.
void Quest_BasicTutorial_03::OnQuestStopped() {
    ShowPointer(false);
    ShowRing(false);
    if (Animal_Tutor* animal = tutorAnimal.Get()) {
        Animal_Tutor::TutorEvent& events = animal->tutorEvents;
        events.OnHealComplete.Remove(this, &Quest_BasicTutorial_03::OnTutorAnimalHealComplete);
        events.OnEatWhileWanted.Remove(this, &Quest_BasicTutorial_03::OnTutorAnimalEatWhileWanted);
        events.OnBrushCompleteWhileWanted.Remove(this, &Quest_BasicTutorial_03::OnTutorAnimalBrushCompleteWhileWanted);
        events.OnNightWhileWanted.Remove(this, &Quest_BasicTutorial_03::OnTutorAnimalNightWhileWanted);
    }
    SetShown(tutorMagnifyingGlassHint.Get(), false);
    SetShown(tutorKeySecretSpot, false);
    if (SecretSpot* spot = tutorKeySecretSpot.Get())
        spot->OnDiscovery.Remove(this, &Quest_BasicTutorial_03::OnTutorKeySecretSpotDiscovery);
}

engine::Routine Quest_BasicTutorial_03::RunQuest() {
    if (Record().IsCompleted) co_return;
    if (!hasStarted) {
        co_await OneTimeSetUp();
        // A tool that could neither be found nor made ends the routine; the next start tries again.
        if (!magnifyingGlass || !injectionNeedles || !petBrush || !comb) co_return;
        // Set only once all four tools exist, so later starts reuse these references and go
        // straight to the restore.
        hasStarted = true;
    }
    GameData::QuestData& record = Record();
    // A save from elsewhere may hold a Progress this quest never writes: below the first step it
    // starts over, past the last it completes.
    if (record.Progress < 0 || record.Progress > kLastStep) {
        // For example, -3 becomes 0 and the quest starts again with the camera wait, while 15
        // becomes 12, which passes the phases by except for the glide to the gate and then
        // completes.
        const int32_t saved = record.Progress;
        record.Progress = saved < 0 ? 0 : kLastStep;
        LogQuest("Progress " + std::to_string(saved) + " is outside 0.." + std::to_string(kLastStep) + " !! Resumes at " +
                 std::to_string(record.Progress));
    }
    if (record.Progress == 0) {
        const PlayScreen* screen = Screen();
        // The first step is simply the player scrolling far enough. The screen is fetched again
        // after each wait because it may have gone meanwhile; with no screen the wait ends and the
        // step counts as done.
        while (screen && screen->GetCameraAreaFraction() < targetAreaSection) {
            co_await engine::NextFixedStep();
            screen = Screen();
        }
        RaiseProgress(0);
    }
    // Must come after the range repair and before the checks below, since it can itself set
    // Progress back to 6. The code after it therefore reads the record afresh.
    RestoreWorld();
    // Up to step 9 the lesson takes place at the tutor animal; from 10 on GatePhase makes its own
    // glide. Night applies from 5, the step after NightPhase.
    if (Record().Progress <= 9) {
        co_await ScrollTo(
            [this] {
                // Looked up on each call, so the glide follows the animal if it moves. Without an
                // animal the target is the camera's own position, which leaves no distance to
                // cover.
                const Animal_Tutor* animal = tutorAnimal.Get();
                return animal ? animal->GetTransform().GetPosition().x : CameraX();
            },
            Record().Progress >= 5);
    }
    // Separate checks rather than a switch: a phase that moves Progress on leads into the next one
    // in the same run. A phase that returns without doing so makes the later equality checks fail,
    // and Complete then returns early, leaving the quest to resume from that step.
    if (Record().Progress == 1) co_await HealPhase();
    if (Record().Progress == 2) co_await FeedPhase();
    if (Record().Progress == 3) co_await BrushPhase();
    if (Record().Progress == 4) co_await NightPhase();
    if (Record().Progress == 5) co_await FarewellPhase();
    if (Record().Progress == 6) co_await EggPhase();
    if (Record().Progress == 7) co_await GlassPhase();
    if (Record().Progress == 8) co_await IntoDockPhase(8);
    if (Record().Progress == 9) co_await IntoDockPhase(9);
    // Not an equality check, because a resume at 11 or 12 also needs the camera at the gate. The
    // wait for the gate to open still happens at 10 only.
    if (Record().Progress >= 10) co_await GatePhase();
    if (Record().Progress == 11) co_await CompleteEffectPhase();
    Complete();
}

// ---- one-time set-up and restore ---------------------------------------------------------------

engine::Routine Quest_BasicTutorial_03::OneTimeSetUp() {
    Activate();
    CacheScreenValues();
    const PlayScreen* screen = Screen();
    dockPanel = screen ? screen->DockPanel() : nullptr;
    // The item tab's button belongs to the concrete panel, not to the dock service. With another
    // kind of dock the reference stays empty and the hand keeps its place instead of pointing at
    // the tab.
    const auto* dock = dynamic_cast<const DockPanel*>(dockPanel.Get());
    itemDockUiItem = dock ? dock->DockUiItem(DockTab::Item) : nullptr;
    openMenuButton = screen ? screen->OpenMenuButton() : nullptr;

    if (Item* item = tutorItem.Get()) {
        if (engine::Transform* parent = DraggableParent()) item->GetTransform().SetParent(parent);
        item->Init();
    }

    // In this order: a tool that cannot be had ends the set-up, the ones after it are not looked for.
    const std::array<std::pair<engine::Ref<Item>*, const ItemData*>, 4> tools{{
        {&magnifyingGlass, &tutorMagnifyingGlassData},
        {&injectionNeedles, &tutorInjectionNeedlesData},
        {&petBrush, &tutorPetBrushData},
        {&comb, &tutorCombData},
    }};
    for (const auto& [tool, data] : tools) {
        *tool = FindOrSpawnTool(*data);
        if (!*tool) co_return;
    }

    // Reached only with all four tools in hand, so a set-up that ended early has hidden and locked
    // nothing.
    HoldManorSights(*this, true);
}

// Looks through the dock before making anything, so a tool the player already has is reused and
// not doubled. A new copy is made only when no box holds the same kind, and null means that
// neither way worked.
Item* Quest_BasicTutorial_03::FindOrSpawnTool(const ItemData& data) {
    if (const auto* dock = dynamic_cast<const DockPanel*>(dockPanel.Get())) {
        for (const auto& box : dock->ChildItemBoxes()) {
            const DockPanel_ItemBox* b = box.Get();
            Item* held = b ? b->CollectItem() : nullptr;
            if (held && SameKind(*held, data)) return held;
        }
    }
    // The data arrives by reference to one of this quest's own fields, so comparing addresses
    // tells which field it is. The name serves the log messages only.
    const char* field = &data == &tutorMagnifyingGlassData    ? "tutorMagnifyingGlassData"
                        : &data == &tutorInjectionNeedlesData ? "tutorInjectionNeedlesData"
                        : &data == &tutorPetBrushData         ? "tutorPetBrushData"
                        : &data == &tutorCombData             ? "tutorCombData"
                                                              : "tool";
    engine::SceneObject* prefab = ItemConfig::Prefab().GetPrefab(data);
    if (!prefab || !prefab->GetComponent<Item>()) {
        LogQuest(std::string("Init > Tutor tool ") + field + " " + item_reveal::KindText(data) +
                 " has no item template !!");
        return nullptr;
    }
    engine::Transform* parent = DraggableParent();
    const engine::Vector3 p = parent ? parent->GetPosition() : engine::Vector3{};
    // The copy appears 9999 units to the left of its parent, clear of the play area until the dock
    // takes it: a parent at x 100 gives -9899, and no parent gives -9999.
    engine::SceneObject* copy =
        PoolExtensions::Spawn(prefab, parent, {p.x - 9999, p.y, p.z}, engine::Quaternion{});
    Item* tool = copy ? copy->GetComponent<Item>() : nullptr;
    if (!tool) {
        LogQuest(std::string("Init > Tutor tool ") + field + " " + item_reveal::KindText(data) +
                 " could not be made !!");
        return nullptr;
    }
    tool->Init();
    // New tools all go in at index 0; their final order comes from RedockTools.
    if (DockService* dock = dockPanel.Get()) dock->AddItemAtIndex(tool, 0, false);
    return tool;
}

// With no dock the answer is false, so the guidance treats the tool as lying in the area.
bool Quest_BasicTutorial_03::IsInDock(const engine::Transform& t) const {
    const DockService* dock = dockPanel.Get();
    return dock && dock->IsInParent(t);
}

// Rebuilds from Progress alone what the earlier phases would have left behind, so a resumed quest
// and one that has just begun take the same path. The blocks are cumulative: a higher step runs
// several of them.
void Quest_BasicTutorial_03::RestoreWorld() {
    ShowPointer(true);
    ShowRing(true);
    ForceNormalUiMode();
    RedockTools();
    GameData::QuestData& record = Record();
    // The tutor animal belongs to steps up to 5 and is held in place there. It is made sick at
    // step 1 only, since HealPhase is what cures it.
    if (record.Progress <= 5) {
        if (Animal_Tutor* animal = tutorAnimal.Get()) {
            animal->GetSceneObject().SetActive(true);
            animal->FixedMode();
            if (record.Progress == 1) animal->SetSickStatus(true);
        }
        SetShown(tutorAnimalBlockArea, true);
    }
    // The hatched animal lives only as long as the application: without it the egg comes again.
    // A quest with every step done completes without it.
    if (record.Progress >= 7 && record.Progress < kLastStep && !hatchedAnimal) record.Progress = 6;
    DockService* dock = dockPanel.Get();
    // From here on the step may already have been set back: a saved 9 without a hatched animal is
    // now 6, so none of the three blocks below runs and EggPhase comes next. A saved 12 stays 12
    // and docks the item alone.
    if (record.Progress >= 8) {
        if (Item* item = tutorItem.Get()) {
            item->GetSceneObject().SetActive(true);
            item->FixedMode();
        }
    }
    // At 9 and above the block before this one has run too, so the item is shown and fixed first,
    // then initialised and docked.
    if (record.Progress >= 9) {
        if (Item* item = tutorItem.Get()) {
            item->Init();
            if (dock) dock->AddItemAtIndex(item, 0, false);
        }
    }
    if (record.Progress >= 10) {
        if (Animal* animal = hatchedAnimal.Get()) {
            animal->Init();
            if (dock) dock->AddAnimalAtIndex(animal, 0, false);
        }
    }
    // The gate is unlocked just long enough to take its state and then locked, so it stays shut to
    // the player until GatePhase. Step 10 needs it off, because that phase waits for it to go on;
    // from 11 it has been opened already.
    if (Door_Swing* gate = manorGate.Get()) {
        gate->Unlock();
        gate->SetDoorState(record.Progress >= 11, false);
        gate->Lock();
    }
}

// Puts the four tools at the front of the dock in a fixed order, wherever they were. Presses are
// ended even when there is no dock.
void Quest_BasicTutorial_03::RedockTools() {
    const std::array<Item*, 4> tools{magnifyingGlass.Get(), injectionNeedles.Get(), petBrush.Get(), comb.Get()};
    for (Item* tool : tools) ReleaseTouch(tool);
    DockService* dock = dockPanel.Get();
    if (!dock) return;
    // All are taken out before any goes back, so a tool still in its old box cannot shift the
    // positions given below.
    for (Item* tool : tools)
        if (tool) dock->RemoveItem(tool, false);
    // The index advances only for tools that exist, which leaves no gap: without the needles, the
    // glass gets 0, the brush 1 and the comb 2.
    int index = 0;
    for (Item* tool : tools)
        if (tool) dock->AddItemAtIndex(tool, index++, false);
    if (auto* panel = dynamic_cast<DockPanel*>(dock)) panel->SetItemDockScrollSection(0);
}

// ---- the camera --------------------------------------------------------------------------------

engine::Routine Quest_BasicTutorial_03::ScrollTo(std::function<float()> targetX, bool night) {
    // The figures the glide works from, kept for whoever looks at the quest.
    startScreenXPosition = CameraX();
    scrollTime = 0;
    // Time grows with distance up to a limit: 800 units take 4 s, while 1500 would take 7.5 s and
    // are cut to 5 s. The same two figures go to ScrollCamera below and have to be changed
    // together.
    scrollScreenDuration = std::min(std::fabs(startScreenXPosition - targetX()) * 0.005f, 5.0f);
    if (SunMoon* disc = sunMoon.Get()) {
        // The disc refuses nothing while unlocked, so it is opened for this one change and locked
        // again to hold the time of day until the next glide or Complete.
        disc->Unlock();
        disc->SwitchTimeCycle(night ? TimeCycle::Night : TimeCycle::Day, true);
        disc->Lock();
    }
    // The target function is moved away here, so anything that calls it has to stand above this
    // line.
    co_await ScrollCamera(std::move(targetX), 0.005f, 5.0f);
}

// ---- the guidance shared by the dock-tool phases ---------------------------------------------------

engine::Routine Quest_BasicTutorial_03::PulseOpenMenuButton() {
    // One pass of a small timer, called again and again by the guidance loop. First buttonWait
    // runs out, then buttonTapTimer, and then the button is animated. From a wait of 1 and a timer
    // of 0, the first pulse comes after about 1 s and later ones about 1.5 s apart: half a second
    // inside the pulse and one second of countdown.
    if (buttonWait > 0) {
        buttonWait -= StepLength();
    } else if (buttonTapTimer > 0) {
        buttonTapTimer -= StepLength();
    } else {
        buttonTapTimer = 1;
        if (GameUiControlButton* button = openMenuButton.Get()) button->TriggerAnimate();
        co_await engine::Seconds(0.5f);
        // Looked up again because the button may have gone during the half second.
        if (GameUiControlButton* button = openMenuButton.Get()) button->TriggerAnimate();
    }
    co_await engine::NextFixedStep();
}

// Guides one drag until Progress leaves the given step, choosing afresh on each pass between three
// cases: the tool is out of the dock, the dock menu is open, or the menu is closed. The player can
// switch between them at any moment, so no case relies on the one before having finished. The
// target is a function so that its position can be read anew.
engine::Routine Quest_BasicTutorial_03::DockToolGuidance(int32_t step, engine::Ref<Item> tool,
                                                         std::function<engine::Vector2()> target, DragDemo demo,
                                                         bool refreshBlockArea, bool hideHintOnPrompts) {
    UnlockUiMode();
    pointerDelay = 0;
    buttonTapTimer = 0;
    // Gives the player one second to open the menu unprompted before its button starts to pulse.
    buttonWait = 1;
    demo.cooldown = 0;
    demo.facing = {-1, 1, 1};
    std::function<void()> refresh;
    if (refreshBlockArea) {
        refresh = [this] {
            if (BlockArea* block = tutorAnimalBlockArea.Get()) block->RefreshDetector();
        };
    }
    // Does nothing unless the caller asked for it, so the phases that keep the hint up can share
    // this loop.
    const auto hideHint = [this, hideHintOnPrompts] {
        if (!hideHintOnPrompts) return;
        if (engine::SceneObject* hint = tutorMagnifyingGlassHint.Get(); hint && hint->ActiveSelf())
            hint->SetActive(false);
    };
    const engine::Vector3 mirrored{-1, 1, 1};
    // Where the hand stands, for a button the play screen lacks.
    const auto handXY = [this]() -> engine::Vector2 {
        const engine::Vector3 p = PointerPosition();
        return {p.x, p.y};
    };
    while (Record().Progress == step) {
        Item* t = tool.Get();
        // The reference is resolved on each pass. While the tool is missing the loop waits a step
        // at a time instead of ending, since only Progress may end it.
        if (!t) {
            co_await engine::NextFixedStep();
            continue;
        }
        if (t->IsTouching()) hideHint();
        PlayScreen* screen = Screen();
        if (!IsInDock(t->GetTransform())) {
            // Once the tool is out, an open menu is closed so that it does not cover the area the
            // tool has to be dragged across.
            if (screen && IsMenuMode()) screen->SwitchUiMode(UiMode::Normal, true);
            KeepOnScreen(*t, true);
            FollowRing(*t);
            // Set again on each pass because the menu case clears it. It is empty when the caller
            // wanted no refresh of the block area.
            demo.beforeRepoint = refresh;
            co_await DragDemoStep(demo, tool, target);
        } else if (IsMenuMode()) {
            // Prepared for the moment the menu closes: the button then waits a full second again
            // before it pulses.
            buttonWait = 1;
            buttonTapTimer = 0;
            const auto* dock = dynamic_cast<const DockPanel*>(dockPanel.Get());
            if (dock && dock->CurrentTab() != DockTab::Item) {
                // On the wrong tab the hand points at the item tab. With the delay and the
                // cooldown at zero, the drag demonstration can start as soon as the right tab is
                // chosen.
                pointerDelay = 0;
                demo.cooldown = 0;
                const engine::TouchItem* tab = itemDockUiItem.Get();
                PointAndTap(tab ? XY(tab->GetTransform()) : handXY(), mirrored);
                hideHint();
                co_await engine::NextFixedStep();
            } else {
                FollowRing(*t);
                // Counts down the second that the closed-menu case below sets, so the hand rests
                // briefly after the menu opens before it shows the drag.
                if (pointerDelay > 0) {
                    pointerDelay -= StepLength();
                    RestPointer();
                    co_await engine::NextFixedStep();
                } else {
                    demo.beforeRepoint = nullptr;
                    co_await DragDemoStep(demo, tool, target);
                }
            }
        } else {
            // Renewed on each pass while the menu is closed, so the full second is still left when
            // it opens.
            pointerDelay = 1;
            demo.cooldown = 0;
            const GameUiControlButton* button = openMenuButton.Get();
            PointAndTap(button ? XY(button->GetTransform()) : handXY(), mirrored);
            hideHint();
            co_await PulseOpenMenuButton();
        }
        // The demonstration counts in this routine's own copy; the member is brought level after
        // each pass that had a tool.
        pointerCooldown = demo.cooldown;
    }
}

// Ends a guided phase with the tools back in order, over about 5 s. Presses are ended before the
// first pause so that a dragged tool is let go at once; RedockTools does it again for a tool
// picked up during that pause.
engine::Routine Quest_BasicTutorial_03::CloseGuidedPhase() {
    EndPointing();
    ForceNormalUiMode();
    for (Item* tool : {magnifyingGlass.Get(), injectionNeedles.Get(), petBrush.Get(), comb.Get()}) ReleaseTouch(tool);
    co_await engine::Seconds(2.5f);
    RedockTools();
    co_await engine::Seconds(2.5f);
}

// ---- the gate and completion -------------------------------------------------------------------

engine::Routine Quest_BasicTutorial_03::GatePhase() {
    if (Record().Progress >= 10) {
        // The glide also turns the time back to day, after the night that began earlier in the
        // quest.
        co_await ScrollTo(
            [this] {
                const Door_Swing* gate = manorGate.Get();
                return gate ? gate->GetTransform().GetPosition().x : CameraX();
            },
            false);
    }
    if (Record().Progress != 10) co_return;
    Door_Swing* gate = manorGate.Get();
    if (!gate) {
        // Progress stays at 10, so the closing effect and Complete are both passed over and a
        // later start comes back to this phase.
        LogQuest("Progress [10] > Manor gate is not set !!");
        co_return;
    }
    // Undoes the lock that RestoreWorld left; from here the player can open the gate.
    gate->Unlock();
    const engine::Vector3 g = gate->GetTransform().GetPosition();
    // The hand stands beside the gate, not on its origin: a gate at (1000, 200) puts it at (1125,
    // 350).
    MovePointer({g.x + 125, g.y + 150});
    SetFacing({1, 1, 1});
    // From its beginning, whatever the hand was doing.
    if (engine::Animator* hand = pointer.Get()) hand->Play("tap", 0, 0);
    // Follows the hand's move, since the ring takes its place from the pointer.
    MoveRingToPointer();
    PlayRing();
    // The gate is looked up on each pass, never kept across a wait. If it disappears the loop ends
    // as though it had been opened, so the quest cannot hang here.
    while (true) {
        const Door_Swing* g2 = manorGate.Get();
        if (!g2 || g2->IsOn()) break;
        co_await engine::NextFixedStep();
    }
    RaiseProgress(10);
    PlayGesture("idle");
    StopRing();
    co_await engine::Seconds(1);
}

engine::Routine Quest_BasicTutorial_03::CompleteEffectPhase() {
    PlayEffect(questCompleteEffect.Get(), false);
    PlayShotSound(questCompleteShotSound);
    co_await engine::Seconds(2.5f);
    // Raised only after the effect has had its time, so a quest stopped during the pause resumes
    // at 11 and plays it again.
    RaiseProgress(11);
}

void Quest_BasicTutorial_03::Complete() {
    // RunQuest arrives here even when a phase gave up early, so an unfinished quest has to turn
    // back before anything is saved or released.
    if (Record().Progress < kLastStep) return;
    auto* dock = dynamic_cast<DockPanel*>(dockPanel.Get());
    Animal* animal = hatchedAnimal.Get();
    Item* item = tutorItem.Get();
    // Only the saving and docking depend on this result; the hand, the locks and the sights below
    // are dealt with either way. The animal can be null on a resume at 12, and then the item alone
    // is kept.
    if (MarkCompleted()) {
        if (animal) {
            // An animal the world does not take (no character id, or one taken already) still goes
            // into the dock, but nothing of it is kept.
            KeepAsFound(*animal, animal->data.AnimalCharacterId(), &GameData::FindAnimalCharacter);
            if (dock) {
                dock->AddAnimalAtIndex(animal, 0, false);
                dock->MemoAnimalBoxes();
            }
        }
        if (item) {
            KeepAsFound(*item, item->data.SpecialItemId(), &GameData::FindSpecialItem);
            if (dock) {
                dock->AddItemAtIndex(item, 0, false);
                dock->AddRecycleItem(item);
            }
        }
    }
    ShowPointer(false);
    ShowRing(false);
    if (animal) {
        // Both finds leave the state the lesson held them in, whether or not the world took them.
        animal->CollectMode();
        animal->DisableForceHideMind();
    }
    if (item) item->CollectMode();
    // Counterpart of the hold at the end of OneTimeSetUp.
    HoldManorSights(*this, false);
    // Releases the lock that the last ScrollTo left on the disc.
    if (SunMoon* disc = sunMoon.Get()) disc->Unlock();
    UnlockUiMode();
    UnlockScreen();
    // Sent last, so whoever listens finds the input and the sights already given back.
    GameManager::TriggerEvent(GameEvent::UpdateQuest);
}

}  // namespace game
