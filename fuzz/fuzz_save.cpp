// A save file from any bytes, written beside a fixed key (the seed corpus is signed with it): the
// sample game starts on it as the game binary starts (the start-up scene opens and loads the
// save, every area restores what it records), opens the Play screen on the starter area (its
// starters placed, the saved characters seated on their spots), then visits up to three other
// areas that the save places characters in, and closes as a player would, so it saves. The
// file it wrote is then opened once more, as the next run would open it.
#include <stdlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "SampleGame.h"
#include "app/GameManager.h"
#include "engine/services/PreferenceFile.h"
#include "engine/services/Services.h"
#include "game-data/GameData.h"
#include "world/World.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMostVisits = 3;
// Long enough for an area switch and its guard.
constexpr double kVisitSeconds = 1.2;

std::string folder;

void WriteFile(const std::string& path, const void* data, size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

bool PlacesCharacters(const game::GameData::WorldData::AreaData& area) {
    return !area.HumanCharacters.empty() || !area.AnimalCharacters.empty() || !area.SpiritCharacters.empty();
}

void Play(const std::string& save) {
    fuzzgame::SampleGame game(save);
    if (!game.BootToHome() || !game.SwitchToPlay()) return;
    game.Advance(1);
    int visits = 0;
    const auto& areas = game::GameData::World.Areas;
    for (size_t i = 0; i < areas.size() && visits < kMostVisits; i++) {
        const auto id = static_cast<game::AreaId>(i);
        if (!game::World::instance || id == game::World::instance->CurrentWorldArea()) continue;
        if (!PlacesCharacters(areas[i])) continue;
        game::GameManager::SwitchArea(id, 0.5f, false);
        game.Advance(kVisitSeconds);
        visits++;
    }
}

// The store alone on what the game left.
void Reopen(const std::string& save) {
    engine::Services::SetPreferences(std::make_unique<engine::PreferenceFile>(
        save, engine::PreferenceFile::Options{.durable = false}, game::GameData::SaveFormat()));
    game::GameData::Init(false);
    game::GameData::Shutdown();
    engine::Services::Reset();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzgame::SetUpProcess();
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
    Play(save);
    Reopen(save);
    return 0;
}
