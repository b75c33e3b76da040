#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The answer of the dependency check; the first value means the service can be used.
enum class DependencyStatus { Available = 0, UnavailableDisabled, UnavailableMissing, UnavailableOther };
std::string_view DependencyStatusName(DependencyStatus status);

using AnalyticsValue = std::variant<std::string, std::int64_t>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    // The parameter of that name, or null.
    const AnalyticsValue* Find(std::string_view parameterName) const;
};

// Named events with string and integer parameters. Collection is off until switched on.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual bool IsCollectionEnabled() const = 0;
    // Dropped while collection is off.
    virtual void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {}) = 0;
    // Answers later, on the main thread (never from inside this call).
    virtual void CheckDependenciesAsync(std::function<void(DependencyStatus)> onChecked) = 0;
};

// Keeps the events in memory and, when a log file is set, appends each as one JSON line:
//   {"event":"World_SwitchArea","parameters":{"Area":"Kitchen","UnlockArea":2}}
// The dependency check answers on the next frame with the status it is given (Available by default).
class RecordingAnalytics final : public IAnalytics {
public:
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    bool IsCollectionEnabled() const override { return collecting; }
    void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {}) override;
    void CheckDependenciesAsync(std::function<void(DependencyStatus)> onChecked) override;

    // Appends events to this file from now on; empty stops. False (logged) if it cannot be opened.
    bool SetLogFile(const std::string& path);
    // The answer of checks asked from now on.
    void SetDependencyStatus(DependencyStatus status) { dependencyStatus = status; }

    const std::vector<AnalyticsEvent>& Events() const { return events; }
    // The events of one name, in order.
    std::vector<AnalyticsEvent> EventsNamed(std::string_view name) const;
    void ClearEvents() { events.clear(); }

private:
    bool collecting = false;
    std::vector<AnalyticsEvent> events;
    std::string logPath;
    std::ofstream log;
    bool logFailed = false;
    DependencyStatus dependencyStatus = DependencyStatus::Available;
};

}  // namespace engine
