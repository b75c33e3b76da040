// The reward spot: which currency its weighted draw gives, a token shown at once or grown in after
// its cooldown, a tap paying the token's amount and hiding the spot until the next one, the
// surprise gift opening the dialog unless the dialog is busy or missing, one reward per load
// without auto-respawn, and a spot without amounts for its currencies staying inert.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "environment/RewardSpot.h"
#include "game-data/GameConfig.h"
#include "game-data/GameData_Money.h"
#include "tests/environment/TapSpotParts.h"
#include "tests/spots/SpotFixture.h"
#include "ui/MetaServices.h"

using engine::SceneObject;
using engine::Vector3;
using game::CurrencyType;
using game::RewardSpot;
using State = game::RewardSpot::RewardSpotState;

namespace {

// The spot is placed here and taps are aimed here, so both must use the same point.
constexpr Vector3 kAt{1000, -100, 0};

// The surprise dialog as far as the spot sees it: whether it is busy, and how often it was
// prepared.
class SurpriseDialog : public game::SurpriseRewardService {
public:
    // Set by a test to stand for a dialog in the middle of a claim; the spot reads it through
    // IsForced.
    bool forced = false;
    int inits = 0;
    bool IsForced() const override { return forced; }
    void InitSurpriseReward() override { inits++; }
    std::string_view TypeName() const override { return "SurpriseRewardDialog"; }
};

class RewardSpotTest : public spottest::SpotTest {
public:
    void SetUp() override {
        // The base set-up has to run first, because the lines below already use root and gm.
        SpotTest::SetUp();
        engine::AudioClip::Register("Collect", 0.2f);
        SceneObject& o = SceneObject::Create("Surprise", &root->GetTransform());
        dialog = &o.AddComponent<SurpriseDialog>();
        dialog->showPosition = {0, 0, 0};
        dialog->hidePosition = {0, 1400, 0};
        // Hidden without animation, so that the dialog counts as not displaying from the start and
        // IsDisplaying can turn true only through the spot.
        dialog->Hide(false);
        gm->screens.play.surpriseRewardDialog = dialog;
    }

    // A spot paying 1, 4 and 9 of Star, Heart and Diamond, that never shows a gift, draws Heart
    // only and waits 3 s; `prepare` changes that before it wakes.
    RewardSpot& Make(const std::function<void(RewardSpot&)>& prepare = {}) {
        SceneObject& o = SceneObject::Create("RewardSpot_Test", &Objects());
        // The object stays inactive while its parts are filled in. The spot wakes at
        // SetActive(true) below, after prepare has run, so a test's changes are in place before
        // the first draw.
        o.SetActive(false);
        o.GetTransform().SetPosition(kAt);
        RewardSpot& s = o.AddComponent<RewardSpot>();
        s.uiItem = &envtest::TapArea(o);
        s.surpriseRewardObject = &Child("Gift", o);
        s.normalRewardObject = &Child("Token", o);
        s.normalRewardCurrencyIcon = &Child("Icon", *s.normalRewardObject).AddComponent<engine::Sprite>();
        s.collectEffect = &envtest::Sparkle(o);
        s.collectShotSound = {"Collect"};
        // Each range has equal ends, which makes the paid amount exact. The position follows the
        // currency order Star, Heart, Diamond, so a Heart token pays 4.
        s.normalRewardValues = {{1, 1}, {4, 4}, {9, 9}};
        s.normalRewardSpawnChances = {0, 100, 0};
        s.surpriseRewardSpawnChance = 0;
        s.spawnOnStartChance = 100;
        // Equal ends again, so the wait is exactly 3 s and the tests can check just before and
        // just after it.
        s.spawnCooldown = {3, 3};
        // Each claim is appended, repeats included, so the size of claims is the number of claims
        // and not of spots.
        s.OnClaimReward.AddFunction(nullptr, [this](RewardSpot& claimed) { claims.push_back(&claimed); });
        // An empty std::function tests false, so the default argument leaves the values above as
        // they are.
        if (prepare) prepare(s);
        o.SetActive(true);
        return s;
    }
    void Tap() {
        // The press falls in the middle of the first step and the release in the middle of the
        // second; three steps are run so that both have been handled when Tap returns.
        Script().Press(Now() + Step() / 2, 1, ScreenOf(kAt));
        Script().Release(Now() + Step() * 1.5, 1, ScreenOf(kAt));
        StepOnce(3);
    }
    static float ScaleOf(const SceneObject& o) { return o.GetTransform().GetLocalScale().x; }
    static bool Active(const engine::Ref<SceneObject>& o) { return o->ActiveSelf(); }
    static std::string Icon(const RewardSpot& s) { return s.normalRewardCurrencyIcon->CurrentSpriteName(); }
    static std::string IconOf(CurrencyType c) {
        // at() throws when the currency has no icon in the config, so a short table fails the test
        // instead of reading past its end.
        return game::GameConfig::Currency().icons.at(static_cast<size_t>(c)).name;
    }
    static bool TapShown(const RewardSpot& s) {
        // Both are needed for a spot that can be tapped: an active object with a disabled touch
        // item counts as not shown.
        return s.uiItem->GetSceneObject().ActiveSelf() && s.uiItem->IsEnabled();
    }
    int Heard() { return Mixer().Count(engine::AudioRecord::Kind::OneShot, "Collect"); }

    SurpriseDialog* dialog = nullptr;
    std::vector<RewardSpot*> claims;
};

// ---- the draw ----

struct RollCase {
    std::string name;
    std::vector<float> weights;
    float roll;
    CurrencyType picked;
    friend void PrintTo(const RollCase& c, std::ostream* os) { *os << c.name; }
};

class RewardCurrencyRoll : public testing::TestWithParam<RollCase> {};

// The first currency whose running sum reaches the roll: a roll equal to a running sum picks
// that entry; weights summing to 0 always give Star.
TEST_P(RewardCurrencyRoll, PicksTheFirstCurrencyWhoseRunningSumReachesTheRoll) {
    const RollCase& c = GetParam();
    // With weights 75, 20 and 5 the running sums are 75, 95 and 100. A roll of 75.01 passes 75 and
    // is reached by 95, so it gives Heart.
    EXPECT_EQ(RewardSpot::CurrencyForRoll(c.weights, c.roll), c.picked);
}

// In the last row the sums end at 3, so a roll of 4 is reached by none of them and falls back to
// Star, as it does with an empty list.
INSTANTIATE_TEST_SUITE_P(
    RewardSpot, RewardCurrencyRoll,
    testing::Values(RollCase{"Zero", {75, 20, 5}, 0, CurrencyType::Star},
                    RollCase{"AtStarsSum", {75, 20, 5}, 75, CurrencyType::Star},
                    RollCase{"JustPastStar", {75, 20, 5}, 75.01f, CurrencyType::Heart},
                    RollCase{"AtHeartsSum", {75, 20, 5}, 95, CurrencyType::Heart},
                    RollCase{"JustPastHeart", {75, 20, 5}, 95.01f, CurrencyType::Diamond},
                    RollCase{"AtTheTotal", {75, 20, 5}, 100, CurrencyType::Diamond},
                    RollCase{"ZeroWeightsGiveStar", {0, 0, 0}, 0, CurrencyType::Star},
                    RollCase{"NoWeightsGiveStar", {}, 0, CurrencyType::Star},
                    RollCase{"PastEveryWeightGivesStar", {1, 1, 1}, 4, CurrencyType::Star}),
    spottest::ByName());

TEST_F(RewardSpotTest, TheDefaultWeightsGiveStarAboutThreeTimesInFourAndWeightsOfZeroOnlyStar) {
    RewardSpot& s = Make([](RewardSpot& r) { r.normalRewardSpawnChances = {75, 20, 5}; });
    // A fixed seed makes the 2000 draws the same in each run, so the share of Stars cannot fail by
    // chance now and then.
    engine::Random::Shared().Seed(31);
    int stars = 0;
    for (int i = 0; i < 2000; i++) stars += s.PickRewardCurrency() == CurrencyType::Star ? 1 : 0;
    // For 2000 draws at 0.75 the standard deviation is about 0.0097, so 0.04 allows roughly four
    // of them while still telling 0.75 from a clearly wrong weight.
    EXPECT_NEAR(stars / 2000.0, 0.75, 0.04);

    RewardSpot& none = Make([](RewardSpot& r) { r.normalRewardSpawnChances = {0, 0, 0}; });
    for (int i = 0; i < 200; i++) ASSERT_EQ(none.PickRewardCurrency(), CurrencyType::Star);
}

// ---- showing, paying, coming back ----

TEST_F(RewardSpotTest, ATokenShownAtCreationIsWholeAtOnceAndATapPaysItsAmountAndHidesTheSpot) {
    // The balance is read before the spot exists, and payments are checked as a difference from
    // it, so the starting money does not matter.
    const int hearts = game::GameMoney::Amount(CurrencyType::Heart);
    RewardSpot& s = Make();
    ASSERT_TRUE(s.IsReady());
    EXPECT_EQ(s.State(), State::NormalReward);
    EXPECT_TRUE(Active(s.normalRewardObject));
    EXPECT_FLOAT_EQ(ScaleOf(*s.normalRewardObject), 1) << "no growing at creation";
    EXPECT_FALSE(Active(s.surpriseRewardObject));
    EXPECT_EQ(Icon(s), IconOf(CurrencyType::Heart));
    EXPECT_TRUE(TapShown(s));

    Tap();
    EXPECT_EQ(game::GameMoney::Amount(CurrencyType::Heart), hearts + 4);
    EXPECT_EQ(Heard(), 1);
    EXPECT_TRUE(s.collectEffect->IsPlaying());
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0], &s);
    EXPECT_EQ(s.State(), State::Idle);
    EXPECT_FALSE(Active(s.normalRewardObject));
    // The scale goes back to 0 as well as the object being hidden, which gives the next token a
    // small size to grow from.
    EXPECT_FLOAT_EQ(ScaleOf(*s.normalRewardObject), 0);
    EXPECT_EQ(Icon(s), "blank");
    EXPECT_FALSE(TapShown(s));

    // Nothing shows: a tap pays nothing.
    s.ClaimReward();
    EXPECT_EQ(game::GameMoney::Amount(CurrencyType::Heart), hearts + 4);
    EXPECT_EQ(claims.size(), 1u);
}

TEST_F(RewardSpotTest, AfterItsCooldownTheNextRewardGrowsInAQuarterSecondAndKeepsComingBack) {
    RewardSpot& s = Make();
    // Claiming by call instead of by touch takes no steps, so the cooldown starts right here and
    // the times below count from it.
    s.ClaimReward();
    RunFor(2.9f);
    EXPECT_EQ(s.State(), State::Idle);
    // 2.9 + 0.2 = 3.1 s is 0.1 s past the cooldown, which lands inside the quarter second of
    // growth; the scale must then lie strictly between 0 and 1.
    RunFor(0.2f);
    ASSERT_EQ(s.State(), State::NormalReward);
    EXPECT_TRUE(engine::Tweens::IsTweening(s.AnimateRewardId()));
    const float growing = ScaleOf(*s.normalRewardObject);
    EXPECT_GT(growing, 0);
    EXPECT_LT(growing, 1);
    // Brings the growth to about 0.4 s, past its 0.25 s, so the token must have reached full size.
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(ScaleOf(*s.normalRewardObject), 1);

    s.ClaimReward();
    RunFor(3.5f);
    EXPECT_EQ(s.State(), State::NormalReward) << "auto-respawn shows reward after reward";
}

struct OneRewardCase {
    std::string name;
    float spawnOnStartChance;
    // Seconds to run before the reward must be there: 0 when it shows at creation, 3.1 to pass the
    // 3 s cooldown when the start chance is 0.
    float firstShowsAfter;
    friend void PrintTo(const OneRewardCase& c, std::ostream* os) { *os << c.name; }
};

class RewardSpotOneReward : public RewardSpotTest, public testing::WithParamInterface<OneRewardCase> {};

// Without auto-respawn a load shows exactly one reward, at once or after one cooldown, and the
// spot stays empty after its claim.
TEST_P(RewardSpotOneReward, WithoutAutoRespawnALoadShowsOneRewardAndNoMore) {
    RewardSpot& s = Make([](RewardSpot& r) {
        r.autoRespawn = false;
        // GetParam is a static member, so this lambda can call it without capturing anything.
        r.spawnOnStartChance = GetParam().spawnOnStartChance;
    });
    RunFor(GetParam().firstShowsAfter);
    ASSERT_EQ(s.State(), State::NormalReward);
    s.ClaimReward();
    // Ten seconds would fit three cooldowns of 3 s, so a respawn that was still scheduled would
    // have shown by then.
    RunFor(10);
    EXPECT_EQ(s.State(), State::Idle);
    EXPECT_FALSE(engine::Tweens::IsTweening(engine::TweenId::Text(s.GetInstanceID(), "_delayed-call")));
    EXPECT_EQ(claims.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(RewardSpot, RewardSpotOneReward,
                         testing::Values(OneRewardCase{"ShownAtCreation", 100, 0},
                                         OneRewardCase{"ShownAfterTheCooldown", 0, 3.1f}),
                         spottest::ByName());

TEST_F(RewardSpotTest, ASpotDestroyedWhileItWaitsForItsNextRewardDropsTheWait) {
    RewardSpot& s = Make([](RewardSpot& r) { r.spawnOnStartChance = 0; });
    // The id is taken while the spot is alive, since the instance must not be asked for it after
    // the destroy.
    const engine::TweenId wait = engine::TweenId::Text(s.GetInstanceID(), "_delayed-call");
    ASSERT_TRUE(engine::Tweens::IsTweening(wait));
    engine::Destroy(s.GetSceneObject());
    StepOnce();
    EXPECT_FALSE(engine::Tweens::IsTweening(wait));
    // Runs past the 3 s at which the wait would have ended, so a callback left behind would fire
    // here on a destroyed spot.
    RunFor(4);
}

// ---- the surprise gift ----

struct SurpriseCase {
    std::string name;
    bool withDialog;
    bool forced;
    bool opens;
    friend void PrintTo(const SurpriseCase& c, std::ostream* os) { *os << c.name; }
};

class RewardSpotSurprise : public RewardSpotTest, public testing::WithParamInterface<SurpriseCase> {};

// A tap on the gift prepares and shows the dialog and empties the spot; while the dialog is in
// the middle of a claim, or when there is none, the tap does nothing and the gift stays.
TEST_P(RewardSpotSurprise, ATapOnTheGiftOpensTheDialogOnlyWhenThereIsOneAndItIsFree) {
    const SurpriseCase& c = GetParam();
    // Just the screen's link is cleared; the dialog object itself lives on, so its counter can
    // still be read and must stay 0 in this case.
    if (!c.withDialog) gm->screens.play.surpriseRewardDialog = nullptr;
    dialog->forced = c.forced;
    const int stars = game::GameMoney::Amount(CurrencyType::Star);
    // A chance of 100 makes the gift certain, whatever the random generator gives; the token
    // weights set by Make then have no say.
    RewardSpot& s = Make([](RewardSpot& r) { r.surpriseRewardSpawnChance = 100; });
    ASSERT_EQ(s.State(), State::SurpriseReward);
    EXPECT_TRUE(Active(s.surpriseRewardObject));
    EXPECT_FLOAT_EQ(ScaleOf(*s.surpriseRewardObject), 1);
    EXPECT_FALSE(Active(s.normalRewardObject));
    EXPECT_EQ(Icon(s), "blank");

    Tap();
    EXPECT_EQ(dialog->inits, c.opens ? 1 : 0);
    EXPECT_EQ(dialog->IsDisplaying(), c.opens);
    EXPECT_EQ(s.State(), c.opens ? State::Idle : State::SurpriseReward);
    EXPECT_EQ(Active(s.surpriseRewardObject), !c.opens);
    EXPECT_EQ(claims.size(), c.opens ? 1u : 0u);
    EXPECT_EQ(game::GameMoney::Amount(CurrencyType::Star), stars) << "the dialog pays, not the spot";
    EXPECT_EQ(Heard(), 0);
}

INSTANTIATE_TEST_SUITE_P(RewardSpot, RewardSpotSurprise,
                         testing::Values(SurpriseCase{"FreeDialog", true, false, true},
                                         SurpriseCase{"DialogMidClaim", true, true, false},
                                         SurpriseCase{"NoDialog", false, false, false}),
                         spottest::ByName());

// ---- what keeps a spot from being ready ----

struct ValuesCase {
    std::string name;
    // How many amount ranges are left, counted from Star: 2 keeps Star and Heart and drops
    // Diamond.
    size_t values;
    std::vector<float> weights;
    bool ready;
    friend void PrintTo(const ValuesCase& c, std::ostream* os) { *os << c.name; }
};

class RewardSpotValues : public RewardSpotTest, public testing::WithParamInterface<ValuesCase> {};

// Ready only with an amount range for Star (the draw's fallback) and for every currency weighted
// above 0; otherwise one log line names the spot, which shows nothing and pays nothing.
TEST_P(RewardSpotValues, ASpotIsReadyOnlyWithAmountsForEveryCurrencyItsDrawCanGive) {
    const ValuesCase& c = GetParam();
    // The three balances are summed because a ready spot may draw any currency with a weight; the
    // check needs to know that something was paid, not what.
    const int before = game::GameMoney::Amount(CurrencyType::Star) +
                       game::GameMoney::Amount(CurrencyType::Heart) +
                       game::GameMoney::Amount(CurrencyType::Diamond);
    RewardSpot& s = Make([&c](RewardSpot& r) {
        r.normalRewardValues.resize(c.values);
        r.normalRewardSpawnChances = c.weights;
    });
    EXPECT_EQ(s.IsReady(), c.ready);
    EXPECT_EQ(log.Count("RewardSpot : \"RewardSpot_Test\""), c.ready ? 0 : 1);
    EXPECT_EQ(s.State(), c.ready ? State::NormalReward : State::Idle);
    Tap();
    // After the tap this call finds a ready spot already empty; for a spot that is not ready it
    // tries the claim by a second way, and the 4 s that follow would reveal a late respawn.
    s.ClaimReward();
    RunFor(4);
    const int after = game::GameMoney::Amount(CurrencyType::Star) +
                      game::GameMoney::Amount(CurrencyType::Heart) +
                      game::GameMoney::Amount(CurrencyType::Diamond);
    EXPECT_EQ(after > before, c.ready);
    EXPECT_EQ(claims.empty(), !c.ready);
}

// StarOnly shows that a currency weighted 0 needs no range, ZeroWeightsNeedStar that Star needs
// one even then. In the last row a fourth weight matches no currency, so three ranges are not
// enough.
INSTANTIATE_TEST_SUITE_P(RewardSpot, RewardSpotValues,
                         testing::Values(ValuesCase{"DefaultsWithoutValues", 0, {75, 20, 5}, false},
                                         ValuesCase{"ValuesForEveryCurrency", 3, {75, 20, 5}, true},
                                         ValuesCase{"NoValueForDiamond", 2, {75, 20, 5}, false},
                                         ValuesCase{"StarOnly", 1, {100, 0, 0}, true},
                                         ValuesCase{"ZeroWeightsNeedStar", 0, {0, 0, 0}, false},
                                         ValuesCase{"ZeroWeightsWithStar", 1, {0, 0, 0}, true},
                                         ValuesCase{"AWeightForNoCurrency", 3, {75, 20, 5, 1}, false}),
                         spottest::ByName());

TEST_F(RewardSpotTest, ACurrencyWithoutAnIconShowsABlankTokenAndSaysSo) {
    auto& icons = const_cast<std::vector<game::Texture2dString>&>(game::GameConfig::Currency().icons);
    // A real copy, since auto drops the reference; it is what restores the config, which other
    // tests share.
    const auto kept = icons;
    // Leaves Star's icon alone, so the Heart drawn by Make's weights looks for position 1 and
    // finds the list too short.
    icons.resize(1);
    RewardSpot& s = Make();
    // Put back as soon as the spot has woken and shown its token, before any check runs.
    icons = kept;
    EXPECT_EQ(s.State(), State::NormalReward);
    EXPECT_EQ(Icon(s), "blank");
    EXPECT_TRUE(
        log.Contains("GameConfig.Currency.icons, for RewardSpot \"RewardSpot_Test\", has no position 1"));
}

}  // namespace
