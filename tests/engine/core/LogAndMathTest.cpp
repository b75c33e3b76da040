/*
 * Sends messages to the log and reads them back through captures and a file, then checks that the
 * rotation maths agrees with itself. The minimum level is set by a static call, not tied to any
 * object in the test, so the test that raises it lowers it again before it ends. The Euler cases
 * turn one vector by a quaternion and by a matrix built from the same angles and compare where it
 * lands.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace {

TEST(Log, CaptureSeesMessagesAsTheyStandAndFileSinkAppends) {
    std::string path = ::testing::TempDir() + "log_sink_test.log";
    // A log left by an earlier run could already hold the message, and the search at the end would
    // then pass with nothing written.
    std::remove(path.c_str());
    ASSERT_TRUE(engine::Log::SetFile(path));
    {
        engine::LogCapture outer;
        engine::LogCapture inner;
        engine::Log::Info("DATA : No Game Data !!");
        engine::Log::Warning("second");
        EXPECT_EQ(inner.Lines(), (std::vector<std::string>{"DATA : No Game Data !!", "second"}));
        EXPECT_EQ(outer.Count("DATA"), 1);
    }
    engine::Log::SetFile("");
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_NE(ss.str().find("DATA : No Game Data !!"), std::string::npos);
    EXPECT_FALSE(engine::Log::SetFile("/nonexistent-dir/x/y.log"));
}

TEST(Log, MinimumLevelDropsLowerMessages) {
    engine::LogCapture cap;
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::Log::Debug("quiet");
    engine::Log::Error("loud");
    engine::Log::SetMinLevel(engine::LogLevel::Debug);
    EXPECT_EQ(cap.Lines(), (std::vector<std::string>{"loud"}));
}

struct EulerCase {
    engine::Vector3 euler;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, QuaternionAndMatrixAgree) {
    engine::Vector3 e = GetParam().euler;
    engine::Quaternion q = engine::Quaternion::Euler(e);
    engine::Matrix4x4 m = engine::Matrix4x4::TRS({}, e, {1, 1, 1});
    engine::Vector3 v{0.3f, -1.2f, 2.0f};
    engine::Vector3 a = q * v, b = m.MultiplyPoint(v);
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
    // The angles are judged by what they do to v, not by value, since different triples can mean
    // the same rotation: 350 and -10 degrees, for example.
    engine::Quaternion back = engine::Quaternion::Euler(q.EulerAngles());
    engine::Vector3 c = back * v;
    EXPECT_NEAR(a.x, c.x, 1e-3f);
    EXPECT_NEAR(a.y, c.y, 1e-3f);
    EXPECT_NEAR(a.z, c.z, 1e-3f);
    engine::Vector3 r = m.Inverse().MultiplyPoint(b);
    EXPECT_NEAR(r.x, v.x, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{0, 0, 90}}, EulerCase{{0, 0, 270}},
                                           EulerCase{{0, 180, 0}}, EulerCase{{30, 45, 60}},
                                           EulerCase{{-20, 10, 350}}));

TEST(Math, DeltaAngleTakesTheShortestWay) {
    // The plain difference is 10 - 350 = -340, and one full turn more gives 20. An exact half turn
    // could go either way; +180 is expected.
    EXPECT_FLOAT_EQ(engine::math::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(engine::math::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(engine::math::DeltaAngle(0, 180), 180);
    EXPECT_FLOAT_EQ(engine::math::Repeat360(-90), 270);
}

}  // namespace
