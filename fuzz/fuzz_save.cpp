// A save file from any bytes: written beside a fixed key (the seed corpus is signed with it),
// opened as the game opens its save, loaded into the store, saved back, and opened once more.
// Commits are not synced to the disk, which changes nothing but speed.
#include <stdlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/services/PreferenceFile.h"
#include "engine/services/Services.h"
#include "game-data/GameData.h"

namespace {

namespace fs = std::filesystem;

std::string folder;

void WriteFile(const std::string& path, const void* data, size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void OpenAndPlay(const std::string& save) {
    engine::Services::SetPreferences(std::make_unique<engine::PreferenceFile>(
        save, engine::PreferenceFile::Options{.durable = false}, game::GameData::SaveFormat()));
    game::GameData::Init(false);
    game::GameData::SaveAll();
    game::GameData::Shutdown();
    engine::Services::Reset();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderr(false);
    engine::Assets::SetContentRoot(GAME_CONTENT_DIR);
    std::string pattern = (fs::temp_directory_path() / "fuzz-save-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) abort();
    folder = pattern;
    // libFuzzer ends a timed run through exit.
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(folder, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    const std::string save = folder + "/save.db";
    // The key scripts/fuzz-corpus signs its saves with: the bytes 0 to 31.
    std::array<unsigned char, 32> key{};
    for (size_t i = 0; i < key.size(); i++) key[i] = static_cast<unsigned char>(i);
    WriteFile(engine::PreferenceFile::KeyPath(save), key.data(), key.size());
    fs::permissions(engine::PreferenceFile::KeyPath(save), fs::perms::owner_read | fs::perms::owner_write,
                    ec);
    WriteFile(save, data, size);
    OpenAndPlay(save);
    OpenAndPlay(save);
    return 0;
}
