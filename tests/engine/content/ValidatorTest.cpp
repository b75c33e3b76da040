/*
 * Runs the Validator over small content folders written for each test and compares the problem
 * count it returns with the messages it logs. A test first writes its files into a TempContent,
 * then starts a LogCapture, then calls Run on that folder. Messages begin with the path of the
 * file and mostly go on with a JSON pointer to the faulty value. Configuration types are
 * registered with the Validator in advance, and a game can add checks of its own. Later tests
 * cover text that is too small on the screen and input nested too deep to follow.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Validator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/ToolkitComponents.h"
#include "tests/engine/content/ContentFixtures.h"

using namespace contenttest;
using engine::Assets;
using engine::LogCapture;
using engine::Validator;

namespace {

// Registrations are made through static calls and outlive a single test, so they are cleared on
// both sides of each one. SetUp prepares the base fixture first and TearDown releases it last.
class ValidatorTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        Validator::Clear();
        // A registered name needs no file: the clean folder in the first test gets only
        // SampleConfig.json of these three and still counts 0 problems.
        Validator::AddConfig<SampleConfig>("SampleConfig");
        Validator::AddConfig<SampleConfig>("WrongClass");
        Validator::AddConfig<SampleConfig>("Malformed");
    }
    void TearDown() override {
        Validator::Clear();
        ContentTest::TearDown();
    }
};

TEST_F(ValidatorTest, ACleanContentFolderHasNoProblems) {
    TempContent content;
    content.Write("config/SampleConfig.json", R"({"lives": 2, "prefab": {"template": "Lamp"}})");
    // The template gives no "name", yet the scene's {"ref": "Lamp"} below has to resolve, so the
    // placed copy goes by the template's name.
    content.Write("templates/Lamp.json", R"({"components": [{"type": "Box"}]})");
    content.Write("scenes/Main.json", R"({"objects": [{"template": "Lamp"}, {"name": "M",
        "components": [{"type": "Mover", "label": "main", "target": {"ref": "Lamp"}}]}]})");
    LogCapture log;

    // The message is guarded because Run could return a count without any line having been logged,
    // and indexing an empty list would hide the real failure.
    EXPECT_EQ(Validator::Run(content.Root()), 0) << (log.Lines().empty() ? "" : log.Lines()[0]);
    EXPECT_TRUE(Mover::awakeLog.empty());  // scenes are checked where nothing wakes
    // Run is given another folder, but the content root must be the fixture's again afterwards, or
    // later loads would read the temporary one.
    EXPECT_EQ(Assets::ContentRoot(), FixtureRoot());
}

TEST_F(ValidatorTest, EveryFaultyFileIsReported) {
    TempContent content;
    content.Write("config/SampleConfig.json", R"({"lives": "many"})");
    content.Write("config/Unregistered.json", R"({})");
    content.Write("templates/A.json", R"({"components": [{"type": "Box", "size": [1]}]})");
    content.Write("templates/B.json", R"({"name": "B", "extra": 1})");
    content.Write("scenes/S.json", R"({"objects": [{"template": "Missing"}]})");
    content.Write("settings.json", R"({"tags": ["X"], "colour": 1})");
    LogCapture log;

    int problems = Validator::Run(content.Root());

    std::string r = content.Root();
    EXPECT_TRUE(log.Contains(r + "/settings.json: /colour: unknown field"));
    EXPECT_TRUE(log.Contains(r + "/config/SampleConfig.json: /lives: expected a 32-bit integer"));
    EXPECT_TRUE(log.Contains(r + "/config/Unregistered.json: no configuration type is registered"));
    EXPECT_TRUE(log.Contains(r + "/templates/A.json: /components/0/size: expected [x, y]"));
    EXPECT_TRUE(log.Contains(r + "/templates/B.json: /extra: unknown field"));
    // One bad reference makes two problems: the missing file under the path it would have, and the
    // place in the scene that asked for it.
    EXPECT_TRUE(log.Contains(r + "/templates/Missing.json: file not found"));
    EXPECT_TRUE(
        log.Contains(r + "/scenes/S.json: /objects/0/template: template \"Missing\" could not be loaded"));
    // One each for settings, SampleConfig, Unregistered, A and B, plus two for the missing
    // template, makes 7.
    EXPECT_EQ(problems, 7);  // each problem once
}

TEST_F(ValidatorTest, EveryControllerAndTheClipListAreRead) {
    TempContent content;
    content.Write("controllers/Good.json", R"({"layers": [{"states": [{"name": "idle"}]}]})");
    content.Write("controllers/Typo.json", R"({"layers": [{"states": [{"name": "idle", "loops": true}]}]})");
    content.Write("controllers/Loose.json",
                  R"({"layers": [{"states": [{"name": "tap", "loop": false, "nextState": "tap-loop"}]}]})");
    content.Write("clips.json", R"({"clips": [{"name": "a", "length": 1}, {"name": "a", "length": 2}]})");
    LogCapture log;

    int problems = Validator::Run(content.Root());

    std::string r = content.Root();
    EXPECT_TRUE(log.Contains(r + "/controllers/Typo.json: /layers/0/states/0/loops: unknown field"));
    EXPECT_TRUE(
        log.Contains(r + "/controllers/Loose.json: /layers/0/states/0/nextState: no state \"tap-loop\""));
    // The second entry is the one reported, so the pointer has index 1, not 0.
    EXPECT_TRUE(log.Contains(r + "/clips.json: /clips/1/name: clip \"a\" is listed twice"));
    // Typo, Loose and the clip list give one problem each; Good.json adds none.
    EXPECT_EQ(problems, 3);
}

TEST_F(ValidatorTest, TheSpriteLibraryIsCheckedWhenThereIsOne) {
    TempContent content;
    // "box" fails because o and x are not hex digits. The other tests write no sprites.json and
    // expect no problem for that.
    content.Write("sprites.json", R"({"sprites": [{"name": "crate", "glyph": "box", "size": [1, 1]}]})");
    LogCapture log;

    EXPECT_EQ(Validator::Run(content.Root()), 1);
    EXPECT_TRUE(log.Contains(content.Root() + "/sprites.json: /sprites/0/glyph: expected code points in hex"));
}

TEST_F(ValidatorTest, GameChecksRunAndTheirReportsCount) {
    TempContent content;
    int runs = 0;
    // The check captures `runs` by reference, so it may only be run while this test body is
    // active.
    Validator::AddCheck("spot ids", [&] {
        runs++;
        // PathOf is evaluated inside the check, while Run has the temporary folder as content
        // root. The message expected below therefore starts with content.Root(), not with the
        // fixture's folder.
        engine::ContentErrors::Report(Assets::PathOf("scenes", "Game"), "/objects/3",
                                      "spot id 4 is used twice");
    });
    LogCapture log;

    EXPECT_EQ(Validator::Run(content.Root()), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.Contains(content.Root() + "/scenes/Game.json: /objects/3: spot id 4 is used twice"));
}

// On the fixture's 800 x 600 screen, seen through a camera 600 units high, a unit is a pixel.
TEST_F(ValidatorTest, TextTooSmallToReadOnTheScreenIsReportedWithItsPath) {
    // Has to come before Run, as the files below name Camera and TextMesh as component types.
    engine::RegisterToolkitComponents();
    TempContent content;
    // An orthographicSize of 300 is half the view's height, so 600 units fill 600 pixels. Title is
    // 24 pixels high and passes the limit of 20. Unsized falls back to a characterSize of 1, and
    // Count shrinks with its parent's scale: 40 * 0.25 = 10 pixels.
    content.Write("scenes/Main.json", R"({"objects": [
        {"name": "Camera", "components": [{"type": "Camera", "orthographicSize": 300}]},
        {"name": "Title", "components": [{"type": "TextMesh", "text": "Hello", "characterSize": 24}]},
        {"name": "Unsized", "components": [{"type": "TextMesh", "text": "Play"}]},
        {"name": "Panel", "scale": [0.25, 0.25, 1], "children": [
            {"name": "Count", "components": [{"type": "TextMesh", "text": "0", "characterSize": 40}]}]},
        {"template": "Note"}]})");
    // A closer camera elsewhere does not make the texts of the widest view any larger.
    content.Write("scenes/Close.json", R"({"objects": [
        {"name": "Camera", "components": [{"type": "Camera", "orthographicSize": 100}]}]})");
    // A template's text is seen through the scenes' cameras: reported where it is written, and
    // where a scene holds a copy.
    content.Write("templates/Note.json", R"({"name": "Note", "components": [
        {"type": "TextMesh", "text": "", "characterSize": 19.5}]})");
    LogCapture log;

    // Unsized and Count count once each and Note twice, in its template and as the scene's copy.
    // Note's text is empty, yet its size is still checked. Close.json would show 200 units on 600
    // pixels, making Note 58.5 pixels high, but the wider view decides.
    EXPECT_EQ(Validator::Run(content.Root()), 4);
    const std::string r = content.Root();
    EXPECT_TRUE(log.Contains(r + "/scenes/Main.json: \"Unsized\" has a TextMesh whose characterSize 1 draws its "
                                 "line 1.0 pixels high on the 800 x 600 screen; at least 20 can be read"));
    EXPECT_TRUE(log.Contains(r + "/scenes/Main.json: \"Panel/Count\" has a TextMesh whose characterSize 40 draws "
                                 "its line 10.0 pixels high"));
    EXPECT_TRUE(log.Contains(r + "/templates/Note.json: \"Note\" has a TextMesh whose characterSize 19.5"));
    EXPECT_TRUE(log.Contains(r + "/scenes/Main.json: \"Note\" has a TextMesh"));
    EXPECT_FALSE(log.Contains("\"Title\""));
}

// Reading content recurses through objects and values: nesting far deeper than content ever does
// is a content error naming the file, never a stack overflow.
TEST_F(ValidatorTest, NestingTooDeepIsReportedNotFollowed) {
    // An object with `levels` children inside one another, innermost named "Bottom".
    const auto nested = [](int levels, const std::string& inner) {
        // nested(2, "{}") gives two objects named L around an empty one. Each level opens two
        // brackets, one for the object and one for its list. So 400 levels stay below the limit of
        // 1000 brackets and reach the object limit, while 20,000 levels are stopped by the bracket
        // limit first.
        std::string text;
        for (int i = 0; i < levels; i++) text += R"({"name": "L", "children": [)";
        text += inner;
        for (int i = 0; i < levels; i++) text += "]}";
        return text;
    };
    // Pointer to the first object that is left out. The root is level 1, so 256 steps down from it
    // lead to level 257.
    std::string levels256;
    for (int i = 0; i < 256; i++) levels256 += "/children/0";
    // `write` fills an empty folder and `report` is the text that must appear in the log, mostly
    // starting with the file's path below the content root.
    struct Case {
        const char* name;
        std::function<void(TempContent&)> write;
        std::string report;
    };
    const std::vector<Case> cases = {
        {"a scene nested 20,000 objects deep",
         [&](TempContent& c) { c.Write("scenes/Deep.json", R"({"objects": [)" + nested(20000, "{}") + "]}"); },
         "/scenes/Deep.json: nests deeper than 1000 levels"},
        {"a scene nested 400 objects deep",
         [&](TempContent& c) { c.Write("scenes/Deep.json", R"({"objects": [)" + nested(400, "{}") + "]}"); },
         "/scenes/Deep.json: /objects/0" + levels256 + ": objects nest deeper than 256 levels; left out"},
        {"a template nested 400 objects deep", [&](TempContent& c) { c.Write("templates/Deep.json", nested(400, "{}")); },
         "/templates/Deep.json: " + levels256 + ": objects nest deeper than 256 levels; left out"},
        {"a chain of 300 templates each holding the next",
         [&](TempContent& c) {
             // T0 holds T1 and so on up to the empty T300. Each file is shallow by itself, so the
             // depth can only be noticed by counting across templates as they are placed in one
             // another.
             for (int i = 0; i < 300; i++)
                 c.Write("templates/T" + std::to_string(i) + ".json",
                         R"({"children": [{"template": "T)" + std::to_string(i + 1) + R"("}]})");
             c.Write("templates/T300.json", "{}");
         },
         "objects nest deeper than 256 levels"},
        {"a value nested 100,000 lists deep",
         [&](TempContent& c) {
             c.Write("config/SampleConfig.json",
                     R"({"lives": )" + std::string(100000, '[') + std::string(100000, ']') + "}");
         },
         "/config/SampleConfig.json: nests deeper than 1000 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder and log for each case, so that neither files nor messages of an earlier
        // case can satisfy a later one.
        TempContent content;
        c.write(content);
        LogCapture log;
        // Only a lower bound, as the exact number of reports is not what matters here.
        EXPECT_GE(Validator::Run(content.Root()), 1);
        // The chain's report names no file, so it is looked for without the content root.
        EXPECT_TRUE(log.Contains(content.Root() + c.report) || log.Contains(c.report))
            << (log.Lines().empty() ? "" : log.Lines()[0]);
    }
}

TEST_F(ValidatorTest, BracketsInTextAndCommentsAreNotNesting) {
    TempContent content;
    // Five times the limit of 1000 levels, so a single run of these counted as nesting would fail
    // the file.
    const std::string many(5000, '[');
    // Covers a line comment, a block comment and a string. The escaped quote in the middle of the
    // label does not end the string, so the second run of brackets is still text. A scan that
    // missed the backslash would count them.
    content.Write("config/SampleConfig.json", "// " + many + "\n/* " + many + " */ {\"lives\": 2, \"parts\": [{\"label\": \"" +
                                                  many + "\\\"" + many + "\"}]}");
    LogCapture log;
    EXPECT_EQ(Validator::Run(content.Root()), 0) << (log.Lines().empty() ? "" : log.Lines()[0]);
}

TEST_F(ValidatorTest, AMissingFolderIsAProblem) {
    LogCapture log;
    EXPECT_EQ(Validator::Run("/nonexistent/content"), 1);
    EXPECT_TRUE(log.Contains("/nonexistent/content: no such content folder"));
}

}  // namespace
