// The play screen's heads-up display in its two modes, and the timetable on which the Menu HUD
// flies in and out.

#include <vector>

#include "app/PlayScreen.h"
#include "app/DockService.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "ui/ControlButtons.h"
#include "ui/MoneyPanel.h"
#include "ui/NotificationPanels.h"
#include "ui/UiObject.h"

namespace game {

namespace {

using engine::Ref;
using engine::Tweens;

// The camera's local height in Menu mode; Normal mode uses 0.
constexpr float kCameraMenuY = -250;

// ScaleIn, ScaleOut and Slide tag their tweens with this id, not with the menu object's id.
// Killing the menu id therefore drops steps that are still waiting, but not a tween already
// started on an element.
int TweenIdOf(const UiObject& e) {
    return e.GetSceneObject().GetInstanceID();
}

// From scale 0 at its show position to full size over 0.25 s, then shown.
void ScaleIn(UiObject& e, float delay) {
    engine::Transform& t = e.GetTransform();
    // Position and scale are set at once, not after the delay, so the element waits at its place
    // with no size until the tween starts.
    t.SetLocalPosition(e.ShowPosition());
    t.SetLocalScale({0, 0, 0});
    Tweens::Scale(t, 1.0f, 0.25f).SetDelay(delay).SetId(TweenIdOf(e)).OnComplete([r = Ref<UiObject>(e)] {
        if (UiObject* o = r.Get()) o->Show(false);
    });
}

// Down to scale 0 over 0.25 s, then hidden (at full size again).
void ScaleOut(UiObject& e, float delay) {
    Tweens::Scale(e.GetTransform(), 0.0f, 0.25f)
        .SetDelay(delay)
        .SetId(TweenIdOf(e))
        .OnComplete([r = Ref<UiObject>(e)] {
            // Hiding waits for the end of the tween so that the element can be seen shrinking. The
            // captured reference is tested because the element may be gone by then.
            if (UiObject* o = r.Get()) o->Hide(false);
        });
}

// A move to the show (hide) position, then Show(false) (Hide(false)).
void Slide(UiObject& e, engine::Vector3 to, float duration, float delay, bool show) {
    // Starts from wherever the element stands. The target and the final state are passed
    // separately because some elements hide at a place other than their HidePosition, as the home,
    // book and map buttons do.
    Tweens::MoveLocal(e.GetTransform(), to, duration)
        .SetDelay(delay)
        .SetId(TweenIdOf(e))
        .OnComplete([r = Ref<UiObject>(e), show] {
            if (UiObject* o = r.Get()) show ? o->Show(false) : o->Hide(false);
        });
}

// Turns references of different UI types into one pointer type, so that they can share a list; an
// unset one stays null.
template <class T>
UiObject* Element(const Ref<T>& ref) {
    return ref.Get();
}

}  // namespace

engine::Transform* PlayScreen::CameraTransform() const {
    engine::Camera* camera = screenCamera.Get();
    return camera ? &camera->GetTransform() : nullptr;
}

std::vector<UiObject*> PlayScreen::MenuHudElements() const {
    auto money = [this](size_t i) -> UiObject* {
        // A missing panel gives null instead of reading past the end, which keeps the later
        // entries at their fixed places.
        return i < moneyPanels.size() ? moneyPanels[i].Get() : nullptr;
    };
    // Used by the paths without animation. The animated ones name each element with its own
    // timing, so an element added here needs a step in ShowMenuHud and HideMenuHud too.
    return {Element(dockPanel),
            Element(dockBgPanel),
            Element(closeMenuButton),
            Element(homeButton),
            Element(bookButton),
            Element(mapButton),
            Element(dailyRewardButton),
            money(0),
            money(1),
            money(2),
            Element(refillStarButton),
            Element(refillHeartButton),
            Element(refillDiamondButton),
            Element(bookNotificationPanel),
            Element(dailyRewardNotificationPanel),
            Element(closeMenuFsButton)};
}

void PlayScreen::ShowNormalHud(bool animate) {
    SetNormalHud(true, animate);
}

void PlayScreen::HideNormalHud(bool animate) {
    SetNormalHud(false, animate);
}

void PlayScreen::SetNormalHud(bool show, bool animate) {
    UiObject* open = openMenuButton.Get();
    UiObject* timer = areaTimeCounterPanel.Get();
    if (!animate) {
        if (open) {
            show ? open->Show(false) : open->Hide(false);
            // A scale tween may have left the button at less than full size. The timer only ever
            // slides, so it needs no such reset.
            open->GetTransform().SetLocalScale({1, 1, 1});
        }
        if (timer) show ? timer->Show(false) : timer->Hide(false);
        return;
    }
    // Only what is not in the asked state yet moves; showing waits a second for the menu to go.
    const float delay = show ? 1.0f : 0.0f;
    // When showing, the button grows from 1.0 to 1.25 s and the timer slides from 1.0 to 1.5 s;
    // when hiding, both start at once.
    if (open && open->IsDisplaying() != show) show ? ScaleIn(*open, delay) : ScaleOut(*open, delay);
    if (timer && timer->IsDisplaying() != show)
        Slide(*timer, show ? timer->ShowPosition() : timer->HidePosition(), 0.5f, delay, show);
}

void PlayScreen::ShowMenuHud(bool animate) {
    engine::Transform* camera = CameraTransform();
    engine::SceneObject* menuObject = menuUiModeObject.Get();
    // Without a menu object the id is 0 here and in HideMenuHud alike, so each can still cancel
    // the other's waiting steps.
    const int menuId = menuObject ? menuObject->GetInstanceID() : 0;
    // A camera move left from HideMenuHud would pull against the new one, and its completion would
    // deactivate the dock that is about to open.
    if (camera) Tweens::Kill(camera->GetSceneObject().GetInstanceID());
    Tweens::Kill(menuId);
    DockService* dock = dockPanel.Get();
    if (!animate) {
        if (camera) {
            const engine::Vector3 p = camera->GetLocalPosition();
            camera->SetLocalPosition({p.x, kCameraMenuY, p.z});
        }
        if (dock) dock->SetDockActivate(true);
        for (UiObject* e : MenuHudElements())
            if (e) e->Show(false);
        return;
    }
    // The dock is active from the start of its rise, whereas HideMenuHud deactivates it only when
    // the camera is back.
    if (dock) dock->SetDockActivate(true);
    if (camera)
        Tweens::MoveLocalY(*camera, kCameraMenuY, 0.5f).SetId(camera->GetSceneObject().GetInstanceID());
    for (UiObject* panel : {Element(dockPanel), Element(dockBgPanel)})
        if (panel && !panel->IsDisplaying()) Slide(*panel, panel->ShowPosition(), 0.5f, 0, true);
    UiObject* close = closeMenuButton.Get();
    if (close && !close->IsDisplaying()) ScaleIn(*close, 0);
    // The home, book and map buttons come out from behind the close button.
    const engine::Vector3 from =
        close ? close->ShowPosition() + engine::Vector3{0, 0, 0.1f} : engine::Vector3{};
    // They wait 0.5 s, by which time the close button has reached full size, then slide for 0.5 s
    // and arrive at 1.0 s. The start position is set inside the delayed call, so they do not jump
    // there early.
    for (UiObject* b : {Element(homeButton), Element(bookButton), Element(mapButton)}) {
        if (!b || b->IsDisplaying()) continue;
        Tweens::DelayedCall(0.5f, [r = Ref<UiObject>(*b), from] {
            UiObject* o = r.Get();
            if (!o) return;
            o->GetTransform().SetLocalPosition(from);
            Slide(*o, o->ShowPosition(), 0.5f, 0, true);
        }).SetId(menuId);
    }
    UiObject* daily = dailyRewardButton.Get();
    if (daily && !daily->IsDisplaying()) Slide(*daily, daily->ShowPosition(), 0.25f, 0.45f, true);
    // The last panel leads: entry 2 starts at 0.15 s, entry 1 at 0.3 s and entry 0 at 0.45 s,
    // which ends at 0.7 s.
    const float moneyDelays[] = {0.45f, 0.3f, 0.15f};
    for (size_t i = 0; i < 3 && i < moneyPanels.size(); i++)
        if (UiObject* m = moneyPanels[i].Get(); m && !m->IsDisplaying())
            Slide(*m, m->ShowPosition(), 0.25f, moneyDelays[i], true);
    for (UiObject* b :
         {Element(refillStarButton), Element(refillHeartButton), Element(refillDiamondButton)}) {
        if (!b || b->IsDisplaying()) continue;
        // A delayed call under the menu id, not ScaleIn's own delay, so that a mode switch within
        // the 0.75 s can cancel it before the button is touched.
        Tweens::DelayedCall(0.75f, [r = Ref<UiObject>(*b)] {
            if (UiObject* o = r.Get()) ScaleIn(*o, 0);
        }).SetId(menuId);
    }
    for (UiObject* n : {Element(bookNotificationPanel), Element(dailyRewardNotificationPanel)}) {
        if (!n || n->IsDisplaying()) continue;
        Tweens::DelayedCall(0.75f, [r = Ref<UiObject>(*n)] {
            if (UiObject* o = r.Get()) o->Show(false);
        }).SetId(menuId);
    }
    if (UiObject* fs = closeMenuFsButton.Get(); fs && !fs->IsDisplaying()) {
        // The two waits add up to 1.0 s. The inner call carries the menu id as well, otherwise a
        // switch during the last 0.25 s could not cancel it.
        Tweens::DelayedCall(0.75f, [r = Ref<UiObject>(*fs), menuId] {
            Tweens::DelayedCall(0.25f, [r] {
                if (UiObject* o = r.Get()) o->Show(false);
            }).SetId(menuId);
        }).SetId(menuId);
    }
}

void PlayScreen::HideMenuHud(bool animate) {
    engine::Transform* camera = CameraTransform();
    engine::SceneObject* menuObject = menuUiModeObject.Get();
    if (camera) Tweens::Kill(camera->GetSceneObject().GetInstanceID());
    Tweens::Kill(menuObject ? menuObject->GetInstanceID() : 0);
    DockService* dock = dockPanel.Get();
    if (!animate) {
        if (camera) {
            // Only the height goes back, so the place scrolled to along the area is kept.
            const engine::Vector3 p = camera->GetLocalPosition();
            camera->SetLocalPosition({p.x, 0, p.z});
        }
        if (dock) dock->SetDockActivate(false);
        for (UiObject* e : MenuHudElements())
            if (e) e->Hide(false);
        return;
    }
    if (camera)
        Tweens::MoveLocalY(*camera, 0, 0.5f)
            .SetId(camera->GetSceneObject().GetInstanceID())
            .OnComplete([d = Ref<DockService>(dockPanel)] {
                if (DockService* p = d.Get()) p->SetDockActivate(false);
            });
    for (UiObject* panel : {Element(dockPanel), Element(dockBgPanel)})
        if (panel && panel->IsDisplaying()) Slide(*panel, panel->HidePosition(), 0.5f, 0, false);
    UiObject* close = closeMenuButton.Get();
    // Leaves last: the three buttons gathering behind it arrive at 0.5 s, and it shrinks from 0.75
    // to 1.0 s.
    if (close && close->IsDisplaying()) ScaleOut(*close, 0.75f);
    // The home, book and map buttons gather behind the close button.
    const engine::Vector3 to =
        close ? close->ShowPosition() + engine::Vector3{0, 0, 0.1f} : engine::Vector3{};
    // They end up behind the close button and not at their HidePosition; ShowMenuHud sets the same
    // start point again before sliding them out.
    for (UiObject* b : {Element(homeButton), Element(bookButton), Element(mapButton)})
        if (b && b->IsDisplaying()) Slide(*b, to, 0.5f, 0, false);
    UiObject* daily = dailyRewardButton.Get();
    if (daily && daily->IsDisplaying()) Slide(*daily, daily->HidePosition(), 0.25f, 0.25f, false);
    // The order is the reverse of the entrance, and each panel starts as the one before it
    // finishes, with the last done at 1.0 s.
    const float moneyDelays[] = {0.25f, 0.5f, 0.75f};
    for (size_t i = 0; i < 3 && i < moneyPanels.size(); i++)
        if (UiObject* m = moneyPanels[i].Get(); m && m->IsDisplaying())
            Slide(*m, m->HidePosition(), 0.25f, moneyDelays[i], false);
    for (UiObject* b : {Element(refillStarButton), Element(refillHeartButton), Element(refillDiamondButton)})
        if (b && b->IsDisplaying()) ScaleOut(*b, 0);
    // These three go at once, without a tween, while the other elements are still on their way
    // out.
    for (UiObject* e :
         {Element(bookNotificationPanel), Element(dailyRewardNotificationPanel), Element(closeMenuFsButton)})
        if (e && e->IsDisplaying()) e->Hide(false);
}

}  // namespace game
