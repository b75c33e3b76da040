/*
 * Steps AppManager's start-up sequence frame by frame, from the first frame to the change to the
 * game scene, with recording or headless services in place of real ones. SetUp installs those
 * services and the engine. Each test then calls Boot to build the scene, moves time on and reads
 * what the services, the popups and the log recorded. Services, assets and game data are global
 * state, so SetUp and TearDown both reset them to keep one test from leaking into the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TempFolder.h"
#include "app/AppManager.h"
#include "app/ShellComponents.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Adverts.h"
#include "engine/services/Analytics.h"
#include "engine/services/Connectivity.h"
#include "engine/services/Services.h"
#include "game-data/GameData.h"
#include "ui/Popup.h"

using engine::SceneObject;
using game::AppManager;
using game::GameData;

namespace {

// The start-up scene built in code, with a content folder whose "Game" scene is one empty
// object, so that the sequence can be followed to the scene change.
class AppManagerTest : public testing::Test {
protected:
    shelltest::TempFolder content;
    std::unique_ptr<engine::Engine> eng;
    engine::LogCapture log;
    // Borrowed pointers: SetUp moves the owning pointers into Services, so these must not be used
    // after Services::Reset().
    engine::RecordingAnalytics* analytics = nullptr;
    engine::RecordingAdverts* adverts = nullptr;
    engine::HeadlessConnectivity* connectivity = nullptr;
    engine::Ref<AppManager> app;
    engine::Ref<game::Popup> black, offline, load;

    void SetUp() override {
        // The tests recognise the scene change by finding GameRoot, a name the start-up scene does
        // not use.
        content.Write("scenes/Game.json", R"({"objects": [{"name": "GameRoot"}]})");
        engine::Assets::SetContentRoot(content.Path());
        engine::Assets::ClearCache();
        engine::Services::Reset();
        GameData::Shutdown();
        game::RegisterShellComponents();
        auto a = std::make_unique<engine::RecordingAnalytics>();
        // The raw pointer is taken before the move, which leaves `a` null.
        analytics = a.get();
        engine::Services::SetAnalytics(std::move(a));
        auto ads = std::make_unique<engine::RecordingAdverts>();
        adverts = ads.get();
        engine::Services::SetAdverts(std::move(ads));
        auto c = std::make_unique<engine::HeadlessConnectivity>();
        connectivity = c.get();
        engine::Services::SetConnectivity(std::move(c));
        eng = std::make_unique<engine::Engine>();
        // Differs from the 30 that AppManager is expected to set, so the frame rate check cannot
        // pass by itself.
        eng->SetTargetFrameRate(60);
    }
    void TearDown() override {
        // The engine goes first, so that its scene objects are destroyed while the game data and
        // services still exist.
        eng.reset();
        GameData::Shutdown();
        engine::Services::Reset();
        engine::Assets::SetContentRoot("content");
        engine::Assets::ClearCache();
    }

    // The popups start open, so that hiding them shows.
    void Boot() {
        SceneObject& root = SceneObject::Create("Startup");
        // The root stays inactive until appPopup is filled, so that the manager does not start
        // with an empty list.
        root.SetActive(false);
        auto popup = [&](const char* name) {
            return engine::Ref<game::Popup>(
                &SceneObject::Create(name, &root.GetTransform()).AddComponent<game::Popup>());
        };
        black = popup("Black");
        offline = popup("Offline");
        load = popup("Load");
        AppManager& a = root.AddComponent<AppManager>();
        a.appPopup = {black, offline, load};
        app = &a;
        root.SetActive(true);
    }
    double Now() const { return eng->GetTimeState().unscaledTime; }
    // Frames until the condition holds (at most `limit` seconds); false when it never did.
    template <class F>
    bool RunUntil(F&& done, double limit = 5) {
        // The condition is tested before the time, so one that already holds runs no frame, and
        // the last frame, which may end just past the limit, still counts.
        const double end = Now() + limit;
        while (!done()) {
            if (Now() > end) return false;
            eng->RunFrame(1.0f / 30);
        }
        return true;
    }
    int AdvertCalls(std::string_view call) const {
        int n = 0;
        // Compares the whole recorded text, arguments and brackets included; each match adds 1.
        for (const auto& c : adverts->Calls()) n += c == call;
        return n;
    }
};

TEST_F(AppManagerTest, SetsTheFrameRateAndHidesItsPopups) {
    Boot();
    EXPECT_EQ(eng->TargetFrameRate(), 30);
    EXPECT_FALSE(black->IsActivate());
    EXPECT_FALSE(offline->IsActivate());
    EXPECT_FALSE(load->IsActivate());
}

TEST_F(AppManagerTest, StoreLoadsWritableOneSecondInBeforeTheConnectivityCheck) {
    Boot();
    // The two steps end at 0.9 s and 1.05 s, on either side of the one-second mark.
    eng->Advance(0.9f);
    EXPECT_FALSE(GameData::Loaded());
    EXPECT_EQ(connectivity->ReportCount(), 0);
    eng->Advance(0.15f);
    EXPECT_TRUE(GameData::Loaded());
    EXPECT_FALSE(GameData::ReadOnly());
    EXPECT_TRUE(log.Contains("DATA : No Game Data !!"));
    // The game scene's own Init later leaves the store as it was loaded here.
    GameData::Init(true);
    EXPECT_FALSE(GameData::ReadOnly());
}

TEST_F(AppManagerTest, RunsTheWholeSequenceToTheGameScene) {
    Boot();
    // Stops at the first frame that finds the adverts initialized, so the calls listed after
    // Initialize() must have been made by then too. The comparison also fixes their order: both
    // user consents come before Initialize().
    ASSERT_TRUE(RunUntil([&] { return adverts->IsInitialized(); }));
    EXPECT_TRUE(analytics->IsCollectionEnabled());
    EXPECT_EQ(adverts->Calls(),
              (std::vector<std::string>{"SetUserConsent(false)", "SetCcpaConsent(false)", "Initialize()",
                                        "RemoveAds(true)", "SetPartnerConsent(gdpr.consent, false)",
                                        "SetPartnerConsent(privacy.consent, false)"}));
    EXPECT_FALSE(connectivity->IsEndless());
    const double adsAt = Now();

    // The loading popup opens with the load, 0.1 s after the adverts were set up.
    ASSERT_TRUE(RunUntil([&] { return load->IsActivate(); }, 1));
    EXPECT_NE(app->GameSceneLoad(), nullptr);
    // A delay is only noticed at a frame's end, so the popup may open up to two frames late:
    // between 0.1 s and about 0.167 s. The 1e-6 absorbs rounding.
    EXPECT_GE(Now() - adsAt, 0.1 - 1e-6);
    EXPECT_LT(Now() - adsAt, 0.1 + 2.0 / 30);

    ASSERT_TRUE(RunUntil([&] { return eng->ActiveScene().Find("GameRoot") != nullptr; }, 1));
    EXPECT_TRUE(app.IsNull());  // the start-up scene is gone
}

TEST_F(AppManagerTest, LaterConnectivityReportsDoNotRestartTheSequence) {
    Boot();
    ASSERT_TRUE(RunUntil([&] { return connectivity->ReportCount() == 1; }));
    connectivity->Refresh();
    eng->RunFrames(3);
    EXPECT_EQ(connectivity->ReportCount(), 2);
    // The adverts are set up before the load starts, so by this point a restarted sequence has had
    // time to record a second Initialize().
    ASSERT_TRUE(RunUntil([&] { return app->GameSceneLoad() != nullptr; }));
    EXPECT_EQ(AdvertCalls("Initialize()"), 1);
}

TEST_F(AppManagerTest, OfflineAtStartStillLoadsTheGame) {
    connectivity->SetState(false, engine::NetworkReachability::NotReachable);
    Boot();
    // Opened again by hand, so that the check below sees it being hidden after the connectivity
    // report, not by the start-up.
    offline->SetActivate(true);
    ASSERT_TRUE(RunUntil([&] { return connectivity->ReportCount() == 1; }));
    eng->RunFrame(1.0f / 30);
    EXPECT_FALSE(offline->IsActivate());
    EXPECT_TRUE(RunUntil([&] { return eng->ActiveScene().Find("GameRoot") != nullptr; }));
}

TEST_F(AppManagerTest, UnavailableAnalyticsStopsStartUpForGood) {
    for (auto status :
         {engine::DependencyStatus::UnavailableDisabled, engine::DependencyStatus::UnavailableMissing,
          engine::DependencyStatus::UnavailableOther}) {
        SCOPED_TRACE(engine::DependencyStatusName(status));
        // The old engine is destroyed before the next is built; assigning directly would have both
        // alive at once.
        eng.reset();
        eng = std::make_unique<engine::Engine>();
        analytics->SetDependencyStatus(status);
        // Clears the previous round's lines, so that the count of 1 at the end belongs to this
        // status alone.
        log.Clear();
        Boot();
        eng->Advance(5);
        // Must be an ASSERT, as the next line dereferences `app`.
        ASSERT_TRUE(app) << "the start-up scene was replaced";
        EXPECT_EQ(app->GameSceneLoad(), nullptr);
        EXPECT_FALSE(adverts->IsInitialized());
        EXPECT_FALSE(analytics->IsCollectionEnabled());
        EXPECT_EQ(eng->ActiveScene().Find("GameRoot"), nullptr);
        EXPECT_FALSE(load->IsActivate());
        EXPECT_EQ(log.Count(std::string(engine::DependencyStatusName(status))), 1);
    }
}

}  // namespace
