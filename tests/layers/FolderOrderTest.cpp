// The folders of the tree stand in an order: a folder includes headers of its own level and of
// the levels below it, never of one above, so that a kind added high up never makes a lower
// folder change. This test reads every source file's includes and fails on one that runs up.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Each top folder's level; folders on one level may include each other.
const std::map<std::string, int>& Levels() {
    static const std::map<std::string, int> levels{
        {"engine", 0},     {"game-data", 1},     {"app", 2},           {"ui", 2},    {"world", 3},
        {"characters", 4}, {"items", 4},         {"spots", 4},         {"dock", 5},  {"environment", 5},
        {"fixed-objects", 5}, {"meta", 6},       {"tutorials", 6},     {"tools", 7}, {"game", 7},
        {"bench", 7},      {"tests", 7},         {"fuzz", 7},
    };
    return levels;
}

bool IsSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".inl";
}

// What the scan finds: each include that runs up ("file:line: from includes to"), and each top
// folder holding sources that the order does not place.
struct Findings {
    std::vector<std::string> upward;
    std::vector<std::string> unplaced;
};

// The top folder a line's quoted include names ("world" for #include "world/Area.h"), or "".
std::string IncludedFolder(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return "";
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"') return "";
    const size_t slash = line.find_first_of("/\"", i + 1);
    if (slash == std::string::npos || line[slash] != '/') return "";
    return line.substr(i + 1, slash - i - 1);
}

Findings Scan(const fs::path& root) {
    Findings found;
    for (const auto& top : fs::directory_iterator(root)) {
        if (!top.is_directory()) continue;
        const std::string from = top.path().filename().string();
        // Build folders and hidden ones hold no sources of the project's own.
        if (from.empty() || from[0] == '.' || from == "build") continue;
        const auto level = Levels().find(from);
        for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
            if (level == Levels().end()) {
                found.unplaced.push_back(from);
                break;
            }
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); number++) {
                const std::string folder = IncludedFolder(line);
                if (folder.empty()) continue;
                const auto to = Levels().find(folder);
                if (to == Levels().end() || to->second <= level->second) continue;
                found.upward.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(number) + ": " +
                                       from + " includes " + to->first);
            }
        }
    }
    return found;
}

std::string Lines(const std::vector<std::string>& list) {
    std::string text;
    for (const auto& s : list) text += s + "\n";
    return text;
}

TEST(FolderOrderTest, NoIncludeOfTheTreeRunsUpTheOrder) {
    const Findings found = Scan(GAME_SOURCE_DIR);
    EXPECT_TRUE(found.upward.empty()) << Lines(found.upward);
    EXPECT_TRUE(found.unplaced.empty()) << "folders not in the order:\n" << Lines(found.unplaced);
}

// A small tree with one include of each sort: only the one that runs up is reported, with its
// file and line, and a folder of sources outside the order is named.
TEST(FolderOrderTest, ATreeWithAnUpwardIncludeIsCaught) {
    testsupport::TempDir tree;
    tree.Write("world/Area.cpp",
               "#include \"world/Area.h\"\n"           // its own folder
               "#include \"engine/core/Log.h\"\n"      // a level below
               "  #include \"characters/human/Human.h\"\n"  // a level above
               "#include <vector>\n");
    tree.Write("characters/human/Human.cpp", "#include \"items/Item.h\"\n");  // the same level
    tree.Write("ui/Popup.h", "#pragma once\n#include \"meta/BookPopup.h\"\n");  // a level above
    tree.Write("tools/validate/main.cpp", "#include \"meta/BookPopup.h\"\n");  // the top sees all
    tree.Write("docs/notes.md", "#include \"meta/BookPopup.h\"\n");            // not a source
    tree.Write("extras/Thing.cpp", "#include \"engine/core/Log.h\"\n");         // not in the order
    tree.Write("build/gen/Made.cpp", "#include \"meta/BookPopup.h\"\n");        // a build folder
    Findings found = Scan(tree.Path());
    std::sort(found.upward.begin(), found.upward.end());
    EXPECT_EQ(found.upward, (std::vector<std::string>{"ui/Popup.h:2: ui includes meta",
                                                      "world/Area.cpp:3: world includes characters"}));
    EXPECT_EQ(found.unplaced, std::vector<std::string>{"extras"});
}

}  // namespace
