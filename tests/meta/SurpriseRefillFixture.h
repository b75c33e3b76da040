#pragma once

// The surprise gift and the refill dialog in the shell's game scene: each dialog with every
// reference set (real hit areas where the player taps), a configuration of our own, a device
// clock that moves only when the test says so, and recorded analytics.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/services/TrustedClock.h"
#include "game-data/GameConfig.h"
#include "game-data/GameData.h"
#include "meta/SurpriseRewardDialog.h"
#include "meta/VideoRewardDialog.h"
#include "support/TempDir.h"
#include "tests/ui/UiSceneFixture.h"

namespace rewardtest {

using engine::SceneObject;
using engine::Vector3;

inline SceneObject& Look(const char* name, SceneObject& parent) {
    return engine::SceneObject::Create(name, &parent.GetTransform());
}
inline engine::Sprite& SpriteOn(const char* name, SceneObject& parent) {
    return Look(name, parent).AddComponent<engine::Sprite>();
}

// The free bonus button of either dialog at (150, -150) under `parent`, with its three looks and
// its countdown text (in the cooldown look); returns the button's object.
template <class Dialog>
SceneObject& WireFreeBonus(uiscene::UiSceneTest& t, Dialog& d, SceneObject& parent) {
    engine::TouchItem& bonus = t.Touchable("FreeBonus", &parent, {150, -150, 0});
    SceneObject& o = bonus.GetSceneObject();
    d.freeBonusUiItem = &bonus;
    d.enableStateFreeBonusButton = &Look("EnableLook", o);
    d.cooldownStateFreeBonusButton = &Look("CooldownLook", o);
    d.completeStateFreeBonusButton = &Look("CompleteLook", o);
    d.freeBonusCooldownText = &t.Text("Countdown", *d.cooldownStateFreeBonusButton);
    d.showPosition = {0, 0, 0};
    d.hidePosition = {0, 1400, 0};
    return o;
}

// Every reference of a refill dialog, on objects under it; the cancel button at (-150, -150) and
// the close button at (250, 150).
inline void WireRefill(uiscene::UiSceneTest& t, game::VideoRewardDialog& d) {
    SceneObject& o = d.GetSceneObject();
    d.closeUiItem = &t.Touchable("Close", &o, {250, 150, 0});
    d.cancelUiItem = &t.Touchable("Cancel", &o, {-150, -150, 0});
    d.videoRewardImage = &SpriteOn("Image", o);
    d.currencyIcon = &SpriteOn("CurrencyIcon", o);
    d.currencyText = &t.Text("Currency", o);
    d.rewardText = &t.Text("Amount", o);
    d.freeUnlockObject = &WireFreeBonus(t, d, o);
    d.rewardedEffect = &Look("RewardedEffect", o).AddComponent<engine::ParticleEffect>();
}

// Every reference of a surprise dialog: the gift at (0, 0), the claim button at (-150, -150).
inline void WireSurprise(uiscene::UiSceneTest& t, game::SurpriseRewardDialog& d) {
    SceneObject& o = d.GetSceneObject();
    engine::TouchItem& gift = t.Touchable("Gift", &o, {0, 0, 0});
    d.giftObject = &gift.GetSceneObject();
    d.giftUiItem = &gift;
    SceneObject& reward = Look("Reward", o);
    d.rewardObject = &reward;
    d.rewardImage = &SpriteOn("Image", reward);
    d.rewardText = &t.Text("Text", reward);
    engine::TouchItem& claim = t.Touchable("Claim", &reward, {-150, -150, 0});
    d.claimUiItem = &claim;
    d.enableStateClaimButton = &Look("EnableLook", claim.GetSceneObject());
    d.completeStateClaimButton = &Look("CompleteLook", claim.GetSceneObject());
    d.normalRewardCurrencyIcon = &SpriteOn("CurrencyIcon", claim.GetSceneObject());
    d.normalRewardCurrencyText = &t.Text("Currency", claim.GetSceneObject());
    d.normalRewardText = &t.Text("Amount", claim.GetSceneObject());
    SceneObject& bonus = WireFreeBonus(t, d, reward);
    d.freeBonusObject = &bonus;
    d.bonusRewardCurrencyIcon = &SpriteOn("CurrencyIcon", bonus);
    d.bonusRewardCurrencyText = &t.Text("Currency", bonus);
    d.bonusRewardText = &t.Text("Amount", bonus);
    d.surpriseEffect = &Look("SurpriseEffect", o).AddComponent<engine::ParticleEffect>();
}

// The free bonus button's state as a player sees it.
enum class BonusLook { Due, Cooling, Claimed, Hidden };

// A random source whose float draws are scripted, in order; the last repeats.
struct ScriptedRandom : engine::Random {
    using engine::Random::Range;
    std::vector<float> draws;
    size_t next = 0;
    float Range(float min, float max) override {
        lastRange = {min, max};
        const float r = draws.empty() ? min : draws[std::min(next, draws.size() - 1)];
        next++;
        return r;
    }
    engine::Vector2 lastRange;
};

class RewardDialogTest : public uiscene::UiSceneTest {
public:
    testsupport::TempDir content;
    std::string savedRoot;
    std::shared_ptr<engine::FakeDeviceClock> clock;
    engine::RecordingAnalytics* analytics = nullptr;

    // Three surprise rewards weighted 1, 1 and 2.
    static constexpr const char* kSurprise = R"("surpriseReward": {"timeKey": "BonusSurpriseReward",
            "freeBonusCooldown": 60,
            "rewards": [{"image": "s_star", "currencyType": "Star", "value": 20},
                        {"image": "s_heart", "currencyType": "Heart", "value": 5},
                        {"image": "s_diamond", "currencyType": "Diamond", "value": 1}],
            "chances": [1, 1, 2]})";

    // Three refills: 30 Stars every 300 s, 20 Hearts every 60 s, 2 Diamonds every 90 min.
    static constexpr const char* kRefills = R"("videoReward": {"rewards": [
              {"image": "v_star", "currencyType": "Star", "value": 30, "timeKey": "VideoReward_Star",
               "freeRewardCooldown": 300},
              {"image": "v_heart", "currencyType": "Heart", "value": 20, "timeKey": "VideoReward_Heart",
               "freeRewardCooldown": 60},
              {"image": "v_diamond", "currencyType": "Diamond", "value": 2, "timeKey": "VideoReward_Diamond",
               "freeRewardCooldown": 5400}]})";

    // The configuration with these surprise and refill sections and an icon per currency.
    void UseConfig(const std::string& surprise, const std::string& refills = kRefills) {
        content.Write("config/GameConfig.json", R"({"$class": "GameConfig",
            "currency": {"icons": ["i_star", "i_heart", "i_diamond"]}, )" +
                                                    surprise + ", " + refills + "}");
        game::GameConfig::Unload();
    }

    void SetUp() override {
        UiSceneTest::SetUp();
        savedRoot = engine::Assets::ContentRoot();
        engine::Assets::SetContentRoot(content.Path());
        UseConfig(kSurprise);
        clock = std::make_shared<engine::FakeDeviceClock>();
        engine::Services::SetClock(std::make_unique<engine::TrustedClock>(clock));
        auto recording = std::make_unique<engine::RecordingAnalytics>();
        recording->SetCollectionEnabled(true);
        analytics = recording.get();
        engine::Services::SetAnalytics(std::move(recording));
        // Every timer due now.
        for (engine::DateTime& due : game::GameData::Times) due = Now();
    }

    void TearDown() override {
        UiSceneTest::TearDown();
        engine::Assets::SetContentRoot(savedRoot);
        game::GameConfig::Unload();
    }

    static engine::DateTime Now() { return engine::Services::Clock().Now(); }
    // `seconds` pass on the device's clock and in the game, a tenth at a time.
    void Pass(double seconds) {
        for (double t = 0; t < seconds - 1e-6; t += 0.1) {
            clock->Advance(0.1);
            eng.Advance(0.1f);
        }
    }
    static void DueIn(game::TimeKey key, double seconds) {
        game::GameData::Times[static_cast<size_t>(key)] = Now().AddSeconds(seconds);
    }
    static int Money(game::CurrencyType c) { return game::GameData::Player.Money[static_cast<size_t>(c)]; }
    static bool Shown(const engine::Ref<SceneObject>& o) { return o && o->ActiveSelf(); }
    static bool Live(const engine::Ref<engine::TouchItem>& item) { return item && item->IsEnabled(); }
    static std::string TextOf(const engine::Ref<engine::TextMesh>& t) { return t ? t->GetText() : "<none>"; }
    // The button live in its due look only, or disabled in one of the other two (or none).
    template <class Dialog>
    static void ExpectBonus(const Dialog& d, BonusLook look) {
        EXPECT_EQ(Live(d.freeBonusUiItem), look == BonusLook::Due);
        EXPECT_EQ(Shown(d.enableStateFreeBonusButton), look == BonusLook::Due);
        EXPECT_EQ(Shown(d.cooldownStateFreeBonusButton), look == BonusLook::Cooling);
        EXPECT_EQ(Shown(d.completeStateFreeBonusButton), look == BonusLook::Claimed);
        EXPECT_EQ(d.IsFreeBonusCounting(), look == BonusLook::Cooling);
    }
    // Just opened on a timer due in 59 s: the countdown shows it once a second and, once the
    // timer is due, the dialog refreshes itself into the due look.
    template <class Dialog>
    void ExpectTheMinuteCountedDown(const Dialog& d) {
        ExpectBonus(d, BonusLook::Cooling);
        EXPECT_EQ(TextOf(d.freeBonusCooldownText), "00:59");
        Pass(1.0);
        EXPECT_EQ(TextOf(d.freeBonusCooldownText), "00:58");
        Pass(59.0);
        ExpectBonus(d, BonusLook::Due);
    }
    std::vector<engine::AnalyticsEvent> Claims(const char* event) const {
        return analytics->EventsNamed(event);
    }
    // The one claim logged so far under `event`, with its four parameters.
    void ExpectOneClaim(const char* event, const char* name, const char* currency, int value,
                        const char* method) const {
        const auto claims = Claims(event);
        ASSERT_EQ(claims.size(), 1u);
        EXPECT_EQ(Param(claims[0], "Name"), name);
        EXPECT_EQ(Param(claims[0], "Currency"), currency);
        EXPECT_EQ(Param(claims[0], "Value"), std::to_string(value));
        EXPECT_EQ(Param(claims[0], "Method"), method);
    }
    static std::string Param(const engine::AnalyticsEvent& e, const char* name) {
        const engine::AnalyticsValue* v = e.Find(name);
        if (!v) return "<none>";
        if (const auto* s = std::get_if<std::string>(v)) return *s;
        return std::to_string(std::get<std::int64_t>(*v));
    }
};

}  // namespace rewardtest
