#pragma once

// The money panels of the heads-up display, one per currency, and the icon and "+amount" text
// that fly a reward from where it was earned to its panel.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game-data/GameEnums.h"
#include "ui/UiObject.h"

namespace engine {
class ParticleEffect;
class SceneObject;
class Sprite;
class TextMesh;
}  // namespace engine

namespace game {

// The icon that flies to the panel: still for moveDelay, then on an accelerating path to the
// panel's icon over moveDuration (ending one unit nearer the camera than it), given back to the
// pools after lifeDuration.
class MoneyPanel_IconPopup : public UiObject {
public:
    engine::Ref<engine::Sprite> moneyIcon;
    float lifeDuration = 1;
    float moveDuration = 0.5f;
    float moveDelay = 0.5f;
    engine::Vector3 startPosition;
    engine::Ref<engine::SceneObject> target;  // a transform: the object's
    bool isValid = false;

    void InitIconPopup(CurrencyType currency, engine::Transform* targetTransform);

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "MoneyPanel_IconPopup"; }

private:
    void MoveTowardsTarget(float t);
};

// The "+amount" text, in the currency's colour, rising `range` units over lifeDuration and then
// given back to the pools.
class MoneyPanel_TextPopup : public UiObject {
public:
    engine::Ref<engine::TextMesh> moneyText;
    float lifeDuration = 1;
    float range = 100;
    // Indexed by CurrencyType.
    std::vector<engine::Color> colors;
    bool isValid = false;

    void InitTextPopup(CurrencyType currency, int amount);

    void AwakeHook() override;
    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "MoneyPanel_TextPopup"; }
};

// Shows the saved amount of one currency, and carries rewards to it. In the Normal mode the
// panel shows itself for a flight and hides again 2 s after the last flight began; in the Menu
// mode it is up already and stays.
class MoneyPanel : public UiObject {
public:
    engine::Ref<engine::Sprite> currencyIcon;
    engine::Ref<engine::TextMesh> moneyText;
    engine::Ref<MoneyPanel_IconPopup> iconPopupPrefab;
    engine::Ref<MoneyPanel_TextPopup> textPopupPrefab;
    engine::Ref<engine::ParticleEffect> collectShotEffect;
    engine::AssetName collectShotSound;
    CurrencyType currencyType = CurrencyType::Star;
    // Flights not yet finished.
    int pendingCount = 0;
    bool isValid = false;

    // The play screen's panel of a currency; null while there is none.
    static MoneyPanel* Of(CurrencyType currency);
    // Flies `amount` of the panel's currency from a world position to the panel. It does not
    // change the saved amount: callers add to GameData::Player.Money first.
    void MagnetizeMoney(int amount, engine::Vector3 worldPosition);
    // Shows the saved amount; with `animate`, punches when the amount shown changes.
    void RefreshMoney(bool animate);
    void PunchMoney();
    void HandleUpdateMoney() { RefreshMoney(true); }
    // The number the panel shows now.
    int ShownMoney() const { return shownMoney; }

    void AwakeHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void KillTweens() override;

    engine::TweenId MoneyTweenId() const { return engine::TweenId::Text(GetInstanceID(), "_animate-money"); }
    engine::TweenId DelayedCallId() const { return engine::TweenId::Text(GetInstanceID(), "_delayed-call"); }

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "MoneyPanel"; }

private:
    void Arrive(int amount);
    void Finish();
    void ShowMoney(int amount);
    static bool InNormalMode();

    int shownMoney = 0;
};

}  // namespace game
