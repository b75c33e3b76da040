/*
 * Checks the engine's DateTime value: a count of ticks from the start of year 1, plus a kind that
 * says whether it is universal, local or unspecified. Calendar parts, arithmetic and comparison
 * are tested first, then time zone conversions, and finally the two stored forms, binary and ISO
 * text, which build on those conversions. Zones are either passed in as an argument or installed
 * for the process with LocalTimeZoneOverride, which lasts for the enclosing scope. Comparing two
 * DateTime values ignores the kind, so tests that care about the kind check it separately.
 */
#include "engine/services/DateTime.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/TimeZone.h"

namespace engine {
namespace {

// One hour in ticks, the unit in which zone offsets are given.
constexpr std::int64_t Hour = DateTime::TicksPerHour;

// Summer time: +2 h from April to September (by universal date), +1 h otherwise.
class SummerTimeZone final : public ITimeZone {
public:
    // The month is taken from universal ticks, so the offset jumps at universal midnight. On 1
    // April local time goes from 01:00 straight to 02:00, and on 1 October it falls back from
    // 02:00 to 01:00.
    std::int64_t OffsetAtUtc(std::int64_t utcTicks) const override {
        const int month = DateTime(utcTicks).Month();
        return month >= 4 && month <= 9 ? 2 * Hour : Hour;
    }
};

// Each row is checked in both directions: the parts must give the ticks, and the value must give
// back the same parts. Days of the week count from Sunday as 0, so 1 January of year 1 is a
// Monday, 1.
TEST(DateTimeCalendar, KnownInstantsHaveTheirTicksAndParts) {
    struct Case {
        int year, month, day, hour, minute, second;
        std::int64_t ticks;
        int dayOfWeek, dayOfYear;
    };
    // Day 60 of the year falls on 29 February in 2024 (31 + 29) but on 1 March in 2100 (31 + 28 +
    // 1), because a century year not divisible by 400 is no leap year. The last row is the start
    // of the final second, hence one second less a tick below MaxTicks.
    const std::vector<Case> cases = {
        {1, 1, 1, 0, 0, 0, 0, 1, 1},
        {1970, 1, 1, 0, 0, 0, DateTime::UnixEpochTicks, 4, 1},
        {2000, 1, 1, 0, 0, 0, 630'822'816'000'000'000, 6, 1},
        {2024, 2, 29, 23, 59, 59, 638'448'479'990'000'000, 4, 60},
        {2100, 3, 1, 12, 30, 15, 662'431'842'150'000'000, 1, 60},
        {9999, 12, 31, 23, 59, 59, DateTime::MaxTicks - (DateTime::TicksPerSecond - 1), 5, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        const DateTime t(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(t.Ticks(), c.ticks);
        EXPECT_EQ(t.Year(), c.year);
        EXPECT_EQ(t.Month(), c.month);
        EXPECT_EQ(t.Day(), c.day);
        EXPECT_EQ(t.Hour(), c.hour);
        EXPECT_EQ(t.Minute(), c.minute);
        EXPECT_EQ(t.Second(), c.second);
        EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
    }
}

// Each part is clamped to its own range instead of carrying over: month 13 becomes December of the
// same year, not January of the next, and 31 February becomes the last day that February has. Tick
// counts are clamped in the same way.
TEST(DateTimeCalendar, OutOfRangePartsAreClamped) {
    EXPECT_EQ(DateTime(2023, 2, 31), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 13, 1), DateTime(2024, 12, 1));
    EXPECT_EQ(DateTime(0, 1, 1), DateTime::MinValue());
    EXPECT_EQ(DateTime(-5), DateTime::MinValue());
    EXPECT_EQ(DateTime(std::numeric_limits<std::int64_t>::max()), DateTime::MaxValue());
}

// The start is one minute before midnight, so adding 60 seconds has to carry into the next day.
TEST(DateTimeArithmetic, AddingMovesByTheAmountAndSaturatesAtTheEnds) {
    const DateTime start(2024, 3, 10, 23, 59, 0, DateTimeKind::Local);
    EXPECT_EQ(start.AddSeconds(60), DateTime(2024, 3, 11));
    EXPECT_EQ(start.AddSeconds(0.5).Ticks() - start.Ticks(), DateTime::TicksPerSecond / 2);
    EXPECT_EQ(start.AddSeconds(-86400), DateTime(2024, 3, 9, 23, 59, 0));
    EXPECT_EQ(start.AddDays(1), DateTime(2024, 3, 11, 23, 59, 0));
    EXPECT_EQ(start.AddDays(-0.5), DateTime(2024, 3, 10, 11, 59, 0));
    EXPECT_EQ(start.AddDays(1).Kind(), DateTimeKind::Local);
    // Amounts far beyond the range of the tick type must end at the limits; converting such a
    // double to an integer unchecked would be undefined behaviour. NaN has no direction to
    // saturate in and leaves the value as it was.
    EXPECT_EQ(start.AddDays(1e9), DateTime::MaxValue());
    EXPECT_EQ(start.AddSeconds(-1e300), DateTime::MinValue());
    EXPECT_EQ(start.AddSeconds(std::numeric_limits<double>::quiet_NaN()), start);
    EXPECT_EQ(DateTime::MaxValue().AddTicks(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddTicks(std::numeric_limits<std::int64_t>::min()), DateTime::MinValue());
    EXPECT_EQ(start - start.AddSeconds(-90), TickSpan(90 * DateTime::TicksPerSecond));
}

TEST(DateTimeArithmetic, DateIsMidnightOfTheSameDayAndKind) {
    // A "next day" timer: set at 23:59 it is due one minute later; set at 00:01, almost a day later.
    const DateTime late(2024, 6, 1, 23, 59, 0, DateTimeKind::Local);
    const DateTime early(2024, 6, 1, 0, 1, 0, DateTimeKind::Local);
    EXPECT_EQ(late.AddDays(1).Date(), DateTime(2024, 6, 2));
    EXPECT_EQ(early.AddDays(1).Date(), DateTime(2024, 6, 2));
    EXPECT_EQ(late.Date().Kind(), DateTimeKind::Local);
    EXPECT_EQ(late.TimeOfDay(), TickSpan(23 * Hour + 59 * DateTime::TicksPerMinute));
}

// Equality and order look at the tick count alone, without converting between zones, so 1000 local
// equals 1000 universal.
TEST(DateTimeComparison, ComparesTicksAndIgnoresTheKind) {
    const DateTime utc(1000, DateTimeKind::Utc);
    const DateTime local(1000, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(DateTime(999, DateTimeKind::Local), utc);
    EXPECT_GE(local, DateTime(1000));
}

// The offset depends on the instant: 12:00 universal becomes 13:00 local in January and 14:00 in
// July. SummerTimeZone answers for universal ticks, so the way back has to find the universal time
// whose own offset leads to the given local time.
TEST(DateTimeZones, ConversionsGoThroughTheOffsetOfTheInstant) {
    const SummerTimeZone zone;
    const DateTime winterUtc(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    const DateTime summerUtc(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(winterUtc.ToLocalTime(zone), DateTime(2024, 1, 15, 13, 0, 0));
    EXPECT_EQ(summerUtc.ToLocalTime(zone), DateTime(2024, 7, 15, 14, 0, 0));
    EXPECT_EQ(summerUtc.ToLocalTime(zone).Kind(), DateTimeKind::Local);
    EXPECT_EQ(summerUtc.ToLocalTime(zone).ToUniversalTime(zone), summerUtc);
    EXPECT_EQ(summerUtc.ToLocalTime(zone).ToUniversalTime(zone).Kind(), DateTimeKind::Utc);
    // Unspecified counts as local going to universal time, and as universal going to local time.
    EXPECT_EQ(DateTime(2024, 7, 15, 14, 0, 0).ToUniversalTime(zone), summerUtc);
    EXPECT_EQ(DateTime(2024, 7, 15, 12, 0, 0).ToLocalTime(zone), DateTime(2024, 7, 15, 14, 0, 0));
}

// The binary form, read and written in every kind and in several zones.
struct BinaryCase {
    // Becomes the suffix of the generated test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    DateTime value;
};

class DateTimeBinary : public testing::TestWithParam<BinaryCase> {};

// Writing and reading use the same zone, so ticks and kind must both survive. The hard case is
// LocalFirstHours: 01:00 on the first day at an offset of +5:30 is 4.5 hours before tick 0 in
// universal time, yet its binary form must be valid and read back exactly.
TEST_P(DateTimeBinary, RoundTripsInTheSameZone) {
    const std::vector<std::shared_ptr<const ITimeZone>> zones = {
        FixedTimeZone::FromMinutes(0), FixedTimeZone::FromMinutes(330), FixedTimeZone::FromMinutes(-600),
        std::make_shared<SummerTimeZone>()};
    for (const auto& zone : zones) {
        const DateTime value = GetParam().value;
        const std::int64_t binary = value.ToBinary(*zone);
        EXPECT_TRUE(DateTime::IsValidBinary(binary)) << binary;
        const DateTime back = DateTime::FromBinary(binary, *zone);
        EXPECT_EQ(back.Ticks(), value.Ticks());
        EXPECT_EQ(back.Kind(), value.Kind());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DateTimeBinary,
    testing::Values(BinaryCase{"Unspecified", DateTime(2024, 5, 17, 8, 30, 5)},
                    BinaryCase{"UnspecifiedMidnight", DateTime(2024, 5, 18)},
                    BinaryCase{"Utc", DateTime(2024, 5, 17, 8, 30, 5, DateTimeKind::Utc).AddTicks(1234567)},
                    BinaryCase{"Local", DateTime(2024, 5, 17, 8, 30, 5, DateTimeKind::Local).AddTicks(7)},
                    BinaryCase{"LocalWinter", DateTime(2024, 12, 24, 18, 0, 0, DateTimeKind::Local)},
                    BinaryCase{"LocalFirstHours", DateTime(1, 1, 1, 1, 0, 0, DateTimeKind::Local)},
                    BinaryCase{"UtcMax", DateTime(DateTime::MaxTicks, DateTimeKind::Utc)},
                    BinaryCase{"UnspecifiedMin", DateTime::MinValue()}),
    [](const testing::TestParamInfo<BinaryCase>& param) { return std::string(param.param.name); });

// Unspecified values are stored as their plain ticks. The universal kind adds 2^62:
// 4,611,686,018,427,387,904 + 630,822,816,000,000,000 gives the number expected here.
TEST(DateTimeBinaryForm, HasTheKindInTheTopBitsAndLocalAsUniversalTicks) {
    const FixedTimeZone plusOne(Hour);
    const std::int64_t ticks2000 = DateTime(2000, 1, 1).Ticks();
    EXPECT_EQ(DateTime(ticks2000).ToBinary(plusOne), ticks2000);
    EXPECT_EQ(DateTime(ticks2000, DateTimeKind::Utc).ToBinary(plusOne), 5'242'508'834'427'387'904);
    // 01:00 local at +01:00 is 00:00 universal; the local kind sets the top bit, so it is negative.
    EXPECT_EQ(DateTime(ticks2000 + Hour, DateTimeKind::Local).ToBinary(plusOne), -8'592'549'220'854'775'808);
}

// Only the instant is stored for a local value: 09:00 at +2 is 07:00 universal, which a reader at
// -5 sees as 02:00.
TEST(DateTimeBinaryForm, LocalWrittenUnderOneOffsetReadsAsTheSameInstantUnderAnother) {
    const FixedTimeZone writer(2 * Hour);
    const FixedTimeZone reader(-5 * Hour);
    const DateTime written(2024, 8, 1, 9, 0, 0, DateTimeKind::Local);
    const DateTime read = DateTime::FromBinary(written.ToBinary(writer), reader);
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    EXPECT_EQ(read, DateTime(2024, 8, 1, 2, 0, 0));
    EXPECT_EQ(read.ToUniversalTime(reader), written.ToUniversalTime(writer));
    // Universal and unspecified values carry no zone: they read back unchanged.
    for (const DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Unspecified}) {
        const DateTime value(2024, 8, 1, 9, 0, 0, kind);
        EXPECT_EQ(DateTime::FromBinary(value.ToBinary(writer), reader), value);
    }
}

// Without a zone argument the conversions use the process zone at the time of the call. Written at
// +1, 09:00 is 08:00 universal, which reads as 11:00 at +3. The inner block ends the first
// override before the second begins.
TEST(DateTimeBinaryForm, ThroughTheProcessZone) {
    const DateTime written(2024, 8, 1, 9, 0, 0, DateTimeKind::Local);
    std::int64_t binary = 0;
    {
        LocalTimeZoneOverride zone(FixedTimeZone::FromMinutes(60));
        binary = written.ToBinary();
    }
    LocalTimeZoneOverride zone(FixedTimeZone::FromMinutes(180));
    EXPECT_EQ(DateTime::FromBinary(binary), DateTime(2024, 8, 1, 11, 0, 0));
}

TEST(DateTimeBinaryForm, ValidityOfStoredValues) {
    constexpr std::int64_t kindUtc = std::int64_t{1} << 62;
    struct Case {
        const char* name;
        std::int64_t value;
        bool valid;
    };
    // The top two bits hold the kind and the lower 62 the ticks. In -1 both kind bits are set,
    // which matches no kind. The last row has the local bit and a tick field two days short of
    // 2^62, far above MaxTicks.
    const std::vector<Case> cases = {
        {"zero", 0, true},
        {"max unspecified", DateTime::MaxTicks, true},
        {"beyond max", DateTime::MaxTicks + 1, false},
        {"max universal", kindUtc | DateTime::MaxTicks, true},
        {"universal beyond max", kindUtc | (DateTime::MaxTicks + 1), false},
        {"local", DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local).ToBinary(FixedTimeZone(0)), true},
        {"local at tick 0", std::numeric_limits<std::int64_t>::min(), true},
        {"kind 3", -1, false},
        {"local far beyond max",
         std::numeric_limits<std::int64_t>::min() + (std::int64_t{1} << 62) - 2 * DateTime::TicksPerDay,
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTime::IsValidBinary(c.value), c.valid) << c.name;
        // The check and the reader must agree: a value is refused by both or accepted by both.
        EXPECT_EQ(DateTime::TryFromBinary(c.value, FixedTimeZone(0)).has_value(), c.valid) << c.name;
    }
}

TEST(DateTimeText, FormatsEachKind) {
    LocalTimeZoneOverride zone(FixedTimeZone::FromMinutes(-210));
    const DateTime t = DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1234567);
    EXPECT_EQ(t.ToString(), "2024-03-05 14:07:09");
    EXPECT_EQ(t.ToIsoString(), "2024-03-05T14:07:09.1234567");
    // SpecifyKind relabels the value without shifting the clock time, so 14:07:09 stays in the
    // text and only the suffix changes. An offset of -210 minutes is written as -03:30.
    EXPECT_EQ(t.SpecifyKind(DateTimeKind::Utc).ToIsoString(), "2024-03-05T14:07:09.1234567Z");
    EXPECT_EQ(t.SpecifyKind(DateTimeKind::Local).ToIsoString(), "2024-03-05T14:07:09.1234567-03:30");
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01 00:00:00");
}

TEST(DateTimeText, ParsesWhatItWritesAndRefusesTheRest) {
    LocalTimeZoneOverride zone(FixedTimeZone::FromMinutes(60));
    for (const DateTime t :
         {DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1234567), DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc),
          DateTime(1999, 12, 31, 23, 0, 0, DateTimeKind::Local)}) {
        const auto parsed = DateTime::ParseIso(t.ToIsoString());
        // Stops the test before the empty result would be dereferenced below.
        ASSERT_TRUE(parsed) << t.ToIsoString();
        EXPECT_EQ(parsed->Ticks(), t.Ticks());
        EXPECT_EQ(parsed->Kind(), t.Kind());
    }
    // ParseIso returns an optional, and comparing it with a DateTime holds only if parsing
    // succeeded and the ticks match.
    EXPECT_EQ(DateTime::ParseIso("2024-03-05"), DateTime(2024, 3, 5));
    EXPECT_EQ(DateTime::ParseIso("2024-03-05 06:07"), DateTime(2024, 3, 5, 6, 7, 0));
    EXPECT_EQ(DateTime::ParseIso("2024-03-05T06:07:08.5")->Millisecond(), 500);
    // An offset other than the local one is converted into local time.
    EXPECT_EQ(DateTime::ParseIso("2024-03-05T06:00:00+03:00"), DateTime(2024, 3, 5, 4, 0, 0));
    // Refused are impossible dates and hours, too few parts, a two-digit year, a point without
    // digits after it, an incomplete offset and trailing text.
    for (const char* bad :
         {"", "2024", "2024-02-30", "2024-13-01", "2024-03-05T25:00", "2024-03-05T10:00:00Zjunk",
          "2024-03-05T10:00:00.", "2024-03-05T10:00:00+3", "24-03-05", "2024-03-05x"}) {
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
    }
}

}  // namespace
}  // namespace engine
