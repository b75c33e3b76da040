#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace testsupport {

// A copy of the sample content at `folder` whose world starts in the area named `area`, with the
// view's centre at `section` of the area's length; returns the copy's folder.
inline std::string ContentStartingIn(const std::string& folder, const std::string& area, float section) {
    std::filesystem::copy(GAME_CONTENT_DIR, folder, std::filesystem::copy_options::recursive);
    const std::string scene = folder + "/scenes/Game.json";
    std::string text = ReadFileBytes(scene);
    const auto replace = [&text](const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
    };
    replace(R"("starterArea": "FrontManor")", R"("starterArea": ")" + area + "\"");
    replace(R"("starterAreaSection": 0.25)", R"("starterAreaSection": )" + std::to_string(section));
    WriteFileBytes(scene, text);
    return folder;
}

}  // namespace testsupport
