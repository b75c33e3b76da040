// The play screen holds its reward and shop dialogs as plain dialogs; content that puts a dialog
// of another kind in one of those fields is still reported, with the file and the field.
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/content/ContentRead.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/GameHost.h"
#include "support/TempDir.h"

namespace {

TEST(PlayScreenDialogKinds, ADialogOfAnotherKindIsReportedAndTheRightKindIsNot) {
    testsupport::TempDir content;
    content.Write("settings.json", testsupport::ReadFileBytes(GAME_CONTENT_DIR "/settings.json"));
    // "Wrong" and "Right" differ only in dailyRewardDialog: "Wrong" points it at the ShopDialog
    // object, while both give shopDialog the same fitting reference.
    content.Write("scenes/Dialogs.json", R"({"objects": [
        {"name": "Daily", "active": false, "components": [{"type": "DailyRewardDialog"}]},
        {"name": "Shop", "active": false, "components": [{"type": "ShopDialog"}]},
        {"name": "Wrong", "active": false,
         "components": [{"type": "GameManager", "screens": {"play": {
             "dailyRewardDialog": {"ref": "Shop"}, "shopDialog": {"ref": "Shop"}}}}]},
        {"name": "Right", "active": false,
         "components": [{"type": "GameManager", "screens": {"play": {
             "dailyRewardDialog": {"ref": "Daily"}, "shopDialog": {"ref": "Shop"}}}}]}]})");
    game::GameHost::RegisterComponents();
    engine::Assets::SetContentRoot(content.Path());
    engine::Assets::ClearCache();
    // Declared outside the engine's block, so the captured lines can still be read once the engine
    // is destroyed.
    engine::LogCapture log;
    {
        engine::Engine eng;
        // The error count is reached through a static call and is not reset here, so the test
        // compares the count before and after the load.
        const int before = engine::ContentErrors::Count();
        engine::Assets::LoadSceneNow("Dialogs");
        // Of the four dialog references in the scene three fit their field, so the load adds
        // exactly one error.
        EXPECT_EQ(engine::ContentErrors::Count() - before, 1);
    }
    // The content root and the cache outlive this test, so neither may keep pointing at the
    // temporary folder. The check above is an EXPECT, so this runs even when it fails.
    engine::Assets::SetContentRoot("content");
    engine::Assets::ClearCache();
    EXPECT_EQ(log.Count("dailyRewardDialog"), 1) << testing::PrintToString(log.Lines());
    EXPECT_EQ(log.Count("shopDialog"), 0) << testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains("scenes/Dialogs.json")) << testing::PrintToString(log.Lines());
}

}  // namespace
