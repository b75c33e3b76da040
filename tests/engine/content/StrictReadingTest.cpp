/*
 * Checks that content is read strictly: unknown fields, wrong types, dangling references and bad
 * indices are logged with file and JSON path, and reading carries on with the rest. What is given
 * up depends on the reader. A template loses the faulty object, a config file that cannot be used
 * leaves the record unchanged, ReadRecord keeps the fields that were good, and settings drop the
 * single entry. Files are read when first asked for, so each LogCapture is opened before that
 * call.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/content/ContentRead.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"  // Scene.h (through Engine.h) needs it complete
#include "tests/engine/content/ContentFixtures.h"

using namespace contenttest;
using engine::Assets;
using engine::Engine;
using engine::LogCapture;
using engine::SceneObject;

namespace {

// One faulty object between two good ones; the message names the file and the JSON path.
struct BadCase {
    const char* what;
    const char* middle;   // the JSON of the faulty child
    const char* message;  // expected after "<file>: "
};

// The faulty object is the second child, so the paths start with /children/1. Values are not
// converted: 1 is no bool and 2.5 no integer. After exists but has no Box, so the box case fails
// on the missing component and not on the path, and the bare string "After" fails on its form
// alone. Layer 32 is the first number past the allowed 31.
const BadCase kBadCases[] = {
    {"unknown component field", R"({"name": "Middle", "components": [{"type": "Box", "sise": [1, 2]}]})",
     "/children/1/components/0/sise: unknown field"},
    {"vector of the wrong length", R"({"name": "Middle", "components": [{"type": "Box", "size": [1]}]})",
     "/children/1/components/0/size: expected [x, y]"},
    {"bool given as a number", R"({"name": "Middle", "components": [{"type": "Box", "isTrigger": 1}]})",
     "/children/1/components/0/isTrigger: expected true or false"},
    {"integer given as a fraction", R"({"name": "Middle", "components": [{"type": "Mover", "steps": 2.5}]})",
     "/children/1/components/0/steps: expected a 32-bit integer"},
    {"unknown enum name", R"({"name": "Middle", "components": [{"type": "Mover", "mood": "Furious"}]})",
     "/children/1/components/0/mood: unknown Mood value \"Furious\""},
    {"enum number that names no value", R"({"name": "Middle", "components": [{"type": "Mover", "mood": 3}]})",
     "/children/1/components/0/mood: 3 is not a Mood value"},
    {"unknown field in a nested record",
     R"({"name": "Middle", "components": [{"type": "Mover", "parts": [{"count": 1}, {"colour": 2}]}]})",
     "/children/1/components/0/parts/1/colour: unknown field"},
    {"colour that is not a colour",
     R"({"name": "Middle", "components": [{"type": "Mover", "tint": "#12345"}]})",
     "/children/1/components/0/tint: expected [r, g, b, a] or \"#RRGGBB[AA]\""},
    {"dangling reference",
     R"({"name": "Middle", "components": [{"type": "Mover", "target": {"ref": "Nowhere"}}]})",
     "/children/1/components/0/target: dangling reference \"Nowhere\""},
    {"reference to an object without the component",
     R"({"name": "Middle", "components": [{"type": "Mover", "box": {"ref": "After"}}]})",
     "/children/1/components/0/box: \"After\" has no Box component"},
    {"reference in a wrong form",
     R"({"name": "Middle", "components": [{"type": "Mover", "target": "After"}]})",
     "/children/1/components/0/target: expected null, {\"ref\": \"path\"} or {\"template\": \"Name\"}"},
    {"reference to a missing template",
     R"({"name": "Middle", "components": [{"type": "Mover", "prefab": {"template": "Nope"}}]})",
     "/children/1/components/0/prefab: unknown template \"Nope\""},
    {"unknown component type", R"({"name": "Middle", "components": [{"type": "Sprocket"}]})",
     "/children/1/components/0/type: unknown component type \"Sprocket\""},
    {"enabled flag on a plain component",
     R"({"name": "Middle", "components": [{"type": "Box", "enabled": false}]})",
     "/children/1/components/0/enabled: \"Box\" has no enabled flag"},
    {"unknown object field", R"({"name": "Middle", "colour": "red"})", "/children/1/colour: unknown field"},
    {"unknown tag", R"({"name": "Middle", "tag": "Dragon"})", "/children/1/tag: unknown tag \"Dragon\""},
    {"unknown layer name", R"({"name": "Middle", "layer": "Water"})",
     "/children/1/layer: unknown layer \"Water\""},
    {"layer out of range", R"({"name": "Middle", "layer": 32})",
     "/children/1/layer: expected a layer name or a number from 0 to 31"},
    {"instance of a missing template", R"({"name": "Middle", "template": "Nope"})",
     "/children/1/template: template \"Nope\" could not be loaded"},
    {"object that is not an object", R"([1, 2])", "/children/1: expected an object"},
};

// A test of this suite runs once per case, each time with a fresh ContentTest fixture around it.
class StrictReading : public ContentTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(StrictReading, ReportsFileAndPathAndSkipsOnlyTheFaultyObject) {
    const BadCase& c = GetParam();
    TempContent content;
    content.Write("templates/Lamp.json", R"({"components": [{"type": "Box"}]})");
    // Before carries a size and After a child, so the test can tell whether the neighbours were
    // read in full or merely created.
    content.Write("templates/Bad.json", std::string(R"({"children": [
        {"name": "Before", "components": [{"type": "Box", "size": [4, 4]}]},)") +
                                            c.middle + R"(,
        {"name": "After", "children": [{"name": "Leaf"}]}]})");
    Assets::SetContentRoot(content.Root());
    Engine eng;
    LogCapture log;

    SceneObject* bad = Assets::GetTemplate("Bad");

    // The template itself survives a faulty child; only malformed JSON, tested further down,
    // leaves no template at all.
    ASSERT_NE(bad, nullptr) << c.what;
    std::string expected = content.Root() + "/templates/Bad.json: " + c.message;
    EXPECT_TRUE(log.Contains(expected)) << c.what << "\nexpected: " << expected
                                        << "\nfirst line: " << (log.Lines().empty() ? "" : log.Lines()[0]);
    EXPECT_EQ(LiveChild(*bad, "Middle"), nullptr) << c.what;
    ASSERT_NE(LiveChild(*bad, "Before"), nullptr) << c.what;
    EXPECT_EQ(LiveChild(*bad, "Before")->GetComponent<Box>()->size, engine::Vector2(4, 4));
    ASSERT_NE(LiveChild(*bad, "After"), nullptr) << c.what;
    // Reading must go on below After too, not just reach it.
    EXPECT_NE(LiveChild(*LiveChild(*bad, "After"), "Leaf"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EachError, StrictReading, ::testing::ValuesIn(kBadCases), CaseName());

TEST_F(ContentTest, ProblemsInsideAFaultyObjectAreAllReportedAtOnce) {
    TempContent content;
    // Broken has a fault of its own and so does its child. Reading has to go down into an object
    // that is already known to be bad, so that both faults show in one run.
    content.Write("templates/Bad.json", R"({"children": [
        {"name": "Broken", "colour": 1, "children": [{"name": "Child", "components": [{"type": "Box", "size": 7}]}]}]})");
    Assets::SetContentRoot(content.Root());
    Engine eng;
    LogCapture log;
    // The count is a running total that other tests may have raised, so only the difference means
    // anything.
    int before = engine::ContentErrors::Count();

    ASSERT_NE(Assets::GetTemplate("Bad"), nullptr);

    EXPECT_TRUE(log.Contains("Bad.json: /children/0/colour: unknown field"));
    EXPECT_TRUE(log.Contains("Bad.json: /children/0/children/0/components/0/size: expected [x, y]"));
    EXPECT_EQ(engine::ContentErrors::Count() - before, 2);
}

TEST_F(ContentTest, AnObjectReferringToASkippedObjectIsSkippedToo) {
    TempContent content;
    // C fails on its own value, which leaves B's reference without a target, and the loss of B
    // does the same to A. Both come before C in the file, so one pass from top to bottom could not
    // settle it. D refers to ".", the template root, which stays.
    content.Write("templates/Chain.json", R"({"children": [
        {"name": "A", "components": [{"type": "Mover", "target": {"ref": "B"}}]},
        {"name": "B", "components": [{"type": "Mover", "target": {"ref": "C"}}]},
        {"name": "C", "components": [{"type": "Mover", "steps": "many"}]},
        {"name": "D", "components": [{"type": "Mover", "target": {"ref": "."}}]}]})");
    Assets::SetContentRoot(content.Root());
    Engine eng;
    LogCapture log;

    SceneObject* chain = Assets::GetTemplate("Chain");

    ASSERT_NE(chain, nullptr);
    EXPECT_TRUE(log.Contains("Chain.json: /children/2/components/0/steps: expected a 32-bit integer"));
    // C is in the file, but once skipped it counts as absent, and B gets the same message as for a
    // name that never existed.
    EXPECT_TRUE(log.Contains("Chain.json: /children/1/components/0/target: dangling reference \"C\""));
    EXPECT_TRUE(log.Contains("Chain.json: /children/0/components/0/target: dangling reference \"B\""));
    EXPECT_EQ(LiveChild(*chain, "A"), nullptr);
    EXPECT_EQ(LiveChild(*chain, "B"), nullptr);
    ASSERT_NE(LiveChild(*chain, "D"), nullptr);
    EXPECT_EQ(LiveChild(*chain, "D")->GetComponent<Mover>()->target.Get(), chain);
}

TEST_F(ContentTest, MalformedJsonIsReportedWithLineAndTheProgramGoesOn) {
    TempContent content;
    content.Write("templates/Broken.json", "{\"name\": \"X\",\n  \"components\": [}\n");
    Assets::SetContentRoot(content.Root());
    Engine eng;
    LogCapture log;

    EXPECT_EQ(Assets::GetTemplate("Broken"), nullptr);
    // Asserted, because the next check reads the first line and must not run on an empty list.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(
        log.Lines()[0].find(content.Root() + "/templates/Broken.json: malformed JSON: parse error at line 2"),
        std::string::npos)
        << log.Lines()[0];
    // Asked again, the failure is remembered rather than logged over and over.
    EXPECT_EQ(Assets::GetTemplate("Broken"), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
}

// ---- configuration assets ----

TEST_F(ContentTest, ConfigWithCommentsReadsValuesEnumsByNameAndNumberListsAndTemplates) {
    Engine eng;
    SampleConfig cfg;

    // Finds config/SampleConfig.json under the fixture root by the name given here.
    ASSERT_TRUE(Assets::LoadConfig("SampleConfig", cfg));

    EXPECT_EQ(cfg.lives, 7);
    EXPECT_EQ(cfg.mood, Mood::Angry);
    ASSERT_EQ(cfg.parts.size(), 2u);
    EXPECT_EQ(cfg.parts[0].count, 2);
    EXPECT_EQ(cfg.parts[0].label, "first");
    EXPECT_EQ(cfg.parts[0].mood, Mood::Sleepy);  // by name
    EXPECT_EQ(cfg.parts[1].mood, Mood::Sleepy);  // by number
    // Spelled as a division because 128 / 255 is about 0.502 and not 0.5.
    EXPECT_EQ(cfg.tint, engine::Color(1, 128 / 255.0f, 0, 128 / 255.0f));
    EXPECT_EQ(cfg.area, engine::Rect(1, 2, 3, 4));
    // The config and a direct lookup must get the same object, so a template is built once and
    // then shared.
    EXPECT_EQ(cfg.prefab.Get(), Assets::GetTemplate("Lamp"));
    EXPECT_EQ(cfg.icon.name, "lamp_icon");
}

struct ConfigFailure {
    // Serves both as the class asked for and as the name of the file under config.
    const char* className;
    // Expected straight after the file's path and a colon; it may be just the beginning of the
    // message.
    const char* message;
};

class ConfigFailures : public ContentTest, public ::testing::WithParamInterface<ConfigFailure> {};

TEST_P(ConfigFailures, LeaveTheRecordAsItWasAndLogTheFile) {
    Engine eng;
    LogCapture log;
    SampleConfig cfg;
    // A value set beforehand, so that a failed load which reset or partly filled the record would
    // be noticed.
    cfg.lives = 42;

    EXPECT_FALSE(Assets::LoadConfig(GetParam().className, cfg));

    EXPECT_EQ(cfg.lives, 42);
    std::string expected = FixtureRoot() + "/config/" + GetParam().className + ".json: " + GetParam().message;
    EXPECT_TRUE(log.Contains(expected)) << expected;
}

// WrongClass.json exists and can be parsed, but its $class field names OtherConfig. The name
// inside the file has to match the one asked for.
INSTANTIATE_TEST_SUITE_P(Each, ConfigFailures,
                         ::testing::Values(ConfigFailure{"Missing", "file not found"},
                                           ConfigFailure{"WrongClass",
                                                         "/$class: the file holds \"OtherConfig\""},
                                           ConfigFailure{"Malformed", "malformed JSON"}));

TEST_F(ContentTest, ReadRecordServesAnyRecordAndNamesThePointerItWasGiven) {
    LogCapture log;
    Part part;
    // One good field and one of the wrong type in the same record, to see what becomes of the good
    // one.
    nlohmann::json j = nlohmann::json::parse(R"({"count": 4, "label": 5})");
    engine::ReadOptions options;
    // Put in front of the field's own path, so a record cut out of a larger document is reported
    // at its place there: /states/3 and /label give /states/3/label.
    options.pointer = "/states/3";

    // The JSON is already parsed, and the file name serves only the messages.
    EXPECT_FALSE(engine::ReadRecord(j, part, "anim/Walk.json", options));

    // A result of false does not mean an untouched record: the fields that could be read have been
    // stored.
    EXPECT_EQ(part.count, 4);
    EXPECT_TRUE(log.Contains("anim/Walk.json: /states/3/label: expected a string"));
}

// ---- settings ----

TEST_F(ContentTest, SettingsNameLayersTagsAndTheLayerMatrix) {
    const engine::ProjectSettings& s = Assets::Settings();

    EXPECT_EQ(s.NameToLayer("Draggable"), 11);
    EXPECT_EQ(s.LayerToName(9), "Environment");
    // An unknown name gives -1, which must not be used as a shift count for a mask.
    EXPECT_EQ(s.NameToLayer("Nope"), -1);
    // One bit per layer: 512 for layer 9 and 2048 for layer 11, together 2560.
    EXPECT_EQ(s.GetMask({"Environment", "Draggable"}), (1u << 9) | (1u << 11));
    EXPECT_TRUE(s.LayersCollide(9, 11));
    // A layer can be set to ignore itself.
    EXPECT_FALSE(s.LayersCollide(11, 11));
    EXPECT_FALSE(s.LayersCollide(12, 0));
    // The same pair as above turned round, since the matrix has to answer alike in both orders.
    EXPECT_FALSE(s.LayersCollide(0, 12));
    EXPECT_TRUE(s.HasTag("Item"));
    EXPECT_TRUE(s.HasTag("Untagged"));
    EXPECT_FALSE(s.HasTag("Animal"));
    // A lower index means an earlier place in the list of sorting layers; the comparison leaves
    // the exact numbers open.
    EXPECT_LT(s.SortingLayerIndex("Default"), s.SortingLayerIndex("Focus"));

    Engine eng;
    // Reading the settings does not change an engine. The step length and frame rate reach it
    // through this call.
    engine::ApplySettings(s, eng);
    EXPECT_FLOAT_EQ(eng.GetTimeState().fixedDeltaTime, 0.025f);
    EXPECT_EQ(eng.TargetFrameRate(), 20);
}

TEST_F(ContentTest, SettingsLeaveOutEntriesThatMakeNoSense) {
    TempContent content;
    // Index 40 lies outside 0 to 31, the second entry for index 3 comes too late, and the pair
    // names a layer that does not exist.
    content.Write("settings.json", R"({
        "layers": [{"index": 3, "name": "A"}, {"index": 40, "name": "B"}, {"index": 3, "name": "C"}],
        "ignoredLayerPairs": [["A", "Z"]],
        "tags": ["T", "T"]})");
    Assets::SetContentRoot(content.Root());
    LogCapture log;

    const engine::ProjectSettings& s = Assets::Settings();

    std::string file = content.Root() + "/settings.json: ";
    EXPECT_TRUE(log.Contains(file + "/layers/1/index: layer index must be 0 to 31"));
    EXPECT_TRUE(log.Contains(file + "/layers/2/index: layer 3 is named twice"));
    // The path ends in 1 because the second name of the pair is the unknown one; A is found.
    EXPECT_TRUE(log.Contains(file + "/ignoredLayerPairs/0/1: unknown layer \"Z\""));
    EXPECT_TRUE(log.Contains(file + "/tags/1: tag \"T\" is listed twice"));
    EXPECT_EQ(s.NameToLayer("A"), 3);
    // The first entry keeps index 3, and the refused name is not known under any index.
    EXPECT_EQ(s.NameToLayer("C"), -1);
    // The pair with an unknown half is left out whole, so layer 3 still collides with itself.
    EXPECT_TRUE(s.LayersCollide(3, 3));
}

TEST(ProjectContent, SettingsHoldTheGameLayersTagsAndClocks) {
    // Points at the game's real content through a path the build defines, so this test follows
    // changes to that content.
    Assets::SetContentRoot(GAME_CONTENT_DIR);
    LogCapture log;
    const engine::ProjectSettings& s = Assets::Settings();

    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
    EXPECT_EQ(s.LayerToName(9), "Environment");
    // These layers are needed by name only and may move to another index, whereas 9 is tied to its
    // name and 11 merely has to have one.
    EXPECT_GE(s.NameToLayer("PhysicalObject"), 0);
    EXPECT_GE(s.NameToLayer("Extent"), 0);
    EXPECT_GE(s.NameToLayer("SpecialObject"), 0);
    EXPECT_GE(s.NameToLayer("UI"), 0);
    EXPECT_FALSE(s.LayerToName(11).empty());
    for (const char* tag : {"Human", "Animal", "Spirit", "Item", "Ability", "Field"})
        EXPECT_TRUE(s.HasTag(tag)) << tag;
    EXPECT_LT(s.SortingLayerIndex("Default"), s.SortingLayerIndex("Focus"));
    // 0.02 s is 50 fixed steps a second against a target of 30 frames, so some frames have to run
    // more than one step.
    EXPECT_FLOAT_EQ(s.fixedTimestep, 0.02f);
    EXPECT_EQ(s.targetFrameRate, 30);
    EXPECT_FALSE(s.applicationIdentifier.empty());
    // A plain TEST has no fixture to put the shared root back. The checks above are EXPECT and not
    // ASSERT, so a failed one does not keep the test from getting here.
    Assets::SetContentRoot("content");
}

}  // namespace
