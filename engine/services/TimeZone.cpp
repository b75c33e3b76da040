#include "engine/services/TimeZone.h"

#include <ctime>
#include <mutex>
#include <utility>

#include "engine/services/DateTime.h"

namespace engine {

std::int64_t ITimeZone::OffsetAtLocal(std::int64_t localTicks) const {
    // A local time is its universal time plus the offset at that universal time; start from the
    // offset at the same reading taken as universal and settle in one or two steps.
    const std::int64_t first = OffsetAtUtc(localTicks);
    const std::int64_t second = OffsetAtUtc(localTicks - first);
    if (second == first) return first;
    const std::int64_t third = OffsetAtUtc(localTicks - second);
    // third != second only for a local time skipped by a change; either offset will do there.
    return third == second ? second : first;
}

std::int64_t SystemTimeZone::OffsetAtUtc(std::int64_t utcTicks) const {
    static std::once_flag tzInit;
    std::call_once(tzInit, [] { tzset(); });
    const std::int64_t ticks = DateTime::ClampTicks(utcTicks) - DateTime::UnixEpochTicks;
    std::int64_t seconds = ticks / DateTime::TicksPerSecond;
    if (ticks % DateTime::TicksPerSecond < 0) --seconds;
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
}

std::shared_ptr<FixedTimeZone> FixedTimeZone::FromMinutes(int minutes) {
    auto zone = std::make_shared<FixedTimeZone>();
    zone->SetOffsetMinutes(minutes);
    return zone;
}

void FixedTimeZone::SetOffsetMinutes(int minutes) {
    offset = std::int64_t{minutes} * 60 * DateTime::TicksPerSecond;
}

namespace {
std::shared_ptr<const ITimeZone>& CurrentZone() {
    static std::shared_ptr<const ITimeZone> zone = std::make_shared<SystemTimeZone>();
    return zone;
}
}  // namespace

const ITimeZone& LocalTimeZone::Get() {
    return *CurrentZone();
}

void LocalTimeZone::Set(std::shared_ptr<const ITimeZone> zone) {
    CurrentZone() = zone ? std::move(zone) : std::make_shared<SystemTimeZone>();
}

LocalTimeZoneOverride::LocalTimeZoneOverride(std::shared_ptr<const ITimeZone> zone)
    : previous(CurrentZone()) {
    LocalTimeZone::Set(std::move(zone));
}

LocalTimeZoneOverride::~LocalTimeZoneOverride() {
    LocalTimeZone::Set(std::move(previous));
}

}  // namespace engine
