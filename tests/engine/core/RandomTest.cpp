/*
 * Draws many numbers from seeded generators and checks the bounds, the reachable values and the
 * repeatability. The seeds are fixed, so a failure comes back on every run. Range on ints leaves
 * out its top, while RangeInclusive and Range on floats may return both ends.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <set>

#include "engine/core/Random.h"

namespace {

TEST(Random, IntegerRangeExcludesTheTopAndReachesEveryValue) {
    engine::Random r(42);
    std::array<int, 5> seen{};
    for (int i = 0; i < 2000; i++) {
        int v = r.Range(3, 8);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 8);
        // The asserts above end the test on a value out of range, so v - 3 stays within 0 to 4 and
        // can't index past the array.
        seen[v - 3]++;
    }
    for (int s : seen) EXPECT_GT(s, 0);
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(r.Range(5, 2), 5);
}

// Both ends of an inclusive draw come up, in either order of the ends, and the top and bottom
// of int are ends like any other (one past them does not exist).
TEST(Random, InclusiveRangeReachesBothEndsUpToTheTopOfInt) {
    constexpr int kTop = std::numeric_limits<int>::max();
    constexpr int kBottom = std::numeric_limits<int>::min();
    struct Case {
        int a, b;
        std::set<int> all;  // every value the draw can give
    };
    const Case cases[] = {
        {3, 5, {3, 4, 5}},    {5, 3, {3, 4, 5}},
        {7, 7, {7}},          {kTop - 1, kTop, {kTop - 1, kTop}},
        {kTop, kTop, {kTop}}, {kBottom, kBottom + 1, {kBottom, kBottom + 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " to " + std::to_string(c.b));
        engine::Random r(11);
        std::set<int> seen;
        for (int i = 0; i < 200; i++) seen.insert(r.RangeInclusive(c.a, c.b));
        EXPECT_EQ(seen, c.all);
    }
    engine::Random r(5);
    // The span from bottom to top doesn't fit in an int, so a width computed in int would
    // overflow. Getting both signs shows that the draw isn't stuck in one half.
    bool high = false, low = false;
    for (int i = 0; i < 200; i++) {
        const int v = r.RangeInclusive(kBottom, kTop);
        high |= v > 0;
        low |= v < 0;
    }
    EXPECT_TRUE(high && low) << "the whole of int is drawn from";
}

TEST(Random, FloatRangeIncludesBothEnds) {
    engine::Random r(7);
    for (int i = 0; i < 1000; i++) {
        float v = r.Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
    }
    EXPECT_EQ(r.Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, SameSeedSameSequenceAndUnitCircle) {
    engine::Random a(99), b(99);
    for (int i = 0; i < 100; i++) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    for (int i = 0; i < 200; i++) EXPECT_LE(a.InsideUnitCircle().SqrMagnitude(), 1.0f);
}

}  // namespace
