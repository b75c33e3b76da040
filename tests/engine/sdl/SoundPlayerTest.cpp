#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/sdl/SoundBank.h"
#include "engine/sdl/SoundPlayer.h"
#include "support/Heard.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using testsupport::Heard;

SoundRecipe Notes(const std::string& instrument, const std::string& notes, double tempo = 120) {
    SoundRecipe r;
    r.parts.push_back({*SoundLibrary::ProgramByName(instrument), false});
    std::string error;
    EXPECT_TRUE(SoundLibrary::ParseNotes(notes, tempo, 0, 0, 100, r.notes, error)) << error;
    return r;
}

// Sources on an engine whose audio the player hears; the test renders the mix itself, as the
// audio device would pull it.
class SoundPlayerTest : public ::testing::Test {
protected:
    Engine eng;
    SoundPlayer& player = SoundPlayer::Attach(eng);

    static void SetUpTestSuite() {
        // A chime of two notes over 0.5 s of its 0.6 s clip, a sound of the theme in a clip longer
        // than it, a steady looping chord, and a clip the library has no sound for.
        AudioClip::Register("test/chime", 0.6f);
        SoundLibrary::Register("test/chime", Notes("Celesta", "C6 E6", 240));
        AudioClip::Register("test/bell", 0.5f);
        SoundRecipe bell;
        bell.file = "bell";
        SoundLibrary::Register("test/bell", bell);
        AudioClip::Register("test/drone", 0.5f);
        SoundLibrary::Register("test/drone", Notes("Church Organ", "C4+G4:1"));
        AudioClip::Register("test/unheard", 0.2f);
    }

    AudioSource& Source(const char* name, float volume = 1) {
        auto& s = SceneObject::Create(name).AddComponent<AudioSource>();
        s.SetPlayOnAwake(false);
        s.SetVolume(volume);
        return s;
    }
    Heard Render(double seconds) {
        Heard h;
        h.samples.resize(2 * static_cast<size_t>(seconds * Heard::kRate));
        player.Render(h.samples.data(), static_cast<int>(h.samples.size() / 2));
        return h;
    }
};

TEST_F(SoundPlayerTest, TheSoundfontIsLoaded) {
    ASSERT_TRUE(player.Mixer().HasSynth()) << "install timgm6mb-soundfont";
}

TEST_F(SoundPlayerTest, AOneShotSoundsAndEndsWithItsClip) {
    struct Case {
        const char* clip;
        double lastFrom, lastTo;  // when it is last heard
    };
    const Case cases[] = {
        {"test/chime", 0.55, 0.6},     // still ringing when its clip ends: cut there, with a short fade
        {"test/bell", 0.08, 0.15},     // the theme's sound, shorter than its clip
        {"test/unheard", 0.01, 0.04},  // the tick
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        Source(c.clip).PlayOneShot(c.clip);
        Heard h = Render(1.0);
        EXPECT_GT(h.Rms(0, 0.03), 0.01);
        EXPECT_GT(h.LastSound(), c.lastFrom);
        EXPECT_LT(h.LastSound(), c.lastTo);
        EXPECT_EQ(player.Mixer().Voices(), 0);
    }
}

TEST_F(SoundPlayerTest, AClipWithoutASoundTicksAndIsNamedInTheLogOnce) {
    LogCapture log;
    AudioSource& s = Source("Button");
    s.PlayOneShot("test/unheard");
    Heard first = Render(0.2);
    s.PlayOneShot("test/unheard");
    Heard second = Render(0.2);

    EXPECT_EQ(log.Count("Sounds: clip \"test/unheard\" has no sound in the sound library; it plays a tick"),
              1);
    // A tick: a few hundredths of a second, softly.
    for (const Heard* h : {&first, &second}) {
        EXPECT_GT(h->Peak(0, 0.01), 0.05);
        EXPECT_LT(h->Peak(0, 0.2), 0.3);
        EXPECT_LT(h->LastSound(), 0.04);
    }
}

TEST_F(SoundPlayerTest, ALoopGoesOnAndFollowsItsSourcesVolumeWithoutStarting) {
    AudioSource& s = Source("Organ", 1);
    s.SetClip("test/drone");
    s.SetLoop(true);
    s.Play();
    Heard full = Render(1.2);
    EXPECT_GT(full.Rms(0.05, 0.45), 0.01);
    EXPECT_GT(full.Rms(0.55, 0.95), 0.01);  // its second time round
    EXPECT_GT(full.Rms(1.05, 1.2), 0.01);

    s.SetVolume(0);
    Heard muted = Render(0.5);
    EXPECT_EQ(muted.Peak(0.01, 0.5), 0);

    s.SetVolume(0.5f);
    Heard half = Render(0.3);
    EXPECT_GT(half.Rms(0.05, 0.3), 0.005);
    EXPECT_EQ(player.Mixer().Voices(), 1);  // the same loop all along
}

TEST_F(SoundPlayerTest, StoppingASourceFadesAllItPlaysAndLeavesTheOthers) {
    AudioSource& a = Source("A");
    a.SetClip("test/drone");
    a.SetLoop(true);
    a.Play();
    a.PlayOneShot("test/chime");
    AudioSource& b = Source("B");
    b.PlayOneShot("test/bell");
    Render(0.05);
    EXPECT_EQ(player.Mixer().Voices(), 3);

    a.Stop();
    Render(0.02);  // the fade of a stop
    EXPECT_EQ(player.Mixer().Voices(), 1);
}

TEST_F(SoundPlayerTest, APauseIsSilentAndTheSoundGoesOnWhereItStopped) {
    // The same chime on a mixer of its own, never paused, is what the player should go on with.
    SoundMixer reference;
    ASSERT_TRUE(reference.LoadSoundfont(SoundBank::kSoundfont));
    SoundBank bank(reference);
    reference.PlayOneShot(1, bank.Get("test/chime"), 0.6, 1, 1);
    Source("Chime").PlayOneShot("test/chime");

    std::vector<float> played(2 * 4410), expected(2 * 4410);
    player.Render(played.data(), 4410);
    reference.Render(expected.data(), 4410);
    EXPECT_EQ(played, expected);
    eng.SendApplicationPause(true);
    Heard paused = Render(0.3);
    EXPECT_EQ(paused.Peak(0, 0.3), 0);
    eng.SendApplicationPause(false);
    player.Render(played.data(), 4410);
    reference.Render(expected.data(), 4410);
    EXPECT_GT(Heard{expected}.Rms(0, 0.1), 0.01);
    EXPECT_EQ(played, expected);
}

TEST_F(SoundPlayerTest, ThemeSoundsAreDecodedAtTheMixersRate) {
    struct Case {
        const char* file;
        double seconds;  // as the theme gives them, recorded at 44.1 and 48 kHz
    };
    for (const Case& c : {Case{"bell", 0.14}, Case{"message-new-instant", 1.03}}) {
        SCOPED_TRACE(c.file);
        SoundData d = SoundBank::FromThemeFile(std::string(SoundBank::kThemeFolder) + "/" + c.file + ".oga");
        ASSERT_TRUE(d.samples) << "install sound-theme-freedesktop";
        EXPECT_NEAR(static_cast<double>(d.samples->size() / 2) / SoundMixer::kRate, c.seconds, 0.01);
    }
    EXPECT_FALSE(SoundBank::FromThemeFile("/nonexistent/bell.oga").samples);
}

TEST_F(SoundPlayerTest, TheAudioDevicePlaysWhatTheSourcesPlay) {
    // SDL's disk driver writes what it is given to a file, as fast as a device would take it.
    testsupport::TempDir dir;
    const std::string out = dir.File("device.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    ASSERT_TRUE(player.OpenDevice());
    AudioSource& s = Source("Organ");
    s.SetClip("test/drone");
    s.SetLoop(true);
    s.Play();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    player.CloseDevice();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");

    const std::string bytes = testsupport::ReadFileBytes(out);
    Heard h;
    h.samples.resize(bytes.size() / sizeof(float));
    std::memcpy(h.samples.data(), bytes.data(), h.samples.size() * sizeof(float));
    ASSERT_GT(h.Seconds(), 0.1);
    EXPECT_GT(h.Rms(0, h.Seconds()), 0.01);
}

// The sample world's sound library, heard as a player would hear it.
TEST(SampleSoundsTest, EverySoundOfTheLibraryIsHeardWithinItsClipAndNothingClips) {
    Assets::SetContentRoot(GAME_CONTENT_DIR);
    LogCapture log;
    SoundMixer mixer;
    ASSERT_TRUE(mixer.LoadSoundfont(SoundBank::kSoundfont));
    SoundBank bank(mixer);
    ASSERT_FALSE(Assets::SoundNames().empty());
    for (const std::string& name : Assets::SoundNames()) {
        SCOPED_TRACE(name);
        const AudioClip* clip = AudioClip::Find(name);
        ASSERT_NE(clip, nullptr);
        const SoundData& sound = bank.Get(name);
        EXPECT_TRUE(sound.samples || sound.notes);
        // At full volume, as the sound source plays one-shots at the sound setting's default.
        mixer.PlayOneShot(1, sound, clip->length, 1, 1);
        Heard h;
        h.samples.resize(2 * static_cast<size_t>((clip->length + 0.1) * Heard::kRate));
        mixer.Render(h.samples.data(), static_cast<int>(h.samples.size() / 2));
        EXPECT_GT(h.Rms(0, clip->length), 0.005);
        EXPECT_LT(h.Peak(0, clip->length), 0.99);
        EXPECT_EQ(h.Peak(clip->length + 0.001, clip->length + 0.1), 0);
        if (std::getenv("GAME_TEST_SOUND_LEVELS"))
            std::printf("%-24s rms %.4f peak %.3f\n", name.c_str(), h.Rms(0, clip->length),
                        h.Peak(0, clip->length));
    }
    EXPECT_FALSE(log.Contains("plays a tick")) << log.Lines()[0];
    Assets::SetContentRoot("content");
}

}  // namespace
