#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// The offset of local time from universal time, asked per instant so that daylight-saving changes
// are honoured. Offsets are in ticks (100 ns), positive east of Greenwich.
class ITimeZone {
public:
    virtual ~ITimeZone() = default;
    // Offset in effect at the instant whose universal time is utcTicks.
    virtual std::int64_t OffsetAtUtc(std::int64_t utcTicks) const = 0;
    // Offset in effect at a local wall-clock time. Around a daylight-saving change a local time may
    // exist twice or not at all; this picks the offset that maps it back onto itself where one does.
    virtual std::int64_t OffsetAtLocal(std::int64_t localTicks) const;
};

// The device's own zone, read through the C library (TZ and the system zone database).
class SystemTimeZone final : public ITimeZone {
public:
    std::int64_t OffsetAtUtc(std::int64_t utcTicks) const override;
};

// One offset for every instant; tests change it to move the device between zones.
class FixedTimeZone final : public ITimeZone {
public:
    explicit FixedTimeZone(std::int64_t offsetTicks = 0) : offset(offsetTicks) {}
    static std::shared_ptr<FixedTimeZone> FromMinutes(int minutes);

    void SetOffset(std::int64_t offsetTicks) { offset = offsetTicks; }
    void SetOffsetMinutes(int minutes);
    std::int64_t OffsetAtUtc(std::int64_t) const override { return offset; }
    std::int64_t OffsetAtLocal(std::int64_t) const override { return offset; }

private:
    std::int64_t offset;
};

// The zone that local date-times are read and written in, process-wide (the system's by default).
class LocalTimeZone {
public:
    static const ITimeZone& Get();
    // nullptr goes back to the system's zone.
    static void Set(std::shared_ptr<const ITimeZone> zone);
};

// Puts a zone in place for one scope and restores the previous one.
class LocalTimeZoneOverride {
public:
    explicit LocalTimeZoneOverride(std::shared_ptr<const ITimeZone> zone);
    ~LocalTimeZoneOverride();
    LocalTimeZoneOverride(const LocalTimeZoneOverride&) = delete;
    LocalTimeZoneOverride& operator=(const LocalTimeZoneOverride&) = delete;

private:
    std::shared_ptr<const ITimeZone> previous;
};

}  // namespace engine
