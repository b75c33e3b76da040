#include <gtest/gtest.h>

#include <array>

#include "engine/core/Random.h"

namespace {

TEST(Random, IntegerRangeExcludesTheTopAndReachesEveryValue) {
    engine::Random r(42);
    std::array<int, 5> seen{};
    for (int i = 0; i < 2000; i++) {
        int v = r.Range(3, 8);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 8);
        seen[v - 3]++;
    }
    for (int s : seen) EXPECT_GT(s, 0);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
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
