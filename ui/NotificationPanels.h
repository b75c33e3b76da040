#pragma once

// The small heads-up panels that only follow the bus: the markers on the book and daily reward
// buttons, and the area's counter line.

#include "engine/core/Object.h"
#include "ui/UiObject.h"

namespace engine {
class SceneObject;
class TextMesh;
}  // namespace engine

namespace game {

class BookService;

// Shows its icon while the book has entries the player has not yet seen.
class BookNotificationPanel : public UiObject {
public:
    engine::Ref<engine::SceneObject> notificationIcon;
    engine::Ref<BookService> bookPopup;  // found when made
    bool isValid = false;

    void RefreshNotification();

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "BookNotificationPanel"; }
};

// Shows its icon while the daily reward is due.
class DailyRewardNotificationPanel : public UiObject {
public:
    engine::Ref<engine::SceneObject> notificationIcon;
    bool isValid = false;

    void RefreshNotification();

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void ShowHook(bool animate) override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "DailyRewardNotificationPanel"; }
};

// The area's counter line. Nothing in this edition counts down, so it stays hidden, reading
// "00:00:00", through every area switch.
class AreaTimeCounterPanel : public UiObject {
public:
    engine::Ref<engine::SceneObject> timeCounterObject;
    engine::Ref<engine::TextMesh> timeCounterText;
    bool isValid = false;

    void RefreshTimeCounter();

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "AreaTimeCounterPanel"; }
};

}  // namespace game
