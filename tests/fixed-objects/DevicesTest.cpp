// The monitor and the radio (taps step off, 0, 1, ..., last, off; a Music entry replaces the
// area's music while it plays, a Sound entry loops on the device), the speakers they drive, the
// telephone's ring and the clocks, in the starter area on the Play screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Services.h"
#include "engine/services/TimeZone.h"
#include "engine/services/TrustedClock.h"
#include "fixed-objects/Clock.h"
#include "fixed-objects/Monitor.h"
#include "fixed-objects/Radio.h"
#include "fixed-objects/Speaker.h"
#include "fixed-objects/Telephone.h"
#include "tests/environment/EnvironmentFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::AudioType;
using game::ChannelDevice;
using game::Monitor;
using game::Radio;

namespace {

constexpr Vector3 kDeviceAt{1000, 0, 0};
constexpr const char* kAreaTune = "AreaTune";

class DeviceTest : public envtest::EnvironmentTest {
public:
    void SetUp() override {
        EnvironmentTest::SetUp();
        for (const char* clip : {kAreaTune, "Tune", "OtherTune", "Cartoon", "News", "Ring"})
            engine::AudioClip::Register(clip, 1);
        for (int i = 0; i < game::kAreaIdCount; i++) {
            AreaOf(static_cast<game::AreaId>(i)).dayMusic = {kAreaTune};
            AreaOf(static_cast<game::AreaId>(i)).nightMusic = {kAreaTune};
        }
        game::GameManager::PlayMusic({kAreaTune}, false);
    }

    // A touch item of its own 80x80 box at `at`.
    engine::TouchItem& TapArea(SceneObject& parent, Vector3 at) {
        engine::TouchItem& item = TapItem("Tap", parent.GetTransform());
        item.GetSceneObject().GetTransform().SetPosition(at);
        return item;
    }
    // A looping effect that waits to be played, as the content's are.
    static engine::ParticleEffect& Effect(const char* name, SceneObject& parent) {
        auto& e = Child(name, parent).AddComponent<engine::ParticleEffect>();
        e.SetPlayOnAwake(false);
        e.SetLooping(true);
        return e;
    }
    game::Speaker& MakeSpeaker(const char* name) {
        SceneObject& o = Inactive(name, Props());
        auto& s = o.AddComponent<game::Speaker>();
        s.openedLoopEffect = &Effect("Pulse", o);
        o.SetActive(speakersWakeFirst);
        speakers.push_back(&s);
        return s;
    }
    // A device of kind T with the entries `audio` (one picture each for a monitor), two speakers
    // and its tap area at kDeviceAt; `prepare` runs before it wakes.
    template <class T>
    T& MakeDevice(const std::vector<game::DeviceAudio>& audio, const std::function<void(T&)>& prepare = {}) {
        speakers.clear();
        pictures.clear();
        game::Speaker& left = MakeSpeaker("LeftSpeaker");
        game::Speaker& right = MakeSpeaker("RightSpeaker");
        SceneObject& o = Inactive("Device", Props());
        T& d = o.template AddComponent<T>();
        d.uiItem = &TapArea(o, kDeviceAt);
        d.speakers = {&left, &right};
        for (const game::DeviceAudio& a : audio) {
            if constexpr (std::is_same_v<T, Monitor>) {
                Monitor::Screen s;
                static_cast<game::DeviceAudio&>(s) = a;
                SceneObject& picture = Child("Picture" + std::to_string(pictures.size()), o);
                pictures.push_back(&picture);
                s.sprite = &picture;
                d.screens.push_back(s);
            } else {
                Radio::Channel c;
                static_cast<game::DeviceAudio&>(c) = a;
                d.channels.push_back(c);
            }
        }
        if (prepare) prepare(d);
        o.SetActive(true);
        return d;
    }

    // What a player hears and sees of a device: on, the entry shown, the pictures shown, the
    // speakers pulsing, the game's music and whether it is forced, the device's own loop.
    struct Seen {
        bool on;
        int entry;
        std::string pictures;
        bool speakersPulse;
        std::string music;
        bool forced;
        std::string ownLoop;
        bool operator==(const Seen&) const = default;
    };
    template <class T>
    Seen Look(const T& d) const {
        Seen s{d.IsOn(), 0, "", true, "", gm->audios.isForceMusic, ""};
        if constexpr (std::is_same_v<T, Monitor>)
            s.entry = d.CurrentScreen();
        else
            s.entry = d.CurrentChannel();
        for (size_t i = 0; i < pictures.size(); i++)
            if (pictures[i]->ActiveSelf()) s.pictures += std::to_string(i);
        for (const game::Speaker* sp : speakers)
            s.speakersPulse = s.speakersPulse && sp->openedLoopEffect->IsPlaying();
        const engine::AudioSource& music = *gm->audios.musicSource.Get();
        s.music = music.IsPlaying() ? music.GetClip() : "";
        const engine::AudioSource& own = *d.AudioSource();
        s.ownLoop = own.IsPlaying() && own.GetLoop() ? own.GetClip() : "";
        return s;
    }

    std::vector<game::Speaker*> speakers;
    std::vector<SceneObject*> pictures;
    // Off: the speakers are left asleep for the test to wake after the device.
    bool speakersWakeFirst = true;
};

void PrintTo(const DeviceTest::Seen& s, std::ostream* os) {
    *os << "{on " << s.on << ", entry " << s.entry << ", pictures '" << s.pictures << "', speakers "
        << s.speakersPulse << ", music '" << s.music << "', forced " << s.forced << ", own '" << s.ownLoop
        << "'}";
}

const game::DeviceAudio kCartoon{AudioType::Sound, {"Cartoon"}, true};
const game::DeviceAudio kTune{AudioType::Music, {"Tune"}, false};
const game::DeviceAudio kNews{AudioType::Sound, {"News"}, true};

TEST_F(DeviceTest, MonitorTapsStepThroughItsScreensAndOffWithTheirPicturesSoundsAndForcedMusic) {
    Monitor& m = MakeDevice<Monitor>({kCartoon, kTune, kNews});
    EXPECT_EQ(Look(m), (Seen{false, 0, "", false, kAreaTune, false, ""})) << "starts off";
    const std::vector<Seen> taps = {
        {true, 0, "0", true, kAreaTune, false, "Cartoon"},
        {true, 1, "1", false, "Tune", true, ""},
        // Leaving the Music screen brings the area's music back at once and starts the loop.
        {true, 2, "2", true, kAreaTune, false, "News"},
        {false, 2, "", false, kAreaTune, false, ""},
        {true, 0, "0", true, kAreaTune, false, "Cartoon"},
    };
    for (size_t i = 0; i < taps.size(); i++) {
        Tap(kDeviceAt);
        EXPECT_EQ(Look(m), taps[i]) << "after tap " << i + 1;
    }
}

TEST_F(DeviceTest, RadioStepsThroughItsChannelsAsTheMonitorDoesWithoutPictures) {
    Radio& r = MakeDevice<Radio>({kTune, kNews});
    const std::vector<Seen> taps = {
        {true, 0, "", false, "Tune", true, ""},
        {true, 1, "", true, kAreaTune, false, "News"},
        {false, 1, "", false, kAreaTune, false, ""},
    };
    for (size_t i = 0; i < taps.size(); i++) {
        Tap(kDeviceAt);
        EXPECT_EQ(Look(r), taps[i]) << "after tap " << i + 1;
    }
}

// SetMonitor and SetRadio from code: out-of-range entries show the first.
struct SetCase {
    const char* name;
    bool on;
    int entry;
    int shown;
};

class DeviceSetTest : public DeviceTest, public testing::WithParamInterface<SetCase> {};

TEST_P(DeviceSetTest, AnEntryOutOfRangeShowsTheFirst) {
    const SetCase& c = GetParam();
    Monitor& m = MakeDevice<Monitor>({kCartoon, kTune, kNews});
    m.SetMonitor(c.on, c.entry);
    EXPECT_EQ(m.IsOn(), c.on);
    EXPECT_EQ(Look(m).pictures, c.on ? std::to_string(c.shown) : "");
    Radio& r = MakeDevice<Radio>({kCartoon, kTune, kNews});
    r.SetRadio(c.on, c.entry);
    EXPECT_EQ(r.IsOn(), c.on);
    if (c.on) {
        EXPECT_EQ(r.CurrentChannel(), c.shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, DeviceSetTest,
                         testing::Values(SetCase{"Seven", true, 7, 0}, SetCase{"Three", true, 3, 0},
                                         SetCase{"MinusOne", true, -1, 0}, SetCase{"Two", true, 2, 2},
                                         SetCase{"Off", false, 1, 0}),
                         [](const testing::TestParamInfo<SetCase>& p) { return std::string(p.param.name); });

TEST_F(DeviceTest, SwitchingAMusicScreenOffRestoresTheAreaMusicAtOnce) {
    Monitor& m = MakeDevice<Monitor>({kCartoon, kTune}, [](Monitor& d) {
        d.starterState = true;
        d.starterScreen = 1;
    });
    EXPECT_EQ(Look(m), (Seen{true, 1, "1", false, "Tune", true, ""})) << "starts on its Music screen";
    // A play request without force leaves forced music alone.
    game::GameManager::PlayMusic({"OtherTune"}, false);
    EXPECT_EQ(Look(m).music, "Tune");
    m.SetMonitor(false, 0);
    EXPECT_EQ(Look(m), (Seen{false, 1, "", false, kAreaTune, false, ""}));
}

TEST_F(DeviceTest, CallsBeforeSetUpOnlySetTheStarterValues) {
    Monitor& m = MakeDevice<Monitor>({kCartoon, kTune, kNews}, [](Monitor& d) { d.SetMonitor(true, 2); });
    EXPECT_EQ(Look(m), (Seen{true, 2, "2", true, kAreaTune, false, "News"}));
}

TEST_F(DeviceTest, SpeakersThatWakeAfterADeviceStartingOnPulseWithIt) {
    // The speakers of a scene file may stand after their device: they wake later than it.
    speakersWakeFirst = false;
    Monitor& m = MakeDevice<Monitor>({kCartoon}, [](Monitor& d) { d.starterState = true; });
    for (game::Speaker* s : speakers) s->GetSceneObject().SetActive(true);
    RunFor(0.1f);
    EXPECT_EQ(Look(m), (Seen{true, 0, "0", true, kAreaTune, false, "Cartoon"}));
}

TEST_F(DeviceTest, AMusicScreenTakesTheMusicBackWhenItsAreaIsShownAgain) {
    Monitor& m = MakeDevice<Monitor>({kTune});
    Tap(kDeviceAt);
    ASSERT_EQ(Look(m).music, "Tune");
    // Away: the switch clears the forcing and the other area's music plays after a second.
    AreaOf(game::AreaId::RoyalHall).dayMusic = {"OtherTune"};
    game::GameManager::SwitchArea(game::AreaId::RoyalHall, 0.5f, false);
    eng.Advance(1.5f);
    EXPECT_EQ(Look(m).music, "OtherTune");
    EXPECT_FALSE(gm->audios.isForceMusic);
    EXPECT_TRUE(m.IsForcingMusic()) << "the monitor still counts itself as playing its music";
    game::GameManager::SwitchArea(game::AreaId::FrontManor, 0.5f, false);
    eng.Advance(1.5f);
    EXPECT_EQ(Look(m), (Seen{true, 0, "0", false, "Tune", true, ""}));
}

TEST_F(DeviceTest, ADeviceWithoutItsTapAreaOrEntriesStaysInertAndIsNamed) {
    Monitor& m = MakeDevice<Monitor>({}, [](Monitor& d) { d.starterState = true; });
    EXPECT_FALSE(m.IsReady());
    EXPECT_TRUE(log.Contains(
        "Monitor : \"Game/World/FrontManor/Environment/Device\" sets no screens; it stays inert"))
        << testing::PrintToString(log.Lines());
    Tap(kDeviceAt);
    m.SetMonitor(true, 0);
    EXPECT_FALSE(m.IsOn());
    Radio& r = MakeDevice<Radio>({kTune}, [](Radio& d) { d.uiItem = nullptr; });
    EXPECT_TRUE(log.Contains("Radio : \"Game/World/FrontManor/Environment/Device\" sets no uiItem"))
        << testing::PrintToString(log.Lines());
    r.SetRadio(true, 0);
    EXPECT_FALSE(r.IsOn());
    EXPECT_EQ(Look(r).music, kAreaTune);
}

// ---- the telephone ----

TEST_F(DeviceTest, TelephoneRingsForItsDurationAndIgnoresTapsMeanwhile) {
    SceneObject& o = Inactive("Phone", Props());
    auto& phone = o.AddComponent<game::Telephone>();
    phone.uiItem = &TapArea(o, kDeviceAt);
    phone.animator = &Child("Body", o).AddComponent<engine::Animator>();
    phone.ringingLoopEffect = &Effect("Rings", o);
    phone.ringingLoopSound = {"Ring"};
    o.SetActive(true);
    const auto ringing = [&] {
        const engine::AudioSource& own = *phone.AudioSource();
        const bool sound = own.IsPlaying() && own.GetLoop() && own.GetClip() == "Ring";
        const bool all = phone.IsPhoneRinging() && phone.animator->GetBool("isRinging") &&
                         phone.ringingLoopEffect->IsPlaying() && sound;
        const bool none = !phone.IsPhoneRinging() && !phone.animator->GetBool("isRinging") &&
                          !phone.ringingLoopEffect->IsPlaying() && !own.IsPlaying();
        return all ? std::string("ringing") : none ? std::string("quiet") : std::string("mixed");
    };
    EXPECT_EQ(ringing(), "quiet");
    Tap(kDeviceAt);
    EXPECT_EQ(ringing(), "ringing");
    RunFor(1);
    Tap(kDeviceAt);  // ignored: the ring still ends 2 s after it began
    RunFor(0.85f);
    EXPECT_EQ(ringing(), "ringing");
    RunFor(0.2f);
    EXPECT_EQ(ringing(), "quiet");
    Tap(kDeviceAt);
    EXPECT_EQ(ringing(), "ringing") << "a tap after the ring rings again";
    EXPECT_TRUE(phone.animator->GetKeepAnimatorStateOnDisable());
}

// ---- the clocks ----

// The device's clock at a given local time (the zone is universal time), moving with the frames.
class ClockTest : public DeviceTest {
public:
    void SetUp() override {
        DeviceTest::SetUp();
        device = std::make_shared<engine::FakeDeviceClock>(At(10, 15, 42));
        engine::Services::SetClock(std::make_unique<engine::TrustedClock>(device));
    }
    // Later than any time the save has seen, which the clock never goes back before.
    static engine::DateTime At(int h, int m, int s, int day = 6) {
        return {2040, 5, day, h, m, s, engine::DateTimeKind::Utc};
    }
    game::Clock& MakeClock(game::ClockType type) {
        SceneObject& o = Inactive("Clock", Props());
        auto& c = o.AddComponent<game::Clock>();
        c.clockType = type;
        c.hourHand = &Child("Hour", o);
        c.minuteHand = &Child("Minute", o);
        c.timeText = &Child("Text", o).AddComponent<engine::TextMesh>();
        o.SetActive(true);
        return c;
    }
    void Run(float seconds) {
        const int steps = static_cast<int>(seconds / Step() + 0.5f);
        for (int i = 0; i < steps; i++) {
            device->Advance(Step());
            StepOnce();
        }
    }
    static std::string Text(const game::Clock& c) { return c.timeText->GetText(); }
    static float Angle(const engine::Ref<SceneObject>& hand) {
        return hand->GetTransform().GetLocalEulerAngles().z;
    }

    engine::LocalTimeZoneOverride utc{engine::FixedTimeZone::FromMinutes(0)};
    std::shared_ptr<engine::FakeDeviceClock> device;
};

TEST_F(ClockTest, ShowsTheTimeAtOnceAndThenAtTheStartOfEveryMinute) {
    game::Clock& c = MakeClock(game::ClockType::Digital);
    EXPECT_EQ(Text(c), "10:15");
    // The device's time jumps five minutes on: the clock shows it only at its next minute, 18 s
    // after it was enabled at 42 s past.
    device->SetWallTime(At(10, 20, 42));
    Run(17.9f);
    EXPECT_EQ(Text(c), "10:15");
    Run(0.2f);
    EXPECT_EQ(Text(c), "10:21");
    Run(59.6f);
    EXPECT_EQ(Text(c), "10:21");
    Run(0.4f);
    EXPECT_EQ(Text(c), "10:22");
    // Disabled it stops; enabled again it shows the time at once.
    c.GetSceneObject().SetActive(false);
    Run(120);
    EXPECT_EQ(Text(c), "10:22");
    c.GetSceneObject().SetActive(true);
    EXPECT_EQ(Text(c), "10:24");
}

struct DigitalCase {
    int h, m, s;
    const char* text;
};

class DigitalClockTest : public ClockTest, public testing::WithParamInterface<DigitalCase> {};

TEST_P(DigitalClockTest, ReadsHourAndMinuteWithoutLeadingZeros) {
    const DigitalCase& c = GetParam();
    device->SetWallTime(At(c.h, c.m, c.s, 7));  // the next day, so that the clock moves forwards
    EXPECT_EQ(Text(MakeClock(game::ClockType::Digital)), c.text);
}

INSTANTIATE_TEST_SUITE_P(Times, DigitalClockTest,
                         testing::Values(DigitalCase{10, 5, 0, "10:5"}, DigitalCase{9, 5, 59, "9:5"},
                                         DigitalCase{0, 0, 0, "0:0"}, DigitalCase{23, 59, 59, "23:59"},
                                         DigitalCase{12, 30, 0, "12:30"}));

TEST_F(ClockTest, AnalogHandsTurnTwiceADayAndOnceAnHourWithTheirFractions) {
    game::Clock& c = MakeClock(game::ClockType::Analog);
    // 10:15:42 is 10.695 hours and 15.7 minutes.
    EXPECT_NEAR(Angle(c.hourHand), -30 * (10 + 15.7 / 60), 1e-3);
    EXPECT_NEAR(Angle(c.minuteHand), -6 * 15.7, 1e-3);
    device->SetWallTime(At(22, 15, 42));
    Run(18.1f);  // the update at the start of the next minute
    EXPECT_NEAR(Angle(c.hourHand), -30 * (22 + 16.0 / 60), 0.01);
    EXPECT_NEAR(Angle(c.minuteHand), -6 * 16, 0.05);
}

TEST_F(ClockTest, AClockWithoutWhatItShowsOnStaysInert) {
    SceneObject& o = Inactive("Clock", Props());
    auto& c = o.AddComponent<game::Clock>();
    c.clockType = game::ClockType::Digital;
    c.hourHand = &Child("Hour", o);
    c.minuteHand = &Child("Minute", o);
    o.SetActive(true);
    EXPECT_FALSE(c.IsReady());
    EXPECT_TRUE(log.Contains("sets no timeText; it stays inert")) << testing::PrintToString(log.Lines());
    Run(61);
    EXPECT_EQ(c.hourHand->GetTransform().GetLocalEulerAngles().z, 0) << "a digital clock turns no hands";
}

}  // namespace
