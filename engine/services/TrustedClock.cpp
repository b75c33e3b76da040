/*
 * Derives a time that does not run backwards from the device's two clocks. An anchor pairs a
 * universal time with a steady reading, and the time now is the anchor plus the steady ticks
 * since. A wall clock ahead of that moves the anchor forwards; one behind it is ignored. Each
 * reading goes through Remember into the storage that Persist attached, from which a later run
 * restores it.
 */
#include "engine/services/TrustedClock.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/PreferenceStorage.h"

namespace engine {

std::int64_t SystemDeviceClock::WallUtcTicks() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpochTicks + std::chrono::duration_cast<TickSpan>(sinceEpoch).count();
}

std::int64_t SystemDeviceClock::SteadyTicks() {
    return std::chrono::duration_cast<TickSpan>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

FakeDeviceClock::FakeDeviceClock(DateTime wallUtc) : wall(wallUtc.ToUniversalTime().Ticks()) {}

void FakeDeviceClock::Advance(double seconds) {
    const std::int64_t before = wall;
    wall = DateTime(wall).AddSeconds(seconds).Ticks();
    // Moves by what the wall clock really gained, so both stay in step however AddSeconds treats
    // fractions.
    steady += wall - before;
}

void FakeDeviceClock::SetWallTime(DateTime value) {
    wall = value.ToUniversalTime().Ticks();
}

TrustedClock::TrustedClock(std::shared_ptr<IDeviceClock> deviceClock)
    : device(deviceClock ? std::move(deviceClock) : std::make_shared<SystemDeviceClock>()) {}

DateTime TrustedClock::UtcNow() {
    const std::int64_t steady = device->SteadyTicks();
    const std::int64_t wall = DateTime::ClampTicks(device->WallUtcTicks());
    if (!anchored || steady < anchorSteady) {
        // First reading, or a steady clock that restarted under us: start from the wall clock,
        // but never before what was already seen.
        anchorUtc = std::max(wall, latest);
        anchorSteady = steady;
        anchored = true;
    }
    // Anchored at 12:00, with ten steady minutes gone and the wall clock set back to 09:00, this
    // gives 12:10 and the wall clock is not followed.
    std::int64_t now = DateTime(anchorUtc).AddTicks(steady - anchorSteady).Ticks();
    if (wall > now) {
        // The wall clock is ahead (real time passed while suspended, or the user moved it forwards).
        anchorUtc = wall;
        anchorSteady = steady;
        now = wall;
    }
    latest = std::max(latest, now);
    Remember();
    return DateTime(latest, DateTimeKind::Utc);
}

DateTime TrustedClock::Now() {
    return UtcNow().ToLocalTime();
}

DateTime TrustedClock::DeviceUtcNow() {
    return DateTime(device->WallUtcTicks(), DateTimeKind::Utc);
}

void TrustedClock::Remember() {
    if (storage == nullptr) return;
    // Once a second is plenty: it only has to hold the clock back across runs.
    if (written >= 0 && latest - written < DateTime::TicksPerSecond) return;
    // Kept as text because the storage's integers have 32 bits. The binary form also carries the
    // kind, which Persist checks.
    storage->SetString(key, std::to_string(DateTime(latest, DateTimeKind::Utc).ToBinary()));
    written = latest;
}

void TrustedClock::Persist(ISecurePreferenceStorage* target, std::string_view keyName) {
    storage = target;
    key = keyName;
    // Negative means nothing is known to be stored, so the next reading is written without waiting
    // a second.
    written = -1;
    if (storage == nullptr || !storage->HasKey(key)) return;
    const std::string text = storage->GetString(key);
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // The whole text must be a number: "123x" stops early and is refused.
    const auto stored = error == std::errc() && end == text.data() + text.size()
                            ? DateTime::TryFromBinary(binary)
                            : std::nullopt;
    if (!stored || stored->Kind() != DateTimeKind::Utc) {
        Log::Warning("Trusted clock: the stored latest time \"" + key +
                     "\" is unreadable; going by the device's time");
        return;
    }
    written = stored->Ticks();
    if (written > latest) {
        latest = written;
        // Makes the next reading anchor again, at the restored time or the wall clock, whichever
        // is later. The old anchor could give a time before the restored one.
        anchored = false;
    }
}

}  // namespace engine
