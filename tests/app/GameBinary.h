#pragma once

// Runs the built game binary as a player's machine would, for the end-to-end tests.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "support/ContentCopy.h"
#include "support/QuestsDone.h"

extern char** environ;

namespace gamebinary {

struct GameRun {
    int exitCode = -1;
    std::string err;
    std::string out;
};

// A run on a save that does not exist yet starts as a player who has played every tutorial (the
// tutorials would otherwise hold the screen and the menu), unless its test is about the
// tutorials and marks its folder as a new player's.
inline std::set<std::string>& NewPlayerFolders() {
    static std::set<std::string> folders;
    return folders;
}
inline void PlayAsNewPlayer(const shelltest::TempFolder& dir) { NewPlayerFolders().insert(dir.Path()); }
inline bool IsNewPlayerFolder(const shelltest::TempFolder& dir) { return NewPlayerFolders().count(dir.Path()) > 0; }

// Runs the game binary with the arguments (no shell involved), its standard error in a file,
// and its standard output in another; from `workingDir` when one is given.
inline GameRun RunGame(const shelltest::TempFolder& dir, std::vector<std::string> args,
                       const std::string& workingDir = {}) {
    const std::string binary = std::string(GAME_BIN_DIR) + "/game";
    for (size_t i = 0; i + 1 < args.size(); i++)
        if (args[i] == "--save" && !IsNewPlayerFolder(dir) && !std::filesystem::exists(args[i + 1]))
            testsupport::WriteQuestsDoneSave(args[i + 1]);
    const std::string errFile = dir.File("stderr.txt");
    args.insert(args.begin(), binary);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string outFile = dir.File("stdout.txt");
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!workingDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
    pid_t pid = 0;
    GameRun run;
    if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(errFile);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::ifstream out(outFile);
    run.out.assign(std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>());
    return run;
}

// The lines of a run's log that are not its routine ones (the analytics notice, the store's
// lines, the binary's own, the pictures' and the screenshots'): what was refused or missing.
inline std::vector<std::string> UnusualLines(const std::string& err) {
    std::vector<std::string> unusual;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (!(line == "Disable engine analytics" || line.starts_with("DATA : ") ||
              line.starts_with("game: ") || line.starts_with("Pictures: ") ||
              line.starts_with("Screenshot: ")))
            unusual.push_back(line);
    return unusual;
}

// The analytics log a run left beside its save, whole.
inline std::string Analytics(const shelltest::TempFolder& dir) {
    std::ifstream log(dir.File("analytics.jsonl"));
    return {std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
}

// How often `text` holds `part`.
inline int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
    return n;
}

// The areas of the run's "World_SwitchArea" events in analytics.jsonl, in order.
inline std::vector<std::string> AreaSwitches(const std::string& analytics) {
    std::vector<std::string> areas;
    const std::string key = R"({"event":"World_SwitchArea","parameters":{"Area":")";
    for (size_t at = analytics.find(key); at != std::string::npos; at = analytics.find(key, at + 1)) {
        const size_t from = at + key.size();
        areas.push_back(analytics.substr(from, analytics.find('"', from) - from));
    }
    return areas;
}

// A copy of the sample content in `dir` whose world starts in `area`, its view opening at
// `section` of the area's length (the game scene's starter area and section); the copy's folder.
inline std::string ContentStartingIn(const shelltest::TempFolder& dir, const std::string& area, double section) {
    return testsupport::ContentStartingIn(dir.File("content"), area, static_cast<float>(section));
}

inline std::vector<std::string> Args(const shelltest::TempFolder& dir, const char* seconds) {
    return {"--headless", "--seconds", seconds, "--save", dir.File("save.db"), "--content", GAME_CONTENT_DIR};
}

// Plays the scripted touches `script` for `seconds` on a fresh save with `content`, with a
// screenshot every quarter second into the folder "shots" when `shots` is set.
inline GameRun PlayScript(const shelltest::TempFolder& dir, const std::string& content, const std::string& script,
                          double seconds, bool shots) {
    dir.Write("touches.txt", script);
    std::vector<std::string> args = Args(dir, std::to_string(seconds).c_str());
    args[6] = content;
    args.insert(args.end(), {"--script", dir.File("touches.txt")});
    if (shots) args.insert(args.end(), {"--screenshot-every", "0.25", dir.File("shots")});
    return RunGame(dir, args);
}

}  // namespace gamebinary
