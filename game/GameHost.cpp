/*
 * Sets up and takes down what surrounds a running game, through static functions that hold no
 * state of their own. Registration fills process-wide registries, SetUpEngine prepares the engine
 * it is given, and OpenSave installs the preference store with GameData's save format. Close only
 * sends the engine its last notices, while TearDown destroys the engine and clears the
 * process-wide store and services.
 */
#include "game/GameHost.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/ShellComponents.h"
#include "characters/CharacterComponents.h"
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "engine/content/Assets.h"
#include "engine/content/BoundOperations.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/PreferenceFile.h"
#include "engine/services/Services.h"
#include "engine/ui/ToolkitComponents.h"
#include "environment/EnvironmentComponents.h"
#include "fixed-objects/FixedObjectComponents.h"
#include "game-data/GameData.h"
#include "game/WorldComponents.h"
#include "items/Item.h"
#include "meta/MetaDialogs.h"
#include "tutorials/TutorialComponents.h"
#include "ui/UiPreview.h"
#include "ui/UiComponents.h"
#include "world/AreaKind.h"

namespace game {

void GameHost::RegisterComponents() {
    engine::RegisterPhysicsComponents();
    engine::RegisterToolkitComponents();
    RegisterShellComponents();
    RegisterWorldComponents();
    RegisterCharacterComponents();
    RegisterEnvironmentComponents();
    RegisterFixedObjectComponents();
    RegisterUiComponents();
    RegisterMetaComponents();
    RegisterTutorialComponents();
    engine::DeclareEngineOperations();
    RegisterAreaKinds();
    // The kinds the UI panels pose, tried in this order.
    UiPreview::AddPoser(&UiPreview::PoseKind<Human>);
    UiPreview::AddPoser(&UiPreview::PoseKind<Animal>);
    UiPreview::AddPoser(&UiPreview::PoseKind<Spirit>);
    UiPreview::AddPoser(&UiPreview::PoseKind<Item>);
}

void GameHost::RegisterAreaKinds() {
    // The order in which every area restores, places, parks and brings back its objects.
    AddAreaKind(HumanAreaKind());
    AddAreaKind(AnimalAreaKind());
    AddAreaKind(SpiritAreaKind());
    AddAreaKind(ItemAreaKind());
}

void GameHost::SetUpEngine(engine::Engine& eng) {
    engine::ApplySettings(engine::Assets::Settings(), eng);
    engine::AddToolkitModules(eng);
}

void GameHost::OpenSave(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name such as save.db has no parent folder, so there is nothing to make.
    if (!folder.empty()) {
        // With an error_code a failure is logged instead of thrown, and the store is still
        // installed below.
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) engine::Log::Error("cannot make the save folder " + folder.string() + ": " + ec.message());
    }
    engine::Services::SetPreferences(std::make_unique<engine::PreferenceFile>(path, engine::PreferenceFile::Options{},
                                                                             GameData::SaveFormat()));
}

std::string GameHost::DefaultSavePath() {
    std::filesystem::path base;
    // An empty variable counts as unset. With XDG_DATA_HOME=/data the result is
    // /data/mosswick-hollow/save.db; with neither variable the path is relative to the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        base = ".";
    }
    return (base / "mosswick-hollow" / "save.db").string();
}

void GameHost::Close(engine::Engine& eng) {
    eng.SendApplicationPause(true);
    eng.SendApplicationQuit();
}

void GameHost::TearDown(std::unique_ptr<engine::Engine>& eng) {
    // Objects go first, while the engine, the store and the services that their destruction may
    // use still exist. A null engine is accepted, and the steps after it run all the same.
    if (eng) eng->DestroyAllObjects();
    eng.reset();
    GameData::Shutdown();
    engine::Services::Reset();
}

}  // namespace game
