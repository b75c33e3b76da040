/*
 * Checks where the play screen lets its camera go, when its locks refuse a change, and when the
 * rating popup appears. A listener on the event bus writes down each screen-position event, so
 * tests can tell a refused move from one that ended where it began. Several tests finish with an
 * area switch, because that is what clears the locks and a running mode animation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameSceneFixture.h"
#include "app/GameManager.h"
#include "engine/tween/Tweens.h"

using game::AreaId;
using game::GameEvent;
using game::GameManager;
using game::UiMode;

namespace {

class PlayScreenTest : public shelltest::GameSceneTest {
protected:
    // One entry for each UpdateScreenPosition event, cleared after set-up so that only the test's
    // own moves count.
    std::vector<std::string> moves;
    void SetUp() override {
        GameSceneTest::SetUp();
        auto& l = engine::SceneObject::Create("Parallax").AddComponent<shelltest::BusListener>();
        l.journal = &moves;
        l.label = "moved";
        GameManager::StartListening(GameEvent::UpdateScreenPosition, &l, &shelltest::BusListener::OnEvent);
        OpenHome();
        OpenPlay();
        moves.clear();
    }
};

TEST_F(PlayScreenTest, CameraStaysInsideTheArea) {
    const float w2 = HalfView();
    struct Case {
        const char* name;
        float length;
        float x;
        float expected;
    };
    // The camera's centre is held between w2 and length - w2. When the length is w2 the upper
    // limit is 0, below the lower one, and the upper limit wins.
    const Case cases[] = {
        {"far left", 2000, -500, w2},          {"far right", 2000, 5000, 2000 - w2},
        {"inside", 2000, 1000, 1000},          {"left edge of the range", 2000, w2, w2},
        {"narrower than the view", w2, w2, 0},  // L - w/2 for every x of w/2 or more
        {"narrower, far right", w2, 9000, 0},
    };
    game::Area* area = game::World::CurrentArea();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        area->areaLength = c.length;
        moves.clear();
        Play().SetCameraPosition(c.x);
        EXPECT_NEAR(CameraX(), c.expected, 1e-3);
        // One event for each call, even when the position was clamped.
        EXPECT_EQ(moves.size(), 1u);
    }
}

TEST_F(PlayScreenTest, FractionsOfTheAreaAndOfTheScrollRange) {
    game::Area* area = game::World::CurrentArea();
    area->areaLength = 4000;
    const float w = 2 * HalfView();
    Play().SetCameraAreaFraction(0.5f);
    EXPECT_NEAR(CameraX(), 2000, 1e-3);
    EXPECT_NEAR(Play().GetCameraAreaFraction(), 0.5f, 1e-5);
    Play().SetCameraAreaFraction(2);  // clamped to the right edge, then to the view
    EXPECT_NEAR(CameraX(), 4000 - w / 2, 1e-3);
    // This fraction runs over the scroll range, 4000 - w, and starts at w / 2, while the area
    // fraction above runs over the full 4000.
    Play().SetScrollFraction(0.25f);
    EXPECT_NEAR(CameraX(), w / 2 + 0.25f * (4000 - w), 1e-2);
    EXPECT_NEAR(Play().GetScrollFraction(), 0.25f, 1e-5);

    // An area no wider than the view has nowhere to scroll: its fraction is 0, not a NaN.
    area->areaLength = w;
    Play().SetScrollFraction(0.7f);
    EXPECT_EQ(Play().GetScrollFraction(), 0);
    // A zero length must give 0 and not a division by zero.
    area->areaLength = 0;
    EXPECT_EQ(Play().GetCameraAreaFraction(), 0);
}

TEST_F(PlayScreenTest, LockedScreenRefusesMovesWithoutTellingTheBus) {
    const float before = CameraX();
    Play().LockScreen();
    Play().SetCameraPosition(before + 100);
    Play().SetCameraAreaFraction(0);
    EXPECT_EQ(CameraX(), before);
    EXPECT_TRUE(moves.empty());
    // The next area switch frees the camera again.
    GameManager::SwitchArea(AreaId::Kitchen, 0.5f, false);
    EXPECT_FALSE(Play().isLockScreen);
    EXPECT_NEAR(CameraX(), 1000, 1e-3);
}

TEST_F(PlayScreenTest, AreaSwitchRightAfterAnAnimatedMenuStillLandsInNormalMode) {
    Play().SwitchUiMode(UiMode::Menu, true);
    EXPECT_EQ(Play().GetUiMode(), UiMode::Menu);
    Play().SwitchUiMode(UiMode::Normal, false);  // refused while the switch animates
    EXPECT_EQ(Play().GetUiMode(), UiMode::Menu);
    GameManager::SwitchArea(AreaId::Kitchen, 0.5f, false);
    EXPECT_EQ(Play().GetUiMode(), UiMode::Normal);
    EXPECT_FALSE(Play().isAnimating);
}

TEST_F(PlayScreenTest, ModeLockHoldsUntilTheNextSwitch) {
    Play().LockUiMode();
    Play().SwitchUiMode(UiMode::Menu, false);
    EXPECT_EQ(Play().GetUiMode(), UiMode::Normal);
    // Time alone does not lift the lock: the next switch is still refused, animated or not.
    eng.Advance(1.1f);
    Play().SwitchUiMode(UiMode::Menu, true);
    EXPECT_EQ(Play().GetUiMode(), UiMode::Normal);
    GameManager::SwitchArea(AreaId::Kitchen, 0.5f, false);
    EXPECT_FALSE(Play().isLockUiMode);
}

TEST_F(PlayScreenTest, RatingIsAskedOnceEveryAreaHasBeenVisited) {
    auto& areasData = game::GameData::World.Areas;
    ASSERT_EQ(areasData.size(), static_cast<size_t>(game::kAreaIdCount));
    // Marks every area as visited in the data, so that a single switch completes the count.
    for (auto& a : areasData) a.IsSetStarterHuman = true;
    game::Popup* rateUs = PopupOf(game::GamePopupId::RateUs);

    GameManager::SwitchArea(AreaId::Kitchen, 0.5f, false);
    eng.Advance(1.1f);  // the guard ends: progress is counted
    EXPECT_EQ(game::GameData::Player.DiscoveredAreaCount, game::kAreaIdCount);
    EXPECT_FALSE(rateUs->IsActivate());
    // The popup follows the count after a further delay, so it was still closed just above.
    eng.Advance(2.5f);
    EXPECT_TRUE(rateUs->IsActivate());
    EXPECT_TRUE(game::GameData::Player.RateGame);

    rateUs->SetActivate(false);
    GameManager::SwitchArea(AreaId::Garden, 0.5f, false);
    // Longer than the 1.1 + 2.5 = 3.6 s that brought the popup up the first time, so a second
    // request would have shown by now.
    eng.Advance(4.0f);
    EXPECT_FALSE(rateUs->IsActivate());
}

}  // namespace
