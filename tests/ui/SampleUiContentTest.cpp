#include <gtest/gtest.h>

#include <string>

#include "game/GameHost.h"
#include "app/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentRead.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Services.h"
#include "engine/ui/ToggleButton.h"
#include "engine/ui/TouchItem.h"
#include "game-data/GameConfig.h"
#include "game-data/GameData.h"
#include "support/SampleSceneFixture.h"
#include "ui/LinkButtons.h"
#include "ui/Numpad.h"
#include "ui/ParentalGatePopup.h"
#include "ui/SettingButtons.h"
#include "ui/SmallPopups.h"
#include "world/Area.h"
#include "world/World.h"
#include "support/QuestsDone.h"

using engine::SceneObject;
using game::GameManager;
using game::GamePopupId;

namespace {

// The sample game scene, played by taps: its settings, its gate and its small popups.
class SampleUiContentTest : public testsupport::SampleSceneTest {
protected:
    void SetUp() override {
        SampleSceneTest::SetUp();
        game::GameData::Init(false);
        testsupport::CompleteAllQuests();
        const int errors = engine::ContentErrors::Count();
        ASSERT_TRUE(engine::Assets::LoadSceneNow("Game"));
        ASSERT_EQ(engine::ContentErrors::Count(), errors);
        eng.Advance(1.2f);  // the Home screen and its guard
    }

    SceneObject& Find(const std::string& path) {
        SceneObject* o = eng.ActiveScene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    game::ParentalGatePopup_Quiz& Gate() {
        auto* g = dynamic_cast<game::ParentalGatePopup_Quiz*>(
            GameManager::GetResultPopup(game::ResultPopupId::ParentalGate));
        EXPECT_NE(g, nullptr);
        return *g;
    }
    // Types a number on the gate's keypad.
    void Answer(int number) {
        for (char c : std::to_string(number))
            Tap(Find("GameManager/CameraRig/MainCamera/Popups/ParentalGate/Numpad/" + std::string(1, c)));
    }
};

TEST_F(SampleUiContentTest, TheSettingsOpenBehindTheQuizGateAndSwitchTheMusicOff) {
    const std::string setting = "GameManager/CameraRig/MainCamera/Popups/Setting";
    Tap(Find("GameManager/CameraRig/MainCamera/Home/SettingButton"));
    EXPECT_FALSE(GameManager::GetPopup(GamePopupId::Setting)->IsActivate());  // the reset is behind the gate
    ASSERT_TRUE(Gate().IsActivate());

    // A wrong answer shakes and lets the grown-up try again; the right one opens the settings.
    Answer(Gate().answer == 10 ? 11 : 10);
    eng.Advance(1.2f);
    EXPECT_TRUE(Gate().IsActivate());
    EXPECT_EQ(Gate().numpad->GetCurrentText(), "");
    Answer(Gate().answer);
    eng.Advance(0.15f);
    EXPECT_FALSE(Gate().IsActivate());
    ASSERT_TRUE(GameManager::GetPopup(GamePopupId::Setting)->IsActivate());

    auto* toggle = Find(setting + "/Music").GetComponent<engine::ToggleButton>();
    EXPECT_TRUE(toggle->IsOn());
    Tap(Find(setting + "/Music"));
    EXPECT_EQ(game::GameData::Setting.AudioMusicVolume, 0);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(GameManager::instance->audios.musicSource->GetVolume(), 0);

    // The store link waits for the gate as well.
    auto& links = dynamic_cast<engine::LinkOpener&>(engine::Services::Links());
    const size_t opened = links.Opened().size();
    Tap(Find(setting + "/StoreLink"));
    EXPECT_TRUE(Gate().IsActivate());
    EXPECT_EQ(links.Opened().size(), opened);
    Answer(Gate().answer);
    eng.Advance(0.15f);
    ASSERT_EQ(links.Opened().size(), opened + 1);
    EXPECT_TRUE(links.Opened().back().ends_with("id=com.mosswick.lanterns"));

    // Saved on pause: the music stays off.
    eng.SendApplicationPause(true);
    EXPECT_EQ(engine::Services::PlainPreferences().GetFloat("ZUNO_Setting_AudioMusicVolume", -1), 0);
}

TEST_F(SampleUiContentTest, TheSmallPopupsAreTheirOwnClasses) {
    auto* load = dynamic_cast<game::LoadPopup*>(GameManager::GetPopup(GamePopupId::Load));
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->loadingObjects.size(), 3u);
    EXPECT_TRUE(load->isValid);
    load->SetActivate(true);
    int shown = 0;
    for (const auto& picture : load->loadingObjects) shown += picture->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    load->SetActivate(false);

    auto* info = dynamic_cast<game::InfoPopup*>(GameManager::GetPopup(GamePopupId::Info));
    ASSERT_NE(info, nullptr);
    info->SetActivate(true);
    EXPECT_EQ(info->versionText->GetText(),
              "Game version : " + engine::Services::AppInfo().version + "  |  Data version : 1.0");
    auto* map = dynamic_cast<game::MapPopup*>(GameManager::GetPopup(GamePopupId::Map));
    ASSERT_NE(map, nullptr);
    map->SetActivate(true);
    EXPECT_TRUE(map->isValid);
    auto* rate = dynamic_cast<game::RateUsPopup*>(GameManager::GetPopup(GamePopupId::RateUs));
    ASSERT_NE(rate, nullptr);
    EXPECT_TRUE(rate->parentalGate);
    rate->SetActivate(true);
    EXPECT_EQ(rate->titleText->GetText(), "Enjoying " + engine::Services::AppInfo().productName + " ?");

    for (const char* b : {"Link", "StoreLink"}) {
        auto* button = Find(std::string("GameManager/CameraRig/MainCamera/Popups/Setting/") + b)
                           .GetComponent<game::GatedButton>();
        ASSERT_NE(button, nullptr) << b;
        EXPECT_TRUE(button->parentalGate) << b;
    }
    EXPECT_TRUE(Find("GameManager/CameraRig/MainCamera/Popups/Setting/Reset")
                    .GetComponent<game::ResetButton>()
                    ->resetGameData);
    Gate().SetActivate(true);  // closed from the start, it sets itself up when it first opens
    EXPECT_TRUE(Gate().isValid);
    EXPECT_TRUE(Gate().numpad->isValid);
}

// The starter area's music box: each tap shows its next picture (round and round), sets its
// animator playing and bounces it; a tap within a second of the last is not taken.
TEST_F(SampleUiContentTest, TheMusicBoxCyclesItsPicturesWithItsCooldown) {
    GameManager::SwitchScreen(game::ScreenType::Play, false);
    eng.Advance(1.2f);
    SceneObject& box = Find("GameManager/World/FrontManor/Environment/MusicBox");
    auto* sprite = box.GetComponent<engine::Sprite>();
    auto* animator = box.GetComponent<engine::Animator>();
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(animator, nullptr);
    std::vector<std::string> frames;
    std::vector<bool> playing;
    for (float wait : {1.2f, 0.3f, 1.2f, 1.2f, 1.2f}) {
        Tap(box);
        frames.push_back(sprite->CurrentSpriteName());
        playing.push_back(animator->GetBool("isPlaying"));
        eng.Advance(wait);
    }
    // The third tap comes 0.4 s after the second and is not taken.
    EXPECT_EQ(frames, (std::vector<std::string>{"music_box_2", "music_box_3", "music_box_3", "music_box_1",
                                                "music_box_2"}));
    EXPECT_EQ(playing, (std::vector<bool>{true, false, false, true, false}));
    // The sign came up two seconds after the area woke.
    EXPECT_TRUE(Find("GameManager/World/FrontManor/Environment/Sign/Board").ActiveSelf());
}

// The door at the end of the starter area leads to the royal hall and the one there leads back:
// the starter area's characters wait in the cache meanwhile and stand where they were again.
TEST_F(SampleUiContentTest, TheDoorsLeadToTheRoyalHallAndBackWithEverythingWhereItWas) {
    GameManager::SwitchScreen(game::ScreenType::Play, false);
    eng.Advance(1.2f);
    game::World& world = *game::World::instance;
    game::Area& front = *world.areas[0];
    const size_t humans = front.ChildHumans().size();
    const size_t animals = front.ChildAnimals().size();
    ASSERT_GT(humans + animals, 0u);
    const engine::Vector3 duchess =
        Find("GameManager/World/FrontManor/Objects/Duchess").GetTransform().GetPosition();
    GameManager::GetPlayScreen()->SetCameraPosition(2400);  // the door comes into view
    Tap(Find("GameManager/World/FrontManor/Environment/Door"));
    eng.Advance(1.2f);
    EXPECT_EQ(world.CurrentWorldArea(), game::AreaId::RoyalHall);
    EXPECT_TRUE(front.ChildHumans().empty());
    EXPECT_TRUE(world.cacheData.areas[0].isCached);
    Tap(Find("GameManager/World/RoyalHall/Environment/Door"));
    eng.Advance(1.2f);
    EXPECT_EQ(world.CurrentWorldArea(), game::AreaId::FrontManor);
    EXPECT_EQ(front.ChildHumans().size(), humans);
    EXPECT_EQ(front.ChildAnimals().size(), animals);
    const engine::Vector3 back =
        Find("GameManager/World/FrontManor/Objects/Duchess").GetTransform().GetPosition();
    EXPECT_NEAR(back.x, duchess.x, 0.5f);
    EXPECT_NEAR(back.y, duchess.y, 0.5f);
}

// The areas are longer than their content, for what comes: the first view and each door still
// land where the player has always seen them, the starter area's at x 1200, the royal hall's at
// its door at 1500 and, back through it, the starter area's at 1400.
TEST_F(SampleUiContentTest, TheFirstViewAndTheDoorsLandWhereTheyAlwaysHave) {
    const auto cameraX = [] { return GameManager::GetMainCamera()->GetTransform().GetPosition().x; };
    GameManager::SwitchScreen(game::ScreenType::Play, false);
    eng.Advance(1.2f);
    EXPECT_EQ(cameraX(), 1200);
    GameManager::GetPlayScreen()->SetCameraPosition(2000);
    Tap(Find("GameManager/World/FrontManor/Environment/Door"));
    eng.Advance(1.2f);
    ASSERT_EQ(game::World::instance->CurrentWorldArea(), game::AreaId::RoyalHall);
    EXPECT_EQ(cameraX(), 1500);
    Tap(Find("GameManager/World/RoyalHall/Environment/Door"));
    eng.Advance(1.2f);
    ASSERT_EQ(game::World::instance->CurrentWorldArea(), game::AreaId::FrontManor);
    EXPECT_EQ(cameraX(), 1400);
}

}  // namespace
