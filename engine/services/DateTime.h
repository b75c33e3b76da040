#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

namespace engine {

class ITimeZone;

// What a date-time's reading means. The numbers are those of the top two bits of the binary form.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A length of time in ticks of 100 ns.
using TickSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A calendar date and time of day: ticks of 100 ns since 0001-01-01 00:00:00 (proleptic Gregorian)
// up to 9999-12-31 23:59:59.9999999, with a kind. Nothing here throws: arithmetic and construction
// saturate at the ends of that range, and out-of-range calendar parts are clamped into it.
// Equality and ordering compare ticks only; the kind is ignored.
class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    // 1970-01-01 00:00:00.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }

    // Now, through the process's trusted clock (see TrustedClock): local and universal.
    static DateTime Now();
    static DateTime UtcNow();

    std::int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 for Sunday through 6 for Saturday.
    int DayOfWeek() const;
    int DayOfYear() const;

    // 00:00:00 of the same day, same kind.
    DateTime Date() const;
    TickSpan TimeOfDay() const;

    DateTime AddTicks(std::int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;

    // The same reading with another kind (no conversion).
    DateTime SpecifyKind(DateTimeKind newKind) const { return DateTime(ticks, newKind); }

    // Conversions through a time zone (the process's local zone when none is given). An
    // unspecified value counts as local for ToUniversalTime and as universal for ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToUniversalTime(const ITimeZone& zone) const;
    DateTime ToLocalTime() const;
    DateTime ToLocalTime(const ITimeZone& zone) const;

    // The 64-bit binary form: ticks in the low 62 bits, kind in the top 2. A local value is stored as
    // the universal ticks of its instant (so the value is negative) and read back into local time
    // through the offset of that instant in the reading zone.
    std::int64_t ToBinary() const;
    std::int64_t ToBinary(const ITimeZone& zone) const;
    static DateTime FromBinary(std::int64_t value);
    static DateTime FromBinary(std::int64_t value, const ITimeZone& zone);
    // Whether a value is one that ToBinary can produce: a known kind and a possible tick count.
    static bool IsValidBinary(std::int64_t value);
    static std::optional<DateTime> TryFromBinary(std::int64_t value);
    static std::optional<DateTime> TryFromBinary(std::int64_t value, const ITimeZone& zone);

    // "2024-03-05 14:07:09".
    std::string ToString() const;
    // "2024-03-05T14:07:09.1234567", followed by "Z" for universal and by the zone's offset
    // ("+01:00") for local values.
    std::string ToIsoString() const;
    // Reads "yyyy-MM-dd", optionally followed by 'T' or ' ' and "HH:mm", ":ss", ".fffffff", then
    // optionally "Z" (a universal value) or an offset "+hh:mm" (converted to a local value).
    static std::optional<DateTime> ParseIso(std::string_view text);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static std::int64_t ClampTicks(std::int64_t value);

    friend bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
    friend DateTime operator+(DateTime a, TickSpan span) { return a.AddTicks(span.count()); }
    friend DateTime operator-(DateTime a, TickSpan span);
    friend TickSpan operator-(DateTime a, DateTime b) { return TickSpan(a.ticks - b.ticks); }

private:
    DateTime AddUnits(double value, std::int64_t ticksPerUnit) const;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace engine
