// The sample game as a player hears it: the front end's player renders what the game plays, frame
// by frame on the virtual clock, as the audio device would take it.
#ifdef GAME_TEST_HEARS_SOUNDS

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "GameBinary.h"
#include "RecordedSound.h"
#include "TempFolder.h"
#include "app/GameManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/sdl/SoundPlayer.h"
#include "support/Heard.h"
#include "support/SampleSceneFixture.h"
#include "ui/SettingButtons.h"
#include "world/Area.h"
#include "world/DraggableObject.h"
#include "world/World.h"
#include "support/QuestsDone.h"

namespace {

using testsupport::Heard;

class GameSoundTest : public testsupport::SampleSceneTest {
protected:
    engine::SoundPlayer* player = nullptr;

    void SetUp() override {
        SampleSceneTest::SetUp();
        game::GameData::Init(false);
        testsupport::CompleteAllQuests();
        player = &engine::SoundPlayer::Attach(eng);
        ASSERT_TRUE(engine::Assets::LoadSceneNow("Game"));
    }

    // Plays the game for a while at 30 frames a second, with the sound of each frame.
    Heard Play(double seconds) {
        constexpr int kFrames = engine::SoundMixer::kRate / 30;
        Heard h;
        std::vector<float> frame(2 * kFrames);
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); i++) {
            eng.RunFrame(1.0f / 30);
            player->Render(frame.data(), kFrames);
            h.Append(frame);
        }
        return h;
    }

    // The first of a kind in the game scene, inactive or not.
    template <class T>
    T* Find() {
        for (engine::SceneObject* r : eng.ActiveScene().Roots())
            if (T* found = r->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }

    int Plays(const char* clip) {
        return eng.GetModule<engine::AudioModule>()->Recording()->Count(engine::AudioRecord::Kind::Play,
                                                                        clip);
    }
};

TEST_F(GameSoundTest, TheHomeMusicWaitsForItsSecondAndTheMusicButtonSilencesItAtOnce) {
    Heard opening = Play(0.9);
    EXPECT_EQ(opening.Peak(0, 0.9), 0) << "music under the loading cover";
    Heard home = Play(1.5);
    EXPECT_GT(home.Rms(0.3, 1.5), 0.005);

    auto* music = Find<game::SettingMusicButton>();
    ASSERT_NE(music, nullptr);
    music->OnClick();  // the settings' music button: volume 0
    Heard muted = Play(1.0);
    EXPECT_EQ(muted.Peak(0.02, 1.0), 0);
    music->OnClick();  // and back to the configured volume
    Heard back = Play(1.0);
    EXPECT_GT(back.Rms(0.02, 1.0), 0.005);
    // One and the same play of the track all along: only its volume changed.
    EXPECT_EQ(Plays("music_home"), 1);
}

TEST_F(GameSoundTest, TheSoundButtonSilencesALoopOfAnObjectWhileItPlays) {
    Play(1.2);
    game::GameManager::SwitchScreen(game::ScreenType::Play, false);
    Play(1.5);
    auto* musicButton = Find<game::SettingMusicButton>();
    auto* soundButton = Find<game::SettingSoundButton>();
    ASSERT_TRUE(musicButton && soundButton);
    musicButton->OnClick();  // only the object's loop is left to hear
    game::Area* area = game::World::CurrentArea();
    ASSERT_NE(area, nullptr);
    game::DraggableObject* object = nullptr;
    for (game::DraggableObject* d : area->GetSceneObject().GetComponentsInChildren<game::DraggableObject>())
        if (d->audioSource.Get() && !object) object = d;
    ASSERT_NE(object, nullptr);
    object->PlaySound({"sound_summon_loop"}, true);
    Heard looping = Play(2.5);
    EXPECT_GT(looping.Rms(0.1, 2.5), 0.005);
    EXPECT_GT(looping.Rms(2.1, 2.5), 0.005);  // round again past its 2 s

    soundButton->OnClick();
    Heard muted = Play(1.0);
    EXPECT_EQ(muted.Peak(0.02, 1.0), 0);
}

// ---- the game binary ----

using gamebinary::ReadWav;

TEST(GameSoundBinaryTest, TheReadmesScriptedRunPlaysItsMusicAndTheClicks) {
    shelltest::TempFolder dir;
    std::vector<std::string> args = gamebinary::Args(dir, "26.5");
    for (const char* a : {"--script", GAME_SOURCE_DIR "/docs/seated-human.script", "--sound"})
        args.emplace_back(a);
    args.push_back(dir.File("run.wav"));
    const gamebinary::GameRun run = gamebinary::RunGame(dir, args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Sounds: wrote " + dir.File("run.wav") + " (26.50 s)"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("plays a tick"), std::string::npos) << run.err;

    const Heard h = ReadWav(dir.File("run.wav"));
    ASSERT_NEAR(h.Seconds(), 26.5, 0.05);
    EXPECT_EQ(h.Peak(0, 1.9), 0);        // start-up, then the loading cover's second
    EXPECT_GT(h.Rms(2.1, 2.9), 0.004);   // the Home screen's music
    EXPECT_LT(h.Rms(3.3, 3.9), 0.0005);  // Play was tapped: the switch's silent second
    EXPECT_GT(h.Rms(4.1, 6.4), 0.004);   // the starter area's music
    // The duchess picked up at 6.6 s and the door tapped at 15.1 s are heard over the music.
    EXPECT_GT(h.Peak(6.6, 6.8), 2 * h.Peak(5.5, 6.4));
    EXPECT_GT(h.Peak(15.1, 15.3), 2 * h.Peak(14.0, 14.9));
    EXPECT_LT(h.Rms(15.4, 15.9), 0.0005);  // through the door: the switch's second again
    EXPECT_GT(h.Rms(16.1, 17.4), 0.004);   // the royal hall's music
}

TEST(GameSoundBinaryTest, AHeadlessRunOpensNoSound) {
    shelltest::TempFolder dir;
    const gamebinary::GameRun run = gamebinary::RunGame(dir, gamebinary::Args(dir, "3"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("Sounds:"), std::string::npos) << run.err;
}

}  // namespace

#endif  // GAME_TEST_HEARS_SOUNDS
