/*
 * Drives a dialog's free bonus button from a stored timer and plays out what follows a claim.
 * RefreshFreeBonus picks the due or the cooling look and, while cooling, starts a countdown whose
 * ticks run UpdateFreeBonusCountdown, which leads back to Refresh or ResetDialog. A claim ends in
 * ShowFreeBonusRewarded, which holds the dialog forced until its delayed finish hides it. The
 * awake hook must run first, because the enable, disable, show and hide hooks do nothing until it
 * has set isInitialized.
 */
#include "meta/FreeBonusRewardDialog.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Services.h"
#include "engine/services/TrustedClock.h"
#include "engine/ui/TouchItem.h"
#include "game-data/EnumNames.h"
#include "game-data/GameConfig.h"
#include "game-data/GameData.h"
#include "ui/MetaServices.h"
#include "ui/MoneyPanel.h"

namespace game {

template <class Base>
void FreeBonusRewardDialog<Base>::SetActive(const engine::Ref<engine::SceneObject>& o, bool active) {
    if (engine::SceneObject* s = o.Get()) s->SetActive(active);
}

template <class Base>
void FreeBonusRewardDialog<Base>::SetLive(const engine::Ref<engine::TouchItem>& item, bool live) {
    if (engine::TouchItem* t = item.Get()) t->SetEnabled(live);
}

template <class Base>
void FreeBonusRewardDialog<Base>::ShowSprite(const engine::Ref<engine::Sprite>& sprite,
                                             const std::string& name) {
    if (engine::Sprite* s = sprite.Get()) s->SetSprite(name);
}

template <class Base>
void FreeBonusRewardDialog<Base>::ShowText(const engine::Ref<engine::TextMesh>& text, std::string value) {
    if (engine::TextMesh* t = text.Get()) t->SetText(std::move(value));
}

template <class Base>
void FreeBonusRewardDialog<Base>::VisitFreeBonusButton(engine::FieldVisitor& v) {
    // The strings repeat the member names, and Unset reports missing references under the same
    // ones, so a rename has to touch both places.
    engine::Visit(v, "freeBonusUiItem", freeBonusUiItem);
    engine::Visit(v, "enableStateFreeBonusButton", enableStateFreeBonusButton);
    engine::Visit(v, "cooldownStateFreeBonusButton", cooldownStateFreeBonusButton);
    engine::Visit(v, "completeStateFreeBonusButton", completeStateFreeBonusButton);
    engine::Visit(v, "freeBonusCooldownText", freeBonusCooldownText);
}

template <class Base>
void FreeBonusRewardDialog<Base>::VisitStarterFields(engine::FieldVisitor& v) {
    engine::Visit(v, "starterEffect", starterEffect);
    engine::VisitAsset(v, "starterShotSound", starterShotSound, engine::AssetKind::AudioClip);
}

template <class Base>
void FreeBonusRewardDialog<Base>::VisitRewardedFields(engine::FieldVisitor& v) {
    engine::Visit(v, "rewardedEffect", rewardedEffect);
    engine::VisitAsset(v, "rewardedShotSound", rewardedShotSound, engine::AssetKind::AudioClip);
}

template <class Base>
void FreeBonusRewardDialog<Base>::DialogAwakeHook() {
    // The dialog's own override decides what is required, so this one check serves dialogs with
    // different fields.
    const std::vector<std::string_view> missing = MissingReferences();
    isInitialized = missing.empty();
    if (!isInitialized) {
        std::string fields;
        // The separator goes in only once something has been written, so two missing fields read
        // "freeBonusUiItem, freeBonusCooldownText" with no stray comma at either end.
        for (std::string_view m : missing) fields += (fields.empty() ? "" : ", ") + std::string(m);
        // The base class depends on the template parameter, so its members are found only through
        // this->; a bare TypeName() or Hide() would not be looked up there.
        engine::Log::Warning(std::string(this->TypeName()) + " : \"" + this->GetSceneObject().GetName() +
                             "\" sets no " + fields + "; the dialog stays inert");
    }
    // An inert dialog is put out of sight as well: a dialog counted as shown would keep the
    // other dialogs' buttons shut.
    this->Hide(false);
}

template <class Base>
void FreeBonusRewardDialog<Base>::DialogEnableHook() {
    if (isInitialized) BindClicks(true);
}

template <class Base>
void FreeBonusRewardDialog<Base>::DialogDisableHook() {
    if (isInitialized) BindClicks(false);
}

template <class Base>
void FreeBonusRewardDialog<Base>::DialogShowHook(bool animate) {
    if (!isInitialized || !animate) return;
    this->PlayEffect(starterEffect.Get(), false);
    this->PlayShotSound(starterShotSound);
}

template <class Base>
void FreeBonusRewardDialog<Base>::DialogHideHook(bool /*animate*/) {
    // FinishRewarded clears isForced before it hides, so its own hide passes this test and resets,
    // while a hide that comes during the claimed second is turned away here.
    if (isInitialized && !this->isForced) ResetDialog();
}

template <class Base>
void FreeBonusRewardDialog<Base>::RefreshFreeBonus() {
    // The claimed look is wanted in neither outcome below, so it goes before the timer is asked.
    SetActive(completeStateFreeBonusButton, false);
    const TimeKey key = FreeBonusTimeKey();
    const bool due = GameData::IsTimeReached(key);
    SetLive(freeBonusUiItem, due);
    SetActive(enableStateFreeBonusButton, due);
    SetActive(cooldownStateFreeBonusButton, !due);
    if (due) return;
    const auto index = static_cast<size_t>(key);
    // A negative key turns into a huge size_t, so the single comparison covers both ends of the
    // table; a key outside it leaves a default DateTime instead of reading past the end.
    freeBonusTime = index < GameData::Times.size() ? GameData::Times[index] : engine::DateTime{};
    // The due time has to be in place before this, since the ticks format the time left from
    // freeBonusTime and not from the table.
    freeBonusCountdown.Start(*this, [this] { UpdateFreeBonusCountdown(); });
}

template <class Base>
void FreeBonusRewardDialog<Base>::UpdateFreeBonusCountdown() {
    // The offer is checked before the timer because FreeBonusTimeKey answers for the current offer
    // and has no meaning without one.
    if (!HasOffer()) {
        ResetDialog();
    } else if (GameData::IsTimeReached(FreeBonusTimeKey())) {
        Refresh();
    } else if (engine::TextMesh* text = freeBonusCooldownText.Get()) {
        text->SetText(Countdown::Format(freeBonusTime, engine::Services::Clock().Now(), false));
    }
}

template <class Base>
void FreeBonusRewardDialog<Base>::ResetFreeBonus() {
    freeBonusCountdown.Stop();
    if (engine::TextMesh* text = freeBonusCooldownText.Get()) text->SetText("00:00");
    SetLive(freeBonusUiItem, false);
    SetActive(enableStateFreeBonusButton, false);
    SetActive(cooldownStateFreeBonusButton, false);
    SetActive(completeStateFreeBonusButton, false);
}

template <class Base>
void FreeBonusRewardDialog<Base>::ShowFreeBonusRewarded() {
    freeBonusCountdown.Stop();
    SetLive(freeBonusUiItem, false);
    SetActive(enableStateFreeBonusButton, false);
    SetActive(cooldownStateFreeBonusButton, false);
    SetActive(completeStateFreeBonusButton, true);
    this->PlayEffect(rewardedEffect.Get(), false);
    this->PlayShotSound(rewardedShotSound);
    // This sets isForced and, one second later on unscaled time, runs FinishRewarded, so a paused
    // game still closes the dialog.
    this->FinishAfter(1.0f, true);
}

template <class Base>
bool FreeBonusRewardDialog<Base>::Grant(CurrencyType currency, int amount, const engine::Sprite* from) {
    // Payment comes first, so a refused currency sends no money flying and the caller sees false.
    if (!this->Pay(currency, amount)) return false;
    // The panel only shows the gain: without one the money is already paid and the result is still
    // true. With no source sprite the flight starts at the world origin.
    if (MoneyPanel* panel = MoneyPanel::Of(currency))
        panel->MagnetizeMoney(amount, from ? from->GetTransform().GetPosition() : engine::Vector3{});
    return true;
}

template <class Base>
void FreeBonusRewardDialog<Base>::LogClaim(std::string_view event, std::string name, CurrencyType currency,
                                           int value, std::string_view method) {
    // The currency is logged through EnumNameOrNumber, so a value without a name still gives a
    // usable entry.
    engine::Services::Analytics().LogEvent(event, {{"Name", std::move(name)},
                                                   {"Currency", EnumNameOrNumber(currency)},
                                                   {"Value", static_cast<std::int64_t>(value)},
                                                   {"Method", std::string(method)}});
}

template <class Base>
std::string FreeBonusRewardDialog<Base>::CurrencyIcon(CurrencyType currency) {
    const auto& icons = GameConfig::Currency().icons;
    // As with the timer key, the cast sends a negative currency far past the end, so it falls
    // through to the warning and the blank icon.
    const auto index = static_cast<size_t>(currency);
    if (index < icons.size()) return icons[index].name;
    engine::Log::Warning("GameConfig : currency/icons has no entry for " + EnumNameOrNumber(currency) +
                         "; its icon shows blank");
    return std::string(engine::kBlankSprite);
}

template <class Base>
std::vector<std::string_view> FreeBonusRewardDialog<Base>::Unset(
    std::initializer_list<std::pair<std::string_view, bool>> fields) const {
    // Names keep the order in which they are listed. With one unset field of the dialog's own and
    // no cooldown text, the result holds that field first and "freeBonusCooldownText" last.
    std::vector<std::string_view> names;
    for (const auto& [name, set] : fields)
        if (!set) names.push_back(name);
    const std::pair<std::string_view, bool> button[] = {
        {"freeBonusUiItem", static_cast<bool>(freeBonusUiItem)},
        {"enableStateFreeBonusButton", static_cast<bool>(enableStateFreeBonusButton)},
        {"cooldownStateFreeBonusButton", static_cast<bool>(cooldownStateFreeBonusButton)},
        {"completeStateFreeBonusButton", static_cast<bool>(completeStateFreeBonusButton)},
        {"freeBonusCooldownText", static_cast<bool>(freeBonusCooldownText)}};
    for (const auto& [name, set] : button)
        if (!set) names.push_back(name);
    return names;
}

// The member bodies live in this source file, so other files can link only against the bases
// instantiated here; a dialog on a further base needs its own line.
template class FreeBonusRewardDialog<SurpriseRewardService>;
template class FreeBonusRewardDialog<VideoRewardService>;

}  // namespace game
