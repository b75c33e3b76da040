/*
 * Does calendar arithmetic on a single 64-bit tick count and converts it to and from calendar
 * fields, a packed binary form and ISO text. Fields are not stored but worked out from the ticks
 * on each call, with the chrono calendar doing the year and month rules. Arithmetic ends in the
 * tick constructor, which clamps, so results saturate instead of leaving the range. Overloads
 * without a zone use LocalTimeZone::Get(), and the current time comes from the clock in Services.
 */
#include "engine/services/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/services/Services.h"
#include "engine/services/TimeZone.h"

namespace engine {

namespace {

namespace chr = std::chrono;

// The binary form: kind in bits 62-63, ticks below. A local value keeps the universal ticks of its
// instant; ticks just below zero (a local time near 0001-01-01 east of Greenwich) wrap into the top
// of the 62-bit range and are unwrapped on reading.
constexpr std::uint64_t KindShift = 62;
constexpr std::uint64_t TicksMask = (std::uint64_t{1} << KindShift) - 1;
// This is 2^62, about 4.6e18, while MaxTicks is about 3.2e18, so every valid tick count fits below
// the kind bits with room left for wrapped values.
constexpr std::int64_t TicksCeiling = std::int64_t{1} << KindShift;
constexpr std::uint64_t LocalMask = std::uint64_t{2} << KindShift;
// No zone is more than 14 hours from universal time.
constexpr std::int64_t MaxOffsetTicks = 14 * DateTime::TicksPerHour;
// The division is exact and gives 719162 days.
constexpr std::int64_t DaysFromYearOneToUnixEpoch = DateTime::UnixEpochTicks / DateTime::TicksPerDay;

std::int64_t DaysFromCivil(int year, int month, int day) {
    const chr::year_month_day ymd{chr::year(year), chr::month(static_cast<unsigned>(month)),
                                  chr::day(static_cast<unsigned>(day))};
    // sys_days counts from 1970-01-01, so the shift makes 0001-01-01 day 0. The date must be
    // valid; callers clamp or check it first.
    return chr::sys_days(ymd).time_since_epoch().count() + DaysFromYearOneToUnixEpoch;
}

chr::year_month_day CivilFromTicks(std::int64_t ticks) {
    const std::int64_t days = ticks / DateTime::TicksPerDay - DaysFromYearOneToUnixEpoch;
    return chr::year_month_day(chr::sys_days(chr::days(days)));
}

// Universal ticks of a binary local value, undoing the wrap below zero.
std::int64_t LocalBinaryUtcTicks(std::uint64_t bits) {
    auto utc = static_cast<std::int64_t>(bits & TicksMask);
    // Valid ticks end far below this last day of the range, so a value there can only be a wrapped
    // negative. One day is enough because offsets stay within 14 hours.
    if (utc > TicksCeiling - DateTime::TicksPerDay) utc -= TicksCeiling;
    return utc;
}

// The value must lie in 0 to 99, or the first character is not a digit.
void AppendTwoDigits(std::string& out, int value) {
    out.push_back(static_cast<char>('0' + value / 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

std::string FormatDateAndTime(const DateTime& t, char separator) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d%c%02d:%02d:%02d", t.Year(), t.Month(), t.Day(),
                  separator, t.Hour(), t.Minute(), t.Second());
    return buffer;
}

// A small cursor over the text being parsed.
struct Reader {
    std::string_view text;
    std::size_t at = 0;

    bool Done() const { return at == text.size(); }
    bool Take(char c) {
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }
    bool Digits(std::size_t count, int& value) {
        // The position never passes the end of the text, so this unsigned subtraction cannot wrap.
        if (text.size() - at < count) return false;
        value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const char c = text[at + i];
            // On failure the position stays where it was, but value may already hold part of the
            // number.
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        at += count;
        return true;
    }
};

}  // namespace

std::int64_t DateTime::ClampTicks(std::int64_t value) {
    return std::clamp<std::int64_t>(value, 0, MaxTicks);
}

DateTime::DateTime(std::int64_t ticksValue, DateTimeKind kindValue)
    : ticks(ClampTicks(ticksValue)), kind(kindValue) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kindValue)
    : kind(kindValue) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // The day limit depends on year and month, so those are clamped first: 2023, 2, 30 becomes
    // 2023-02-28, and 2023, 13, 40 becomes 2023-12-31.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    ticks = DaysFromCivil(year, month, day) * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
            second * TicksPerSecond;
}

DateTime DateTime::Now() {
    return Services::Clock().Now();
}
DateTime DateTime::UtcNow() {
    return Services::Clock().UtcNow();
}

bool DateTime::IsLeapYear(int year) {
    return chr::year(year).is_leap();
}

int DateTime::DaysInMonth(int year, int month) {
    // The month must be 1 to 12; the calendar then supplies the last day, such as 29 for February
    // 2024.
    const chr::year_month_day_last last{chr::year(year),
                                        chr::month_day_last(chr::month(static_cast<unsigned>(month)))};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int DateTime::Year() const {
    return static_cast<int>(CivilFromTicks(ticks).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilFromTicks(ticks).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilFromTicks(ticks).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(ticks / TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks / TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks / TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks / TicksPerMillisecond % 1000);
}
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const {
    // Day 0 gives 1, Monday. For 1970-01-01 it is 719163 % 7 = 4, a Thursday.
    return static_cast<int>((ticks / TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    // Subtracts the day number of January 1 of the same year and counts from one, so February 1
    // gives 31 + 1 = 32.
    return static_cast<int>(ticks / TicksPerDay - DaysFromCivil(Year(), 1, 1)) + 1;
}

DateTime DateTime::Date() const {
    return DateTime(ticks - ticks % TicksPerDay, kind);
}
TickSpan DateTime::TimeOfDay() const {
    return TickSpan(ticks % TicksPerDay);
}

DateTime DateTime::AddTicks(std::int64_t value) const {
    // Both operands lie within the range or saturate at it, so the sum cannot overflow once clamped.
    if (value > MaxTicks) return DateTime(MaxTicks, kind);
    if (value < -MaxTicks) return DateTime(0, kind);
    // The sum stays within twice MaxTicks, about 6.3e18, which fits in 64 bits; the constructor
    // then clamps it.
    return DateTime(ticks + value, kind);
}

DateTime operator-(DateTime a, TickSpan span) {
    const std::int64_t value = span.count();
    // The smallest 64-bit value has no positive counterpart, so negating it would overflow.
    // Subtracting it saturates at the maximum, as adding MaxTicks does.
    return value == std::numeric_limits<std::int64_t>::min() ? a.AddTicks(DateTime::MaxTicks)
                                                             : a.AddTicks(-value);
}

DateTime DateTime::AddUnits(double value, std::int64_t ticksPerUnit) const {
    // NaN compares false with both limits below and would reach the integer casts, so it leaves
    // the date unchanged.
    if (std::isnan(value)) return *this;
    // The number of units that spans the whole range, about 3652059 for days. Larger values
    // saturate here, before the cast and the multiplication could overflow.
    const double limit = static_cast<double>(MaxTicks) / static_cast<double>(ticksPerUnit);
    if (value >= limit) return DateTime(MaxTicks, kind);
    if (value <= -limit) return DateTime(0, kind);
    // Whole units exactly, the fraction rounded to the nearest tick.
    const double whole = std::trunc(value);
    // For 1.5 days this gives 864000000000 ticks, and the fraction adds 432000000000. Truncation
    // keeps the sign on both parts, so -1.5 splits into -1 and -0.5.
    const auto wholeTicks = static_cast<std::int64_t>(whole) * ticksPerUnit;
    const auto fractionTicks = std::llround((value - whole) * static_cast<double>(ticksPerUnit));
    return AddTicks(wholeTicks + fractionTicks);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddUnits(value, TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddUnits(value, TicksPerSecond);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddUnits(value, TicksPerMinute);
}
DateTime DateTime::AddHours(double value) const {
    return AddUnits(value, TicksPerHour);
}
DateTime DateTime::AddDays(double value) const {
    return AddUnits(value, TicksPerDay);
}

DateTime DateTime::ToUniversalTime() const {
    return ToUniversalTime(LocalTimeZone::Get());
}
DateTime DateTime::ToLocalTime() const {
    return ToLocalTime(LocalTimeZone::Get());
}

DateTime DateTime::ToUniversalTime(const ITimeZone& zone) const {
    if (kind == DateTimeKind::Utc) return *this;
    // Universal time is local time minus the offset. A result outside the range is clamped by the
    // constructor, so near the ends a round trip may not return the same reading.
    return DateTime(ticks - zone.OffsetAtLocal(ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime(const ITimeZone& zone) const {
    if (kind == DateTimeKind::Local) return *this;
    return DateTime(ticks + zone.OffsetAtUtc(ticks), DateTimeKind::Local);
}

std::int64_t DateTime::ToBinary() const {
    return ToBinary(LocalTimeZone::Get());
}

std::int64_t DateTime::ToBinary(const ITimeZone& zone) const {
    if (kind != DateTimeKind::Local) {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) |
                                         (static_cast<std::uint64_t>(kind) << KindShift));
    }
    std::int64_t utc = ticks - zone.OffsetAtLocal(ticks);
    // At an offset of +2 hours, 0001-01-01 01:00 local is one hour below zero, and is stored as
    // 2^62 minus 36000000000.
    if (utc < 0) utc += TicksCeiling;
    return static_cast<std::int64_t>(LocalMask | static_cast<std::uint64_t>(utc));
}

DateTime DateTime::FromBinary(std::int64_t value) {
    return FromBinary(value, LocalTimeZone::Get());
}

DateTime DateTime::FromBinary(std::int64_t value, const ITimeZone& zone) {
    const auto bits = static_cast<std::uint64_t>(value);
    const auto kindBits = bits >> KindShift;
    // Kind bits of 2 and 3 are both read as local here; TryFromBinary refuses 3 beforehand.
    if (kindBits >= 2) {
        const std::int64_t utc = LocalBinaryUtcTicks(bits);
        // Only the offset lookup gets the clamped ticks. The sum uses the unclamped ones, so an
        // instant of -1 hour with an offset of +2 comes back as 01:00; clamping it first would
        // give 02:00.
        return DateTime(utc + zone.OffsetAtUtc(ClampTicks(utc)), DateTimeKind::Local);
    }
    return DateTime(static_cast<std::int64_t>(bits & TicksMask), static_cast<DateTimeKind>(kindBits));
}

bool DateTime::IsValidBinary(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    switch (bits >> KindShift) {
        case 0:
        case 1:
            return (bits & TicksMask) <= static_cast<std::uint64_t>(MaxTicks);
        case 2: {
            const std::int64_t utc = LocalBinaryUtcTicks(bits);
            // The universal instant of a valid local time can lie outside the calendar range by as
            // much as the zone offset, at either end.
            return utc >= -MaxOffsetTicks && utc <= MaxTicks + MaxOffsetTicks;
        }
        default:
            return false;
    }
}

std::optional<DateTime> DateTime::TryFromBinary(std::int64_t value) {
    return TryFromBinary(value, LocalTimeZone::Get());
}

std::optional<DateTime> DateTime::TryFromBinary(std::int64_t value, const ITimeZone& zone) {
    if (!IsValidBinary(value)) return std::nullopt;
    return FromBinary(value, zone);
}

std::string DateTime::ToString() const {
    return FormatDateAndTime(*this, ' ');
}

std::string DateTime::ToIsoString() const {
    std::string out = FormatDateAndTime(*this, 'T');
    char fraction[16];
    // The ticks within the second, padded to seven digits: 5 ticks print as .0000005.
    std::snprintf(fraction, sizeof fraction, ".%07lld", static_cast<long long>(ticks % TicksPerSecond));
    out += fraction;
    if (kind == DateTimeKind::Utc) {
        out.push_back('Z');
    } else if (kind == DateTimeKind::Local) {
        // Uses the process's zone, even if the value was converted through another one. Seconds in
        // an offset are dropped; the sign is written separately, so -90 minutes gives -01:30.
        const std::int64_t offsetMinutes = LocalTimeZone::Get().OffsetAtLocal(ticks) / TicksPerMinute;
        out.push_back(offsetMinutes < 0 ? '-' : '+');
        const auto magnitude = static_cast<int>(offsetMinutes < 0 ? -offsetMinutes : offsetMinutes);
        AppendTwoDigits(out, magnitude / 60);
        out.push_back(':');
        AppendTwoDigits(out, magnitude % 60);
    }
    return out;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    Reader r{text};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!r.Digits(4, year) || !r.Take('-') || !r.Digits(2, month) || !r.Take('-') || !r.Digits(2, day)) {
        return std::nullopt;
    }
    // The month is checked before DaysInMonth is called, as that call needs a valid one.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    std::int64_t fractionTicks = 0;
    if (r.Take('T') || r.Take(' ')) {
        if (!r.Digits(2, hour) || !r.Take(':') || !r.Digits(2, minute)) return std::nullopt;
        if (r.Take(':')) {
            if (!r.Digits(2, second)) return std::nullopt;
            if (r.Take('.')) {
                int digits = 0;
                // Reads up to seven digits, and the loop below pads with zeros: ".5" gives 5, then
                // 5000000 ticks. An eighth digit is left unread and makes the offset check below
                // refuse the text.
                for (int digit = 0; digits < 7 && r.Digits(1, digit); ++digits)
                    fractionTicks = fractionTicks * 10 + digit;
                if (digits == 0) return std::nullopt;
                for (int i = digits; i < 7; ++i) fractionTicks *= 10;
            }
        }
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    }
    DateTime value(year, month, day, hour, minute, second);
    // The fraction is under one second and the fields are already validated, so the sum cannot
    // pass MaxTicks.
    value.ticks += fractionTicks;
    // Text with neither a Z nor an offset gives an unspecified kind.
    if (r.Done()) return value;
    if (r.Take('Z')) {
        if (!r.Done()) return std::nullopt;
        return value.SpecifyKind(DateTimeKind::Utc);
    }
    // The text is not used up at this point, so the index is valid.
    const bool negative = text[r.at] == '-';
    if (!r.Take('+') && !r.Take('-')) return std::nullopt;
    int offsetHours = 0, offsetMinutes = 0;
    if (!r.Digits(2, offsetHours)) return std::nullopt;
    // The colon is optional, so +0100 reads the same as +01:00.
    r.Take(':');
    if (!r.Digits(2, offsetMinutes) || !r.Done() || offsetHours > 14 || offsetMinutes > 59)
        return std::nullopt;
    const std::int64_t offset =
        (offsetHours * TicksPerHour + offsetMinutes * TicksPerMinute) * (negative ? -1 : 1);
    // The offset is taken off to reach universal time: 12:00+02:00 becomes 10:00, which is then
    // converted to the process's own zone, not kept at +02:00.
    return DateTime(value.ticks - offset, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace engine
