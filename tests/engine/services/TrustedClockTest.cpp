/*
 * Drives a TrustedClock with a fake device clock whose wall time can be set apart from the seconds
 * it advances, and checks that setting the device back does not take the clock back. The first
 * tests use the clock alone, the next two bind it to the engine state of an in-memory save, and
 * the last two install it through Services, one of them over a save file on disk. Tests of a
 * restart run two clocks in turn over the same save, with a flush between them.
 */
#include "engine/services/TrustedClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SqlFile.h"
#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/PreferenceFile.h"
#include "engine/services/Services.h"
#include "engine/services/TimeZone.h"

namespace engine {
namespace {

class TrustedClockTest : public testing::Test {
protected:
    // Local time is fixed at UTC+2, so the checks of Now() do not depend on the machine's own
    // zone.
    TrustedClockTest() : zone(FixedTimeZone::FromMinutes(120)) {}

    const DateTime start{2024, 6, 1, 12, 0, 0, DateTimeKind::Utc};
    // Must stay below start: members are initialised in order of declaration, and this one reads
    // start.
    std::shared_ptr<FakeDeviceClock> device = std::make_shared<FakeDeviceClock>(start);
    LocalTimeZoneOverride zone;
};

TEST_F(TrustedClockTest, FollowsTheDeviceWhileNothingIsChanged) {
    TrustedClock clock(device);
    EXPECT_EQ(clock.UtcNow(), start);
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    device->Advance(90);
    EXPECT_EQ(clock.UtcNow(), start.AddSeconds(90));
    // From 12:00:00, 90 seconds give 12:01:30 UTC, which is 14:01:30 local.
    EXPECT_EQ(clock.Now(), start.AddSeconds(90).AddHours(2));
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
}

TEST_F(TrustedClockTest, SettingTheDeviceBackDoesNotMoveItBackOrStopIt) {
    TrustedClock clock(device);
    device->Advance(60);
    const DateTime seen = clock.UtcNow();
    device->SetWallTime(start.AddDays(-3));
    // The device now reads 29 May 12:00:00, yet the clock holds at 1 June 12:01:00. The next 30
    // seconds count from that held time, giving 12:01:30, while DeviceUtcNow() shows the raw 29
    // May 12:00:30.
    EXPECT_EQ(clock.UtcNow(), seen);
    device->Advance(30);
    EXPECT_EQ(clock.UtcNow(), seen.AddSeconds(30));
    EXPECT_EQ(clock.DeviceUtcNow(), start.AddDays(-3).AddSeconds(30));
}

TEST_F(TrustedClockTest, SettingTheDeviceForwardIsFollowed) {
    TrustedClock clock(device);
    clock.UtcNow();
    device->SetWallTime(start.AddDays(2));
    EXPECT_EQ(clock.UtcNow(), start.AddDays(2));
    // The jump ahead has become the new floor: with the device back on 1 June, the clock still
    // gives 3 June 12:00.
    device->SetWallTime(start);
    EXPECT_EQ(clock.UtcNow(), start.AddDays(2));
}

TEST_F(TrustedClockTest, TheLatestTimeSeenSurvivesARestartThroughTheSave) {
    MemoryPreferenceStore save;
    DateTime seen;
    {
        TrustedClock clock(device);
        clock.Persist(&save.EngineState());
        device->Advance(3600);
        // Read before the flush, so that 13:00 is the latest time seen when the save is written.
        seen = clock.UtcNow();
        ASSERT_TRUE(save.FlushAll());
    }
    // The device restarts with its time set back a week.
    device->Restart();
    device->SetWallTime(start.AddDays(-7));
    save.Reload();
    TrustedClock clock(device);
    // The device says 25 May 12:00 and the save 1 June 13:00; the later one wins.
    clock.Persist(&save.EngineState());
    EXPECT_EQ(clock.UtcNow(), seen);
    device->Advance(10);
    EXPECT_EQ(clock.UtcNow(), seen.AddSeconds(10));
}

TEST_F(TrustedClockTest, AnEditedLatestTimeIsIgnored) {
    MemoryPreferenceStore save;
    {
        TrustedClock clock(device);
        clock.Persist(&save.EngineState());
        device->Advance(3600);
        clock.UtcNow();
        ASSERT_TRUE(save.FlushAll());
    }
    save.TamperEngineState(TrustedClock::DefaultKey, std::string("0"));
    device->Restart();
    // An hour before the 13:00 that was saved, so a result equal to start shows that the edited
    // entry played no part.
    device->SetWallTime(start);
    // Opened before Reload(), so the one line about the key is counted whether the reload or
    // Persist() writes it.
    LogCapture log;
    save.Reload();
    TrustedClock clock(device);
    clock.Persist(&save.EngineState());
    EXPECT_EQ(clock.UtcNow(), start);
    EXPECT_EQ(log.Count(TrustedClock::DefaultKey), 1);
}

TEST_F(TrustedClockTest, DateTimeNowReadsTheInstalledClock) {
    Services::Reset();
    Services::SetClock(std::make_unique<TrustedClock>(device));
    device->Advance(5);
    EXPECT_EQ(DateTime::UtcNow(), start.AddSeconds(5));
    EXPECT_EQ(DateTime::Now(), start.AddSeconds(5).AddHours(2));
    // The clock keeps its latest time in the installed save's engine state.
    EXPECT_TRUE(Services::Preferences().EngineState().HasKey(TrustedClock::DefaultKey));
    EXPECT_FALSE(Services::SecurePreferences().HasKey(TrustedClock::DefaultKey));
    // Keeps a clock tied to this test's fake device from serving later tests.
    Services::Reset();
}

// On the save file: the clock's state comes back in the next run, from the engine's table only.
TEST_F(TrustedClockTest, ItsStateSurvivesAReloadOfTheSaveFileOutsideTheGameTables) {
    TempDir dir;
    const std::string path = dir.File("save.db");
    Services::Reset();
    Services::SetPreferences(std::make_unique<PreferenceFile>(path));
    Services::SetClock(std::make_unique<TrustedClock>(device));
    device->Advance(3600);
    const DateTime seen = Services::Clock().UtcNow();
    // One entry in each game table, so the exact lists queried below also show that the clock's
    // key is in neither.
    Services::PlainPreferences().SetInt("ZUNO_World_Cycle", 1);
    Services::SecurePreferences().SetInt("ZUNO_Player_Money_0", 5);
    ASSERT_TRUE(Services::Preferences().FlushAll());
    Services::Reset();

    const std::string key(TrustedClock::DefaultKey);
    EXPECT_EQ(Query(path, "SELECT key FROM plain"), std::vector<std::string>{"ZUNO_World_Cycle"});
    EXPECT_EQ(Query(path, "SELECT key FROM secure"), std::vector<std::string>{"ZUNO_Player_Money_0"});
    // SQLite does the comparison and yields 1 when the stored text is the decimal form of
    // seen.ToBinary(), so the expected row needs no literal time.
    EXPECT_EQ(Query(path, "SELECT key, type, value = '" + std::to_string(seen.ToBinary()) + "' FROM engine"),
              std::vector<std::string>{key + "|string|1"});

    // The next run, on a device restarted with its time set back a day.
    device->Restart();
    device->SetWallTime(start.AddDays(-1));
    LogCapture log;
    Services::SetPreferences(std::make_unique<PreferenceFile>(path));
    Services::SetClock(std::make_unique<TrustedClock>(device));
    EXPECT_EQ(Services::Clock().UtcNow(), seen);
    EXPECT_FALSE(Services::PlainPreferences().HasKey(key));
    EXPECT_FALSE(Services::SecurePreferences().HasKey(key));
    // The streamed front() is evaluated only if the check fails, so it is not called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    Services::Reset();
}

}  // namespace
}  // namespace engine
