#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/DateTime.h"

namespace engine {

class ISecurePreferenceStorage;

// The device's two clocks: the wall clock, which the user may set to anything, and a steady clock
// that only moves forwards while the process runs (it restarts with the device).
class IDeviceClock {
public:
    virtual ~IDeviceClock() = default;
    // Universal time of the wall clock, in ticks since 0001-01-01.
    virtual std::int64_t WallUtcTicks() = 0;
    // Ticks of the steady clock from an arbitrary origin.
    virtual std::int64_t SteadyTicks() = 0;
};

class SystemDeviceClock final : public IDeviceClock {
public:
    std::int64_t WallUtcTicks() override;
    std::int64_t SteadyTicks() override;
};

// A device clock for tests: time passes only when told to, and the user can set the wall clock.
class FakeDeviceClock final : public IDeviceClock {
public:
    explicit FakeDeviceClock(DateTime wallUtc = DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Utc));

    // Real time passes: both clocks move.
    void Advance(double seconds);
    // The user sets the device's time (a local value counts as local in the current zone).
    void SetWallTime(DateTime value);
    // The device restarts: the steady clock starts again from zero.
    void Restart() { steady = 0; }

    std::int64_t WallUtcTicks() override { return wall; }
    std::int64_t SteadyTicks() override { return steady; }

private:
    std::int64_t wall;
    std::int64_t steady = 0;
};

// "Now" that setting the device's time back cannot move before the latest time already seen.
// While the process runs it measures elapsed time on the steady clock, so setting the clock back
// does not even stop it; across runs it remembers the latest time seen in the tamper-resistant
// storage it is given (the save's engine state, never the game's own storages), under a key of its
// own, written into that storage's pending changes so that it is saved whenever the game saves.
// Moving the device's time forwards is followed.
class TrustedClock {
public:
    static constexpr std::string_view DefaultKey = "Engine_TrustedClock_Latest";

    // nullptr uses the system's clocks.
    explicit TrustedClock(std::shared_ptr<IDeviceClock> device = nullptr);

    DateTime UtcNow();
    // Local time of UtcNow in the process's local zone.
    DateTime Now();
    // The device's wall clock as it stands, for informational texts only.
    DateTime DeviceUtcNow();
    DateTime LatestSeen() const { return DateTime(latest, DateTimeKind::Utc); }

    // Restores the latest time seen from the storage and keeps it there from now on; nullptr stops
    // keeping it. The storage must outlive the clock or be detached first.
    void Persist(ISecurePreferenceStorage* storage, std::string_view key = DefaultKey);

    IDeviceClock& Device() { return *device; }

private:
    void Remember();

    std::shared_ptr<IDeviceClock> device;
    bool anchored = false;
    std::int64_t anchorUtc = 0;
    std::int64_t anchorSteady = 0;
    std::int64_t latest = 0;
    ISecurePreferenceStorage* storage = nullptr;
    std::string key;
    std::int64_t written = -1;
};

}  // namespace engine
