#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;

// The project-wide settings of content/settings.json: named physics layers and which pairs
// of them meet, tags, sorting layers (bottom first), the clocks, gravity, the screen and the
// application's identity.
struct ProjectSettings {
    struct Layer {
        int index = 0;
        std::string name;
        void VisitFields(FieldVisitor& v);
    };

    static constexpr int kLayerCount = 32;
    static constexpr std::string_view kUntagged = "Untagged";

    std::vector<Layer> layers{{0, "Default"}};
    // Pairs of layer names whose colliders never meet; "*" stands for every layer.
    std::vector<std::vector<std::string>> ignoredLayerPairs;
    std::vector<std::string> tags;
    std::vector<std::string> sortingLayers{"Default", "Focus"};
    float fixedTimestep = 0.02f;
    Vector2 gravity{0, -980};
    int targetFrameRate = 30;
    int screenWidth = 1280;
    int screenHeight = 720;
    std::string applicationIdentifier;
    std::string version;
    std::string productName;

    void VisitFields(FieldVisitor& v);

    // Checks the values read and builds the lookups below; problems are reported against
    // `file` (bad entries are left out). False if anything was reported.
    bool Prepare(std::string_view file);

    // "" for an unnamed layer or one out of range.
    std::string_view LayerToName(int layer) const;
    // -1 for an unknown name.
    int NameToLayer(std::string_view name) const;
    // The mask of the named layers (unknown names add nothing).
    uint32_t GetMask(std::initializer_list<std::string_view> names) const;
    // Whether colliders on the two layers meet.
    bool LayersCollide(int a, int b) const;
    // The layers that colliders on `layer` meet, one bit per layer.
    uint32_t CollisionMask(int layer) const;
    // "Untagged" is always a tag.
    bool HasTag(std::string_view tag) const;
    // Position of a sorting layer from the bottom, -1 for an unknown one.
    int SortingLayerIndex(std::string_view name) const;

private:
    std::array<std::string, kLayerCount> names{"Default"};
    std::array<uint32_t, kLayerCount> masks = AllLayers();
    static constexpr std::array<uint32_t, kLayerCount> AllLayers() {
        std::array<uint32_t, kLayerCount> a{};
        for (auto& m : a) m = 0xFFFFFFFFu;
        return a;
    }
};

// Hands the engine everything it takes from the settings: the fixed step and the frame rate, the
// screen size, the sorting layers, the physics gravity, layer names and layer matrix (on the
// engine's physics world, added when it has none) and the application's identity.
void ApplySettings(const ProjectSettings& settings, Engine& engine);

}  // namespace engine
