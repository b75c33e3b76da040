// A content file from any bytes, read the way the game and the validator read content: as JSON,
// then as a scene and as a template (built where nothing wakes, naming the game's own templates
// and including the game's own parts, such as the areas' files), as each configuration asset, as
// an animator controller and as the project settings; and the bytes as the notes of a sound of the
// sound library. A file that is a template is then played in
// the sample world: its copy is brought into the starter area beside one of its spots, set up as
// the game sets up what it brings into play, and a few seconds of frames run while a finger taps
// it, drops it on the spot and drags it away again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "SampleGame.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "app/PoolManager.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentRead.h"
#include "engine/content/ObjectLoader.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game-data/AnimalConfig.h"
#include "game-data/FoodConfig.h"
#include "game-data/GameConfig.h"
#include "game-data/HumanConfig.h"
#include "game-data/ItemConfig.h"
#include "game-data/PlantConfig.h"
#include "game-data/SpiritConfig.h"
#include "game-data/StickerBookConfig.h"
#include "spots/ControlSpot.h"
#include "world/Area.h"
#include "world/DraggableObject.h"
#include "world/World.h"

namespace {

constexpr std::string_view File = "fuzz.json";

template <class C>
void ReadAs(const nlohmann::json& j) {
    C record{};
    engine::ReadRecord(j, record, File);
}

void ReadEveryWay(const nlohmann::json& j) {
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
}

// The screen point of the object's centre, if it is still there.
bool ScreenPointOf(const engine::Ref<engine::SceneObject>& object, engine::Camera& camera,
                   engine::Vector2& out) {
    const engine::SceneObject* o = object.Get();
    if (!o) return false;
    out = camera.WorldToScreenPoint(o->GetTransform().GetPosition()).XY();
    return true;
}

// The copy is brought in beside one of the starter area's spots (which one follows from the
// file's length), with the camera over it: it falls, is tapped, dragged onto the spot and let go,
// then dragged away again.
void PlayInStarterArea(const nlohmann::json& j, size_t size) {
    fuzzgame::SampleGame game;
    if (!game.OpenPlay()) return;
    game::Area* area = game::World::CurrentArea();
    engine::Camera* camera = game.Camera();
    game::PlayScreen* play = game::GameManager::GetPlayScreen();
    engine::SceneObject* prefab =
        engine::LoadTemplateObjects(j, std::string(File), "Fuzz", game.Eng().AssetScene());
    if (!area || !camera || !play || !prefab) return;

    const std::vector<game::ControlSpot*> spots =
        area->GetSceneObject().GetComponentsInChildren<game::ControlSpot>(false);
    engine::Ref<game::ControlSpot> spot;
    if (!spots.empty()) {
        spot = spots[size % spots.size()];
        play->SetCameraPosition(spot->GetTransform().GetPosition().x);
    }
    // Beside the spot and a little above the middle of the screen, at the depth of the area's
    // objects; it falls from there if it can.
    engine::Vector3 at = camera->GetTransform().GetPosition() + engine::Vector3{150, 100, 0};
    at.z = area->AreaSpace().GetPosition().z;
    engine::SceneObject* copy = game::PoolManager::Spawn(prefab, area->DraggableObjectParent(), at);
    if (!copy) return;
    if (auto* d = copy->GetComponent<game::DraggableObject>()) d->Init();
    const engine::Ref<engine::SceneObject> object(copy);
    game.Advance(1);

    engine::Vector2 p;
    if (ScreenPointOf(object, *camera, p)) {
        game.Script().Press(game.Now() + 0.01, 1, p);
        game.Script().Release(game.Now() + 0.1, 1, p);
    }
    // Past the one-second click cooldown.
    game.Advance(1.2);
    if (ScreenPointOf(object, *camera, p)) {
        const engine::Vector2 onto = spot
                                         ? camera->WorldToScreenPoint(spot->GetTransform().GetPosition()).XY()
                                         : p + engine::Vector2{-400, -50};
        game.Script().Drag(game.Now() + 0.01, 1, p, onto, 0.5, 15);
    }
    game.Advance(1.5);
    if (ScreenPointOf(object, *camera, p))
        game.Script().Drag(game.Now() + 0.01, 1, p, p + engine::Vector2{-400, 0}, 0.5, 15);
    game.Advance(1.5);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzgame::SetUpProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<engine::SoundNote> notes;
    std::string error;
    engine::SoundLibrary::ParseNotes(std::string_view(reinterpret_cast<const char*>(data), size), 120, 0, 0,
                                     100, notes, error);

    nlohmann::json j;
    if (!engine::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size), File, j)) return 0;
    ReadEveryWay(j);
    // Only what can be a template is played: an object with components, children or a template of
    // its own (not a configuration asset, a scene or the settings).
    if (j.is_object() && (j.contains("components") || j.contains("children") || j.contains("template")))
        PlayInStarterArea(j, size);
    return 0;
}
