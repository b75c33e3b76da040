// Analytics, adverts, connectivity, links and the services registry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/services/Adverts.h"
#include "engine/services/Analytics.h"
#include "engine/services/Connectivity.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

// Posted answers belong to the test that asked for them.
class MainThreadTest : public testing::Test {
protected:
    MainThreadTest() { MainThread::Clear(); }
    // The queue outlives the test, and the callbacks in it capture the test's locals by reference.
    // Left behind, they would run in a later test on variables that are gone.
    ~MainThreadTest() override { MainThread::Clear(); }
};

using AnalyticsTest = MainThreadTest;

// An event logged while collection is off is dropped, not held back: after switching it on, the
// first recorded event is World_SwitchArea and Game_Information does not turn up.
TEST_F(AnalyticsTest, RecordsEventsOnlyWhileCollecting) {
    RecordingAnalytics analytics;
    EXPECT_FALSE(analytics.IsCollectionEnabled());
    analytics.LogEvent("Game_Information", {{"Identifier", "com.example.game"}});
    EXPECT_TRUE(analytics.Events().empty());
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("World_SwitchArea", {{"Area", "Kitchen"}, {"UnlockArea", 3}});
    analytics.LogEvent("Quest_Completed");
    ASSERT_EQ(analytics.Events().size(), 2u);
    const AnalyticsEvent& e = analytics.Events()[0];
    EXPECT_EQ(e.name, "World_SwitchArea");
    ASSERT_NE(e.Find("Area"), nullptr);
    EXPECT_EQ(std::get<std::string>(*e.Find("Area")), "Kitchen");
    // Integer parameters are stored as 64-bit values whatever the type at the call; std::get
    // throws if the parameter holds another type.
    EXPECT_EQ(std::get<std::int64_t>(*e.Find("UnlockArea")), 3);
    EXPECT_EQ(e.Find("Missing"), nullptr);
    EXPECT_EQ(analytics.EventsNamed("Quest_Completed").size(), 1u);
}

// The first recorder is destroyed at the end of its block and a second opens the same file, so its
// line must be appended after the two already there, not replace them.
TEST_F(AnalyticsTest, AppendsOneJsonLinePerEventToTheLogFile) {
    TempDir dir;
    const std::string file = dir.File("events.jsonl");
    {
        RecordingAnalytics analytics;
        analytics.SetCollectionEnabled(true);
        ASSERT_TRUE(analytics.SetLogFile(file));
        analytics.LogEvent("World_SwitchArea", {{"Area", "Kitchen"}, {"UnlockArea", 3}});
        // Quotes in the name need escaping in JSON. The byte 0xFF is not valid UTF-8 and comes out
        // as the replacement character, bytes EF BF BD. The space after \xff matters in the source
        // too: a hex escape would otherwise swallow the letter b as another digit.
        analytics.LogEvent("Odd \"name\"", {{"Text", std::string("bad \xff byte")}});
    }
    RecordingAnalytics again;
    again.SetCollectionEnabled(true);
    ASSERT_TRUE(again.SetLogFile(file));
    again.LogEvent("Quest_Activated", {});
    // Read while the second recorder is still open, so a line has to reach the file when the event
    // is logged, not when the recorder closes.
    EXPECT_EQ(ReadFileBytes(file),
              "{\"event\":\"World_SwitchArea\",\"parameters\":{\"Area\":\"Kitchen\",\"UnlockArea\":3}}\n"
              "{\"event\":\"Odd \\\"name\\\"\",\"parameters\":{\"Text\":\"bad \xEF\xBF\xBD byte\"}}\n"
              "{\"event\":\"Quest_Activated\",\"parameters\":{}}\n");
}

// Each answer carries the status at the time of the question. The first check is asked before the
// status changes, so it reports Available even though it is delivered afterwards.
TEST_F(AnalyticsTest, TheDependencyCheckAnswersOnALaterFrame) {
    RecordingAnalytics analytics;
    std::vector<DependencyStatus> answers;
    analytics.CheckDependenciesAsync([&](DependencyStatus s) { answers.push_back(s); });
    EXPECT_TRUE(answers.empty());
    analytics.SetDependencyStatus(DependencyStatus::UnavailableMissing);
    analytics.CheckDependenciesAsync([&](DependencyStatus s) { answers.push_back(s); });
    MainThread::RunPosted();
    EXPECT_EQ(answers, (std::vector<DependencyStatus>{DependencyStatus::Available,
                                                      DependencyStatus::UnavailableMissing}));
    EXPECT_EQ(DependencyStatusName(answers[1]), "UnavailableMissing");
    EXPECT_EQ(static_cast<int>(DependencyStatus::Available), 0);
}

using AdvertsTest = MainThreadTest;

TEST_F(AdvertsTest, RecordsConsentAndSetUpInOrder) {
    RecordingAdverts adverts;
    // The consents are optional values, empty until set. EXPECT_FALSE here tests that nothing has
    // been answered, while the EXPECT_EQ with false further down requires an answer that is a
    // refusal.
    EXPECT_FALSE(adverts.UserConsent());
    adverts.SetUserConsent(false);
    adverts.SetCcpaConsent(false);
    adverts.Initialize();
    adverts.RemoveAds(true);
    adverts.SetPartnerConsent("gdpr.consent", false);
    adverts.SetPartnerConsent("privacy.consent", false);
    EXPECT_EQ(adverts.UserConsent(), false);
    EXPECT_EQ(adverts.CcpaConsent(), false);
    EXPECT_TRUE(adverts.IsInitialized());
    EXPECT_TRUE(adverts.AdsRemoved());
    EXPECT_EQ(adverts.PartnerConsent("gdpr.consent"), false);
    EXPECT_EQ(adverts.PartnerConsent("privacy.consent"), false);
    EXPECT_FALSE(adverts.PartnerConsent("other"));
    // The recorded calls must stand in the order they were made, with both consents ahead of
    // Initialize; the queries made in between add no entry.
    EXPECT_EQ(adverts.Calls(),
              (std::vector<std::string>{"SetUserConsent(false)", "SetCcpaConsent(false)", "Initialize()",
                                        "RemoveAds(true)", "SetPartnerConsent(gdpr.consent, false)",
                                        "SetPartnerConsent(privacy.consent, false)"}));
}

// The callback only queues its result, so nothing has arrived until the posted work runs. The
// result is the one set beforehand with SetInspectorResult.
TEST_F(AdvertsTest, TheInspectorClosesOnTheNextFrameWithItsResult) {
    RecordingAdverts adverts;
    adverts.SetTestDeviceIds({"device-1"});
    adverts.SetInspectorResult(AdInspectorError::NotInTestMode);
    std::vector<AdInspectorError> results;
    adverts.OpenInspector([&](AdInspectorError e) { results.push_back(e); });
    EXPECT_TRUE(results.empty());
    MainThread::RunPosted();
    EXPECT_EQ(results, std::vector<AdInspectorError>{AdInspectorError::NotInTestMode});
    EXPECT_EQ(AdInspectorErrorName(results[0]), "NotInTestMode");
    EXPECT_EQ(adverts.TestDeviceIds(), std::vector<std::string>{"device-1"});
}

class ConnectivityTest : public MainThreadTest {
protected:
    struct Report {
        bool connected;
        NetworkReachability reachability;
        // Lets whole vectors of reports be compared at once.
        bool operator==(const Report&) const = default;
    };

    // Adds a listener that notes each report in the fixture. The tests here ignore the token it
    // returns, so the listener stays for the life of the service.
    int Listen() {
        return connectivity.AddListener([this](bool c, NetworkReachability r) { reports.push_back({c, r}); });
    }

    HeadlessConnectivity connectivity;
    std::vector<Report> reports;
};

TEST_F(ConnectivityTest, ARefreshReportsOnTheNextFrame) {
    Listen();
    // Endless checking is on by default; switching it off leaves the explicit refreshes as the one
    // source of reports.
    connectivity.SetEndless(false);
    connectivity.Refresh();
    // A second refresh while a report is still waiting does not add another: one report comes out
    // of the two calls.
    connectivity.Refresh();
    EXPECT_TRUE(reports.empty());
    MainThread::RunPosted();
    EXPECT_EQ(reports, (std::vector<Report>{{true, NetworkReachability::ReachableViaLocalAreaNetwork}}));
    EXPECT_TRUE(connectivity.IsConnected());
    connectivity.SetState(false, NetworkReachability::NotReachable);
    connectivity.Refresh();
    MainThread::RunPosted();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1], (Report{false, NetworkReachability::NotReachable}));
    EXPECT_FALSE(connectivity.IsConnected());
    // RunPosted returns how many callbacks it ran, so 0 shows that no further report was queued.
    EXPECT_EQ(MainThread::RunPosted(), 0);
}

TEST_F(ConnectivityTest, AListenerThatLeavesOnItsFirstReportHearsNoMore) {
    Listen();
    int firstOnly = 0;
    // Declared before the listener is added because the lambda refers to it; it gets its real
    // value when AddListener returns, before any report is delivered.
    int token = 0;
    token = connectivity.AddListener([&](bool, NetworkReachability) {
        ++firstOnly;
        // Removes the listener from inside its own call, so the service must cope with its list
        // changing while it is reporting. The fixture's listener still hears both refreshes.
        connectivity.RemoveListener(token);
    });
    connectivity.Refresh();
    MainThread::RunPosted();
    connectivity.Refresh();
    MainThread::RunPosted();
    EXPECT_EQ(firstOnly, 1);
    EXPECT_EQ(reports.size(), 2u);
}

// 330 frames of 1/30 s make 11 s, so with an interval of 5 s checks fall due at about 5 and 10 s,
// giving two reports and none at the start. The extra second keeps rounding in the summed frame
// times from deciding the count.
TEST_F(ConnectivityTest, EndlessModeChecksAgainEveryInterval) {
    Listen();
    connectivity.SetEndlessInterval(5);
    EXPECT_TRUE(connectivity.IsEndless());
    for (int frame = 0; frame < 30 * 11; ++frame) {
        connectivity.Update(1.0 / 30);
        // Run on every frame, as a report is posted rather than delivered inside Update.
        MainThread::RunPosted();
    }
    EXPECT_EQ(reports.size(), 2u);
    connectivity.SetEndless(false);
    for (int frame = 0; frame < 30 * 11; ++frame) {
        connectivity.Update(1.0 / 30);
        MainThread::RunPosted();
    }
    EXPECT_EQ(reports.size(), 2u);
}

// The service is destroyed while its report is still queued. The queued callback must notice this
// and neither call the listener nor touch the destroyed service.
TEST_F(ConnectivityTest, AReportStillOnItsWayWhenTheServiceGoesIsDropped) {
    auto shortLived = std::make_unique<HeadlessConnectivity>();
    int heard = 0;
    shortLived->AddListener([&](bool, NetworkReachability) { ++heard; });
    shortLived->Refresh();
    shortLived.reset();
    MainThread::RunPosted();
    EXPECT_EQ(heard, 0);
}

TEST(LinkOpenerTest, OpensOnlyHttpAndHttpsAddresses) {
    struct Case {
        std::string url;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"https://example.com", true},
        {"http://example.com/path?q=1#top", true},
        {"HTTPS://Example.com/", true},
        {"https://example.com:8443/x", true},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"https://", false},
        {"https:///path", false},
        {"http:/example.com", false},
        {"example.com", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com\n--flag", false},
        {"", false},
    };
    LinkOpener links;
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        // A fresh capture for each address makes the count of refusals belong to that address
        // alone.
        LogCapture log;
        EXPECT_EQ(links.OpenUrl(c.url), c.opens) << c.url;
        EXPECT_EQ(log.Count("Links: refused"), c.opens ? 0 : 1) << c.url;
        if (c.opens) expected.push_back(c.url);
    }
    // Accepted addresses are kept in order and exactly as given, capital letters included.
    EXPECT_EQ(links.Opened(), expected);
}

// The identifier is appended to the store address, so characters such as & or / could change which
// page is opened; they are refused, as is an empty identifier. Digits and underscores are allowed.
TEST(LinkOpenerTest, OpensTheStorePageOfAPackageIdentifierOnly) {
    LinkOpener links;
    EXPECT_TRUE(links.OpenStorePage("com.example.game_2"));
    LogCapture log;
    EXPECT_FALSE(links.OpenStorePage("com.example&referrer=x"));
    EXPECT_FALSE(links.OpenStorePage("../../x"));
    EXPECT_FALSE(links.OpenStorePage(""));
    EXPECT_EQ(log.Count("Links: refused"), 3);
    // A new address applies to later calls only; the page opened earlier keeps the default one.
    links.SetStorePageAddress("https://store.example/app/");
    EXPECT_TRUE(links.OpenStorePage("com.example.game"));
    EXPECT_EQ(links.Opened(),
              (std::vector<std::string>{std::string(LinkOpener::DefaultStorePage) + "com.example.game_2",
                                        "https://store.example/app/com.example.game"}));
}

TEST(LinkOpenerTest, LaunchesTheOpenerProgramWithoutAShell) {
    TempDir dir;
    const std::string marker = dir.File("ran");
    // A launcher that writes its one argument; a shell would have run the command in it instead.
    const std::string script = dir.File("opener");
    WriteFileBytes(script, "#!/bin/sh\nprintf '%s' \"$1\" > " + marker + "\n");
    // The script can only be started as a program once it has execute permission.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    LinkOpener links(true);
    links.SetLauncher(script);
    // A shell would expand $(...) and create the file "pwned". ${IFS} would expand to white space
    // there, and is used because an address with a real space is refused before anything is
    // launched.
    const std::string url = "https://example.com/$(touch${IFS}" + dir.File("pwned") + ")";
    ASSERT_TRUE(links.OpenUrl(url));
    // The opener runs as a separate process, so its output is polled for, up to 500 times 10 ms,
    // or about 5 s. Comparing the whole text also waits out a partly written file.
    for (int i = 0; i < 500 && ReadFileBytes(marker) != url; ++i) usleep(10000);
    EXPECT_EQ(ReadFileBytes(marker), url);
    EXPECT_FALSE(std::filesystem::exists(dir.File("pwned")));

    LogCapture log;
    links.SetLauncher(dir.File("no-such-program"));
    // A program that cannot be started must be reported by the call itself, through its result and
    // one log line.
    EXPECT_FALSE(links.OpenUrl("https://example.com"));
    EXPECT_EQ(log.Count("Links: cannot start"), 1);
}

TEST(ServicesTest, StandInsUntilReplacedAndAfterReset) {
    // The registry is shared by the whole process, so the test starts from the defaults whatever
    // ran before it.
    Services::Reset();
    EXPECT_NE(dynamic_cast<MemoryPreferenceStore*>(&Services::Preferences()), nullptr);
    EXPECT_NE(dynamic_cast<RecordingAnalytics*>(&Services::Analytics()), nullptr);
    EXPECT_NE(dynamic_cast<RecordingAdverts*>(&Services::Adverts()), nullptr);
    EXPECT_NE(dynamic_cast<HeadlessConnectivity*>(&Services::Connectivity()), nullptr);
    EXPECT_NE(dynamic_cast<LinkOpener*>(&Services::Links()), nullptr);

    Services::SetAppInfo({"com.example.game", "1.2.3", "Example", "Android"});
    EXPECT_EQ(Services::AppInfo().version, "1.2.3");
    auto store = std::make_unique<MemoryPreferenceStore>();
    // Ownership passes to the registry below; this plain pointer stays usable until the next
    // Reset.
    MemoryPreferenceStore* installed = store.get();
    // Uses the clock once with the old store, so that the check below shows it following a change
    // of store, not merely starting out with the new one.
    Services::Clock().UtcNow();
    Services::SetPreferences(std::move(store));
    Services::PlainPreferences().SetInt("a", 1);
    EXPECT_EQ(installed->Plain().GetInt("a"), 1);
    // The clock now keeps its time in the new save, in its engine state.
    Services::Clock().UtcNow();
    EXPECT_TRUE(installed->EngineState().HasKey(TrustedClock::DefaultKey));
    EXPECT_FALSE(installed->Secure().HasKey(TrustedClock::DefaultKey));

    Services::Reset();
    EXPECT_FALSE(Services::PlainPreferences().HasKey("a"));
    EXPECT_EQ(Services::AppInfo().version, "");
}

// A save from before the engine kept state of its own has the clock's time among the game's secure
// entries; the clock still goes by it, and the next save moves it to the engine state.
TEST(ServicesTest, TheClocksTimeInAnOlderSaveMovesOutOfTheGamesStorage) {
    Services::Reset();
    const std::string key(TrustedClock::DefaultKey);
    const DateTime seen(2030, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    auto store = std::make_unique<MemoryPreferenceStore>();
    MemoryPreferenceStore* installed = store.get();
    // The time is of universal kind, so its binary form does not depend on the process zone.
    store->Secure().SetString(key, std::to_string(seen.ToBinary()));
    store->Secure().SetInt("ZUNO_Player_Money_0", 5);
    // Committing and then reloading makes the entries look like a save read from disk, rather than
    // changes still pending.
    ASSERT_TRUE(store->FlushAll());
    store->Reload();
    Services::SetPreferences(std::move(store));
    // The device says 2024 while the save has already seen 2030. The clock must answer 2030, which
    // it can know only from the old secure entry.
    auto device = std::make_shared<FakeDeviceClock>(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    Services::SetClock(std::make_unique<TrustedClock>(device));

    EXPECT_EQ(Services::Clock().UtcNow(), seen);
    ASSERT_TRUE(Services::Preferences().FlushAll());
    // Only the clock's own entry leaves the secure storage; the money entry beside it must stay.
    EXPECT_FALSE(installed->CommittedSecure().contains(key));
    EXPECT_TRUE(installed->CommittedSecure().contains("ZUNO_Player_Money_0"));
    // Ends the test here if the entry is absent, as at() below would throw.
    ASSERT_TRUE(installed->CommittedEngineState().contains(key));
    EXPECT_EQ(installed->CommittedEngineState().at(key).value,
              PreferenceValue(std::to_string(seen.ToBinary())));
    // Removes the fake clock and this store so that later tests do not inherit them; the installed
    // pointer must not be used after this.
    Services::Reset();
}

}  // namespace
}  // namespace engine
