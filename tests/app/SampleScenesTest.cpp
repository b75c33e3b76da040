/*
 * Loads the sample content's scenes into an engine inside the test process and checks that the
 * game code finds the objects it looks up there. The game scene is reached in three ways: directly
 * after the store is made writable, directly without that step, and by way of the start-up scene.
 * The state of the store and the captured log tell these cases apart, and advancing the engine's
 * clock lets screen and scene changes finish before they are checked.
 */
#include <gtest/gtest.h>

#include "app/AppManager.h"
#include "game/GameHost.h"
#include "app/GameManager.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentRead.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/services/Services.h"
#include "game-data/GameData.h"
#include "support/SampleSceneFixture.h"
#include "ui/Popup.h"
#include "world/Area.h"
#include "world/World.h"
#include "support/QuestsDone.h"

using game::GameManager;

namespace {

using SampleScenesTest = testsupport::SampleSceneTest;

TEST_F(SampleScenesTest, GameSceneHoldsWhatTheGameManagerExpects) {
    // Loading the game scene on its own: the store must be made writable first, as start-up does.
    game::GameData::Init(false);
    testsupport::CompleteAllQuests();
    // Errors may have been counted before this load, so the check compares two readings instead of
    // expecting zero.
    const int errorsBefore = engine::ContentErrors::Count();
    ASSERT_TRUE(engine::Assets::LoadSceneNow("Game"));
    EXPECT_EQ(engine::ContentErrors::Count(), errorsBefore);
    GameManager* gm = GameManager::instance.Get();
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(gm->mainCamera.Get(), nullptr);
    auto* world = dynamic_cast<game::World*>(gm->world.Get());
    ASSERT_NE(world, nullptr);
    // Fatal on a mismatch, because the loop below indexes the list by area id and would run past a
    // shorter one.
    ASSERT_EQ(world->areas.size(), static_cast<size_t>(game::kAreaIdCount));
    for (int i = 0; i < game::kAreaIdCount; i++) {
        game::Area* area = world->areas[static_cast<size_t>(i)].Get();
        ASSERT_NE(area, nullptr);
        // List position, `areaId` and object name must agree: slot 0 holds the area with id 0,
        // named after `AreaId` 0. Reordering the enum or the scene's list alone breaks this.
        EXPECT_EQ(area->areaId, i);
        EXPECT_EQ(area->GetSceneObject().GetName(), game::EnumNameOrNumber(static_cast<game::AreaId>(i)));
        EXPECT_GT(area->areaLength, gm->mainCamera->ScreenExtents().width);
        EXPECT_NE(area->DraggableObjectParent(), nullptr);
    }
    ASSERT_EQ(gm->popups.popups.size(), static_cast<size_t>(game::kGamePopupIdCount));
    for (int i = 0; i < game::kGamePopupIdCount; i++) {
        game::Popup* p = gm->popups.popups[static_cast<size_t>(i)].Get();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetSceneObject().GetName(), game::EnumNameOrNumber(static_cast<game::GamePopupId>(i)));
    }
    ASSERT_NE(GameManager::GetResultPopup(game::ResultPopupId::ParentalGate), nullptr);
    EXPECT_NE(gm->audios.musicSource.Get(), nullptr);
    EXPECT_NE(gm->audios.soundSource.Get(), nullptr);
    EXPECT_NE(gm->screens.home.screenObject.Get(), nullptr);
    EXPECT_NE(gm->screens.play.screenObject.Get(), nullptr);

    // On to the Play screen: the starter area shows and its camera is inside it.
    eng.Advance(1.1f);
    GameManager::SwitchScreen(game::ScreenType::Play, false);
    eng.Advance(1.1f);
    game::Area* current = game::World::CurrentArea();
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->GetSceneObject().ActiveInHierarchy());
    EXPECT_FALSE(game::GameData::ReadOnly());
    // The read-only warning expected in the next test starts with this prefix, so it must be
    // absent here.
    EXPECT_FALSE(log.Contains("GameManager :"));
}

TEST_F(SampleScenesTest, GameSceneWithoutStartUpSaysItWillNotSave) {
    ASSERT_TRUE(engine::Assets::LoadSceneNow("Game"));
    EXPECT_TRUE(game::GameData::ReadOnly());
    EXPECT_TRUE(log.Contains("GameManager : the save store was loaded read-only"));
}

TEST_F(SampleScenesTest, StartUpSceneLeadsToTheGameScene) {
    const int errorsBefore = engine::ContentErrors::Count();
    ASSERT_TRUE(engine::Assets::LoadSceneNow(game::GameHost::kStartupSceneName));
    EXPECT_EQ(engine::ContentErrors::Count(), errorsBefore);
    eng.Advance(1.5f);
    ASSERT_NE(GameManager::instance.Get(), nullptr);
    EXPECT_EQ(eng.ActiveScene().GetName(), "Game");
    // Nothing in this test calls `GameData::Init`, so the start-up path itself must have made the
    // store writable.
    EXPECT_FALSE(game::GameData::ReadOnly());
    // By now 2.6 seconds have passed since the load, and the Load popup must have closed.
    eng.Advance(1.1f);
    EXPECT_EQ(GameManager::GetCurrentScreen(), game::ScreenType::Home);
    EXPECT_FALSE(GameManager::GetPopup(game::GamePopupId::Load)->IsActivate());
}

}  // namespace
