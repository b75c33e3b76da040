// A path laid out in content and the path tween run along it: the waypoints come from the file,
// the tween passes through them in its duration under its id, and a kill by that id stops it
// where it is (or, with completion, puts it at the end and runs its completion).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/ObjectLoader.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenPath.h"
#include "engine/ui/ToolkitComponents.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using namespace tweentest;

struct TweenPathTest : TweenFixture {
    TweenPathTest() { engine::RegisterToolkitComponents(); }

    // The path of a file: {"name": "Path", "components": [{"type": "TweenPath", "waypoints": ...}]}.
    engine::TweenPath* Load(const char* waypoints) {
        const std::string text =
            std::string(R"({"objects": [{"name": "Path", "components": [{"type": "TweenPath", )") +
            R"("waypoints": )" + waypoints + "}]}]}";
        const auto roots =
            engine::LoadSceneObjects(nlohmann::json::parse(text), "path.json", eng.ActiveScene());
        return roots.empty() ? nullptr : roots[0]->GetComponent<engine::TweenPath>();
    }
};

TEST_F(TweenPathTest, TheFilesWaypointsAreRunThroughInOrderUnderTheTweensIdAndEndOnTheLast) {
    engine::LogCapture log;
    engine::TweenPath* path = Load("[[0, 0, 0], [100, 50, -1], [200, 0, -2]]");
    ASSERT_NE(path, nullptr) << (log.Lines().empty() ? "" : log.Lines()[0]);
    ASSERT_EQ(path->GetWaypoints().size(), 3u);
    EXPECT_EQ(path->GetWaypoints()[1], Vector3(100, 50, -1));

    Tweens::Path(t, path->GetWaypoints(), 1, 10).SetId(42).SetEase(Ease::Linear).OnComplete(Record("end"));
    Seconds(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(42));
    EXPECT_NEAR(t.GetPosition().x, 100, 5) << "half the way, at the middle waypoint";
    EXPECT_NEAR(t.GetPosition().y, 50, 5);
    Seconds(0.6f);
    EXPECT_EQ(t.GetPosition(), Vector3(200, 0, -2));
    EXPECT_EQ(calls, std::vector<std::string>{"end"});
    EXPECT_FALSE(Tweens::IsTweening(42));
}

TEST_F(TweenPathTest, AKillByIdStopsThePathWhereItIsAndAKillWithCompletionEndsIt) {
    engine::TweenPath* path = Load("[[0, 0, 0], [100, 0, 0], [100, 100, 0]]");
    ASSERT_NE(path, nullptr);
    Tweens::Path(t, path->GetWaypoints(), 1).SetId(7).OnComplete(Record("first"));
    Seconds(0.3f);
    const Vector3 stopped = t.GetPosition();
    EXPECT_EQ(Tweens::Kill(7), 1);
    Seconds(1);
    EXPECT_EQ(t.GetPosition(), stopped);
    EXPECT_TRUE(calls.empty()) << "killed without completion";

    Tweens::Path(t, path->GetWaypoints(), 1).SetId(7).OnComplete(Record("second"));
    Seconds(0.3f);
    Tweens::Kill(7, true);
    EXPECT_EQ(t.GetPosition(), Vector3(100, 100, 0));
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(TweenPathTest, AFileWithoutWaypointsGivesAnEmptyPath) {
    engine::TweenPath* path = Load("[]");
    ASSERT_NE(path, nullptr);
    EXPECT_FALSE(path->HasWaypoints());
}

}  // namespace
