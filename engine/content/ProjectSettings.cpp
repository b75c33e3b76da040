/*
 * Reads the project settings through a field visitor, checks them and turns them into lookups,
 * then hands the result to the engine. Prepare turns the layer entries into a table of names by
 * index and the ignored pairs into one 32-bit collision mask per layer; the layer lookups read
 * these tables, not the lists. Until Prepare has run, the tables hold just "Default" at 0 and
 * masks in which all layers meet, so it belongs between VisitFields and ApplySettings.
 */
#include "engine/content/ProjectSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ContentRead.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"  // Scene.h (through Engine.h) needs it complete
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/services/Services.h"

namespace engine {

void ProjectSettings::Layer::VisitFields(FieldVisitor& v) {
    Visit(v, "index", index);
    Visit(v, "name", name);
}

void ProjectSettings::VisitFields(FieldVisitor& v) {
    Visit(v, "layers", layers);
    Visit(v, "ignoredLayerPairs", ignoredLayerPairs);
    Visit(v, "tags", tags);
    Visit(v, "sortingLayers", sortingLayers);
    Visit(v, "fixedTimestep", fixedTimestep);
    Visit(v, "gravity", gravity);
    Visit(v, "targetFrameRate", targetFrameRate);
    Visit(v, "screenWidth", screenWidth);
    Visit(v, "screenHeight", screenHeight);
    Visit(v, "applicationIdentifier", applicationIdentifier);
    Visit(v, "version", version);
    Visit(v, "productName", productName);
}

// Later steps lean on earlier ones: the pairs are resolved through the names table, so that must
// be filled first.
bool ProjectSettings::Prepare(std::string_view file) {
    int before = ContentErrors::Count();
    auto report = [&](const std::string& pointer, const std::string& message) {
        ContentErrors::Report(file, pointer, message);
    };

    // Starting from an empty table lets Prepare run again on changed settings; old names would
    // otherwise count as duplicates.
    names = {};
    for (size_t i = 0; i < layers.size(); i++) {
        const Layer& l = layers[i];
        std::string at = "/layers/" + std::to_string(i);
        if (l.index < 0 || l.index >= kLayerCount) {
            report(at + "/index", "layer index must be 0 to 31");
            continue;
        }
        // "*" is refused as a name because the pairs below use it for every layer.
        if (l.name.empty() || l.name == "*") {
            report(at + "/name", "a layer needs a name");
            continue;
        }
        if (!names[static_cast<size_t>(l.index)].empty()) {
            report(at + "/index", "layer " + std::to_string(l.index) + " is named twice");
            continue;
        }
        // NameToLayer searches the table being filled, so a name counts as used once an earlier
        // entry was accepted with it; a refused entry does not reserve its name.
        if (NameToLayer(l.name) >= 0) {
            report(at + "/name", "layer name \"" + l.name + "\" is used twice");
            continue;
        }
        names[static_cast<size_t>(l.index)] = l.name;
    }
    // Done before the pairs are read, so that they can say "Default" even when the file names no
    // layer 0.
    if (names[0].empty()) names[0] = "Default";

    masks = AllLayers();
    for (size_t i = 0; i < ignoredLayerPairs.size(); i++) {
        const auto& pair = ignoredLayerPairs[i];
        std::string at = "/ignoredLayerPairs/" + std::to_string(i);
        if (pair.size() != 2) {
            report(at, "expected a pair of layer names");
            continue;
        }
        uint32_t side[2];
        bool ok = true;
        for (size_t k = 0; k < 2; k++) {
            if (pair[k] == "*") {
                side[k] = 0xFFFFFFFFu;
                continue;
            }
            int layer = NameToLayer(pair[k]);
            if (layer < 0) {
                report(at + "/" + std::to_string(k), "unknown layer \"" + pair[k] + "\"");
                ok = false;
                continue;
            }
            side[k] = 1u << layer;
        }
        if (!ok) continue;
        // Clearing the bit in both rows keeps the matrix symmetric, which ApplySettings relies on.
        // With Water at 4, the pair Water and "*" gives the sides 0x10 and 0xFFFFFFFF: row 4 ends
        // as 0, and each other row loses bit 4.
        for (int a = 0; a < kLayerCount; a++)
            for (int b = 0; b < kLayerCount; b++)
                if (((side[0] >> a) & 1u) && ((side[1] >> b) & 1u)) {
                    masks[static_cast<size_t>(a)] &= ~(1u << b);
                    masks[static_cast<size_t>(b)] &= ~(1u << a);
                }
    }

    // Each tag is compared with those before it, so the second of two equal tags is the one
    // reported; both stay in the list.
    for (size_t i = 0; i < tags.size(); i++) {
        if (tags[i].empty())
            report("/tags/" + std::to_string(i), "a tag cannot be empty");
        else if (std::find(tags.begin(), tags.begin() + static_cast<std::ptrdiff_t>(i), tags[i]) !=
                 tags.begin() + static_cast<std::ptrdiff_t>(i))
            report("/tags/" + std::to_string(i), "tag \"" + tags[i] + "\" is listed twice");
    }
    if (SortingLayerIndex("Default") < 0)
        report("/sortingLayers", "the sorting layer \"Default\" is missing");
    // Written as !(x > 0) so that NaN fails too; infinity passes that test and needs isfinite.
    if (!(fixedTimestep > 0) || !std::isfinite(fixedTimestep)) {
        report("/fixedTimestep", "must be a positive number of seconds");
        fixedTimestep = 0.02f;
    }
    if (targetFrameRate <= 0) {
        report("/targetFrameRate", "must be positive");
        targetFrameRate = 30;
    }
    // Unlike the two clocks above, a bad size is reported but keeps its value.
    if (screenWidth <= 0) report("/screenWidth", "must be positive");
    if (screenHeight <= 0) report("/screenHeight", "must be positive");
    return ContentErrors::Count() == before;
}

std::string_view ProjectSettings::LayerToName(int layer) const {
    if (layer < 0 || layer >= kLayerCount) return {};
    return names[static_cast<size_t>(layer)];
}

int ProjectSettings::NameToLayer(std::string_view name) const {
    // Unnamed layers are empty strings in the table, so an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; i++)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

uint32_t ProjectSettings::GetMask(std::initializer_list<std::string_view> layerNames) const {
    uint32_t mask = 0;
    for (auto n : layerNames)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

bool ProjectSettings::LayersCollide(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return (masks[static_cast<size_t>(a)] >> b) & 1u;
}

uint32_t ProjectSettings::CollisionMask(int layer) const {
    if (layer < 0 || layer >= kLayerCount) return 0;
    return masks[static_cast<size_t>(layer)];
}

bool ProjectSettings::HasTag(std::string_view tag) const {
    return tag == kUntagged || std::find(tags.begin(), tags.end(), tag) != tags.end();
}

int ProjectSettings::SortingLayerIndex(std::string_view name) const {
    auto it = std::find(sortingLayers.begin(), sortingLayers.end(), name);
    return it == sortingLayers.end() ? -1 : static_cast<int>(it - sortingLayers.begin());
}

void ApplySettings(const ProjectSettings& settings, Engine& engine) {
    engine.SetFixedDeltaTime(settings.fixedTimestep);
    engine.SetTargetFrameRate(settings.targetFrameRate);
    Screen::SetSize(settings.screenWidth, settings.screenHeight);
    SortingLayers::Set(settings.sortingLayers);

    PhysicsWorld* physics = engine.GetModule<PhysicsWorld>();
    if (!physics) physics = &engine.AddModule<PhysicsWorld>();
    physics->SetGravity(settings.gravity);
    // The names and pairs as Prepare left them: entries it refused are not applied.
    for (int a = 0; a < ProjectSettings::kLayerCount; a++) {
        physics->SetLayerName(a, settings.LayerToName(a));
        // Starting b at a visits each unordered pair once, a layer with itself included: 528 calls
        // rather than 1024.
        for (int b = a; b < ProjectSettings::kLayerCount; b++)
            physics->SetLayerCollision(a, b, settings.LayersCollide(a, b));
    }

    Services::SetAppInfo({settings.applicationIdentifier, settings.version, settings.productName});
}

}  // namespace engine
