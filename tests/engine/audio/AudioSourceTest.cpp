/*
 * Checks audio sources from two sides: the source's own clock and playing flag, and the list of
 * commands that a recording mixer received. The fixture adds the audio module to an engine,
 * registers two short clips by name and length, and builds sources that are fully configured
 * before they wake. Tests then move the engine's time forward and compare both sides, often by the
 * exact number of records. The last test leaves the audio module out and shows that a source still
 * keeps time without it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {

using namespace engine;
using Kind = AudioRecord::Kind;

class AudioTest : public ::testing::Test {
protected:
    Engine eng;
    // Reached through the module added to eng, so eng must be declared first and the reference is
    // good only while the engine lives.
    RecordingMixer& mixer = *eng.AddModule<AudioModule>().Recording();

    AudioTest() {
        AudioClip::Register("test/theme", 2.0f);
        AudioClip::Register("test/pop", 0.3f);
    }
    // A source on a new object, configured before it wakes.
    AudioSource& Source(const std::string& clip, bool loop, bool playOnAwake) {
        SceneObject& o = SceneObject::Create("Speaker");
        // Kept inactive until the setters have run; otherwise the source would wake before it had
        // its clip and its play-on-awake flag.
        o.SetActive(false);
        auto& s = o.AddComponent<AudioSource>();
        s.SetClip(clip);
        s.SetLoop(loop);
        s.SetPlayOnAwake(playOnAwake);
        o.SetActive(true);
        return s;
    }
};

TEST_F(AudioTest, ClipPlaysForItsLengthUnlessItLoops) {
    AudioSource& once = Source("test/theme", false, true);
    AudioSource& looped = Source("test/theme", true, true);
    EXPECT_EQ(mixer.Count(Kind::Play, "test/theme"), 2);
    eng.Advance(1.5f);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_NEAR(once.GetTime(), 1.5f, 1e-3f);
    // 2.5 seconds in total against a 2-second clip: the single play has ended and its time is back
    // at 0, while the loop has wrapped to 0.5.
    eng.Advance(1.0f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_FLOAT_EQ(once.GetTime(), 0);
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_NEAR(looped.GetTime(), 0.5f, 1e-3f);
}

TEST_F(AudioTest, PlayRestartsAndStopCutsEverything) {
    AudioSource& s = Source("test/theme", false, false);
    EXPECT_TRUE(mixer.Records().empty());
    s.Play();
    eng.Advance(1.0f);
    s.Play();
    EXPECT_NEAR(s.GetTime(), 0, 1e-6f);
    s.PlayOneShot("test/pop", 0.5f);
    s.PlayOneShot("test/pop", 0.5f);
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
    s.Stop();  // nothing sounds: nothing to tell the mixer
    // Play, Play, two one-shots and one Stop. Restarting sends no Stop of its own, and a single
    // Stop covers the clip and both one-shots.
    ASSERT_EQ(mixer.Records().size(), 5u);
    EXPECT_EQ(mixer.Records()[4].kind, Kind::Stop);
    EXPECT_EQ(mixer.Records()[4].objectName, "Speaker");
}

TEST_F(AudioTest, OneShotsOverlapWithTheirOwnVolumeAndEndOnTheirOwn) {
    AudioSource& s = Source("", false, false);
    s.SetVolume(0.8f);
    s.PlayOneShot("test/pop", 0.5f);
    eng.Advance(0.2f);
    s.PlayOneShot("test/pop", 1.0f);
    EXPECT_TRUE(s.IsPlaying());
    // The first pop runs from 0 to 0.3 and the second from 0.2 to 0.5. At 0.4 only the second
    // sounds, and at 0.6 neither does.
    eng.Advance(0.2f);
    EXPECT_TRUE(s.IsPlaying());  // the second is still going
    eng.Advance(0.2f);
    EXPECT_FALSE(s.IsPlaying());
    ASSERT_EQ(mixer.Count(Kind::OneShot, "test/pop"), 2);
    // The mixer gets the product of the two volumes: 0.5 * 0.8 = 0.4, then 1.0 * 0.8 = 0.8.
    EXPECT_FLOAT_EQ(mixer.Records()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(mixer.Records()[1].volume, 0.8f);
}

TEST_F(AudioTest, VolumeChangesReachTheMixerWhilePlaying) {
    AudioSource& s = Source("test/theme", true, true);
    s.SetVolume(0.25f);
    s.SetVolume(0.25f);
    s.SetVolume(7);
    EXPECT_FLOAT_EQ(s.GetVolume(), 1);
    // Three calls but two records: repeating 0.25 changes nothing and is not sent, and 7 is
    // limited to 1 before it is.
    EXPECT_EQ(mixer.Count(Kind::Volume), 2);
}

TEST_F(AudioTest, DisablingStopsAndEnablingPlaysOnAwakeAgain) {
    AudioSource& s = Source("test/theme", true, true);
    s.GetSceneObject().SetActive(false);
    EXPECT_FALSE(s.IsPlaying());
    s.GetSceneObject().SetActive(true);
    EXPECT_TRUE(s.IsPlaying());
    // One Play from the first wake and one from the second; the Stop between them comes from
    // deactivating the object.
    EXPECT_EQ(mixer.Count(Kind::Play), 2);
    EXPECT_EQ(mixer.Count(Kind::Stop), 1);
}

TEST_F(AudioTest, MissingClipsAreLoggedAndNothingPlays) {
    // Opened before the source is built, so that complaints raised while it is set up and woken
    // are counted too.
    LogCapture log;
    AudioSource& s = Source("test/unknown", false, true);
    s.PlayOneShot("test/alsoUnknown");
    s.SetClip("");
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(mixer.Records().empty());
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains("test/unknown"));
    EXPECT_TRUE(log.Contains("test/alsoUnknown"));
    EXPECT_FALSE(AudioClip::Register("test/bad", -1));
}

TEST(AudioWithoutMixerTest, SourcesStillKeepTime) {
    Engine eng;
    AudioClip::Register("test/beep", 0.5f);
    // The object is active from the start, so the source wakes before it has a clip and has to be
    // told to play.
    auto& s = SceneObject::Create("Quiet").AddComponent<AudioSource>();
    s.SetClip("test/beep");
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
    eng.Advance(0.6f);
    EXPECT_FALSE(s.IsPlaying());
}

}  // namespace
