/*
 * Keeps small heads-up markers in step with game state. The panels share one pattern: AwakeHook
 * checks the references, EnableHook refreshes once and then listens on the event bus, and
 * DisableHook stops listening. The refresh methods take no data from the events; they read the
 * current state or, for the area counter, set a fixed one.
 */
#include "ui/NotificationPanels.h"

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextMesh.h"
#include "game-data/GameConfig.h"
#include "game-data/GameData.h"
#include "ui/MetaServices.h"

namespace game {

namespace {
// Switches the icon, not the panel, which has to stay enabled to hear the next event. A reference
// whose object is gone is ignored.
void SetIconActive(const engine::Ref<engine::SceneObject>& icon, bool active) {
    if (engine::SceneObject* o = icon.Get()) o->SetActive(active);
}
}  // namespace

// ---- book ----

void BookNotificationPanel::VisitFields(engine::FieldVisitor& v) {
    UiObject::VisitFields(v);
    engine::Visit(v, "notificationIcon", notificationIcon);
}

void BookNotificationPanel::AwakeHook() {
    isValid = notificationIcon.Get() != nullptr;
    if (!isValid) return;
    Popup* book = GameManager::GetPopup(GamePopupId::Book);
    // Looked up once, so the book popup has to exist by now. Without it the panel stays valid but
    // keeps its icon hidden.
    bookPopup = book ? book->GetSceneObject().GetComponent<BookService>() : nullptr;
}

void BookNotificationPanel::EnableHook() {
    if (!isValid) return;
    // Refreshing first picks up changes made while the panel was disabled and not listening.
    RefreshNotification();
    GameManager::StartListening(GameEvent::UpdateBookNotification, this,
                                &BookNotificationPanel::RefreshNotification);
}

void BookNotificationPanel::DisableHook() {
    if (isValid)
        GameManager::StopListening(GameEvent::UpdateBookNotification, this,
                                   &BookNotificationPanel::RefreshNotification);
}

void BookNotificationPanel::RefreshNotification() {
    const BookService* book = bookPopup.Get();
    SetIconActive(notificationIcon, book && book->HasNotification());
}

// ---- daily reward ----

void DailyRewardNotificationPanel::VisitFields(engine::FieldVisitor& v) {
    UiObject::VisitFields(v);
    engine::Visit(v, "notificationIcon", notificationIcon);
}

void DailyRewardNotificationPanel::AwakeHook() {
    isValid = notificationIcon.Get() != nullptr;
}

void DailyRewardNotificationPanel::EnableHook() {
    if (!isValid) return;
    RefreshNotification();
    GameManager::StartListening(GameEvent::UpdateDailyRewardNotification, this,
                                &DailyRewardNotificationPanel::RefreshNotification);
}

void DailyRewardNotificationPanel::DisableHook() {
    if (isValid)
        GameManager::StopListening(GameEvent::UpdateDailyRewardNotification, this,
                                   &DailyRewardNotificationPanel::RefreshNotification);
}

// The reward can fall due by time alone, so showing the panel checks again without waiting for the
// event.
void DailyRewardNotificationPanel::ShowHook(bool /*animate*/) {
    if (isValid) RefreshNotification();
}

void DailyRewardNotificationPanel::RefreshNotification() {
    SetIconActive(notificationIcon, GameData::IsTimeReached(GameConfig::DailyReward().timeKey));
}

// ---- area time counter ----

void AreaTimeCounterPanel::VisitFields(engine::FieldVisitor& v) {
    UiObject::VisitFields(v);
    engine::Visit(v, "timeCounterObject", timeCounterObject);
    engine::Visit(v, "timeCounterText", timeCounterText);
}

void AreaTimeCounterPanel::AwakeHook() {
    isValid = timeCounterObject && timeCounterText;
}

void AreaTimeCounterPanel::EnableHook() {
    if (!isValid) return;
    RefreshTimeCounter();
    GameManager::StartListening(GameEvent::SwitchArea, this, &AreaTimeCounterPanel::RefreshTimeCounter);
    GameManager::StartListening(GameEvent::UnlockArea, this, &AreaTimeCounterPanel::RefreshTimeCounter);
}

void AreaTimeCounterPanel::DisableHook() {
    // The event and method pairs must match those in EnableHook; one left out would leave a
    // disabled panel on the bus.
    if (!isValid) return;
    GameManager::StopListening(GameEvent::SwitchArea, this, &AreaTimeCounterPanel::RefreshTimeCounter);
    GameManager::StopListening(GameEvent::UnlockArea, this, &AreaTimeCounterPanel::RefreshTimeCounter);
}

void AreaTimeCounterPanel::RefreshTimeCounter() {
    // Ends in the same state on each call, so the order and number of the two events do not
    // matter.
    SetIconActive(timeCounterObject, false);
    if (engine::TextMesh* text = timeCounterText.Get()) text->SetText("00:00:00");
}

}  // namespace game
