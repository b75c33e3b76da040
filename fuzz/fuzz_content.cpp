// A content file from any bytes, read the way the game and the validator read content: as JSON,
// then as a scene and as a template (built where nothing wakes, naming the game's own templates),
// as each configuration asset, as an animator controller and as the project settings; and the
// bytes as the notes of a sound of the sound library.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameHost.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentRead.h"
#include "engine/content/ObjectLoader.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game-data/AnimalConfig.h"
#include "game-data/FoodConfig.h"
#include "game-data/GameConfig.h"
#include "game-data/HumanConfig.h"
#include "game-data/ItemConfig.h"
#include "game-data/PlantConfig.h"
#include "game-data/SpiritConfig.h"
#include "game-data/StickerBookConfig.h"

namespace {

constexpr std::string_view File = "fuzz.json";

template <class C>
void ReadAs(const nlohmann::json& j) {
    C record{};
    engine::ReadRecord(j, record, File);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderr(false);
    engine::Assets::SetContentRoot(GAME_CONTENT_DIR);
    game::GameHost::RegisterComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<engine::SoundNote> notes;
    std::string error;
    engine::SoundLibrary::ParseNotes(std::string_view(reinterpret_cast<const char*>(data), size), 120, 0, 0,
                                     100, notes, error);

    nlohmann::json j;
    if (!engine::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size), File, j)) return 0;

    engine::Engine eng;
    for (engine::SceneObject* root : engine::LoadSceneObjects(j, std::string(File), eng.AssetScene()))
        engine::Destroy(*root);
    if (engine::SceneObject* t = engine::LoadTemplateObjects(j, std::string(File), "Fuzz", eng.AssetScene()))
        engine::Destroy(*t);

    ReadAs<game::GameConfig>(j);
    ReadAs<game::HumanConfig>(j);
    ReadAs<game::AnimalConfig>(j);
    ReadAs<game::SpiritConfig>(j);
    ReadAs<game::ItemConfig>(j);
    ReadAs<game::FoodConfig>(j);
    ReadAs<game::PlantConfig>(j);
    ReadAs<game::StickerBookConfig>(j);

    engine::AnimatorController controller;
    if (engine::ReadRecord(j, controller, File))
        controller.Validate([](const std::string&, const std::string&) {});
    engine::ProjectSettings settings;
    if (engine::ReadRecord(j, settings, File)) settings.Prepare(File);
    return 0;
}
