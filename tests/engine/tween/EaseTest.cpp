/*
 * Checks the easing curves against a table of expected values, and the lookup of curves by name.
 * Each row of the table becomes one parameter of the EaseTable suite, so both of its tests run
 * once per curve: one evaluates the curve at three inner points and at its ends, the other goes
 * from curve to name and back. A separate test covers names that match no curve, using a log
 * capture to count the warnings.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"

using engine::Ease;

namespace {

struct EaseCase {
    Ease ease;
    // Serves both as the key for FindEase() and as the suffix of the generated test name, so it
    // must be unique and hold only characters that GoogleTest accepts there.
    const char* name;
    // Two points lie in the first half and one in the second, so both halves of the InOut curves
    // are reached: InOutQuad gives 2 * 0.4 * 0.4 = 0.32, then 1 - 2 * 0.15 * 0.15 = 0.955. Values
    // may leave the range 0 to 1, as InBack does with -0.099 at 0.4, so results must not be
    // clamped.
    std::array<float, 3> expected;  // at t = 0.15, 0.4, 0.85
};

// Expected values come from the classic (t, b, c, d) form of each curve, evaluated apart from
// the engine, so a slip in the engine's rearranged formulas shows here.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", {0.15f, 0.4f, 0.85f}},
    {Ease::InSine, "InSine", {0.02763008f, 0.19098301f, 0.76655464f}},
    {Ease::OutSine, "OutSine", {0.23344536f, 0.58778525f, 0.97236992f}},
    {Ease::InOutSine, "InOutSine", {0.054496738f, 0.3454915f, 0.94550326f}},
    {Ease::InQuad, "InQuad", {0.0225f, 0.16f, 0.7225f}},
    {Ease::OutQuad, "OutQuad", {0.2775f, 0.64f, 0.9775f}},
    {Ease::InOutQuad, "InOutQuad", {0.045f, 0.32f, 0.955f}},
    {Ease::InCubic, "InCubic", {0.003375f, 0.064f, 0.614125f}},
    {Ease::OutCubic, "OutCubic", {0.385875f, 0.784f, 0.996625f}},
    {Ease::InOutCubic, "InOutCubic", {0.0135f, 0.256f, 0.9865f}},
    {Ease::InQuart, "InQuart", {0.00050625f, 0.0256f, 0.52200625f}},
    {Ease::OutQuart, "OutQuart", {0.47799375f, 0.8704f, 0.99949375f}},
    {Ease::InOutQuart, "InOutQuart", {0.00405f, 0.2048f, 0.99595f}},
    {Ease::InQuint, "InQuint", {7.59375e-05f, 0.01024f, 0.44370531f}},
    {Ease::OutQuint, "OutQuint", {0.55629469f, 0.92224f, 0.99992406f}},
    {Ease::InOutQuint, "InOutQuint", {0.001215f, 0.16384f, 0.998785f}},
    {Ease::InExpo, "InExpo", {0.0027621359f, 0.015625f, 0.35355339f}},
    {Ease::OutExpo, "OutExpo", {0.64644661f, 0.9375f, 0.99723786f}},
    {Ease::InOutExpo, "InOutExpo", {0.00390625f, 0.125f, 0.99609375f}},
    {Ease::InCirc, "InCirc", {0.011314003f, 0.083484861f, 0.47321731f}},
    {Ease::OutCirc, "OutCirc", {0.52678269f, 0.8f, 0.988686f}},
    {Ease::InOutCirc, "InOutCirc", {0.023030399f, 0.2f, 0.9769696f}},
    {Ease::InBack, "InBack", {-0.029167718f, -0.09935168f, 0.42971627f}},
    {Ease::OutBack, "OutBack", {0.57028373f, 1.0290275f, 1.0291677f}},
    {Ease::InOutBack, "InOutBack", {-0.068239649f, 0.089925792f, 1.0682396f}},
    {Ease::InElastic, "InElastic", {0.0013810679f, 0.015625f, -0.35355339f}},
    {Ease::OutElastic, "OutElastic", {1.3535534f, 1.03125f, 0.99861893f}},
    {Ease::InOutElastic, "InOutElastic", {-0.0036706743f, -0.11746158f, 1.0036707f}},
    {Ease::InBounce, "InBounce", {0.05484375f, 0.2275f, 0.82984375f}},
    {Ease::OutBounce, "OutBounce", {0.17015625f, 0.91f, 0.94515625f}},
    {Ease::InOutBounce, "InOutBounce", {0.0346875f, 0.34875f, 0.9653125f}},
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, MatchesTheClosedFormAndHitsBothEnds) {
    const EaseCase& c = GetParam();
    const float ts[3] = {0.15f, 0.4f, 0.85f};
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(engine::EvaluateEase(c.ease, ts[i]), c.expected[i], 2e-6f) << "t=" << ts[i];
    // The ends need their own check because a formula may miss them. InExpo's row fits 2^(10(t -
    // 1)), which is 2^-6 = 0.015625 at 0.4, but at 0 that would give 2^-10, about 0.001, far
    // outside this tolerance.
    EXPECT_NEAR(engine::EvaluateEase(c.ease, 0), 0, 1e-6f);
    EXPECT_NEAR(engine::EvaluateEase(c.ease, 1), 1, 1e-6f);
}

TEST_P(EaseTable, IsFoundByItsName) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(engine::EaseName(c.ease), c.name);
    // Stops the test here when the name is not found, since the next line dereferences the
    // optional.
    ASSERT_TRUE(engine::FindEase(c.name).has_value());
    EXPECT_EQ(*engine::FindEase(c.name), c.ease);
}

INSTANTIATE_TEST_SUITE_P(Penner, EaseTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EaseCase>& p) {
                             return std::string(p.param.name);
                         });

TEST(EaseNames, AnUnknownNameFallsBackToOutQuadWithALogLine) {
    engine::LogCapture log;
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
    EXPECT_EQ(engine::EaseFromName("outquad"), Ease::OutQuad);  // names are exact
    EXPECT_EQ(engine::EaseFromName("Wobble"), Ease::OutQuad);
    EXPECT_EQ(log.Count("unknown ease \"Wobble\""), 1);
    EXPECT_EQ(log.Count("unknown ease \"outquad\""), 1);
    EXPECT_EQ(engine::EaseFromName("InOutBounce"), Ease::InOutBounce);
    // Two lines in all: one for each unknown name, and none for the name that was found.
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
