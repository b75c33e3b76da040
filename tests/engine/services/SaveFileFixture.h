#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/services/PreferenceFile.h"

namespace engine {

// The names of the files in a folder, sorted.
inline std::vector<std::string> FilesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The first line a capture holds, for failure messages ("" when there is none).
inline std::string FirstLine(const LogCapture& log) {
    return log.Lines().empty() ? std::string() : log.Lines().front();
}

class PreferenceFileTest : public testing::Test {
protected:
    // A save as the game leaves it.
    void WriteSample() { WriteSample(path); }
    void WriteSample(const std::string& at) {
        PreferenceFile file(at);
        file.Plain().SetInt("ZUNO_World_Cycle", 1);
        file.Plain().SetFloat("ZUNO_Setting_AudioMusicVolume", 0.8f);
        file.Plain().SetString("ZUNO_Time_DailyReward", "-8585000000000000000");
        file.Secure().SetString("MOSSWICK-HOLLOW", "ON");
        file.Secure().SetFloat("DataVersion", 1.0f);
        file.Secure().SetInt("ZUNO_Player_Money_0", 50);
        file.Secure().SetInt("ZUNO_Player_Money_1", 60);
        file.Secure().SetBool("ZUNO_Player_RateGame", true);
        ASSERT_TRUE(file.FlushAll());
    }

    TempDir dir;
    std::string path = dir.File("save.db");
};

}  // namespace engine
