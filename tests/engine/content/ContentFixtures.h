/*
 * Supplies the content tests with sample types that the loader can fill, temporary content folders
 * and a fixture that points the asset registry at a content root. The sample types list their
 * fields through VisitFields under the names that JSON uses. A test that needs its own files
 * creates a TempContent, writes into it and then passes its Root() to SetContentRoot; the
 * fixture's TearDown restores the default. The remaining helpers name parameterised cases and look
 * up objects that are not yet destroyed.
 */
#pragma once

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace contenttest {

// The values have a gap: Sleepy is the third entry but has the value 5, so code that takes a
// position for a value gives a wrong result.
enum class Mood { Calm = 0, Angry = 1, Sleepy = 5 };

}  // namespace contenttest

// A specialisation must stand in a namespace that encloses engine, so contenttest is closed around
// it. It also has to come before the first Visit of a Mood below.
template <>
struct engine::EnumTraits<contenttest::Mood> {
    static constexpr std::string_view typeName = "Mood";
    static std::span<const engine::EnumEntry> Entries() {
        // Static, because the returned span only points at the entries and must stay valid after
        // the call.
        static const engine::EnumEntry entries[] = {{"Calm", 0}, {"Angry", 1}, {"Sleepy", 5}};
        return entries;
    }
};

namespace contenttest {

struct Part {
    int count = 0;
    std::string label;
    Mood mood = Mood::Calm;
    void VisitFields(engine::FieldVisitor& v) {
        engine::Visit(v, "count", count);
        engine::Visit(v, "label", label);
        engine::Visit(v, "mood", mood);
    }
};

// A plain component (no lifecycle), like a collider.
struct Box : engine::Component {
    engine::Vector2 size{1, 1};
    bool isTrigger = false;
    void VisitFields(engine::FieldVisitor& v) override {
        engine::Visit(v, "size", size);
        engine::Visit(v, "isTrigger", isTrigger);
    }
};

struct Mover : engine::Behaviour {
    float speed = 1;
    int steps = 0;
    Mood mood = Mood::Calm;
    engine::Color tint;
    engine::Rect area;
    std::string label;
    std::vector<Part> parts;
    engine::AssetName sprite;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<Box> box;
    engine::Ref<engine::SceneObject> self;
    engine::Ref<engine::SceneObject> prefab;

    int awakeCount = 0;  // run-time state, not a field
    int destroyCount = 0;
    // Shared by all Movers, so it records the order in which different objects woke;
    // ContentTest::SetUp empties it.
    static inline std::vector<std::string> awakeLog;

    void Awake() override {
        awakeCount++;
        awakeLog.push_back(label.empty() ? GetSceneObject().GetName() : label);
    }
    void VisitFields(engine::FieldVisitor& v) override {
        engine::Visit(v, "speed", speed);
        engine::Visit(v, "steps", steps);
        engine::Visit(v, "mood", mood);
        engine::Visit(v, "tint", tint);
        engine::Visit(v, "area", area);
        engine::Visit(v, "label", label);
        engine::Visit(v, "parts", parts);
        engine::VisitAsset(v, "sprite", sprite, engine::AssetKind::Sprite);
        engine::Visit(v, "target", target);
        engine::Visit(v, "box", box);
        engine::Visit(v, "self", self);
        engine::Visit(v, "prefab", prefab);
    }
};

struct SampleConfig {
    int lives = 3;
    Mood mood = Mood::Calm;
    std::vector<Part> parts;
    engine::Color tint;
    engine::Rect area;
    engine::Ref<engine::SceneObject> prefab;
    engine::AssetName icon;
    void VisitFields(engine::FieldVisitor& v) {
        engine::Visit(v, "lives", lives);
        engine::Visit(v, "mood", mood);
        engine::Visit(v, "parts", parts);
        engine::Visit(v, "tint", tint);
        engine::Visit(v, "area", area);
        engine::Visit(v, "prefab", prefab);
        engine::VisitAsset(v, "icon", icon, engine::AssetKind::Sprite);
    }
};

inline void RegisterTestComponents() {
    engine::ComponentRegistry::Register<Box>("Box");
    engine::ComponentRegistry::Register<Mover>("Mover");
}

inline std::string FixtureRoot() {
    return std::string(GAME_FIXTURES_DIR) + "/content";
}

// A content root in a fresh temporary folder, with the fixture settings; files are written on
// demand and the folder goes when the test ends.
class TempContent {
public:
    TempContent() {
        static int counter = 0;
        // The process id keeps test programs running at the same time apart, the counter separates
        // instances within one process: "content-test-4711-0", then "content-test-4711-1". A
        // leftover folder of the same name is removed first.
        dir = std::filesystem::temp_directory_path() /
              ("content-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(FixtureRoot() + "/settings.json", dir / "settings.json");
    }
    ~TempContent() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // A copy would own the same folder and delete it while the other still uses it.
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    // Creates the folders in between, so "templates/Gate.json" needs no preparation, and replaces
    // a file that already exists.
    void Write(const std::string& relative, const std::string& text) {
        auto p = dir / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    std::string Root() const { return dir.string(); }

private:
    std::filesystem::path dir;
};

// Points the asset registry at a content root for one test and back to the default after.
class ContentTest : public ::testing::Test {
protected:
    // A derived fixture that overrides this must call it first, as its own registrations and
    // content root build on this state.
    void SetUp() override {
        RegisterTestComponents();
        Mover::awakeLog.clear();
        engine::Assets::SetContentRoot(FixtureRoot());
    }
    // Runs after the test body, so a TempContent local to the body is already gone and the
    // registry would otherwise keep naming a deleted folder.
    void TearDown() override { engine::Assets::SetContentRoot("content"); }
};

// Names a parameterised case after its `what`: letters and digits kept, anything else '_'.
struct CaseName {
    // Works with any parameter struct that has a C string `what`. "malformed JSON" becomes
    // "malformed_JSON"; GoogleTest needs unique names, so two cases must not differ in punctuation
    // alone.
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string n;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        for (const char* p = info.param.what; *p; ++p)
            n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return n;
    }
};

// A live child by name (destroyed objects stay listed until the end of the frame).
inline engine::SceneObject* LiveChild(const engine::SceneObject& o, const std::string& name) {
    // Searches direct children only and returns the first match, or null.
    for (engine::Transform* t : o.GetTransform().Children())
        if (!t->GetSceneObject().IsDestroyed() && t->GetSceneObject().GetName() == name)
            return &t->GetSceneObject();
    return nullptr;
}

inline std::vector<std::string> LiveRootNames(const engine::Scene& s) {
    std::vector<std::string> names;
    for (engine::SceneObject* r : s.Roots())
        if (!r->IsDestroyed()) names.push_back(r->GetName());
    return names;
}

}  // namespace contenttest
