#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/content/ContentRead.h"
#include "engine/core/Random.h"
#include "game-data/GameDataChecks.h"

namespace game::test {

// A content root of its own, written by the test: config/<Class>.json and templates/<name>.json.
// Every held configuration asset is dropped on entry and on exit.
class ContentDir {
public:
    ContentDir() : previous(engine::Assets::ContentRoot()) {
        static int counter = 0;
        root = std::filesystem::temp_directory_path() /
               ("game-data-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root / "config");
        std::filesystem::create_directories(root / "templates");
        engine::Assets::SetContentRoot(root.string());
        UnloadConfigs();
    }
    ~ContentDir() {
        UnloadConfigs();
        engine::Assets::SetContentRoot(previous);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    ContentDir(const ContentDir&) = delete;
    ContentDir& operator=(const ContentDir&) = delete;

    void Config(const std::string& className, const std::string& json) const {
        Write("config/" + className, json);
    }
    void RemoveConfig(const std::string& className) const {
        std::filesystem::remove(root / "config" / (className + ".json"));
    }
    // Starts from the sample configuration set of the game's content, with the clips and sounds
    // its configurations name.
    void CopySampleConfigs() const {
        for (const auto& f :
             std::filesystem::directory_iterator(std::filesystem::path(GAME_CONTENT_DIR) / "config"))
            std::filesystem::copy_file(f.path(), root / "config" / f.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        for (const char* list : {"clips.json", "sounds.json"})
            std::filesystem::copy_file(std::filesystem::path(GAME_CONTENT_DIR) / list, root / list,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    void Settings(const std::string& json) const { Write("settings", json); }
    // A template that is just a named object.
    void Template(const std::string& name) const {
        Write("templates/" + name, R"({"name": ")" + name + R"("})");
    }

private:
    void Write(const std::string& stem, const std::string& text) const {
        std::ofstream(root / (stem + ".json")) << text;
    }
    std::filesystem::path root;
    std::string previous;
};

// Reads a record from JSON text as a content file would be read; false when anything was
// reported (the reports go to the log, which tests capture).
template <class T>
bool ReadJson(const std::string& text, T& record) {
    nlohmann::json j;
    if (!engine::ParseJson(text, "test.json", j)) return false;
    return engine::ReadRecord(j, record, "test.json");
}

// A random source whose integer draws are scripted; every draw is recorded.
class ScriptedRandom : public engine::Random {
public:
    explicit ScriptedRandom(std::vector<int> draws) : queue(draws.begin(), draws.end()) {}
    int Range(int min, int max) override {
        calls.emplace_back(min, max);
        if (queue.empty()) {
            ADD_FAILURE() << "an unscripted draw in [" << min << ", " << max << ")";
            return min;
        }
        int v = queue.front();
        queue.pop_front();
        return v;
    }
    size_t Left() const { return queue.size(); }
    std::vector<std::pair<int, int>> calls;

private:
    std::deque<int> queue;
};

}  // namespace game::test
