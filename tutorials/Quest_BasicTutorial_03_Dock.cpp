// The third tutorial's finding-and-keeping phases: the magnifying glass from the dock finds the
// hidden key spot, which reveals the tutor item (Progress 7); the player then puts the tutor item
// (8) and the animal that hatched from the egg (9) into the dock.

#include <string>

#include "app/DockService.h"
#include "app/PlayScreen.h"
#include "characters/animal/Animal.h"
#include "dock/DockPanel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "environment/SecretSpot.h"
#include "items/Item.h"
#include "tutorials/Quest_BasicTutorial_03.h"
#include "tutorials/Quest_BasicTutorial_03_Parts.h"
#include "ui/ControlButtons.h"

namespace game {

using tutorial3::XY;

namespace {

constexpr engine::Vector3 kMirrored{-1, 1, 1};

void ShowObject(const engine::Ref<engine::SceneObject>& o, bool show) {
    if (engine::SceneObject* s = o.Get()) s->SetActive(show);
}

// The guidance timers as a guided phase starts them, and the menu free to open.
void StartGuidance(Quest_BasicTutorial_03& quest) {
    quest.pointerDelay = 0;
    quest.buttonTapTimer = 0;
    quest.pointerCooldown = 0;
    quest.buttonWait = 1;
    quest.UnlockUiMode();
}

DockTab CurrentTabOf(const DockService* dock) {
    const auto* panel = dynamic_cast<const DockPanel*>(dock);
    return panel ? panel->CurrentTab() : DockTab::Idle;
}

}  // namespace

engine::Routine Quest_BasicTutorial_03::GlassPhase() {
    if (Record().Progress != 7) co_return;
    SecretSpot* spot = tutorKeySecretSpot.Get();
    if (!spot || !magnifyingGlass.Get()) {
        LogQuest(spot ? "Progree [7] > Tutor magnifying glass not found !!"
                      : "Progree [7] > Tutor key secret spot not found !!");
        co_return;
    }
    StartGuidance(*this);
    spot->GetSceneObject().SetActive(true);
    spot->OnDiscovery.Add(this, &Quest_BasicTutorial_03::OnTutorKeySecretSpotDiscovery);
    if (engine::SceneObject* hint = tutorMagnifyingGlassHint.Get()) {
        engine::Transform& t = hint->GetTransform();
        const engine::Vector3 s = spot->GetTransform().GetPosition();
        t.SetPosition({s.x, s.y, t.GetPosition().z});
    }

    // The hint marks the spot while the hand shows the drag, and goes while the hand is on its
    // way to the glass.
    DragDemo demo;
    demo.repeat = 5;
    demo.facing = kMirrored;
    demo.onRepoint = [hint = tutorMagnifyingGlassHint] { ShowObject(hint, false); };
    demo.onGesture = [hint = tutorMagnifyingGlassHint] { ShowObject(hint, true); };
    co_await DockToolGuidance(
        7, magnifyingGlass,
        [this] {
            const SecretSpot* s = tutorKeySecretSpot.Get();
            return s ? XY(s->GetTransform()) : engine::Vector2{};
        },
        demo, false, true);

    EndPointing();
    if (SecretSpot* s = tutorKeySecretSpot.Get())
        s->OnDiscovery.Remove(this, &Quest_BasicTutorial_03::OnTutorKeySecretSpotDiscovery);
    ShowObject(tutorMagnifyingGlassHint, false);
    if (Item* item = tutorItem.Get()) item->FixedMode();
    co_await CloseGuidedPhase();
}

// The tutor item (Progress 8) and then the hatched animal (9) go into the dock: dropping either
// anywhere on the dock panel counts. The loop never closes the menu by itself and never points
// at a tab; between the two the menu stays open.
engine::Routine Quest_BasicTutorial_03::IntoDockPhase(int32_t step) {
    if (Record().Progress != step) co_return;
    const bool isItem = step == 8;
    engine::Ref<DraggableObject> object =
        isItem ? engine::Ref<DraggableObject>(tutorItem) : engine::Ref<DraggableObject>(hatchedAnimal);
    if (!object.Get()) {
        LogQuest("Progree [" + std::to_string(step) + "] > " + (isItem ? "Tutor item" : "Hatched animal") +
                 " not found !!");
        co_return;
    }
    StartGuidance(*this);
    object->NormalMode();

    DragDemo demo;
    demo.repeat = 2.5f;
    demo.facing = kMirrored;
    const auto dockTarget = [this] {
        const DockService* dock = dockPanel.Get();
        if (!dock) return engine::Vector2{};
        const engine::Vector2 d = XY(dock->GetTransform());
        return engine::Vector2{d.x, d.y + 150};
    };

    while (true) {
        DraggableObject* o = object.Get();
        if (!o) {
            co_await engine::NextFixedStep();
            continue;
        }
        if (IsInDock(o->GetTransform())) {
            RaiseProgress(step);
            EndPointing();
            o->LockMode();
            LockUiMode();
            const DockTab own = isItem ? DockTab::Item : DockTab::Animal;
            co_await engine::Seconds(CurrentTabOf(dockPanel.Get()) == own ? 1.0f : 1.5f);
            break;
        }
        if (IsMenuMode()) {
            buttonWait = 1;
            buttonTapTimer = 0;
            // The tutor item already lies in the item dock: it must not come out again.
            if (!isItem && CurrentTabOf(dockPanel.Get()) == DockTab::Item) {
                Item* item = tutorItem.Get();
                if (item && item->GetDraggableMode() != DraggableMode::Lock) item->LockMode();
            }
            if (auto* item = dynamic_cast<Item*>(o))
                KeepOnScreen(*item, true);
            else if (auto* animal = dynamic_cast<Animal*>(o))
                KeepOnScreen(*animal, true);
            FollowRing(*o);
            if (pointerDelay > 0) {
                pointerDelay -= StepLength();
                RestPointer();
                co_await engine::NextFixedStep();
            } else {
                co_await DragDemoStep(demo, object, dockTarget);
                pointerCooldown = demo.cooldown;
            }
            continue;
        }
        // The dock is hidden: the hand taps the open-menu button, which pulses.
        pointerDelay = 1;
        demo.cooldown = pointerCooldown = 0;
        const GameUiControlButton* button = openMenuButton.Get();
        PointAndTap(button ? XY(button->GetTransform()) : engine::Vector2{}, kMirrored);
        co_await PulseOpenMenuButton();
    }

    if (step == 9) {
        ForceNormalUiMode();
        co_await engine::Seconds(2.5f);
    }
}

void Quest_BasicTutorial_03::OnTutorKeySecretSpotDiscovery(SecretSpot& /*spot*/) {
    RaiseProgress(7);
}

}  // namespace game
