/*
 * Records events in memory and, while a log file is open, appends each one to it as a line of
 * JSON. The list is filled before anything is written, so a failing disk costs the file a line but
 * not the list. Dependency checks take their answer from a stored status and deliver it through
 * MainThread::Post.
 */
#include "engine/services/Analytics.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "Unknown";
}

const AnalyticsValue* AnalyticsEvent::Find(std::string_view parameterName) const {
    for (const auto& p : parameters) {
        if (p.name == parameterName) return &p.value;
    }
    return nullptr;
}

void RecordingAnalytics::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    if (!collecting) return;
    // The parameters are moved into the stored event, so the code below reads them from there and
    // no longer from the argument.
    AnalyticsEvent& event = events.emplace_back(AnalyticsEvent{std::string(name), std::move(parameters)});
    if (!log.is_open()) return;
    nlohmann::ordered_json line;
    line["event"] = event.name;
    line["parameters"] = nlohmann::ordered_json::object();
    for (const auto& p : event.parameters) {
        // The visit writes strings as JSON strings and integers as numbers. If a name occurs
        // twice, the file keeps the last value, while Find returns the first.
        std::visit([&](const auto& v) { line["parameters"][p.name] = v; }, p.value);
    }
    // Text that is not UTF-8 is replaced rather than allowed to fail the line.
    log << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    log.flush();
    // The flag limits a failing file to one error message until SetLogFile is called again.
    if (!log && !logFailed) {
        logFailed = true;
        Log::Error("Analytics: cannot write to " + logPath);
    }
}

bool RecordingAnalytics::SetLogFile(const std::string& path) {
    log.close();
    // Closing a stream with no open file sets its fail bit, and a failed write leaves flags behind
    // too.
    log.clear();
    logPath = path;
    logFailed = false;
    if (path.empty()) return true;
    log.open(path, std::ios::app);
    if (log.is_open()) return true;
    Log::Error("Analytics: cannot open the event log " + path);
    return false;
}

void RecordingAnalytics::CheckDependenciesAsync(std::function<void(DependencyStatus)> onChecked) {
    if (!onChecked) return;
    // Copied now, so a later SetDependencyStatus does not change this answer and the posted task
    // needs no pointer to this object.
    const DependencyStatus status = dependencyStatus;
    MainThread::Post([status, onChecked = std::move(onChecked)] { onChecked(status); });
}

std::vector<AnalyticsEvent> RecordingAnalytics::EventsNamed(std::string_view name) const {
    std::vector<AnalyticsEvent> named;
    for (const auto& e : events) {
        if (e.name == name) named.push_back(e);
    }
    return named;
}

}  // namespace engine
