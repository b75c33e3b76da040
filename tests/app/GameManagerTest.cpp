/*
 * Runs a scene built in code through the static operations of the game manager and checks what
 * reaches the event bus, the screens, the areas, the music, the saved settings and the tweens.
 * Game time moves when a test runs frames or advances the engine, so waits are exact and lie on
 * either side of the one-second guard that follows a screen or area switch. Tests that need a
 * screen call OpenHome first and then OpenPlay, because a switch asked for inside the guard is
 * dropped. Bus tests read a shared journal of labels, and music tests count the plays the
 * recording mixer has noted.
 */
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "app/GameManager.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "game-data/GameData_Money.h"

using game::AreaId;
using game::GameEvent;
using game::GameManager;
using game::GamePopupId;
using game::ScreenType;
using game::TimeCycle;
using shelltest::BusListener;

namespace {

// ---- the bus ----

class EventBusTest : public shelltest::GameSceneTest {
protected:
    // Shared by all listeners made below, so the order of labels is the order of calls across
    // them, not just within one.
    std::vector<std::string> journal;
    // The listener sits on an object of its own outside the game root, so it outlives a test that
    // destroys the root. The label names the object and is also what it writes to the journal.
    BusListener& Listener(const char* label) {
        auto& l = engine::SceneObject::Create(label).AddComponent<BusListener>();
        l.journal = &journal;
        l.label = label;
        return l;
    }
};

// Creation order (a, b) and subscription order (b, a) differ on purpose, so the result can come
// only from the subscriptions. The UpdateMoney subscription must not add a third entry.
TEST_F(EventBusTest, ListenersRunInTheOrderTheySubscribed) {
    BusListener& a = Listener("a");
    BusListener& b = Listener("b");
    GameManager::StartListening(GameEvent::SwitchArea, &b, &BusListener::OnEvent);
    GameManager::StartListening(GameEvent::SwitchArea, &a, &BusListener::OnEvent);
    GameManager::StartListening(GameEvent::UpdateMoney, &a, &BusListener::OnEvent);
    GameManager::TriggerEvent(GameEvent::SwitchArea);
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a"}));
}

// Counts are relative to the entries the manager starts with: raising an unheard event adds none,
// the first listen adds one, and removing the last listener leaves that entry in place.
TEST_F(EventBusTest, EntriesAreMadeOnFirstListenAndStayWhenEmptied) {
    const int before = gm->EventEntryCount();  // the game manager listens to the volume itself
    GameManager::TriggerEvent(GameEvent::UnlockArea);
    EXPECT_EQ(gm->EventEntryCount(), before);

    BusListener& a = Listener("a");
    GameManager::StartListening(GameEvent::UnlockArea, &a, &BusListener::OnEvent);
    EXPECT_EQ(gm->EventEntryCount(), before + 1);
    GameManager::StopListening(GameEvent::UnlockArea, &a, &BusListener::OnEvent);
    GameManager::StopListening(GameEvent::UnlockArea, &a, &BusListener::OnEvent);  // not there: nothing
    GameManager::StopListening(GameEvent::LockArea, &a, &BusListener::OnEvent);    // no entry: nothing
    EXPECT_EQ(gm->EventEntryCount(), before + 1);
    GameManager::TriggerEvent(GameEvent::UnlockArea);
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventBusTest, ListenerLeavingDuringARaiseDoesNotDisturbIt) {
    BusListener& a = Listener("a");
    BusListener& b = Listener("b");
    // Takes `other` off the bus while the raise that reached both of them is under way.
    struct Leaver : engine::Behaviour {
        BusListener* other = nullptr;
        void OnEvent() { GameManager::StopListening(GameEvent::SwitchArea, other, &BusListener::OnEvent); }
    };
    auto& leaver = engine::SceneObject::Create("leaver").AddComponent<Leaver>();
    leaver.other = &b;
    // The order matters: the leaver must run after a and before b, so that b is removed while its
    // own turn is still to come. The first raise still reaches b, giving "a", "b"; the second
    // finds it gone and adds only "a". A raise that walked the live list would skip b the first
    // time.
    GameManager::StartListening(GameEvent::SwitchArea, &a, &BusListener::OnEvent);
    GameManager::StartListening(GameEvent::SwitchArea, &leaver, &Leaver::OnEvent);
    GameManager::StartListening(GameEvent::SwitchArea, &b, &BusListener::OnEvent);
    GameManager::TriggerEvent(GameEvent::SwitchArea);
    GameManager::TriggerEvent(GameEvent::SwitchArea);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(EventBusTest, MoneyChangesAreToldOnTheBus) {
    BusListener& panel = Listener("money");
    GameManager::StartListening(GameEvent::UpdateMoney, &panel, &BusListener::OnEvent);
    game::GameMoney::Reward(game::CurrencyType::Star, 5);
    // With false as the last argument the reward stays off the bus, so two rewards leave one
    // entry.
    game::GameMoney::Reward(game::CurrencyType::Star, 5, false);
    EXPECT_EQ(journal, std::vector<std::string>{"money"});
}

TEST_F(EventBusTest, WithoutAGameManagerEveryOperationIsDropped) {
    BusListener& a = Listener("a");
    engine::Destroy(*root);
    // An assert, not an expect: with a manager still alive the calls below would prove nothing.
    ASSERT_EQ(GameManager::instance.Get(), nullptr);
    GameManager::StartListening(GameEvent::SwitchArea, &a, &BusListener::OnEvent);
    GameManager::TriggerEvent(GameEvent::SwitchArea);
    GameManager::StopListening(GameEvent::SwitchArea, &a, &BusListener::OnEvent);
    EXPECT_TRUE(journal.empty());

    // A subscription made while there was none is lost for the next game manager too.
    eng.RunFrame(1.0f / 30);
    // Build appends to this vector but overwrites the areas by index. Without the clear, PopupOf
    // would go on returning the destroyed popups at the front.
    popups.clear();
    Build();
    GameManager::TriggerEvent(GameEvent::SwitchArea);
    EXPECT_TRUE(journal.empty());
}

// ---- static operations without a game manager ----

using GameManagerTest = shelltest::GameSceneTest;

TEST_F(GameManagerTest, StaticOperationsAnswerNoneWithoutAGameManager) {
    engine::Destroy(*root);
    EXPECT_EQ(GameManager::GetMainCamera(), nullptr);
    EXPECT_EQ(GameManager::GetPlayScreen(), nullptr);
    EXPECT_EQ(GameManager::GetEffectParent(), nullptr);
    EXPECT_EQ(GameManager::GetPopup(GamePopupId::Load), nullptr);
    EXPECT_EQ(GameManager::GetResultPopup(game::ResultPopupId::ParentalGate), nullptr);
    // The screen has no null to answer with, so Home stands for none here.
    EXPECT_EQ(GameManager::GetCurrentScreen(), ScreenType::Home);
    GameManager::SwitchScreen(ScreenType::Play, false);
    GameManager::SwitchArea(AreaId::Kitchen, 0.5f, false);
    GameManager::SwitchTimeCycle(TimeCycle::Night, false);
    GameManager::PlayMusic({"Radio"}, true);
    GameManager::PlayShotSound({"Click"});
    GameManager::StopMusic();
    GameManager::StopShotSound();
    GameManager::EnableForceMusic();
    GameManager::DisableForceMusic();
    // The Night request must not reach the world data, which outlives the manager.
    EXPECT_EQ(game::GameData::World.Cycle, TimeCycle::Day);
    // Zero records also depends on the root being destroyed before the first frame, as that frame
    // would lead to the home music.
    EXPECT_EQ(Mixer().Records().size(), 0u);
}

// ---- start of the scene ----

TEST_F(GameManagerTest, CreationSetsUpTheSceneAndReportsTheGame) {
    // No frame has run yet, so everything checked here happens while Build activates the root.
    // Build wires the fields with the root inactive and activates it last.
    EXPECT_EQ(GameManager::instance.Get(), gm);
    EXPECT_TRUE(world->isInitialized);
    for (game::Popup* p : popups) EXPECT_FALSE(p->IsActivate());
    EXPECT_FALSE(gate->IsActivate());
    EXPECT_FALSE(music->GetPlayOnAwake());
    EXPECT_FLOAT_EQ(music->GetVolume(), game::GameData::Setting.AudioMusicVolume);
    EXPECT_FLOAT_EQ(sound->GetVolume(), game::GameData::Setting.AudioSoundVolume);
    EXPECT_EQ(Play().screenCamera.Get(), camera);
    EXPECT_FALSE(world->cacheObjectParent->ActiveSelf());
}

TEST_F(GameManagerTest, FirstFrameOpensHomeBehindTheLoadingPopupThenPlaysHomeMusic) {
    eng.RunFrame(1.0f / 30);
    EXPECT_EQ(GameManager::GetCurrentScreen(), ScreenType::Home);
    EXPECT_TRUE(LoadShown());
    EXPECT_TRUE(homeScreen->ActiveSelf());
    EXPECT_FALSE(playScreen->ActiveSelf());
    for (game::Area* a : areas) EXPECT_FALSE(a->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(music->IsPlaying());
    // Together with the first frame this is about 0.88 s, still inside the guard; the next step
    // brings it to about 1.13 s, past its end. The popup must close and the music start between
    // the two.
    eng.Advance(0.85f);
    EXPECT_TRUE(LoadShown());
    eng.Advance(0.25f);
    EXPECT_FALSE(LoadShown());
    EXPECT_TRUE(MusicPlays("HomeMusic"));
    EXPECT_TRUE(music->GetLoop());
}

TEST_F(GameManagerTest, FirstPlayShowsTheStarterAreaAndLaterOnesKeepWhereThePlayerWas) {
    OpenHome();
    OpenPlay();
    EXPECT_EQ(world->CurrentWorldArea(), AreaId::Garden);
    // The starter section 0.5 of an area 2000 long gives x = 1000.
    EXPECT_NEAR(CameraX(), 1000, 1e-3);
    for (int i = 0; i < game::kAreaIdCount; i++)
        EXPECT_EQ(areas[static_cast<size_t>(i)]->GetSceneObject().ActiveSelf(),
                  i == static_cast<int>(AreaId::Garden));
    // Clips are numbered by area index, so Day6 is the Garden's day music and Day5 below is the
    // Kitchen's.
    EXPECT_TRUE(MusicPlays("Day6"));
    EXPECT_TRUE(playScreen->ActiveSelf());
    EXPECT_FALSE(homeScreen->ActiveSelf());

    // 0.9 of 2000 would put the camera at 1800. The clamped result expected below holds only while
    // half the view is wider than 200 units.
    GameManager::SwitchArea(AreaId::Kitchen, 0.9f, false);
    eng.Advance(1.1f);
    EXPECT_EQ(world->CurrentWorldArea(), AreaId::Kitchen);
    EXPECT_NEAR(CameraX(), 2000 - HalfView(), 1e-3);  // clamped so the view stays in the area
    EXPECT_TRUE(MusicPlays("Day5"));

    GameManager::SwitchScreen(ScreenType::Home, false);
    eng.Advance(1.1f);
    // Going Home hides every area, yet the world keeps its current one, which is how the next Play
    // returns to the Kitchen and not to the starter.
    for (game::Area* a : areas) EXPECT_FALSE(a->GetSceneObject().ActiveSelf());
    OpenPlay();
    EXPECT_EQ(world->CurrentWorldArea(), AreaId::Kitchen);
    EXPECT_NEAR(CameraX(), 2000 - HalfView(), 1e-3);
    EXPECT_TRUE(areas[static_cast<size_t>(AreaId::Kitchen)]->GetSceneObject().ActiveSelf());
}

TEST_F(GameManagerTest, SwitchesWithinTheGuardSecondAreDropped) {
    struct Case {
        const char* name;
        void (*request)();
        bool (*happened)(shelltest::GameSceneTest&);
    };
    // The lambdas capture nothing so that they convert to plain function pointers; the fixture is
    // passed in for the checks that need the world.
    const Case cases[] = {
        {"screen", [] { GameManager::SwitchScreen(ScreenType::Home, false); },
         [](shelltest::GameSceneTest&) { return GameManager::GetCurrentScreen() == ScreenType::Home; }},
        {"area", [] { GameManager::SwitchArea(AreaId::Bathroom, 0, false); },
         [](shelltest::GameSceneTest& t) { return t.world->CurrentWorldArea() == AreaId::Bathroom; }},
        {"cycle", [] { GameManager::SwitchTimeCycle(TimeCycle::Night, false); },
         [](shelltest::GameSceneTest&) { return game::GameData::World.Cycle == TimeCycle::Night; }},
    };
    OpenHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen switch opens the guard for all three cases, which shows that one guard also
        // holds back area and cycle requests. The first request comes at 0.5 s and is dropped; the
        // same request at 1.1 s goes through.
        GameManager::SwitchScreen(ScreenType::Play, false);
        eng.Advance(0.5f);
        c.request();
        EXPECT_FALSE(c.happened(*this));
        eng.Advance(0.6f);  // the guard has ended
        c.request();
        EXPECT_TRUE(c.happened(*this));
        // Back to the Play screen with the day, as every case starts.
        eng.Advance(1.1f);
        // Written straight to the data, so the reset raises no event and touches no music.
        game::GameData::World.Cycle = TimeCycle::Day;
        // The screen case has already ended on Home; the others go back here and wait out the new
        // guard, or the next case's switch to Play would be dropped.
        if (GameManager::GetCurrentScreen() == ScreenType::Play) {
            GameManager::SwitchScreen(ScreenType::Home, false);
            eng.Advance(1.1f);
        }
    }
}

TEST_F(GameManagerTest, AreaSwitchOnTheHomeScreenDoesNothing) {
    OpenHome();
    GameManager::SwitchArea(AreaId::Kitchen, 0.5f, false);
    EXPECT_EQ(world->CurrentWorldArea(), AreaId::FrontManor);
    EXPECT_FALSE(LoadShown());
    // A refused request must not open a guard either, or it would block the next valid switch.
    EXPECT_FALSE(engine::Tweens::IsTweening(gm->GuardTweenId()));
}

TEST_F(GameManagerTest, DayNightSwitchRestartsAreaMusicOnlyWhenTheCycleChanges) {
    std::vector<std::string> journal;
    auto& l = engine::SceneObject::Create("Sky").AddComponent<BusListener>();
    l.journal = &journal;
    l.label = "cycle";
    GameManager::StartListening(GameEvent::SwitchTimeCycle, &l, &BusListener::OnEvent);
    OpenHome();
    OpenPlay();
    // A baseline, since opening Play has already started this clip.
    const int dayPlays = Plays("Day6");

    GameManager::SwitchTimeCycle(TimeCycle::Day, true);  // already day: told, music left alone
    EXPECT_EQ(journal.size(), 1u);
    eng.Advance(1.5f);
    EXPECT_EQ(Plays("Day6"), dayPlays);

    GameManager::SwitchTimeCycle(TimeCycle::Night, true);
    eng.Advance(0.5f);
    EXPECT_EQ(Plays("Night6"), 0);
    // A further change within the second replaces the pending restart.
    GameManager::SwitchTimeCycle(TimeCycle::Day, true);
    // Now 1.1 s after the Night request but only 0.6 s after the Day one. A first restart left
    // pending would have played by now, so both counts must still be unchanged.
    eng.Advance(0.6f);
    EXPECT_EQ(Plays("Night6"), 0);
    EXPECT_EQ(Plays("Day6"), dayPlays);
    eng.Advance(0.5f);
    EXPECT_EQ(Plays("Day6"), dayPlays + 1);

    // Passing false restarts the music at once instead of after the second.
    GameManager::SwitchTimeCycle(TimeCycle::Night, false);
    EXPECT_TRUE(MusicPlays("Night6"));
    // One entry for each of the four requests, including the first, which changed nothing.
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(GameManagerTest, ForcedMusicOutlivesADayNightChangeButNotASwitch) {
    OpenHome();
    OpenPlay();
    GameManager::PlayMusic({"Radio"}, true);
    // Forcing comes after the Radio request, because requests made while it is on are refused.
    GameManager::EnableForceMusic();
    GameManager::PlayMusic({"Day6"}, false);  // refused while forced
    EXPECT_TRUE(MusicPlays("Radio"));
    GameManager::SwitchTimeCycle(TimeCycle::Night, false);
    EXPECT_TRUE(MusicPlays("Radio"));

    // An area switch lifts the force and stops the Radio. The cycle is still Night from above, so
    // the Kitchen starts with Night5 once the guard ends.
    GameManager::SwitchArea(AreaId::Kitchen, 0, false);
    EXPECT_FALSE(music->IsPlaying());  // silent until the guard ends
    eng.Advance(1.1f);
    EXPECT_TRUE(MusicPlays("Night5"));
    EXPECT_FALSE(gm->audios.isForceMusic);
}

TEST_F(GameManagerTest, VolumeEventChangesTheMusicWithoutRestartingIt) {
    OpenHome();
    const int plays = Plays("HomeMusic");
    game::GameData::Setting.AudioMusicVolume = 0.6f;
    game::GameData::Setting.AudioSoundVolume = 0.3f;
    GameManager::TriggerEvent(GameEvent::UpdateAudioVolume);
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.6f);
    EXPECT_FLOAT_EQ(sound->GetVolume(), 0.3f);
    // An unchanged play count rules out a restart, which the playing check alone would not notice.
    EXPECT_EQ(Plays("HomeMusic"), plays);
    EXPECT_TRUE(MusicPlays("HomeMusic"));
}

TEST_F(GameManagerTest, MusicRequestsRestartAndStopAsAsked) {
    OpenHome();
    // Lets the clip move on, so that a time of zero below proves a restart.
    eng.Advance(2.0f);
    const int plays = Plays("HomeMusic");
    GameManager::PlayMusic({"HomeMusic"}, false);
    EXPECT_EQ(Plays("HomeMusic"), plays + 1);
    EXPECT_FLOAT_EQ(music->GetTime(), 0);
    GameManager::PlayMusic({}, false);  // no clip: stopped, no clip
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(music->GetClip(), "");
    GameManager::PlayMusic({"HomeMusic"}, false);
    GameManager::StopMusic();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(music->GetLoop());

    GameManager::PlayShotSound({"Click"});
    GameManager::PlayShotSound({"Click"});
    GameManager::PlayShotSound({});
    EXPECT_EQ(Mixer().Count(engine::AudioRecord::Kind::OneShot, "Click"), 2);
    GameManager::StopShotSound();
    EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(GameManagerTest, PausingSavesTheStoreAndResumingDoesNot) {
    constexpr std::string_view key = "ZUNO_Setting_AudioMusicVolume";
    // The fallback of -1 lies outside the volumes used here, so a missing key can't pass for a
    // saved value.
    auto stored = [&] { return engine::Services::PlainPreferences().GetFloat(key, -1); };
    const float before = stored();
    game::GameData::Setting.AudioMusicVolume = 0.75f;
    // False means resuming. Neither this nor losing focus may save, so the stored value stays
    // behind the one in memory until the real pause.
    eng.SendApplicationPause(false);
    EXPECT_FLOAT_EQ(stored(), before);
    eng.SendApplicationFocus(false);
    EXPECT_FLOAT_EQ(stored(), before);
    eng.SendApplicationPause(true);
    EXPECT_FLOAT_EQ(stored(), 0.75f);
    EXPECT_FALSE(engine::Services::Preferences().HasPendingChanges());

    game::GameData::Setting.AudioMusicVolume = 0.5f;
    eng.SendApplicationQuit();
    EXPECT_FLOAT_EQ(stored(), 0.5f);
}

TEST_F(GameManagerTest, EveryConnectivityReportHidesTheOfflinePopup) {
    OpenHome();
    // The second round shows that the manager still reacts after the first report.
    for (int i = 0; i < 2; i++) {
        PopupOf(GamePopupId::Offline)->SetActivate(true);
        engine::Services::Connectivity().Refresh();
        eng.RunFrames(2);
        EXPECT_FALSE(PopupOf(GamePopupId::Offline)->IsActivate());
    }
}

TEST_F(GameManagerTest, EffectParentFollowsTheCurrentScreen) {
    OpenHome();
    EXPECT_EQ(GameManager::GetEffectParent(), &gm->screens.home.effectParent->GetTransform());
    OpenPlay();
    EXPECT_EQ(GameManager::GetEffectParent(), &Play().effectParent->GetTransform());
}

TEST_F(GameManagerTest, GameInformationIsLoggedWithTheApplicationsIdentity) {
    auto analytics = std::make_unique<engine::RecordingAnalytics>();
    analytics->SetCollectionEnabled(true);
    // Taken before the move hands ownership to the services; the test uses it only to read.
    auto* recorded = analytics.get();
    engine::Services::SetAnalytics(std::move(analytics));
    // SetUp built its manager before this recorder was installed, so the scene is built again to
    // have its report land here.
    engine::Destroy(*root);
    eng.RunFrame(1.0f / 30);
    popups.clear();
    Build();
    const auto events = recorded->EventsNamed("Game_Information");
    // Stops the test on any other count, since the first event is indexed below.
    ASSERT_EQ(events.size(), 1u);
    const auto& app = engine::Services::AppInfo();
    EXPECT_EQ(std::get<std::string>(*events[0].Find("Identifier")), app.identifier);
    EXPECT_EQ(std::get<std::string>(*events[0].Find("Version")), app.version);
    // Without this, two empty identifiers would satisfy the comparison above.
    EXPECT_FALSE(app.identifier.empty());
}

TEST_F(GameManagerTest, DestroyingTheGameManagerKillsEveryTween) {
    OpenHome();
    // This tween belongs to the test and has five seconds to run, so its end shows that teardown
    // kills tweens the manager didn't start, along with the guard opened by the switch below.
    engine::Tweens::DelayedCall(5.0f, [] {}).SetId(42);
    GameManager::SwitchScreen(ScreenType::Play, false);
    engine::Destroy(*root);
    eng.RunFrame(1.0f / 30);
    EXPECT_FALSE(engine::Tweens::IsTweening(42));
    EXPECT_EQ(engine::Tweens::Current()->ActiveCount(), 0);
}

}  // namespace
