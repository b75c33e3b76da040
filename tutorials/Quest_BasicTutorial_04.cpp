/*
 * Teaches the player to drag a human and then an animal out of the dock into the area, and then
 * hands out a reward. RunQuest finds the two characters, restores the scene from the saved step
 * and plays one lesson per character, each made of a dock phase and a drop phase. The dock phase
 * guides the pointer until the character leaves the dock; the drop phase waits for the release and
 * brings a misplaced character back. Progress 0 is the human's lesson, 1 the animal's and 2 the
 * closing effect. Shared timers pace the hints and must be reset before each lesson.
 */
#include "tutorials/Quest_BasicTutorial_04.h"

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "dock/DockBox.h"
#include "dock/DockPanel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "environment/RewardSpot.h"
#include "ui/ControlButtons.h"
#include "world/Area.h"
#include "world/DraggableObject.h"

namespace game {

namespace {

// Flips the pointer left to right without changing its size.
constexpr engine::Vector3 kMirrored{-1, 1, 1};

// The rule of the tutor lookup over one dock list: only boxes in the Normal mode that hold a
// character count; the preferred id (0 or more) first, then the first such box.
template <class T, class Box, class IdOf>
T* FindInBoxes(const std::vector<engine::Ref<Box>>& boxes, int32_t preferredId, bool exactOnly, IdOf idOf) {
    // Remembers the fallback while the search goes on. With boxes holding ids 3 and 7, a preferred
    // id of 7 returns the second one; a preferred id of 9 returns the first, or null when
    // exactOnly is set.
    T* first = nullptr;
    for (const engine::Ref<Box>& ref : boxes) {
        const Box* box = ref.Get();
        if (!box || box->GetBoxMode() != DockBoxMode::Normal) continue;
        T* c = box->CollectObject();
        if (!c) continue;
        // A negative preferred id skips the match, so together with exactOnly it finds nothing.
        if (preferredId >= 0 && idOf(*c) == preferredId) return c;
        if (!first) first = c;
    }
    return exactOnly ? nullptr : first;
}

// Exact lookup by id among the characters standing in the area. There is no fallback, and a
// negative id, meaning no preference in the dock search, gives null here.
template <class T, class IdOf>
T* FindInArea(const std::vector<engine::Ref<T>>& list, int32_t id, IdOf idOf) {
    if (id < 0) return nullptr;
    for (const engine::Ref<T>& ref : list)
        if (T* c = ref.Get(); c && idOf(*c) == id) return c;
    return nullptr;
}

int32_t HumanId(const Human& h) {
    return h.data.humanCharacterId;
}

int32_t AnimalId(const Animal& a) {
    return a.data.animalCharacterId;
}

}  // namespace

// The base class fields are visited first. The strings are the names a visitor sees and don't
// follow a renamed member. References found at run time, such as the dock and the two characters,
// are not visited; FindTutors fills them.
void Quest_BasicTutorial_04::VisitFields(engine::FieldVisitor& v) {
    PointerQuest::VisitFields(v);
    engine::Visit(v, "tutorRewardSpot", tutorRewardSpot);
    engine::Visit(v, "questCompleteEffect", questCompleteEffect);
    engine::Visit(v, "questCompleteShotSound", questCompleteShotSound);
    engine::Visit(v, "surpriseShotEffect", surpriseShotEffect);
    engine::Visit(v, "surpriseShotSound", surpriseShotSound);
    engine::Visit(v, "targetAreaSection", targetAreaSection);
    engine::Visit(v, "tutorHumanCharacterId", tutorHumanCharacterId);
    engine::Visit(v, "tutorAnimalCharacterId", tutorAnimalCharacterId);
}

Human* Quest_BasicTutorial_04::FindDockHuman(const DockPanel& dock, int32_t preferredId, bool exactOnly) {
    return FindInBoxes<Human>(dock.ChildHumanBoxes(), preferredId, exactOnly, HumanId);
}

Animal* Quest_BasicTutorial_04::FindDockAnimal(const DockPanel& dock, int32_t preferredId, bool exactOnly) {
    return FindInBoxes<Animal>(dock.ChildAnimalBoxes(), preferredId, exactOnly, AnimalId);
}

// The reward spot stays hidden until Complete activates it.
void Quest_BasicTutorial_04::InitQuest() {
    ShowPointer(false);
    ShowRing(false);
    if (RewardSpot* spot = tutorRewardSpot.Get()) spot->GetSceneObject().SetActive(false);
}

void Quest_BasicTutorial_04::OnQuestStopped() {
    ShowPointer(false);
    ShowRing(false);
}

// Any tab other than Human gives the animal; the lessons pass just Human and Animal.
DraggableObject* Quest_BasicTutorial_04::Tutor(DockTab tab) const {
    if (tab == DockTab::Human) return tutorHuman.Get();
    return tutorAnimal.Get();
}

// The dock has separate calls for humans and animals, so the typed references are used here
// instead of the common base that Tutor returns.
void Quest_BasicTutorial_04::RemoveFromDock(DockTab tab, bool animate) {
    DockPanel* dock = dockPanel.Get();
    if (!dock) return;
    if (tab == DockTab::Human) {
        if (Human* h = tutorHuman.Get()) dock->RemoveHuman(h, animate);
    } else if (Animal* a = tutorAnimal.Get()) {
        dock->RemoveAnimal(a, animate);
    }
}

// Fills the references the lessons use, and returns false when a character whose lesson is still
// ahead can't be found. RunQuest then stops before setting hasStarted, so the next run searches
// again.
bool Quest_BasicTutorial_04::FindTutors() {
    const PlayScreen* screen = Screen();
    dockPanel = screen ? dynamic_cast<DockPanel*>(screen->DockPanel()) : nullptr;
    DockPanel* dock = dockPanel.Get();
    if (dock) {
        humanDockUiItem = dock->HumanDockUiItem();
        animalDockUiItem = dock->DockUiItem(DockTab::Animal);
    }
    openMenuButton = screen ? screen->OpenMenuButton() : nullptr;

    // A character is needed from the dock only while its lesson is still ahead. Once dragged out
    // it stands in the area (also after a reload), so it is looked up there too, by its id, and
    // left out when it is in neither place: the lesson that remains does not need it.
    const int32_t progress = Record().Progress;
    const Area* a = area.Get();
    // Before its lesson, any docked human will do if the preferred one is absent. Afterwards just
    // the exact id counts, since another human would not be the one the player dragged out.
    if (progress < 1) {
        tutorHuman = dock ? FindDockHuman(*dock, tutorHumanCharacterId, false) : nullptr;
        if (!tutorHuman.Get()) {
            LogQuest("Init > Tutor human not found in dock !!");
            return false;
        }
    } else {
        Human* h = dock ? FindDockHuman(*dock, tutorHumanCharacterId, true) : nullptr;
        if (!h && a) h = FindInArea(a->ChildHumans(), tutorHumanCharacterId, HumanId);
        tutorHuman = h;
    }
    // The animal's lesson is step 1, so the strict dock search still applies there, one step
    // longer than for the human.
    if (progress <= 1) {
        tutorAnimal = dock ? FindDockAnimal(*dock, tutorAnimalCharacterId, false) : nullptr;
        if (!tutorAnimal.Get()) {
            LogQuest("Init > Tutor animal not found in dock !!");
            return false;
        }
    } else {
        Animal* an = dock ? FindDockAnimal(*dock, tutorAnimalCharacterId, true) : nullptr;
        if (!an && a) an = FindInArea(a->ChildAnimals(), tutorAnimalCharacterId, AnimalId);
        tutorAnimal = an;
    }
    // Stays in force through the whole quest; Complete turns it off again for both.
    if (Human* h = tutorHuman.Get()) h->EnableForceHideMind();
    if (Animal* an = tutorAnimal.Get()) an->EnableForceHideMind();
    return true;
}

// Used with Fixed when a run restores the scene and with Normal when the quest ends. A null
// character is ignored, and any mode other than Fixed counts as Normal.
void Quest_BasicTutorial_04::SetOutOfDockMode(DraggableObject* c, DraggableMode mode) const {
    if (!c) return;
    // A character found still in its dock box (taken out and put back before a reload) keeps the
    // dock's Collect mode: a Fixed or Normal character in a box would no longer behave as docked.
    if (const DockPanel* dock = dockPanel.Get(); dock && dock->IsInParent(c->GetTransform())) return;
    if (mode == DraggableMode::Fixed)
        c->FixedMode();
    else
        c->NormalMode();
}

// The menu button waits a second before its first pulse, while the drag demo may start at once if
// the right tab is already open.
void Quest_BasicTutorial_04::ResetTimers() {
    pulseInitialWait = 1;
    pulseRepeatWait = 0;
    dragInitialWait = 0;
    dragDemo.cooldown = 0;
}

// Puts the character in the first slot of its list and scrolls there, so the box the pointer shows
// is in view. It is removed before being added, which keeps it from being listed twice.
void Quest_BasicTutorial_04::MoveToDockFront(DockTab tab) {
    DockPanel* dock = dockPanel.Get();
    DraggableObject* c = Tutor(tab);
    if (!dock || !c) return;
    // A press still held is let go first, so the character isn't moved between boxes in the middle
    // of a drag.
    if (engine::TouchItem* item = c->uiItem.Get(); item && item->IsPressed()) item->Release();
    RemoveFromDock(tab, false);
    if (tab == DockTab::Human) {
        dock->AddHumanAtIndex(tutorHuman.Get(), 0, false);
        dock->SetHumanDockScrollSection(0);
    } else {
        dock->AddAnimalAtIndex(tutorAnimal.Get(), 0, false);
        dock->SetAnimalDockScrollSection(0);
    }
}

// Plays whatever remains of the quest. Each lesson tests the live record again, so finishing one
// leads straight into the next, and a resumed quest skips those already done.
engine::Routine Quest_BasicTutorial_04::RunQuest() {
    if (Record().IsCompleted) co_return;
    if (!hasStarted) {
        Activate();
        if (!FindTutors()) co_return;
        hasStarted = true;
    }

    ShowPointer(true);
    ShowRing(true);
    ResetTouchScroll();
    PlaceCamera(targetAreaSection);
    ForceNormalUiMode();

    // This snapshot serves the restoring lines below. At 0 both characters go to the dock's front;
    // at 1 the animal does and the human is fixed; at 2 both are fixed.
    const int32_t progress = Record().Progress;
    if (progress < 1) MoveToDockFront(DockTab::Human);
    if (progress <= 1) MoveToDockFront(DockTab::Animal);
    if (progress > 0) SetOutOfDockMode(tutorHuman.Get(), DraggableMode::Fixed);
    if (progress > 1) SetOutOfDockMode(tutorAnimal.Get(), DraggableMode::Fixed);

    co_await engine::Seconds(1);

    if (Record().Progress == 0) {
        ResetTimers();
        // ForceNormalUiMode was called above; the player must be able to open the menu for this
        // lesson.
        UnlockUiMode();
        co_await DockPhase(DockTab::Human, 0);
        co_await DropHandling(DockTab::Human);
        co_await engine::Seconds(1);
    }
    if (Record().Progress == 1) {
        ResetTimers();
        UnlockUiMode();
        // During the human's lesson DockPhase may have locked the animal. Collect mode, the mode
        // of a docked character, is restored here so it can be dragged out.
        if (Animal* a = tutorAnimal.Get()) a->CollectMode();
        co_await DockPhase(DockTab::Animal, 1);
        co_await DropHandling(DockTab::Animal);
        // The menu is closed after the second lesson and stays so for the closing effect.
        ForceNormalUiMode();
        co_await engine::Seconds(1);
    }
    // Reached from the animal's lesson or directly by a quest resumed at step 2. If DockPhase
    // ended early without raising Progress, this block is skipped.
    if (Record().Progress == 2) {
        PlayEffect(questCompleteEffect.Get(), false);
        PlayShotSound(questCompleteShotSound);
        co_await engine::Seconds(0.5f);
        RaiseProgress(2);
    }
    Complete();
}

// Guides the player until the character is no longer under the dock. Each pass looks at the dock
// and menu afresh, so the hints follow the player through any order of opening, closing and
// changing tabs. If the character or the dock disappears, the phase logs it and ends with Progress
// unchanged.
engine::Routine Quest_BasicTutorial_04::DockPhase(DockTab tab, int32_t step) {
    // Held as a reference instead of a raw pointer, because the character can be destroyed while
    // the routine waits.
    const engine::Ref<DraggableObject> character = Tutor(tab);
    while (true) {
        DraggableObject* c = character.Get();
        DockPanel* dock = dockPanel.Get();
        if (!c || !dock) {
            LogQuest(std::string("Dock phase > Tutor ") + (tab == DockTab::Human ? "human" : "animal") +
                     " or dock gone !!");
            co_return;
        }
        // Leaving the dock completes the step even while the finger is still down; DropHandling
        // deals with where the character lands.
        if (!dock->IsInParent(c->GetTransform())) {
            RaiseProgress(step);
            KillPointerTween();
            PlayGesture("idle");
            StopRing();
            // The menu stays open while the player puts the character down.
            LockUiMode();
            co_return;
        }
        if (IsMenuMode()) {
            // Rearms the menu button hint for the case where the player closes the menu again.
            pulseInitialWait = 1;
            pulseRepeatWait = 0;
            if (dock->CurrentTab() == tab) {
                FollowRing(*c);
                // OpenMenuHint sets this wait to 1, so after the menu opens the pointer rests for
                // a second before the demo.
                if (dragInitialWait > 0) {
                    dragInitialWait -= StepLength();
                    RestPointer();
                } else {
                    dragDemo.facing = kMirrored;
                    dragDemo.repeat = 2.5f;
                    const engine::Ref<DockPanel> dockRef = dock;
                    // The human's demo drag ends left of the camera centre and the animal's to the
                    // right. With the camera at x 1000 and the dock at y -400, the human's target
                    // is (750, 100) and the animal's (1250, 100). Both are computed when asked
                    // for, so they follow the camera.
                    const float side = tab == DockTab::Human ? -250.0f : 250.0f;
                    co_await DragDemoStep(dragDemo, character, [dockRef, side]() -> engine::Vector2 {
                        const DockPanel* d = dockRef.Get();
                        const float dockY = d ? d->GetTransform().GetPosition().y : 0.0f;
                        return {CameraX() + side, dockY + 500};
                    });
                    // Skips the step wait at the end of the loop; DragDemoStep does the waiting
                    // for this branch.
                    continue;
                }
            } else {
                // If the player opens the animal tab during the human's lesson, the animal is
                // locked there. The mode test keeps this from being repeated on every step.
                if (tab == DockTab::Human && dock->CurrentTab() == DockTab::Animal)
                    if (Animal* a = tutorAnimal.Get(); a && a->GetDraggableMode() != DraggableMode::Lock) a->LockMode();
                // Cleared so that the drag demo starts at once when the right tab is opened.
                dragInitialWait = 0;
                dragDemo.cooldown = 0;
                const engine::TouchItem* button = tab == DockTab::Human ? humanDockUiItem.Get() : animalDockUiItem.Get();
                // Without a button the pointer taps where it already is.
                const engine::Vector3 b = button ? button->GetTransform().GetPosition() : PointerPosition();
                PointAndTap({b.x, b.y}, kMirrored);
            }
        } else {
            co_await OpenMenuHint();
            continue;
        }
        co_await engine::NextFixedStep();
    }
}

// One pass of the hint for a closed menu: point at the button, count down or pulse, then wait a
// fixed step. That last wait lets DockPhase continue its loop directly. After the first second the
// pulses start about 1.5 seconds apart, from the half second inside a pulse plus the repeat wait.
engine::Routine Quest_BasicTutorial_04::OpenMenuHint() {
    dragInitialWait = 1;
    dragDemo.cooldown = 0;
    const GameUiControlButton* button = openMenuButton.Get();
    const engine::Vector3 b = button ? button->GetTransform().GetPosition() : PointerPosition();
    PointAndTap({b.x, b.y}, kMirrored);
    if (pulseInitialWait > 0) {
        pulseInitialWait -= StepLength();
    } else if (pulseRepeatWait > 0) {
        pulseRepeatWait -= StepLength();
    } else {
        pulseRepeatWait = 1;
        if (GameUiControlButton* m = openMenuButton.Get()) m->TriggerAnimate();
        co_await engine::Seconds(0.5f);
        // Fetched again, since the button may have gone during the half second.
        if (GameUiControlButton* m = openMenuButton.Get()) m->TriggerAnimate();
    }
    co_await engine::NextFixedStep();
}

// Waits until the player lets go, then settles the character. Inside the area it is fixed where it
// was dropped; outside, it glides back to a position the area supplies. If the character or the
// area is gone, nothing more is done.
engine::Routine Quest_BasicTutorial_04::DropHandling(DockTab tab) {
    const engine::Ref<DraggableObject> character = Tutor(tab);
    while (character.Get() && character->IsTouching()) co_await engine::NextFixedStep();
    DraggableObject* c = character.Get();
    Area* a = area.Get();
    if (c && a) {
        if (a->IsInRange(*c)) {
            c->FixedMode();
        } else {
            // Stays on for the whole glide; the move-back handlers turn it off.
            c->EnableFocusZPosition();
            // The dock gives up the character before its target is worked out and the move begins,
            // so the two don't both place it.
            RemoveFromDock(tab, true);
            c->LockMode();
            const engine::Vector3 inArea = a->GetAreaPosition(*c);
            const engine::Transform* space = a->DraggableObjectParent();
            // The area position is taken as local to the draggable-object parent and turned into
            // world space for the move. Without that parent it is used as it is.
            const engine::Vector3 to = space ? space->TransformPoint(inArea) : inArea;
            auto move = engine::Tweens::Move(c->GetTransform(), to, 0.5f).SetId(c->GetSceneObject().GetInstanceID());
            if (tab == DockTab::Human)
                move.OnComplete([self = engine::Ref<Quest_BasicTutorial_04>(this)] {
                    if (Quest_BasicTutorial_04* q = self.Get()) q->OnHumanMoveBackComplete();
                });
            else
                move.OnComplete([self = engine::Ref<Quest_BasicTutorial_04>(this)] {
                    if (Quest_BasicTutorial_04* q = self.Get()) q->OnAnimalMoveBackComplete();
                });
            // One step longer than the move, so that its completion handler has run first. That
            // handler sets Normal mode, and the Fixed mode set below must come last. With a step
            // of 0.02 the wait is 0.52 seconds.
            co_await engine::Seconds(StepLength() + 0.5f);
            if (DraggableObject* back = character.Get()) back->FixedMode();
        }
    }
}

// Normal mode holds just briefly here, because DropHandling fixes the human again right after.
void Quest_BasicTutorial_04::OnHumanMoveBackComplete() {
    if (Human* h = tutorHuman.Get()) {
        h->NormalMode();
        h->DisableFocusZPosition();
    }
}

void Quest_BasicTutorial_04::OnAnimalMoveBackComplete() {
    if (Animal* a = tutorAnimal.Get()) {
        a->NormalMode();
        a->DisableFocusZPosition();
    }
}

// The reward depends on MarkCompleted returning true; the clean-up below runs in either case, so
// pointer, locks and forced states don't outlast the quest.
void Quest_BasicTutorial_04::Complete() {
    if (MarkCompleted()) {
        if (RewardSpot* spot = tutorRewardSpot.Get()) {
            engine::SceneObject& o = spot->GetSceneObject();
            if (engine::Transform* parent = EnvironmentParent()) o.GetTransform().SetParent(parent, true);
            o.SetActive(true);
            const engine::Vector3 p = o.GetTransform().GetPosition();
            // The effect plays slightly below the reward and one unit lower in z: a spot at (300,
            // 200, 0) gives (300, 150, -1).
            PlayShotEffect(surpriseShotEffect.Get(), EffectParent(), {p.x, p.y - 50, p.z - 1});
        }
        PlayShotSound(surpriseShotSound);
    }
    ShowPointer(false);
    ShowRing(false);
    // Lifts the Fixed mode of the lessons so the characters act normally again; one that is back
    // in the dock keeps its mode.
    SetOutOfDockMode(tutorHuman.Get(), DraggableMode::Normal);
    SetOutOfDockMode(tutorAnimal.Get(), DraggableMode::Normal);
    if (Human* h = tutorHuman.Get()) h->DisableForceHideMind();
    if (Animal* a = tutorAnimal.Get()) a->DisableForceHideMind();
    UnlockUiMode();
    UnlockScreen();
    // Sent last, so listeners find the characters released and the UI unlocked.
    GameManager::TriggerEvent(GameEvent::UpdateQuest);
}

}  // namespace game
