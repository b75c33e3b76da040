#pragma once

// One day of the daily reward strip: the day's picture, currency and amount, and one of three
// backgrounds for a day claimed, the day that can be claimed now, and a day still to come.

#include <cstdint>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "ui/UiObject.h"

namespace engine {
class Sprite;
class TextMesh;
}  // namespace engine

namespace game {

class DailyRewardDialog_RewardBox : public UiObject {
public:
    enum class BoxState : int32_t { Enable, Disable, Complete };

    engine::Ref<engine::Sprite> rewardImage;
    engine::Ref<engine::Sprite> currencyIcon;
    engine::Ref<engine::TextMesh> dayText;
    engine::Ref<engine::TextMesh> rewardText;
    engine::Ref<engine::SceneObject> claimEnableBg;
    engine::Ref<engine::SceneObject> claimDisableBg;
    engine::Ref<engine::SceneObject> claimCompleteBg;
    engine::Ref<engine::SceneObject> rewardEffectPoint;  // a transform: the object's
    engine::Vector2 boxSize{150, 150};
    engine::Color claimEnableTextColor{1, 1, 1, 1};
    engine::Color claimDisableTextColor{1, 1, 1, 1};
    engine::Color claimCompleteTextColor{1, 1, 1, 1};

    // The day of the reward list the box shows, -1 until it is bound.
    int dayIndex = -1;
    BoxState boxState = BoxState::Disable;
    bool isInitialized = false;

    engine::Transform* RewardEffectPoint() const;
    engine::Vector2 BoxSize() const { return boxSize; }

    // Binds the box to a day of the reward list, fills it and picks its state against the
    // player's streak. A day outside the list shows blank pictures, "???" and "DAY ??".
    void InitBox(int index);
    // The day has been claimed.
    void Complete();
    void SetState(BoxState state);

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "DailyRewardDialog_RewardBox"; }

private:
    void Fill();
    void ChooseState();
    std::string DayLabel() const;
};

}  // namespace game
