/*
 * Sends each message that passes the level check to standard error, the open file and the
 * registered sinks, in that order. All state sits in one LogState reached through State().
 * LogCapture is built on the same sinks: it registers one that stores lines and removes it when
 * destroyed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <utility>

namespace engine {

namespace {

struct LogState {
    LogLevel minLevel = LogLevel::Debug;
    bool stderrEnabled = true;
    // A count, not a flag: with two nested captures, ending the inner one leaves 1 and standard
    // error stays quiet.
    int stderrSilencers = 0;
    std::unique_ptr<std::ofstream> file;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextToken = 1;
    bool writing = false;
};

LogState& State() {
    // Built on first use, so code running during static initialisation can already log.
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    if (level < s.minLevel) return;
    if (s.stderrEnabled && s.stderrSilencers == 0) {
        std::fwrite(message.data(), 1, message.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file) {
        *s.file << '[' << LevelName(level) << "] " << message << '\n';
        // Flushed per message, so lines already logged are not left in the stream's buffer if the
        // process aborts.
        s.file->flush();
    }
    // A sink that logs must not recurse into itself forever.
    if (s.writing) return;
    s.writing = true;
    // Sinks may add or remove sinks while running, so the loop walks a copy: one removed now still
    // gets this message, one added waits for the next.
    auto snapshot = s.sinks;
    for (auto& [token, sink] : snapshot) sink(level, message);
    s.writing = false;
}

void Log::SetMinLevel(LogLevel level) { State().minLevel = level; }
LogLevel Log::MinLevel() { return State().minLevel; }
void Log::SetStderr(bool enabled) { State().stderrEnabled = enabled; }

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    // The old file is closed first, so a failed open leaves no file logging at all.
    s.file.reset();
    if (path.empty()) return true;
    auto f = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!f->is_open()) return false;
    s.file = std::move(f);
    return true;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    int token = s.nextToken++;
    s.sinks.emplace_back(token, std::move(sink));
    return token;
}

void Log::RemoveSink(int token) {
    auto& sinks = State().sinks;
    for (auto it = sinks.begin(); it != sinks.end(); ++it) {
        if (it->first == token) {
            sinks.erase(it);
            return;
        }
    }
}

LogCapture::LogCapture(bool silenceStderr) : silenced(silenceStderr) {
    // The sink holds this, so the capture must stay at its address until the destructor removes
    // it.
    token = Log::AddSink([this](LogLevel, std::string_view m) { lines.emplace_back(m); });
    if (silenced) State().stderrSilencers++;
}

LogCapture::~LogCapture() {
    Log::RemoveSink(token);
    if (silenced) State().stderrSilencers--;
}

// Counts lines, not occurrences: a line holding the text twice adds one.
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& l : lines)
        if (l.find(text) != std::string::npos) n++;
    return n;
}

}  // namespace engine
