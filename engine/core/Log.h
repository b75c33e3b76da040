#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The one log of the process. Messages are written as they stand (the game's own texts are
// part of what players and tests see); sinks decide where they go.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Messages below this level are dropped before reaching any sink.
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();

    // The standard-error sink is on by default.
    static void SetStderr(bool enabled);
    // Appends every message to a file; an empty path closes it. Returns false if it cannot open.
    static bool SetFile(const std::string& path);

    static int AddSink(Sink sink);
    static void RemoveSink(int token);
};

// Collects every message written while it lives (tests read them). Nested captures each see
// every line; the standard-error sink stays quiet while any capture lives unless asked not to.
class LogCapture {
public:
    explicit LogCapture(bool silenceStderr = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines; }
    // Number of lines containing the text.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear() { lines.clear(); }

private:
    std::vector<std::string> lines;
    int token;
    bool silenced;
};

}  // namespace engine
