#pragma once

#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace game {

// What a running game needs around the game code: the component types that content files name,
// the frame-loop modules, the project settings applied to the engine, and the save file. The
// game binary, the benchmarks and the tests that boot scenes all set up through here.
class GameHost {
public:
    static constexpr const char* kStartupSceneName = "Startup";

    // Every engine and game component type, under the names content files use.
    static void RegisterComponents();
    // The kinds of travelling object the areas and the area cache walk, in their order (part of
    // RegisterComponents).
    static void RegisterAreaKinds();
    // Applies the project settings (clocks, frame rate, screen, physics layers and gravity,
    // application identity) and adds the physics, input, touch, visibility and audio modules.
    static void SetUpEngine(engine::Engine& engine);
    // Installs the save file at `path` (its folder is made when missing); the store reads it at
    // its first load. An unusable file is logged and the run keeps its save in memory.
    static void OpenSave(const std::string& path);
    // $XDG_DATA_HOME/mosswick-hollow/save.db, or ~/.local/share/... without XDG_DATA_HOME.
    static std::string DefaultSavePath();
    // Closes the game as a player closing it would: the pause notice, then quit (the game saves
    // on both).
    static void Close(engine::Engine& engine);
    // For a program that runs the game again in the same process (tests, benchmarks, fuzzers):
    // every object destroyed, then the engine, then the store and the services forgotten, as a
    // new process would start.
    static void TearDown(std::unique_ptr<engine::Engine>& engine);
};

}  // namespace game
