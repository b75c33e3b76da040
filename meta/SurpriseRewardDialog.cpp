/*
 * Turns a closed gift into one drawn currency reward and pays it out once, plain or doubled. The
 * whole state hangs on rewardIndex: at -1 Refresh shows the gift, and with a valid index it shows
 * the reward and both claim buttons. InitSurpriseReward closes the gift, a tap runs PickReward,
 * and both claim handlers meet in Claim, which pays first and changes timer, log and looks only if
 * the payment succeeded. ResetDialog hides gift and reward alike, so InitSurpriseReward has to run
 * before the next showing.
 */
#include "meta/SurpriseRewardDialog.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchItem.h"
#include "game-data/EnumNames.h"
#include "game-data/GameData.h"
#include "game-data/GameData_Timers.h"

namespace game {

namespace {

std::string LowerCase(std::string text) {
    // The character goes in as unsigned char because std::tolower has undefined behaviour for
    // negative values, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void SurpriseRewardDialog::VisitFields(engine::FieldVisitor& v) {
    FreeBonusRewardDialog::VisitFields(v);
    engine::Visit(v, "giftObject", giftObject);
    engine::Visit(v, "giftUiItem", giftUiItem);
    engine::Visit(v, "rewardObject", rewardObject);
    engine::Visit(v, "rewardImage", rewardImage);
    engine::Visit(v, "rewardText", rewardText);
    engine::Visit(v, "normalRewardCurrencyIcon", normalRewardCurrencyIcon);
    engine::Visit(v, "normalRewardCurrencyText", normalRewardCurrencyText);
    engine::Visit(v, "normalRewardText", normalRewardText);
    engine::Visit(v, "bonusRewardCurrencyIcon", bonusRewardCurrencyIcon);
    engine::Visit(v, "bonusRewardCurrencyText", bonusRewardCurrencyText);
    engine::Visit(v, "bonusRewardText", bonusRewardText);
    engine::Visit(v, "claimUiItem", claimUiItem);
    engine::Visit(v, "enableStateClaimButton", enableStateClaimButton);
    engine::Visit(v, "completeStateClaimButton", completeStateClaimButton);
    engine::Visit(v, "freeBonusObject", freeBonusObject);
    // The free bonus button, the starter fields and the rewarded fields are inherited. They are
    // visited at these places among the dialog's own fields, which fixes the order a visitor sees.
    VisitFreeBonusButton(v);
    VisitStarterFields(v);
    engine::Visit(v, "surpriseEffect", surpriseEffect);
    engine::VisitAsset(v, "surpriseShotSound", surpriseShotSound, engine::AssetKind::AudioClip);
    VisitRewardedFields(v);
}

std::vector<std::string_view> SurpriseRewardDialog::MissingReferences() const {
    // Each name must match the string used in VisitFields, so that a reported name can be found
    // among the visited fields. The surprise effect and its sound are not listed, so leaving them
    // unset is not reported here.
    return Unset({{"giftObject", static_cast<bool>(giftObject)},
                  {"giftUiItem", static_cast<bool>(giftUiItem)},
                  {"rewardObject", static_cast<bool>(rewardObject)},
                  {"rewardImage", static_cast<bool>(rewardImage)},
                  {"rewardText", static_cast<bool>(rewardText)},
                  {"normalRewardCurrencyIcon", static_cast<bool>(normalRewardCurrencyIcon)},
                  {"normalRewardCurrencyText", static_cast<bool>(normalRewardCurrencyText)},
                  {"normalRewardText", static_cast<bool>(normalRewardText)},
                  {"bonusRewardCurrencyIcon", static_cast<bool>(bonusRewardCurrencyIcon)},
                  {"bonusRewardCurrencyText", static_cast<bool>(bonusRewardCurrencyText)},
                  {"bonusRewardText", static_cast<bool>(bonusRewardText)},
                  {"claimUiItem", static_cast<bool>(claimUiItem)},
                  {"enableStateClaimButton", static_cast<bool>(enableStateClaimButton)},
                  {"completeStateClaimButton", static_cast<bool>(completeStateClaimButton)},
                  {"freeBonusObject", static_cast<bool>(freeBonusObject)}});
}

// ---- hooks ----

void SurpriseRewardDialog::BindClicks(bool bind) {
    // One function both adds and removes the listeners, so a button added here is handled in both
    // directions. The free bonus button is inherited, but its click is handled by this class.
    BindClick(giftUiItem, bind, this, &SurpriseRewardDialog::OnGiftClick);
    BindClick(claimUiItem, bind, this, &SurpriseRewardDialog::OnClaimClick);
    BindClick(freeBonusUiItem, bind, this, &SurpriseRewardDialog::OnFreeBonusClick);
}

// ---- the gift ----

void SurpriseRewardDialog::InitSurpriseReward() {
    if (!isInitialized) return;
    // The index is cleared before the redraw because Refresh decides by it: with -1 it takes the
    // closed gift branch and returns early.
    rewardIndex = -1;
    Refresh();
}

void SurpriseRewardDialog::OnGiftClick() {
    // A second tap must not draw again, or the player could reroll a reward already shown.
    if (rewardIndex != -1) return;
    PickReward();
    PlayEffect(surpriseEffect.Get(), false);
    PlayShotSound(surpriseShotSound);
}

void SurpriseRewardDialog::PickReward(engine::Random& random) {
    const auto& config = GameConfig::SurpriseReward();
    const int index = draw.Draw(config.chances, random);
    // The chances and the rewards are separate lists that may differ in length. With three chances
    // and two rewards, a draw of 2 fails the test 2 < 2 and gives -1, so the gift stays closed and
    // can be tapped again.
    rewardIndex = index < static_cast<int>(config.rewards.size()) ? index : -1;
    Refresh();
}

// The pointer leads into the configuration list and is not owned by the caller. The index is
// tested at both ends on each call, so an index that does not fit the list counts as no reward.
const GameConfig::SurpriseRewardConfig::RewardConfig* SurpriseRewardDialog::Reward() const {
    const auto& rewards = GameConfig::SurpriseReward().rewards;
    if (rewardIndex < 0 || rewardIndex >= static_cast<int>(rewards.size())) return nullptr;
    return &rewards[static_cast<size_t>(rewardIndex)];
}

void SurpriseRewardDialog::Refresh() {
    const auto* reward = Reward();
    if (!reward) {
        SetLive(giftUiItem, true);
        SetActive(giftObject, true);
        SetActive(rewardObject, false);
        return;
    }
    // A countdown from an earlier draw is stopped here, before RefreshFreeBonus at the end sets
    // the bonus button up anew.
    StopFreeBonusCountdown();
    SetLive(giftUiItem, false);
    SetActive(giftObject, false);
    SetActive(rewardObject, true);
    ShowSprite(rewardImage, reward->image.name);
    const std::string value = std::to_string(reward->value);
    const std::string currency = EnumNameOrNumber(reward->currencyType);
    // For 50 of the currency named Star the line reads "You receive 50 star !!", with the amount
    // and the currency name in colour. The labels further down keep the name's capital letter.
    ShowText(rewardText, "You receive <#0064FF>" + value + " " + LowerCase(currency) + "</color> !!");
    SetLive(claimUiItem, true);
    SetActive(enableStateClaimButton, true);
    SetActive(completeStateClaimButton, false);
    const std::string icon = CurrencyIcon(reward->currencyType);
    ShowSprite(normalRewardCurrencyIcon, icon);
    ShowSprite(bonusRewardCurrencyIcon, icon);
    ShowText(normalRewardCurrencyText, currency);
    ShowText(bonusRewardCurrencyText, currency);
    ShowText(normalRewardText, "+" + value);
    // The doubling is written out here and again in OnFreeBonusClick. Both must use the same
    // factor, or the dialog would promise another amount than it pays: a value of 50 shows +50 and
    // +100.
    ShowText(bonusRewardText, "+" + std::to_string(2 * reward->value));
    SetActive(freeBonusObject, true);
    RefreshFreeBonus();
}

void SurpriseRewardDialog::ResetDialog() {
    rewardIndex = -1;
    // Unlike the closed state drawn by Refresh, the empty dialog shows no gift and takes no tap on
    // it.
    SetLive(giftUiItem, false);
    SetActive(giftObject, false);
    SetActive(rewardObject, false);
    const std::string blank(engine::kBlankSprite);
    ShowSprite(rewardImage, blank);
    // The placeholder texts overwrite the last reward, so that nothing of it is left when the
    // dialog is used again.
    ShowText(rewardText, "You receive ??? ??? !!");
    ShowSprite(normalRewardCurrencyIcon, blank);
    ShowSprite(bonusRewardCurrencyIcon, blank);
    ShowText(normalRewardCurrencyText, "?????");
    ShowText(bonusRewardCurrencyText, "?????");
    ShowText(normalRewardText, "+???");
    ShowText(bonusRewardText, "+???");
    SetLive(claimUiItem, false);
    SetActive(enableStateClaimButton, false);
    SetActive(completeStateClaimButton, false);
    ResetFreeBonus();
    SetActive(freeBonusObject, false);
}

// ---- claims ----

void SurpriseRewardDialog::OnClaimClick() {
    if (const auto* reward = Reward()) Claim(reward->value, "Normal", normalRewardCurrencyIcon);
}

void SurpriseRewardDialog::OnFreeBonusClick() {
    const auto* reward = Reward();
    // The timer is tested at the moment of the tap as well, so the doubled amount does not depend
    // on the button's look being up to date.
    if (reward && GameData::IsTimeReached(FreeBonusTimeKey()))
        Claim(2 * reward->value, "FreeBonus", bonusRewardCurrencyIcon);
}

void SurpriseRewardDialog::Claim(int amount, std::string_view method,
                                 const engine::Ref<engine::Sprite>& icon) {
    const auto* reward = Reward();
    // When the grant fails nothing else happens: no cooldown starts, nothing is logged and the
    // buttons keep their state.
    if (!reward || !Grant(reward->currencyType, amount, icon.Get())) return;
    // The method name is compared as well as logged, so it must match the text passed by
    // OnFreeBonusClick exactly. A normal claim leaves the bonus timer alone.
    if (method == "FreeBonus")
        GameTimers::SetCooldown(FreeBonusTimeKey(), GameConfig::SurpriseReward().freeBonusCooldown);
    // "Value" is the configured value, also for the doubled bonus.
    LogClaim("SurpriseReward_Claim", reward->Name(), reward->currencyType, reward->value, method);
    // Both buttons are closed after either claim, since one drawn reward pays only once. That is
    // why the bonus button gets its rewarded look after a normal claim too.
    SetLive(claimUiItem, false);
    SetActive(enableStateClaimButton, false);
    SetActive(completeStateClaimButton, true);
    ShowFreeBonusRewarded();
}

}  // namespace game
