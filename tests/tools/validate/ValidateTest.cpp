// The validator over a copy of the game's content with one fault put in: every fault is a content
// error naming the file and the field, and each problem is reported once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/content/Validator.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"
#include "tools/validate/Registrations.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Every test works on a copy of the content in a temporary folder, so it can delete or rewrite
// files there while the real content stays as it is. The members are public because the fault
// functions and ExpectEachReportedOnce stand outside the class and reach root, Edit and Write
// through a ValidateTest reference. Edit and Write are const since they change files, not the
// fixture.
class ValidateTest : public ::testing::Test {
public:
    // Once for the whole suite and ahead of the first SetUp: the validator needs the component
    // types registered before it can read a template or an area, and TearDown does not undo the
    // registration, so there is no need to repeat it for each test.
    static void SetUpTestSuite() { validate::RegisterContentTypes(); }

    void SetUp() override {
        // The target folder does not exist yet, so the copy creates it. The tests that try many
        // faults later remove it and copy it again themselves; this first copy serves those that
        // edit the content directly.
        fs::copy(GAME_CONTENT_DIR, root, fs::copy_options::recursive);
        previousRoot = engine::Assets::ContentRoot();
    }
    // The content root is shared by the whole process. A run over the copy may leave it pointing
    // there, and the copy is deleted with the fixture right after this call, so the former root is
    // put back for whatever runs next.
    void TearDown() override { engine::Assets::SetContentRoot(previousRoot); }

    // Changes a content file as an editor would (its comments go).
    void Edit(const std::string& file, const std::function<void(json&)>& change) const {
        std::ifstream in(root + "/" + file);
        // The last two arguments let a parse failure throw and let comments pass. A file that is
        // missing or empty therefore ends the test with an exception, so a mistyped file name
        // cannot slip through as an edit that did nothing.
        json j = json::parse(in, nullptr, true, true);
        change(j);
        // The input has been read to its end by now, so truncating the same file loses nothing,
        // and the temporary stream is closed at the end of the statement, before any run reads the
        // file. Object keys come out sorted, but arrays keep their order, so positions in reports
        // such as /components/1 still fit the file.
        std::ofstream(root + "/" + file, std::ios::trunc) << j.dump(2);
    }
    // Puts in a file as it stands, replacing one of the same name or adding a new one. It takes
    // text that need not come from existing content. The folder must already be there, since
    // opening a stream creates none.
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(root + "/" + file, std::ios::trunc) << text;
    }

    // Must stay declared ahead of root, whose initialiser calls dir.File: members are initialised
    // in the order of their declaration. The content lies one level below the temporary folder, so
    // it can be removed and copied anew while the folder itself lives as long as the fixture.
    testsupport::TempDir dir;
    std::string root = dir.File("content");
    std::string previousRoot;
};

// A water with its extent and detector, whose box is `height` high, cut into rows `deep` high.
std::string PoolTemplate(const std::string& height, const std::string& deep) {
    // Height and row height are passed as text so that a value such as 1e-07 reaches the file
    // exactly as spelled. Everything else a water refers to is present (extent, detector with its
    // trigger box, space), which leaves the number of rows as the thing under test. That number is
    // height divided by deep: "500" and "0.5" make 1000 rows, "500.5" and "0.5" make 1001.
    return R"({"name": "Pool", "components": [{"type": "WaterArea", "waterSpace": {"ref": "Space"},
               "extentCollider": {"ref": "Extent"}, "detector": {"ref": "Detector"}, "deep": )" +
           deep + R"(}], "children": [
               {"name": "Extent", "components": [{"type": "BoxCollider2D", "size": [400, 100]}]},
               {"name": "Detector", "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [400, 100]},
                                                   {"type": "Detector", "detectorCollider": {"ref": "Detector"}}]},
               {"name": "Space", "components": [{"type": "BoxCollider2D", "size": [400, )" +
           height + "]}]}]}";
}

// The object at a path of names ("GameManager/World") in a list of objects and their children.
json& ObjectAt(json& objects, const std::string& path) {
    // Walks down one name at a time. For "GameManager/World" the first round takes positions 0 to
    // 11 and looks in the given list, the second starts at 12 and looks in the children of
    // GameManager; from is then 18, past the length of 17, and the loop ends. The result is a
    // reference into the caller's document, so changing it changes what Edit writes; it holds
    // until a list above it is resized.
    json* found = nullptr;
    for (size_t from = 0; from <= path.size();) {
        // Without a further slash find gives npos; min turns that into the end of the path, so the
        // last name is cut off correctly and from moves beyond the end.
        const size_t to = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, to - from);
        // The list has to be fetched before found is cleared on the next line. Clearing it is what
        // makes a missing name show: otherwise the parent would still be in found and be returned
        // as if it were the child. An object without children makes at throw.
        json& list = found ? found->at("children") : objects;
        found = nullptr;
        // Runs through the whole list, so among siblings of the same name the last one is taken.
        for (json& o : list)
            if (o.value("name", "") == name) found = &o;
        // Throwing names the part of the path that did not match, for instance after an object in
        // the content was renamed, and stops the test there instead of letting it edit the wrong
        // object.
        if (!found) throw std::runtime_error("no " + name + " in " + path);
        from = to + 1;
    }
    return *found;
}

// The component of a type in a content file's root object.
json& ComponentOf(json& object, const std::string& type) {
    // Takes the first component of the type, and works on any object with a components list: the
    // root of a template as well as an object found by ObjectAt. An object without the list, or
    // without such a component, throws, so a fault aimed at the wrong object cannot pass
    // unnoticed.
    for (json& c : object.at("components"))
        if (c.value("type", "") == type) return c;
    throw std::runtime_error("no " + type + " component");
}

// One fault put into the content and the one report that names it: `report` is the log line
// from just below the content root, where "{root}" stands for the content root.
struct Fault {
    // The name is what a failure shows through SCOPED_TRACE. Then spoil does the damage on a fresh
    // copy, and report is searched for in the log with the content root put in front of it. It
    // therefore starts with the slash of the file's path, and it pins the file, the object or
    // field, and the wording together.
    const char* name;
    std::function<void(const ValidateTest&)> spoil;
    std::string report;
};

// Changes a field of the component of `type` in a template.
std::function<void(const ValidateTest&)> InTemplate(const std::string& name, const std::string& type,
                                                    std::function<void(json&)> change) {
    // Captures by value, because the returned function runs long after the arguments of InTemplate
    // are gone. The inner lambda may capture by reference, since Edit calls it before returning.
    return [=](const ValidateTest& t) {
        t.Edit("templates/" + name + ".json", [&](json& j) { change(ComponentOf(j, type)); });
    };
}

// Changes a field of the component of `type` on the object at `path` of the game scene
// ("GameManager/World/<area>/…"), in the file of the area that holds it.
std::function<void(const ValidateTest&)> InScene(const std::string& path, const std::string& type,
                                                 std::function<void(json&)> change) {
    // The path must begin with this prefix, which is cut off by its length of 18 without a check.
    // From "GameManager/World/FrontManor/Environment/Chair" the area becomes "FrontManor" and
    // below becomes "Environment/Chair". For "GameManager/World/FrontManor" there is no further
    // slash: areaEnd is the length of the path, below is empty and the component is sought on the
    // area itself.
    const std::string world = "GameManager/World/";
    const size_t areaEnd = std::min(path.find('/', world.size()), path.size());
    const std::string area = path.substr(world.size(), areaEnd - world.size());
    const std::string below = areaEnd < path.size() ? path.substr(areaEnd + 1) : "";
    return [=](const ValidateTest& t) {
        t.Edit("areas/" + area + ".json", [&](json& j) {
            // The root object of an area file is the area, so the search starts at its children
            // and not at a list of objects as in a scene. Both branches of the conditional are
            // references into the parsed document, so no copy is made and the change reaches the
            // file.
            change(ComponentOf(below.empty() ? j : ObjectAt(j.at("children"), below), type));
        });
    };
}

// Where the validator names an area's object: the area's own file.
std::string AreaFileOf(const std::string& path) {
    // The area is the name between the prefix and the next slash.
    // "GameManager/World/RoyalHall/Environment/" gives "/areas/RoyalHall.json". A path that ends
    // with the area gives a huge count, which substr cuts to what is left, so
    // "GameManager/World/FrontManor" gives "/areas/FrontManor.json".
    const std::string world = "GameManager/World/";
    return "/areas/" + path.substr(world.size(), path.find('/', world.size()) - world.size()) + ".json";
}

// A configuration file has no components to pick from, so the change gets the whole document and
// finds its own way to the field.
std::function<void(const ValidateTest&)> InConfig(const std::string& name,
                                                  std::function<void(json&)> change) {
    return [=](const ValidateTest& t) { t.Edit("config/" + name + ".json", change); };
}

std::string WithRoot(std::string text, const std::string& root) {
    // Goes on searching behind the text just put in, so the loop ends even if the root itself held
    // the marker; 6 is the marker's length. With a root of "/tmp/c", "({root}/templates/X.json)"
    // becomes "(/tmp/c/templates/X.json)". A text without the marker comes back unchanged, so
    // reports need not say whether they use it.
    for (size_t at = text.find("{root}"); at != std::string::npos; at = text.find("{root}", at + root.size()))
        text.replace(at, 6, root);
    return text;
}

// The baseline for the rest of the suite: because the untouched copy gives no error, whatever a
// spoiled copy reports comes from the fault put in. Content that stops being clean makes this test
// fail first, and the exact error counts further down shift with it. Run returns the number of
// errors; warnings are not in it.
TEST_F(ValidateTest, TheGamesContentIsClean) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Validator::Run(root), 0) << (log.Lines().empty() ? "" : log.Lines()[0]);
}

TEST_F(ValidateTest, EachFaultIsNamedWithItsFileAndField) {
    // Like Fault, except that its report is taken literally: {root} is not replaced here, so a
    // report that has to quote the root a second time belongs in the tests that go through
    // ExpectEachReportedOnce.
    struct Case {
        const char* name;
        std::function<void(const ValidateTest&)> spoil;
        std::string report;  // below the content root
    };
    // Moves the object at a path below an area's root ("Objects/Shiba") in the area's file.
    const auto moveTo = [](const char* area, const char* path, float x) {
        // Changes x alone. A draggable object is measured with its width: Shiba at 4780 covers
        // 4730 to 4830, so 30 units stick out past the length of 4800 though its centre is inside,
        // and PetBrush at 20 covers -25 to 65 and sticks out at the start. A fixed object such as
        // the Door is judged by its position, -100. The captured pointers come from string
        // literals and stay valid.
        return [area, path, x](const ValidateTest& t) {
            t.Edit(std::string("areas/") + area + ".json",
                   [path, x](json& j) { ObjectAt(j.at("children"), path)["position"][0] = x; });
        };
    };
    // Puts the name into the first human. The names with a slash, a backslash or two dots must be
    // turned down as names, before they are made into a file path: "../Human_Duchess" would lead
    // out of the templates folder, and reporting it as a missing template would mean it had been
    // looked up there.
    const auto setPrefab = [](const char* name) {
        return [name](const ValidateTest& t) {
            t.Edit("config/HumanConfig.json", [name](json& j) { j["humanCharacters"][0]["prefab"] = name; });
        };
    };
    // A water whose box is `height` high, cut into rows `deep` high.
    const auto pool = [](const char* height, const char* deep) {
        // The three cases sit at the edges of the row count. 500.5 by 0.5 is 1001, one more than
        // allowed. 300 by 1e-07 is about three billion, more than a 32-bit int can hold, and still
        // has to be printed correctly. 300 by 0 has no row count at all, so the report is about
        // the row height and gives no number of rows.
        return [height, deep](const ValidateTest& t) {
            t.Write("templates/Pool.json", PoolTemplate(height, deep));
        };
    };
    const std::vector<Case> cases = {
        {"no start-up scene", [](const ValidateTest& t) { fs::remove(t.root + "/scenes/Startup.json"); },
         "/scenes/Startup.json: missing: the game starts with this scene"},
        {"no game scene", [](const ValidateTest& t) { fs::remove(t.root + "/scenes/Game.json"); },
         "/scenes/Game.json: missing: the start-up scene loads this scene"},
        {"no templates folder", [](const ValidateTest& t) { fs::remove_all(t.root + "/templates"); },
         "/templates: no such folder, but " + std::string("")},
        {"no clip list while clips are named",
         [](const ValidateTest& t) { fs::remove(t.root + "/clips.json"); },
         "/scenes/Game.json: /objects/0/components/0/screens/home/screenMusic: no clip \"music_home\""},
        {"an animator controller that is not there",
         [](const ValidateTest& t) {
             // A template added just for this case, which nothing in the content refers to: the
             // validator has to read every file in the folder, not only those that something uses.
             t.Write("templates/Waving.json",
                     R"({"components": [{"type": "Animator", "controller": "Waving"}]})");
         },
         "/templates/Waving.json: /components/0/controller: no animator controller \"Waving\""},
        {"a negative price",
         [](const ValidateTest& t) {
             t.Edit("config/HumanConfig.json", [](json& j) { j["humanCharacters"][2]["priceValue"] = -30; });
         },
         "/config/HumanConfig.json: /humanCharacters/2/priceValue: a price cannot be negative"},
        {"a star key entry that needs no key",
         [](const ValidateTest& t) {
             // Zero is no negative number, so the rule for amounts is stricter here than the one
             // for prices: an entry unlocked by star keys starts at 1.
             t.Edit("config/HumanConfig.json", [](json& j) { j["humanCharacters"][4]["amountToUnlock"] = 0; });
         },
         "/config/HumanConfig.json: /humanCharacters/4/amountToUnlock: an entry unlocked by star keys needs at "
         "least 1 key; the game counts 0 as 1"},
        {"negative starter money",
         [](const ValidateTest& t) {
             t.Edit("config/GameConfig.json", [](json& j) { j["player"]["starterMoney"][1] = -20; });
         },
         "/config/GameConfig.json: /player/starterMoney/1: starter money cannot be negative"},
        {"a negative chance",
         [](const ValidateTest& t) {
             t.Edit("config/GameConfig.json", [](json& j) { j["surpriseReward"]["chances"][0] = -60; });
         },
         "/config/GameConfig.json: /surpriseReward/chances/0: a chance cannot be negative"},
        {"no chance above zero",
         [](const ValidateTest& t) {
             // Each zero is allowed on its own, so checking the entries one by one finds nothing.
             // It takes a look at the list as a whole, and the report accordingly names the list
             // and not an entry.
             t.Edit("config/GameConfig.json", [](json& j) { j["surpriseReward"]["chances"] = {0, 0, 0}; });
         },
         "/config/GameConfig.json: /surpriseReward/chances: no chance is above zero"},
        {"a draggable object past its area's end", moveTo("FrontManor", "Objects/Shiba", 4780),
         "/areas/FrontManor.json: \"GameManager/World/FrontManor/Objects/Shiba\" stands outside its area: "
         "at position x 4780 it covers 4730 to 4830, but the area's areaLength is 4800"},
        {"a draggable object that reaches past its area's start", moveTo("RoyalHall", "Objects/PetBrush", 20),
         "/areas/RoyalHall.json: \"GameManager/World/RoyalHall/Objects/PetBrush\" stands outside its area: "
         "at position x 20 it covers -25 to 65, but the area's areaLength is 3600"},
        {"a fixed object before its area's start", moveTo("RoyalHall", "Environment/Door", -100),
         "/areas/RoyalHall.json: \"GameManager/World/RoyalHall/Environment/Door\" stands outside its area: "
         "at position x -100 it is at -100, but the area's areaLength is 3600"},
        {"an area's file that is not there", [](const ValidateTest& t) { fs::remove(t.root + "/areas/Kitchen.json"); },
         "/scenes/Game.json: /objects/0/children/1/children/6/include: \"areas/Kitchen\" could not be read"},
        {"a reference from the scene into an area that is not there",
         [](const ValidateTest& t) {
             t.Edit("scenes/Game.json", [](json& j) {
                 // In braces, a list of pairs that start with a string becomes a JSON object, so
                 // this stores {"ref": "..."} and not an array. The reference has no leading slash
                 // and is therefore looked up in the file it stands in.
                 ObjectAt(j.at("objects"), "GameManager/World")["components"][0]["areas"][2] = {
                     {"ref", "GameManager/World/Nowhere"}};
             });
         },
         "/scenes/Game.json: /objects/0/children/1/components/0/areas/2: dangling reference "
         "\"GameManager/World/Nowhere\" (no such object in this file)"},
        {"a reference from an area into the scene that is not there",
         [](const ValidateTest& t) {
             // A leading slash makes the reference start from the scene instead of the area's own
             // file. The report changes its ending with it: "no such object in the scene" here,
             // "in this file" for a reference without the slash.
             t.Edit("areas/RoyalHall.json",
                    [](json& j) { j["components"][0]["mainLight"] = {{"ref", "/GameManager/Nowhere"}}; });
         },
         "/areas/RoyalHall.json: /components/0/mainLight: dangling reference \"/GameManager/Nowhere\" (no such "
         "object in the scene)"},
        {"a reference inside an area that is not there",
         [](const ValidateTest& t) {
             // Read from the area's root object, so "Skies" would have to be a direct child of
             // Garden.
             t.Edit("areas/Garden.json", [](json& j) { j["components"][0]["sky"] = {{"ref", "Skies"}}; });
         },
         "/areas/Garden.json: /components/0/sky: dangling reference \"Skies\" (no such object in this file)"},
        {"a template name with a slash", setPrefab("../Human_Duchess"),
         "/config/HumanConfig.json: /humanCharacters/0/prefab: \"../Human_Duchess\" is not a template name"},
        {"a template name with a backslash", setPrefab("Human\\Duchess"),
         "/config/HumanConfig.json: /humanCharacters/0/prefab: \"Human\\Duchess\" is not a template name"},
        {"a template name with two dots", setPrefab("Human..Duchess"),
         "/config/HumanConfig.json: /humanCharacters/0/prefab: \"Human..Duchess\" is not a template name"},
        {"a scene naming a template with two dots",
         [](const ValidateTest& t) {
             // Appended behind the one object the start-up scene has, hence /objects/1 in the
             // report. The rule for template names holds in scenes as it does in configuration
             // files.
             t.Edit("scenes/Startup.json", [](json& j) { j["objects"].push_back({{"template", "a..b"}}); });
         },
         "/scenes/Startup.json: /objects/1/template: \"a..b\" is not a template name"},
        {"a collider of a negative size",
         [](const ValidateTest& t) {
             // One negative side is enough; the other, 160, is fine. The report points at the
             // whole size.
             t.Edit("templates/Crate.json", [](json& j) { j["components"][1]["size"] = {-60, 160}; });
         },
         "/templates/Crate.json: /components/1/size: a collider's size cannot be negative"},
        {"a collider of a negative size in an area",
         [](const ValidateTest& t) {
             t.Edit("areas/Bathroom.json",
                    [](json& j) { ObjectAt(j.at("children"), "Ground")["components"][0]["size"][1] = -200; });
         },
         "/areas/Bathroom.json: /children/3/components/0/size: a collider's size cannot be negative"},
        {"a collider of a negative radius",
         [](const ValidateTest& t) {
             // The collider sits on a child without a name, so the report can identify it by its
             // position in the file alone: /children/0/components/0/radius.
             t.Write("templates/Ball.json",
                     R"({"children": [{"components": [{"type": "CircleCollider2D", "radius": -1}]}]})");
         },
         "/templates/Ball.json: /children/0/components/0/radius: a collider's radius cannot be negative"},
        {"a water whose rows have no height",
         [](const ValidateTest& t) {
             // Has no waterSpace, so there is no box to divide into rows. The sign of deep must be
             // reported even so, which shows that this check does not wait for the one that counts
             // rows.
             t.Write("templates/Pool.json",
                     R"({"name": "Pool", "components": [{"type": "WaterArea", "deep": -5}]})");
         },
         "/templates/Pool.json: \"Pool\" sets deep -5; the height of a row of the water must be more than 0"},
        {"a water cut into 1,001 rows", pool("500.5", "0.5"),
         "/templates/Pool.json: \"Pool\" sets deep 0.5, which cuts its waterSpace into 1001 rows; "
         "a water has at most 1000"},
        // 1e-07 as a float is a hair above 1e-07: a few rows fewer than three billion.
        {"a water cut into billions of rows", pool("300", "1e-07"),
         "/templates/Pool.json: \"Pool\" sets deep 1e-07, which cuts its waterSpace into 2999999965 rows; a "
         "water has at most 1000"},
        {"a water with a box and rows of no height", pool("300", "0"),
         "/templates/Pool.json: \"Pool\" sets deep 0; the height of a row of the water must be more than 0"},
        {"a click bounce that never ends",
         [](const ValidateTest& t) {
             // With a factor of 1 each bounce is as high as the one before, so the series has no
             // end. The Move in front is sound and is there to show that the report counts actions
             // from 0 and picks the second, actions[1]. The template gives no name, so the object
             // is called "Box" after its file.
             t.Write("templates/Box.json", R"({"components": [{"type": "ObjectPlugin_OnClick", "actions": [
                         {"type": "Move", "floatValue": 5},
                         {"type": "Bounce", "floatValue": 40, "bounceFactor": 1}]}]})");
         },
         "/templates/Box.json: \"Box\" has actions[1].bounceFactor is 1.000000: a bounce series ends only "
         "when "
         "the factor is below 1"},
        {"a click move of no distance",
         [](const ValidateTest& t) {
             // The field is left out instead of set to 0: a missing number loads as 0, and the
             // report says so, although the file contains no floatValue at all.
             t.Write("templates/Box.json",
                     R"({"components": [{"type": "ObjectPlugin_OnClick", "actions": [{"type": "Move"}]}]})");
         },
         "/templates/Box.json: \"Box\" has actions[0].floatValue is 0: a Move needs a distance"},
        {"a toy bounce that never ends",
         [](const ValidateTest& t) {
             // The first effect has the same bounce without the bad speed, so the report has to
             // find its way to the second one: toyEffectsData[1], and in there actions[0].
             t.Write("templates/Duck.json", R"({"components": [{"type": "Item_Toy", "toyEffectMode": "Multi",
                         "toyEffectsData": [{"actions": [{"type": "Bounce", "floatValue": 40}]},
                                            {"actions": [{"type": "Bounce", "floatValue": 40, "bounceSpeed": 0}]}]}]})");
         },
         "/templates/Duck.json: \"Duck\" has toyEffectsData[1].actions[0].bounceSpeed is 0.000000: it must be above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed completely before copying: a plain recursive copy fails on files that exist
        // already, and copying over them would leave behind the templates that earlier cases
        // added, such as Pool.json or Box.json, whose errors would then show up in every later
        // case.
        fs::remove_all(root);
        fs::copy(GAME_CONTENT_DIR, root, fs::copy_options::recursive);
        c.spoil(*this);
        // Created after the fault is in and anew for each case, so the count below covers one run.
        engine::LogCapture log;
        // At least one, because a single fault may have consequences that are errors too: without
        // the templates folder, for example, whatever names a template is affected as well. How
        // often the expected line appears is settled by the next check.
        EXPECT_GE(engine::Validator::Run(root), 1);
        // Counts the log lines that contain the text. Zero means the fault went unseen or the
        // wording changed; two or more mean that two checks trip over the same problem. An EXPECT
        // lets the remaining cases run, so one pass shows all that differ.
        EXPECT_EQ(log.Count(root + c.report), 1) << (log.Lines().empty() ? "" : log.Lines()[0]);
    }
}

// Each fault is reported with its file and field, exactly once, on a fresh copy of the content.
void ExpectEachReportedOnce(ValidateTest& t, const std::vector<Fault>& faults) {
    // Follows the same steps as the loop in EachFaultIsNamedWithItsFileAndField. The copy made by
    // SetUp is replaced before the first fault, so a test that calls this must put its changes
    // into the faults: edits made beforehand would be gone.
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        fs::remove_all(t.root);
        fs::copy(GAME_CONTENT_DIR, t.root, fs::copy_options::recursive);
        f.spoil(t);
        engine::LogCapture log;
        EXPECT_GE(engine::Validator::Run(t.root), 1);
        // The root is used twice: once in front, where every report begins with the file's path,
        // and once inside, through WithRoot, for reports that mention a second file, such as the
        // one that brings a template into play.
        EXPECT_EQ(log.Count(t.root + WithRoot(f.report, t.root)), 1)
            << (log.Lines().empty() ? "" : log.Lines()[0]);
    }
}

// Counts that the game loops over, schedules a call per unit of or counts down stay within
// their bounds: far beyond real content, far below what runs out of memory or time.
TEST_F(ValidateTest, EveryCountHasABound) {
    // Ends with a slash, so object names can be appended directly. AreaFileOf accepts it in this
    // form, because it reads no further than the slash behind the area's name.
    const std::string hall = "GameManager/World/RoyalHall/Environment/";
    // The faults try both sides of the bounds. Rewards may be paid 0 to 100 times, so -1 is
    // refused while 0 would pass; brush strokes, soap rubs and egg taps go from 1 to 100, so 0 is
    // refused there. Spots hold 1 to 500 and a drawing has 1 to 1000 lines. The bath takes
    // 2147483647, the largest 32-bit int, which a check that adds 1 before comparing would get
    // wrong.
    ExpectEachReportedOnce(
        *this,
        {
            {"a book paying a hundred million times",
             InTemplate("Book_BookReward_Star_01", "item_BookOfSecret",
                        [](json& c) { c["reward"]["times"] = 100000000; }),
             "/templates/Book_BookReward_Star_01.json: \"Book_BookReward_Star_01\" reward.times is "
             "100000000; it must "
             "be 0 to 100"},
            {"a book paying less than nothing",
             InTemplate("Book_BookReward_Star_01", "item_BookOfSecret",
                        [](json& c) { c["reward"]["times"] = -1; }),
             "/templates/Book_BookReward_Star_01.json: \"Book_BookReward_Star_01\" reward.times is -1; it "
             "must be 0 to 100"},
            {"a food want paying a thousand times",
             InTemplate("Human_Duchess", "Human",
                        [](json& c) { c["wants"]["food"]["matchRewardTimes"] = 1000; }),
             "/templates/Human_Duchess.json: \"Human_Duchess\" wants.food.matchRewardTimes is 1000; it must "
             "be 0 to 100"},
            {"an animal's food want paying a thousand times",
             InTemplate("Animal_FireDragon_Baby", "Animal_Dragon",
                        [](json& c) { c["wants"]["food"]["matchRewardTimes"] = 1000; }),
             "/templates/Animal_FireDragon_Baby.json: \"Animal_FireDragon_Baby\" wants.food.matchRewardTimes "
             "is 1000; it "
             "must be 0 to 100"},
            {"a brush want of no strokes",
             InTemplate("Animal_FireDragon_Baby", "Animal_Dragon",
                        [](json& c) { c["wants"]["brush"]["requireBrushTimes"] = 0; }),
             "/templates/Animal_FireDragon_Baby.json: \"Animal_FireDragon_Baby\" "
             "wants.brush.requireBrushTimes is 0; it "
             "must be 1 to 100"},
            {"a hair want of fewer than no strokes",
             InTemplate("Human_Duchess", "Human",
                        [](json& c) { c["wants"]["brushHair"]["requireBrushTimes"] = -3; }),
             "/templates/Human_Duchess.json: \"Human_Duchess\" wants.brushHair.requireBrushTimes is -3; it "
             "must be 1 to "
             "100"},
            {"a soap want of a thousand rubs",
             InTemplate("Human_Duchess", "Human",
                        [](json& c) { c["wants"]["rubSoap"]["requireRubTimes"] = 1000; }),
             "/templates/Human_Duchess.json: \"Human_Duchess\" wants.rubSoap.requireRubTimes is 1000; it "
             "must be 1 to 100"},
            {"an egg that no tap hatches",
             InTemplate("Egg_CommonEgg_01", "Item_Egg", [](json& c) { c["requireTapTimes"] = 0; }),
             "/templates/Egg_CommonEgg_01.json: \"Egg_CommonEgg_01\" requireTapTimes is 0; it must be 1 to "
             "100"},
            {"a bench for a hundred thousand",
             InScene(hall + "Bench", "IdleSpot", [](json& c) { c["maxChildObject"] = 100000; }),
             AreaFileOf(hall) + ": \"" + hall + "Bench\" maxChildObject is 100000; it must be 1 to 500"},
            {"hooks that hold nothing",
             InScene(hall + "Hooks", "HangSpot", [](json& c) { c["maxChildItem"] = 0; }),
             AreaFileOf(hall) + ": \"" + hall + "Hooks\" maxChildItem is 0; it must be 1 to 500"},
            {"a bath for all of int",
             InScene(hall + "Bath", "WaterArea", [](json& c) { c["maxChildObject"] = 2147483647; }),
             AreaFileOf(hall) + ": \"" + hall + "Bath\" maxChildObject is 2147483647; it must be 1 to 500"},
            {"a shelf for less than one book",
             InScene(hall + "Shelf", "KeepBookSpot", [](json& c) { c["maxChildBook"] = -1; }),
             AreaFileOf(hall) + ": \"" + hall + "Shelf\" maxChildBook is -1; it must be 1 to 500"},
            {"a click bounce of hundreds of bounces",
             [](const ValidateTest& t) {
                 // A factor of 0.99 is below 1, so the rule against endless series is satisfied
                 // and a second one has to catch this. From 1000 the height shrinks by one percent
                 // a bounce: after the 32 bounces allowed it is still about 725, far from having
                 // settled.
                 t.Write("templates/Box.json",
                         R"({"components": [{"type": "ObjectPlugin_OnClick", "actions": [
                         {"type": "Bounce", "floatValue": 1000, "bounceFactor": 0.99}]}]})");
             },
             "/templates/Box.json: \"Box\" has actions[0].bounceFactor is 0.990000 from a floatValue of "
             "1000.000000: a "
             "bounce series has at most 32 bounces"},
            {"a drawing of no lines",
             InConfig("GameConfig", [](json& j) { j["drawing"]["maxDrawingLine"] = 0; }),
             "/config/GameConfig.json: /drawing/maxDrawingLine: maxDrawingLine is 0; it must be 1 to 1000"},
        });
}

// Fields of the kinds that read but cannot work.
TEST_F(ValidateTest, EveryKindsFieldThatCannotWorkIsNamed) {
    // These are full paths in the scene, although each area lies in a file of its own. Reports use
    // them for the objects, while AreaFileOf derives from the same string the file that is named
    // in front.
    const std::string manor = "GameManager/World/FrontManor";
    const std::string bedroom = "GameManager/World/DuchessBedroom";
    const std::string puzzle = "GameManager/World/PuzzleHall";
    const std::string bath = "GameManager/World/Bathroom";
    const std::string garden = "GameManager/World/Garden";
    const std::string kitchen = "GameManager/World/Kitchen";
    const std::string sky = "GameManager/World/SkyLand";
    // Most faults here erase one reference from an object that is otherwise complete. When several
    // are missing the validator lists them separated by commas, as it does for a bare bin, so a
    // report ending in "sets no hangSpot;" also proves that nothing else was found missing there.
    // The words after the semicolon differ by kind, as they tell a content author what will fail
    // to happen in the game.
    ExpectEachReportedOnce(
        *this,
        {
            {"a negative size",
             InTemplate("Crate", "DraggableObject",
                        [](json& c) {
                            // One negative axis in three must be enough, and the report prints the
                            // whole vector so that the bad one can be seen.
                            c["objectSize"] = {-100, 100, 10};
                        }),
             "/templates/Crate.json: \"Crate\" has objectSize (-100, 100, 10); a size cannot be negative"},
            {"a slingshot without its pebble",
             InTemplate("Weapon_Slingshot", "Item_Weapon", [](json& c) { c.erase("projectilePrefab"); }),
             "/templates/Weapon_Slingshot.json: \"Weapon_Slingshot\" Item_Weapon has hasProjectile set and no "
             "projectilePrefab; it would shoot nothing"},
            {"a negative want chance",
             InTemplate("Human_Duchess", "Human", [](json& c) { c["wants"]["chances"][1] = -5; }),
             "/templates/Human_Duchess.json: \"Human_Duchess\" wants.chances[1] is -5.000000; a chance "
             "cannot be "
             "negative"},
            {"want chances all zero",
             InTemplate("Animal_WhiteCat", "Animal_Cat",
                        [](json& c) { c["wants"]["chances"] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; }),
             "/templates/Animal_WhiteCat.json: \"Animal_WhiteCat\" wants.chances has no chance above 0, so "
             "no want ever "
             "comes"},
            {"more want chances than wants",
             InTemplate("Human_Duchess", "Human",
                        [](json& c) { c["wants"]["chances"] = json(std::vector<int>(12, 5)); }),
             "/templates/Human_Duchess.json: \"Human_Duchess\" wants.chances has 12 entries; there are 9 "
             "wants"},
            {"a reward range the wrong way round",
             InTemplate("Book_BookReward_Star_01", "item_BookOfSecret",
                        [](json& c) {
                            // A range holds its lower end in x and its upper end in y. With 10 and
                            // 1 no amount lies between them, though both numbers are valid on
                            // their own.
                            c["reward"]["value"] = {{"x", 10}, {"y", 1}};
                        }),
             "/templates/Book_BookReward_Star_01.json: \"Book_BookReward_Star_01\" item_BookOfSecret "
             "/reward/value runs "
             "from x 10 down to y 1"},
            {"a configured reward range the wrong way round",
             InConfig("HumanConfig",
                      [](json& j) {
                          // The same rule on a range in a configuration file. There is no object
                          // to name here, so the report gives the path within the file and nothing
                          // else.
                          j["data"]["extinguish"]["rewardValue"] = {{"x", 5}, {"y", 1}};
                      }),
             "/config/HumanConfig.json: /data/extinguish/rewardValue: runs from x 5 down to y 1"},
            {"negative experience",
             InConfig("AnimalConfig",
                      [](json& j) { j["evolution"]["lines"][0]["stages"][1]["requireExp"] = -1; }),
             "/config/AnimalConfig.json: /evolution/lines/0/stages/1/requireExp: is -1; experience cannot be "
             "negative"},
            {"an evolution that leads back",
             InConfig("AnimalConfig",
                      [](json& j) {
                          // Gives the third stage the animal of a stage before it, so growing up
                          // would lead back to where the line has already been. The report sits on
                          // the later of the two, since that is the entry that closes the circle.
                          j["evolution"]["lines"][0]["stages"][2]["animalData"] =
                              "DragonPrefab:FireDragon_Baby";
                      }),
             "/config/AnimalConfig.json: /evolution/lines/0/stages/2/animalData: is the animal of an earlier "
             "stage"},
            {"an animal family past the animals",
             InTemplate("Animal_BichonFriseDog", "Animal_Dog", [](json& c) { c["data"]["typeId"] = 42; }),
             "/templates/Animal_BichonFriseDog.json: \"Animal_BichonFriseDog\" data.typeId is 42; AnimalType "
             "is 0 to 7"},
            {"an item family below the items",
             InTemplate("Book_BookReward_Star_01", "item_BookOfSecret",
                        [](json& c) { c["data"]["typeId"] = -1; }),
             "/templates/Book_BookReward_Star_01.json: \"Book_BookReward_Star_01\" data.typeId is -1; "
             "ItemType is 0 to "
             "13"},
            {"a star key dialog without its bar",
             [](const ValidateTest& t) {
                 // The dialog lies in a file of its own and its component is on that file's root
                 // object, hence no ObjectAt. The report still gives the dialog's place in the
                 // assembled scene, under the camera, together with the file that has to be
                 // edited.
                 t.Edit("dialogs/VideoUnlockDialog.json",
                        [](json& j) { ComponentOf(j, "VideoUnlockDialog").erase("progressBar"); });
             },
             "/dialogs/VideoUnlockDialog.json: \"GameManager/CameraRig/MainCamera/Play/Dialogs/VideoUnlock\" "
             "VideoUnlockDialog sets no progressBar; it stays inert: the locked boxes it opens for get no star "
             "keys"},
            {"a pan without its keep spot",
             InTemplate("Tool_Pan_01", "Item_Pan", [](json& c) { c.erase("keepSpot"); }),
             "/templates/Tool_Pan_01.json: \"Tool_Pan_01\" Item_Pan sets no keepSpot; it holds and cooks "
             "nothing"},
            {"a soap without its point",
             InTemplate("Tool_Soap_01", "Item_AbilityTool", [](json& c) { c.erase("abilityPoint"); }),
             "/templates/Tool_Soap_01.json: \"Tool_Soap_01\" Item_AbilityTool sets no abilityPoint with an "
             "abilityCollider; it works on nothing"},
            {"a spirit family past the spirits",
             InTemplate("Spirit_General", "Spirit_General", [](json& c) { c["data"]["typeId"] = 5; }),
             "/templates/Spirit_General.json: \"Spirit_General\" data.typeId is 5; SpiritType is 0 to 1"},
            {"a sit spot without its seat point",
             InScene(manor + "/Environment/Chair", "SitSpot", [](json& c) { c.erase("sitPoint"); }),
             AreaFileOf(manor) + ": \"" + manor +
                 "/Environment/Chair\" SitSpot sets no sitPoint; it cannot hold anything"},
            {"a sleep spot without its extent",
             InScene(manor + "/Environment/Bed", "SleepSpot", [](json& c) { c.erase("extentCollider"); }),
             AreaFileOf(manor) + ": \"" + manor +
                 "/Environment/Bed\" SleepSpot sets no extentCollider; it cannot hold "
                 "anything"},
            {"a sun/moon disc without its moon",
             InScene(manor + "/Environment/SunMoon", "SunMoon", [](json& c) { c.erase("moonUiItem"); }),
             AreaFileOf(manor) + ": \"" + manor +
                 "/Environment/SunMoon\" SunMoon sets no moonUiItem; it does nothing without them"},
            {"a secret shop without its info message",
             [](const ValidateTest& t) {
                 t.Edit("dialogs/SecretShopDialog.json",
                        [](json& j) { ComponentOf(j, "SecretShopDialog").erase("infoDialog"); });
             },
             "/dialogs/SecretShopDialog.json: \"GameManager/CameraRig/MainCamera/Play/Dialogs/SecretShop\" "
             "SecretShopDialog sets no infoDialog; the dialog stays inert: it neither sells nor closes"},
            {"a lamp without its tap item",
             InScene(bedroom + "/Environment/Lamp", "PropLight", [](json& c) { c.erase("uiItem"); }),
             AreaFileOf(bedroom) + ": \"" + bedroom +
                 "/Environment/Lamp\" PropLight sets no uiItem; it does nothing without them"},
            {"a lamp's glow without its sprite",
             InScene(bedroom + "/Environment/Lamp/Glow", "FakeLight", [](json& c) { c.erase("sprite"); }),
             AreaFileOf(bedroom) + ": \"" + bedroom +
                 "/Environment/Lamp/Glow\" FakeLight sets no sprite; it does nothing without them"},
            {"stars that show nothing",
             InScene(bedroom + "/Environment/Stars", "Cycle_Activate",
                     [](json& c) { c["targetObjects"] = json::array(); }),
             AreaFileOf(bedroom) + ": \"" + bedroom +
                 "/Environment/Stars\" Cycle_Activate sets no targetObjects; it does nothing without them"},
            {"a window that tints nothing",
             InScene(bedroom + "/Environment/Window", "Cycle_Color",
                     [](json& c) { c.erase("targetUnitySprites"); }),
             AreaFileOf(bedroom) + ": \"" + bedroom +
                 "/Environment/Window\" Cycle_Color sets no targetSprites or targetUnitySprites; it does "
                 "nothing without them"},
            {"a crop plot without its attach point",
             InScene(garden + "/Environment/LilyPlot", "CropSpot", [](json& c) { c.erase("cropAttachPoint"); }),
             AreaFileOf(garden) + ": \"" + garden +
                 "/Environment/LilyPlot\" CropSpot sets no cropAttachPoint; it grows nothing and takes no mode"},
            {"a crop plot starting with a crop the plant table lacks",
             [](const ValidateTest& t) {
                 // Two edits make this one fault: the last crop is taken out of the table, and the
                 // plot is told to start with RainbowTree. It relies on RainbowTree being that
                 // last entry; if crops are added behind it, the entry would remain and the
                 // expected report would not come.
                 t.Edit("config/PlantConfig.json", [](json& j) { j["crops"].erase(j["crops"].size() - 1); });
                 t.Edit("areas/Garden.json", [](json& j) {
                     ComponentOf(ObjectAt(j.at("children"), "Environment/LilyPlot"), "CropSpot")["starterCrop"] =
                         "RainbowTree";
                 });
             },
             AreaFileOf(garden) + ": \"" + garden +
                 "/Environment/LilyPlot\" CropSpot has starterCrop RainbowTree, but crop RainbowTree has no entry "
                 "in PlantConfig.crops; the plot starts empty"},
            {"a hanger without its hang spot",
             InScene(bedroom + "/Environment/WardrobeHanger", "Hanger", [](json& c) { c.erase("hangSpot"); }),
             AreaFileOf(bedroom) + ": \"" + bedroom +
                 "/Environment/WardrobeHanger\" Hanger sets no hangSpot; it pulls nothing out and passes no mode "
                 "on"},
            {"a costume stand missing a detector",
             [](const ValidateTest& t) {
                 t.Edit("machines/TopDeckMannequin.json", [](json& j) {
                     // Erases a single key from a nested object instead of a whole field, so the
                     // check has to look into specialDetectors and name the detector with its
                     // dotted path, specialDetectors.leftEar.
                     ComponentOf(ObjectAt(j.at("children"), "Mannequin"), "Mannequin")["specialDetectors"].erase(
                         "leftEar");
                 });
             },
             "/machines/TopDeckMannequin.json: \"GameManager/World/TopDeck/Environment/TopDeckMannequin/"
             "Mannequin\" Mannequin sets no specialDetectors.leftEar; it stays inert: it wears, holds and pushes "
             "out nothing"},
            {"a knight statue without its helm hook",
             InScene(puzzle + "/Environment/KnightStatue", "KnightStatue", [](json& c) { c.erase("helmHangSpot"); }),
             AreaFileOf(puzzle) + ": \"" + puzzle +
                 "/Environment/KnightStatue\" KnightStatue sets no helmHangSpot; it never reacts"},
            {"a puzzle tower with two floors listed",
             InScene(puzzle + "/Environment/PuzzleTower", "PuzzleTower",
                     [](json& c) { c["towerFloors"].erase(c["towerFloors"].size() - 1); }),
             AreaFileOf(puzzle) + ": \"" + puzzle +
                 "/Environment/PuzzleTower\" PuzzleTower has 2 towerFloors, but its 3 floors need one entry each; "
                 "it stays inert: it never moves"},
            {"a secret tower without its right flag",
             InScene(puzzle + "/Environment/SecretTower", "SecretTower", [](json& c) { c.erase("rightFlag"); }),
             AreaFileOf(puzzle) + ": \"" + puzzle +
                 "/Environment/SecretTower\" SecretTower sets no rightFlag; it stays inert: it never moves"},
            {"a marble podium without stands",
             InScene(puzzle + "/Environment/MarblePodium", "MarblePodium",
                     [](json& c) { c["keepSpots"] = json::array(); }),
             AreaFileOf(puzzle) + ": \"" + puzzle +
                 "/Environment/MarblePodium\" MarblePodium sets no keepSpots; it never reacts"},
            {"an emotion door without its door",
             InScene(puzzle + "/Environment/EmotionCupboard", "EmotionDoor", [](json& c) { c.erase("door"); }),
             AreaFileOf(puzzle) + ": \"" + puzzle +
                 "/Environment/EmotionCupboard\" EmotionDoor sets no door; it never reacts"},
            // The puzzle hall's key puzzles.
            {"a puzzle door without its hook",
             InScene(puzzle + "/Environment/PuzzleDoor_Egg", "PuzzleDoor", [](json& c) { c.erase("hangSpot"); }),
             AreaFileOf(puzzle) + ": \"" + puzzle +
                 "/Environment/PuzzleDoor_Egg\" PuzzleDoor sets no hangSpot; no key opens it"},
            {"a puzzle door that would hide itself",
             InScene(puzzle + "/Environment/PuzzleDoor_Egg", "PuzzleDoor",
                     [](json& c) { c["hideObject"] = {{"ref", "Environment/PuzzleDoor_Egg"}}; }),
             AreaFileOf(puzzle) + ": \"" + puzzle +
                 "/Environment/PuzzleDoor_Egg\" PuzzleDoor has its hideObject on its own object; it hides that "
                 "object, which needs one of its own"},
            {"a lock door whose key is no item",
             InScene(puzzle + "/Environment/LockDoor_Doll", "LockDoor", [](json& c) { c.erase("keyData"); }),
             AreaFileOf(puzzle) + ": \"" + puzzle +
                 "/Environment/LockDoor_Doll\" LockDoor has no keyData (all four ids 0); no item is its key"},
            {"a jigsaw frame without its photo",
             InScene(puzzle + "/Environment/JigsawFrame", "JigsawPhotoFrame",
                     [](json& c) { c.erase("jigsawPhotoObject"); }),
             AreaFileOf(puzzle) + ": \"" + puzzle +
                 "/Environment/JigsawFrame\" JigsawPhotoFrame sets no jigsawPhotoObject; it never shows its photo"},
            {"a hanger pressed on its own object",
             [bedroom](const ValidateTest& t) {
                 t.Edit("areas/DuchessBedroom.json", [](json& j) {
                     json& hanger = ObjectAt(j.at("children"), "Environment/WardrobeHanger");
                     // The press area has to exist on the hanger before uiItem can refer to it
                     // there; otherwise the reference would find no TouchItem and the fault would
                     // be a different one. The component is looked up after the push_back, because
                     // growing the array can move its elements and leave an earlier reference
                     // dangling.
                     hanger["components"].push_back({{"type", "TouchItem"}});
                     ComponentOf(hanger, "Hanger")["uiItem"] = {{"ref", "Environment/WardrobeHanger"}};
                 });
             },
             AreaFileOf(bedroom) + ": \"" + bedroom +
                 "/Environment/WardrobeHanger\" Hanger has its uiItem on its own object; the press area needs an "
                 "object of its own, which the hanger hides while nothing hangs"},
            // The mannequin's outfit.
            {"a mannequin starting in shoes its list lacks",
             [](const ValidateTest& t) {
                 t.Edit("machines/TopDeckMannequin.json",
                        [](json& j) {
                            // The list holds 2 entries, so 7 lies well past its end. Unlike a
                            // missing reference this does not make the mannequin inert: the report
                            // says that the shoe is not worn.
                            ComponentOf(ObjectAt(j.at("children"), "Mannequin"), "Mannequin")["costumes"]["shoeId"] = 7;
                        });
             },
             "/machines/TopDeckMannequin.json: \"GameManager/World/TopDeck/Environment/TopDeckMannequin/Mannequin\" "
             "Mannequin "
             "has costumes.shoeId 7 outside the Shoe list of age group 0 (2 entries); it is not worn"},
            {"a mannequin without its upper-body press",
             [](const ValidateTest& t) {
                 t.Edit("machines/TopDeckMannequin.json",
                        [](json& j) {
                            // The same mannequin and the same consequence as with the missing
                            // detector, but for a reference directly on the component. Both must
                            // be covered, as either one alone stops it from working.
                            ComponentOf(ObjectAt(j.at("children"), "Mannequin"), "Mannequin").erase("topPartUiItem");
                        });
             },
             "/machines/TopDeckMannequin.json: \"GameManager/World/TopDeck/Environment/TopDeckMannequin/Mannequin\" "
             "Mannequin sets no topPartUiItem; it stays inert: it wears, holds and pushes out nothing"},
            {"a flag without images",
             InScene(bedroom + "/Environment/Banner", "Flag", [](json& c) { c["flagImages"] = json::array(); }),
             AreaFileOf(bedroom) + ": \"" + bedroom +
                 "/Environment/Banner\" Flag sets no flagImages; it stays inert: it takes no taps and switches nothing"},
            {"a next-and-previous switcher without its previous item",
             InScene(bedroom + "/Environment/PictureSwitcher", "ObjectSwitcher",
                     [](json& c) { c.erase("previousUiItem"); }),
             AreaFileOf(bedroom) + ": \"" + bedroom +
                 "/Environment/PictureSwitcher\" ObjectSwitcher sets no previousUiItem; it stays inert: it takes no "
                 "taps and switches nothing"},
            {"a single switcher without its tap item",
             InScene(bedroom + "/Environment/PictureSwitcher", "ObjectSwitcher",
                     [](json& c) { c["switchMode"] = "Single"; }),
             AreaFileOf(bedroom) + ": \"" + bedroom +
                 "/Environment/PictureSwitcher\" ObjectSwitcher sets no singleUiItem; it stays inert: it takes no "
                 "taps and switches nothing"},
            {"a wardrobe without a leaf's UI item",
             InScene(bedroom + "/Environment/Wardrobe", "Door_DoubleSwing",
                     [](json& c) { c.erase("offStateRightUiItem"); }),
             AreaFileOf(bedroom) + ": \"" + bedroom +
                 "/Environment/Wardrobe\" Door_DoubleSwing sets no offStateRightUiItem; it stays inert: it "
                 "takes no taps and switches nothing"},
            {"blinds without their slats",
             InScene(bedroom + "/Environment/Blinds", "Blinds", [](json& c) { c.erase("blindsObject"); }),
             AreaFileOf(bedroom) + ": \"" + bedroom +
                 "/Environment/Blinds\" Blinds sets no blindsObject; it stays inert: it takes no taps and "
                 "switches nothing"},
            {"a spot switched by a door and a curtain",
             InScene(bedroom + "/Environment/Curtain", "Curtain",
                     [](json& c) { c["childKeepSpots"].push_back({{"ref", "Environment/Wardrobe/Shelf"}}); }),
             AreaFileOf(bedroom) + ": \"" + bedroom + "/Environment/Wardrobe/Shelf\" KeepSpot is listed by " +
                 "Door_DoubleSwing " + bedroom + "/Environment/Wardrobe (childKeepSpots) and by Curtain " +
                 bedroom + "/Environment/Curtain (childKeepSpots); one would free it while the other keeps it " +
                 "shut: list it under one owner"},
            // The sky land's reward cloud, sticker and hiding places.
            {"a reward spot without amounts for its currencies",
             InScene(sky + "/Environment/RewardSpot_Cloud", "RewardSpot",
                     [](json& c) { c["normalRewardValues"].erase(2); }),
             AreaFileOf(sky) + ": \"" + sky +
                 "/Environment/RewardSpot_Cloud\" RewardSpot: normalRewardValues holds 2 entries and has none for "
                 "Diamond, which normalRewardSpawnChances can draw; the spot shows no reward"},
            {"a sticker spot without its sticker",
             InScene(sky + "/Environment/StickerSpot_Rainbow", "StickerSpot", [](json& c) { c.erase("stickerObject"); }),
             AreaFileOf(sky) + ": \"" + sky +
                 "/Environment/StickerSpot_Rainbow\" StickerSpot sets no stickerObject; it stays inert: it takes no "
                 "taps and switches nothing"},
            {"a secret idle spot without its spot",
             InScene(sky + "/Environment/SecretIdleSpot_Nest", "SecretIdleSpot", [](json& c) { c.erase("idleSpot"); }),
             AreaFileOf(sky) + ": \"" + sky +
                 "/Environment/SecretIdleSpot_Nest\" SecretIdleSpot sets no idleSpot; it never shows or hides its "
                 "secret object"},
            {"a secret keep spot hiding itself",
             InScene(sky + "/Environment/SecretKeepSpot_Basket", "SecretKeepSpot",
                     [](json& c) { c["secretObject"] = {{"ref", "Environment/SecretKeepSpot_Basket"}}; }),
             AreaFileOf(sky) + ": \"" + sky +
                 "/Environment/SecretKeepSpot_Basket\" SecretKeepSpot has its secretObject on its own object; it "
                 "hides that object, which needs one of its own"},
            // The kitchen's devices.
            {"a stove without its knob",
             InScene(kitchen + "/Environment/CookingStove", "Stove", [](json& c) { c.erase("propLight"); }),
             AreaFileOf(kitchen) + ": \"" + kitchen +
                 "/Environment/CookingStove\" Stove sets no propLight; it stays inert: it never lights and heats "
                 "nothing"},
            {"a television without screens",
             InScene(kitchen + "/Environment/Monitor", "Monitor", [](json& c) { c["screens"] = json::array(); }),
             AreaFileOf(kitchen) + ": \"" + kitchen +
                 "/Environment/Monitor\" Monitor sets no screens; it stays inert: it takes no taps and plays "
                 "nothing"},
            {"a digital clock without its text",
             InScene(kitchen + "/Environment/DigitalClock", "Clock", [](json& c) { c.erase("timeText"); }),
             AreaFileOf(kitchen) + ": \"" + kitchen +
                 "/Environment/DigitalClock\" Clock sets no timeText; it stays inert: it shows no time"},
            {"a telephone without its animator",
             InScene(kitchen + "/Environment/Telephone", "Telephone", [](json& c) { c.erase("animator"); }),
             AreaFileOf(kitchen) + ": \"" + kitchen +
                 "/Environment/Telephone\" Telephone sets no animator; it stays inert: it never rings"},
            {"an area of no length", InScene(manor, "Area", [](json& c) { c["areaLength"] = 0; }),
             AreaFileOf(manor) + ": \"" + manor + "\" has areaLength 0; an area's length must be more than 0"},
            {"an area of a negative length", InScene(manor, "Area", [](json& c) { c["areaLength"] = -5; }),
             AreaFileOf(manor) + ": \"" + manor + "\" has areaLength -5; an area's length must be more than 0"},
            {"a dock box without its gift badge",
             InTemplate("DockPanel_HumanBox", "DockPanel_HumanBox", [](json& c) { c.erase("unboxingGiftObject"); }),
             "/templates/DockPanel_HumanBox.json: \"DockPanel_HumanBox\" DockPanel_HumanBox sets no "
             "unboxingGiftObject; the box would stay empty and inert"},
            {"a food box without its collect point",
             InTemplate("DockPanel_FoodBox", "DockPanel_FoodBox", [](json& c) { c.erase("collectPoint"); }),
             "/templates/DockPanel_FoodBox.json: \"DockPanel_FoodBox\" DockPanel_FoodBox sets no "
             "collectPoint; the box would stay empty and inert"},
            // The daily reward dialog.
            {"a daily reward dialog without its close button",
             [](const ValidateTest& t) {
                 // Breaks the dialog itself. The case after it leaves the dialog whole and empties
                 // the list of days in GameConfig.json, and is reported under the dialog's file
                 // all the same, because the dialog is what cannot open without them.
                 t.Edit("dialogs/DailyRewardDialog.json",
                        [](json& j) { ComponentOf(j, "DailyRewardDialog").erase("closeUiItem"); });
             },
             "/dialogs/DailyRewardDialog.json: \"GameManager/CameraRig/MainCamera/Play/Dialogs/DailyReward\" "
             "DailyRewardDialog sets no closeUiItem; it stays inert: the daily reward cannot be claimed"},
            {"no day of daily reward",
             InConfig("GameConfig", [](json& j) { j["dailyReward"]["rewards"] = json::array(); }),
             "/dialogs/DailyRewardDialog.json: \"GameManager/CameraRig/MainCamera/Play/Dialogs/DailyReward\" "
             "DailyRewardDialog: GameConfig dailyReward.rewards lists no day; the dialog stays shut"},
            // The bathroom's fixtures.
            {"a jacuzzi without its top seat",
             InScene(bath + "/Environment/Jacuzzi", "JacuzziBathtub", [](json& c) { c.erase("topSitSpot"); }),
             AreaFileOf(bath) + ": \"" + bath +
                 "/Environment/Jacuzzi\" JacuzziBathtub sets no topSitSpot; it stays inert: it takes no taps and "
                 "reacts to nothing"},
            {"a jacuzzi that would hide itself",
             InScene(bath + "/Environment/Jacuzzi", "JacuzziBathtub",
                     [](json& c) { c["bubbleObject"] = {{"ref", "Environment/Jacuzzi"}}; }),
             AreaFileOf(bath) + ": \"" + bath +
                 "/Environment/Jacuzzi\" JacuzziBathtub has its bubbleObject on its own object; it hides that "
                 "object, which needs one of its own"},
            {"a sink without its off button",
             InScene(bath + "/Environment/Sink", "Sink", [](json& c) { c.erase("offStateUiItem"); }),
             AreaFileOf(bath) + ": \"" + bath +
                 "/Environment/Sink\" Sink sets no offStateUiItem; it stays inert: it takes no taps and reacts "
                 "to nothing"},
            {"a pool without its water",
             InScene(bath + "/Environment/Pool", "SwimmingPool", [](json& c) { c.erase("waterArea"); }),
             AreaFileOf(bath) + ": \"" + bath +
                 "/Environment/Pool\" SwimmingPool sets no waterArea; it stays inert: it takes no taps and "
                 "reacts to nothing"},
            {"a toilet without its bowl",
             InScene(bath + "/Environment/Toilet", "Toilet", [](json& c) { c.erase("keepSpot"); }),
             AreaFileOf(bath) + ": \"" + bath +
                 "/Environment/Toilet\" Toilet sets no keepSpot; it stays inert: it takes no taps and reacts "
                 "to nothing"},
        });
}

// The surprise gift and the refill dialog without a reference they need, and configurations
// they cannot follow: a reward no chance draws, two refills on one timer, a refill missing.
TEST_F(ValidateTest, TheRewardDialogsAndTheirConfigurationAreChecked) {
    const std::string dialogs = "GameManager/CameraRig/MainCamera/Play/Dialogs/";
    // Removes one field from the component on a dialog file's root. The file name and the
    // component type are separate arguments, even though they are equal in the calls below.
    const auto inDialog = [](const std::string& name, const std::string& type, const std::string& field) {
        return [=](const ValidateTest& t) {
            t.Edit("dialogs/" + name + ".json", [&](json& j) { ComponentOf(j, type).erase(field); });
        };
    };
    // Two kinds of fault share this list. Missing references are in the dialogs' own files. The
    // others are in GameConfig.json, yet their reports begin with the dialog's file, because the
    // check runs on the dialog and compares it with the configuration: refills 1 and 2 end up with
    // the key VideoReward_Heart, so claiming one would cool down both, and erasing refill 2 leaves
    // two entries for three buttons.
    ExpectEachReportedOnce(
        *this,
        {
            {"a surprise dialog without its gift",
             inDialog("SurpriseRewardDialog", "SurpriseRewardDialog", "giftUiItem"),
             "/dialogs/SurpriseRewardDialog.json: \"" + dialogs +
                 "SurpriseReward\" SurpriseRewardDialog sets no giftUiItem; it stays inert: a reward spot's "
                 "gift "
                 "opens nothing"},
            {"a surprise reward without a chance",
             InConfig("GameConfig",
                      [](json& j) {
                          // Two numbers in braces make an array, here of two chances for three
                          // rewards. Both are above zero, so the checks on the chances themselves
                          // find nothing; what is wrong is the length of the list.
                          j["surpriseReward"]["chances"] = {1, 1};
                      }),
             "/dialogs/SurpriseRewardDialog.json: \"" + dialogs +
                 "SurpriseReward\" SurpriseRewardDialog: GameConfig surpriseReward/chances holds 2 chances "
                 "for 3 "
                 "rewards; a reward without a chance is never drawn"},
            {"a refill dialog without its countdown",
             inDialog("VideoRewardDialog", "VideoRewardDialog", "freeBonusCooldownText"),
             "/dialogs/VideoRewardDialog.json: \"" + dialogs +
                 "VideoReward\" VideoRewardDialog sets no freeBonusCooldownText; it stays inert: the refill "
                 "buttons pay nothing"},
            {"two refills on one timer",
             InConfig("GameConfig",
                      [](json& j) { j["videoReward"]["rewards"][2]["timeKey"] = "VideoReward_Heart"; }),
             "/dialogs/VideoRewardDialog.json: \"" + dialogs +
                 "VideoReward\" VideoRewardDialog: GameConfig videoReward/rewards/1 and /2 share the timer "
                 "VideoReward_Heart; a claim of one would cool both down"},
            {"a refill missing",
             InConfig("GameConfig", [](json& j) { j["videoReward"]["rewards"].erase(2); }),
             "/dialogs/VideoRewardDialog.json: \"" + dialogs +
                 "VideoReward\" VideoRewardDialog: GameConfig videoReward/rewards holds 2 refills; it needs "
                 "one "
                 "per refill button (StarReward, HeartReward, DiamondReward)"},
        });
}

// The play furniture without what it reacts to, and a slide without a way down.
TEST_F(ValidateTest, PlayFurnitureThatCannotReactIsNamed) {
    const std::string manor = "GameManager/World/FrontManor";
    const std::string bedroom = "GameManager/World/DuchessBedroom";
    const std::string garden = "GameManager/World/Garden";
    // Furniture and the spot on it are separate components, often on the same object: the Chair
    // object has a SitSpot and a Chair, and here the Chair loses its link to the spot, while the
    // spot stays sound. The slide's path is a child object of its own; emptying its waypoints is
    // reported on the slide, which is the one that cannot carry anybody.
    ExpectEachReportedOnce(
        *this,
        {
            {"a chair without its sit spot",
             InScene(manor + "/Environment/Chair", "Chair", [](json& c) { c.erase("sitSpot"); }),
             AreaFileOf(manor) + ": \"" + manor + "/Environment/Chair\" Chair sets no sitSpot; it never reacts to a sitter"},
            {"a bed without its sleep spot",
             InScene(bedroom + "/Environment/Bed", "Bed", [](json& c) { c.erase("sleepSpot"); }),
             AreaFileOf(bedroom) + ": \"" + bedroom +
                 "/Environment/Bed\" Bed sets no sleepSpot; it never reacts to a sleeper"},
            {"a swing tree without its keep spot",
             InScene(garden + "/Environment/SwingTree", "SwingTree", [](json& c) { c.erase("keepSpot"); }),
             AreaFileOf(garden) + ": \"" + garden + "/Environment/SwingTree\" SwingTree sets no keepSpot; it never swings"},
            {"a bird swing without its animator",
             InScene(garden + "/Environment/BirdSwing", "BirdSwing", [](json& c) { c.erase("animator"); }),
             AreaFileOf(garden) + ": \"" + garden + "/Environment/BirdSwing\" BirdSwing sets no animator; it never swings"},
            {"a bell perch without its press area",
             InScene(garden + "/Environment/BellBirdPerch", "BellBirdPerch", [](json& c) { c.erase("uiItem"); }),
             AreaFileOf(garden) + ": \"" + garden +
                 "/Environment/BellBirdPerch\" BellBirdPerch sets no uiItem; it never rings"},
            {"a slide without its detector",
             InScene(garden + "/Environment/Slide", "Slide", [](json& c) { c.erase("detector"); }),
             AreaFileOf(garden) + ": \"" + garden +
                 "/Environment/Slide\" Slide sets no detector; nobody rides it and nothing is pushed off it"},
            {"a slide path without waypoints",
             InScene(garden + "/Environment/Slide/Path", "TweenPath", [](json& c) { c["waypoints"] = json::array(); }),
             AreaFileOf(garden) + ": \"" + garden +
                 "/Environment/Slide\" Slide has a tweenPath without waypoints; nobody rides it and nothing is "
                 "pushed off it"},
        });
}

// The top deck's magic cabinet and carriage without their references, and a jigsaw key there
// whose keyId names no scene of the cabinet.
TEST_F(ValidateTest, MagicCabinetAndCarriageThatCannotWorkAreNamed) {
    const std::string deck = "GameManager/World/TopDeck";
    // The place of the part in the scene, used for the wording of reports. Within the part's file
    // the same object is the root, which is why inMachines looks for "Cabinet" and "Carriage"
    // among its children and never uses this path.
    const std::string machines = deck + "/Environment/TopDeckCabinetCarriage";
    const auto inMachines = [](const std::string& object, const std::string& type, std::function<void(json&)> change) {
        return [=](const ValidateTest& t) {
            t.Edit("machines/TopDeckCabinetCarriage.json",
                   [&](json& j) { change(ComponentOf(ObjectAt(j.at("children"), object), type)); });
        };
    };
    ExpectEachReportedOnce(
        *this,
        {
            {"a key calling up a scene the cabinet does not have",
             [](const ValidateTest& t) {
                 t.Edit("areas/TopDeck.json", [](json& j) {
                     // Gives the placed key a component list of its own, with json::array to make
                     // sure that it is a list of one component. The cabinet has scenes 0 to 6, so
                     // 7 is the first number past them. The key is in the area's file and the
                     // cabinet in the part's file, so the check must see both together.
                     ObjectAt(j.at("children"), "Objects/WitchKey")["components"] =
                         json::array({{{"type", "Item_JigsawKey"}, {"keyId", 7}}});
                 });
             },
             "/areas/TopDeck.json: \"" + deck + "/Objects/WitchKey\" Item_JigsawKey has keyId 7, but the cabinet " +
                 machines + "/Cabinet has scenes 0 to 6; hung there it shows scene 0"},
            {"a cabinet without its hook",
             inMachines("Cabinet", "MagicCabinet", [](json& c) { c.erase("hangSpot"); }),
             "/machines/TopDeckCabinetCarriage.json: \"" + machines +
                 "/Cabinet\" MagicCabinet sets no hangSpot; it stays inert: no key changes its scene"},
            {"a carriage without its seat",
             inMachines("Carriage", "MagicCarriage", [](json& c) { c.erase("sitSpot"); }),
             "/machines/TopDeckCabinetCarriage.json: \"" + machines +
                 "/Carriage\" MagicCarriage sets no sitSpot; it stays inert: it never shows up or rides"},
        });
}

// A warp gate that takes nobody anywhere or opens a door nobody sees on arrival, a wanderer that
// would leave its box and a scroll effect that can never play.
TEST_F(ValidateTest, PassagesAndAmbienceThatCannotWorkAreNamed) {
    const std::string hall = "GameManager/World/RoyalHall";
    const std::string puzzle = "GameManager/World/PuzzleHall";
    const std::string sky = "GameManager/World/SkyLand";
    // The references changed here still point at existing objects, so none of them is dangling;
    // what breaks is a rule about where the target stands. The gate to Underground gets a door in
    // SkyLand, given with a leading slash because it lies outside the gate's own file. The bird
    // gets the cloud of another wanderer, which is not its child, so positions measured from the
    // bird's box would not fit. The scroll section 0.4 to 0.2 is a range no scroll position can be
    // inside.
    ExpectEachReportedOnce(
        *this,
        {
            {"a gate without its tap area",
             InScene(hall + "/Environment/WarpGateToPuzzleHall", "WarpGate", [](json& c) { c.erase("uiItem"); }),
             AreaFileOf(hall) + ": \"" + hall +
                 "/Environment/WarpGateToPuzzleHall\" WarpGate sets no uiItem; it ignores taps and nothing calls "
                 "its Warp"},
            {"a gate opening a door of another area",
             InScene(puzzle + "/Environment/WarpGateToUnderground", "WarpGate",
                     [](json& c) { c["targetDoor"]["ref"] = "/GameManager/World/SkyLand/Environment/ArrivalDoor"; }),
             AreaFileOf(puzzle) + ": \"" + puzzle +
                 "/Environment/WarpGateToUnderground\" WarpGate leads to Underground but its targetDoor " + sky +
                 "/Environment/ArrivalDoor stands in another area; the door opened on arrival is never seen"},
            {"a wanderer that is not in its box",
             InScene(sky + "/Environment/WanderingBird", "RandomMovementArea",
                     [](json& c) { c["targetTransform"]["ref"] = "Environment/WanderingCloud/Cloud"; }),
             AreaFileOf(sky) + ": \"" + sky +
                 "/Environment/WanderingBird\" RandomMovementArea has a targetTransform that is not a child of its "
                 "object; its place is measured from the object, so it would wander outside its box"},
            {"a wanderer without its target",
             InScene(sky + "/Environment/WanderingCloud", "RandomMovementArea",
                     [](json& c) { c.erase("targetTransform"); }),
             AreaFileOf(sky) + ": \"" + sky +
                 "/Environment/WanderingCloud\" RandomMovementArea sets no targetTransform; nothing wanders"},
            {"a scroll section the wrong way round",
             InScene(sky + "/Environment/ScrollSparkles", "ScrollingScreenEffect",
                     [](json& c) { c["targetScreenSection"] = {0.4, 0.2}; }),
             AreaFileOf(sky) + ": \"" + sky +
                 "/Environment/ScrollSparkles\" ScrollingScreenEffect has a targetScreenSection from 0.4 down to "
                 "0.2; it never plays"},
        });
}

// Every template that something placed can bring into play, and what that brings in turn, has
// an entry and a file; every sprite a template names is in the sprite library.
TEST_F(ValidateTest, EverythingPlacedObjectsBringIntoPlayExists) {
    // Placed objects stand under "Objects" in an area, in contrast to the fixed ones under
    // "Environment".
    const std::string manor = "GameManager/World/FrontManor/Objects/";
    const auto remove = [](const char* file) {
        // Takes away the template's file and leaves its entry in the configuration, so the table
        // still promises something that cannot be made. Removing a file that does not exist raises
        // no error; a wrong name here shows up as a report that never comes.
        return [file](const ValidateTest& t) { fs::remove(t.root + "/templates/" + file + ".json"); };
    };
    const auto ownPoo = [](json& c) {
        // Turns off the shared poo, so that the object's own pooData is the one that counts. The
        // item it then names has no entry in the template tables, which is a different problem
        // from an entry whose file is missing and is worded differently.
        c["data"]["useGlobalPoo"] = false;
        c["data"]["pooData"] = {{"typeId", 1}, {"prefabId", 5}};  // FoodPrefab:GoldenPoo
    };
    // Where a report lands depends on what is missing. An entry without its file is reported at
    // the entry, with the place that needs it added at the end. An item without an entry is
    // reported at the object that names it. The chain may have several links: the placed CommonEgg
    // can hatch BichonFriseDog, so that template is needed though no area contains the dog. Its
    // poo is then reported on the template, whereas the Duchess, who is placed, is named with her
    // place in the area.
    ExpectEachReportedOnce(
        *this,
        {
            {"the animals' poo naming no template",
             InConfig("ItemConfig", [](json& j) { j["prefab"]["food"]["MiniPoo"] = "Food_Missing"; }),
             "/config/ItemConfig.json: /prefab/food/MiniPoo: no template \"Food_Missing\" ({root}/templates/"
             "Food_Missing.json), but /data/pooData of {root}/config/AnimalConfig.json brings it into play"},
            {"a food the animals ask for without its template", remove("Food_Strawberry"),
             "/config/ItemConfig.json: /prefab/food/Strawberry: no template \"Food_Strawberry\" "
             "({root}/templates/"
             "Food_Strawberry.json), but /data/favFoodsData/2 of {root}/config/AnimalConfig.json brings it "
             "into play"},
            {"a placed human's own poo with no entry", InTemplate("Human_Duchess", "Human", ownPoo),
             "/areas/FrontManor.json: \"" + manor +
                 "Duchess\" data.pooData names the item GoldenPoo, which has no entry in "
                 "the item template tables"},
            {"an egg's hatchling without its template", remove("Animal_BichonFriseDog"),
             "/config/AnimalConfig.json: /prefab/dog/BichonFriseDog: no template \"Animal_BichonFriseDog\" "
             "({root}/"
             "templates/Animal_BichonFriseDog.json), but \"" +
                 manor + "CommonEgg\" resultAnimalsData[1] in {root}/areas/FrontManor.json brings it into play"},
            {"a placed spawner's item with no entry",
             InTemplate("Misc_AppleBasket", "Item_Spawner",
                        [](json& c) { c["spawnItemData"] = {{"typeId", 1}, {"prefabId", 5}}; }),
             "/areas/TopDeck.json: \"GameManager/World/TopDeck/Objects/AppleBasket\" spawnItemData names the "
             "item GoldenPoo, which has no entry in the item template tables"},
            {"a placed key chest's key with no entry",
             InTemplate("Misc_OldChest", "Item_Chest",
                        [](json& c) { c["keyData"] = {{"typeId", 1}, {"prefabId", 5}}; }),
             "/areas/TopDeck.json: \"GameManager/World/TopDeck/Objects/Chest\" keyData names the "
             "item GoldenPoo, which has no entry in the item template tables"},
            {"the poo of a hatchling, which nothing places",
             InTemplate("Animal_BichonFriseDog", "Animal_Dog", ownPoo),
             "/templates/Animal_BichonFriseDog.json: \"Animal_BichonFriseDog\" data.pooData names the item "
             "GoldenPoo, "
             "which has no entry in the item template tables"},
            {"what fire makes of an egg without its template", remove("Food_BoiledEgg"),
             "/config/ItemConfig.json: /prefab/food/FriedEgg: no template \"Food_BoiledEgg\" "
             "({root}/templates/"
             "Food_BoiledEgg.json), but \"" +
                 manor +
                 "Egg\" transformations.events[1].resultData in {root}/areas/FrontManor.json brings it into play"},
            {"a sprite the library does not list",
             InTemplate("Crate", "SpriteRenderer", [](json& c) { c["sprite"] = "crates"; }),
             "/templates/Crate.json: \"Crate\" SpriteRenderer /sprite names the sprite \"crates\", which "
             "{root}/"
             "sprites.json does not list"},
            {"a worn picture the library does not list",
             InTemplate("Acc_HeartGlasses", "Item_Accessory",
                        [](json& c) { c["humanWearSettings"]["wearingImage"] = "glasses_nowhere"; }),
             "/templates/Acc_HeartGlasses.json: \"Acc_HeartGlasses\" Item_Accessory "
             "/humanWearSettings/wearingImage names "
             "the sprite \"glasses_nowhere\", which {root}/sprites.json does not list"},
        });
}

// Configuration entries naming templates that nothing placed brings into play are content still
// to come: one warning per file lists them, and they are no error. One that something placed
// does bring into play is an error, and not in the list.
TEST_F(ValidateTest, EntriesNothingPlacedReachesAreListedOnceAsAWarning) {
    // Something placed does lead to the carrot, so its missing file is an error. This gives the
    // run one entry of each sort: the carrot, which is needed, and others such as the lemon, which
    // are listed in the tables and not reached.
    fs::remove(root + "/templates/Food_Carrot.json");
    engine::LogCapture log;
    // Exactly one error although warnings are logged as well, which shows that warnings do not add
    // to the number Run returns.
    EXPECT_EQ(engine::Validator::Run(root), 1);
    const std::string items =
        root + "/config/ItemConfig.json: these entries name templates that do not exist";
    // Stops the test if the warning is missing or comes twice, as the checks below read the one
    // line it is expected to be.
    ASSERT_EQ(log.Count(items), 1);
    std::string listed;
    for (const std::string& line : log.Lines())
        if (line.find(items) != std::string::npos) listed = line;
    // Entries from two different tables, general and food, must be in the same line: the warning
    // gathers a whole file, not one table.
    EXPECT_NE(listed.find("/prefab/general/Crystal_01 \"Item_Crystal_01\""), std::string::npos) << listed;
    EXPECT_NE(listed.find("/prefab/food/Lemon \"Food_Lemon\""), std::string::npos) << listed;
    EXPECT_EQ(listed.find("Food_Carrot"), std::string::npos) << listed;
    // The animals' file has a warning to itself, since its entries are collected separately from
    // those of the items.
    EXPECT_EQ(log.Count(root + "/config/AnimalConfig.json: these entries name templates that do not exist"),
              1);
    // The carrot is missing from the warning because it is reported here instead, once, as an
    // error. Being in both would count the same gap twice.
    EXPECT_EQ(log.Count("/prefab/food/Carrot: no template \"Food_Carrot\""), 1);
}

// A water cut into as many rows as a water may have is clean.
TEST_F(ValidateTest, AWaterOfAThousandRowsIsClean) {
    // 500 divided by 0.5 is exactly 1000, the highest number allowed. Together with the case of
    // 1001 rows this fixes the limit from both sides: 1000 itself still passes.
    Write("templates/Pool.json", PoolTemplate("500", "0.5"));
    engine::LogCapture log;
    EXPECT_EQ(engine::Validator::Run(root), 0) << (log.Lines().empty() ? "" : log.Lines()[0]);
}

// Many entries naming one template: each is reported once, not once for every earlier one.
TEST_F(ValidateTest, EachDuplicateIsReportedOnce) {
    Edit("config/HumanConfig.json", [](json& j) {
        // Emptied first, so that the entries made here are numbered 0 to 999 and entry 0 is the
        // one all the others repeat. They carry a prefab and nothing more, which is enough for a
        // valid entry; anything reported beyond the duplicates would upset the exact count.
        j["humanCharacters"] = json::array();
        for (int i = 0; i < 1000; i++) j["humanCharacters"].push_back({{"prefab", "Human_Duchess"}});
    });
    engine::LogCapture log;
    // Entry 0 is the first of its name and no duplicate, which leaves 999. Comparing every pair
    // would give 1000 * 999 / 2 = 499500 reports instead, and the log would be of no use to
    // anybody.
    EXPECT_EQ(engine::Validator::Run(root), 999);
    EXPECT_EQ(log.Count("names the same template as entry 0"), 999);
    // The last entry has 999 equals before it, and is still reported a single time and against the
    // first of them, not against its neighbour 998.
    EXPECT_EQ(log.Count("/humanCharacters/999: names the same template as entry 0"), 1);
}

// The drawing canvas without its detector or any brush line, and a paintbrush whose line the
// configuration does not list.
TEST_F(ValidateTest, ADrawingCanvasOrBrushThatCannotDrawAsMadeIsNamed) {
    const std::string sky = "GameManager/World/SkyLand";
    // Shortens the list from its end until n lines are left, so the entries that remain keep their
    // numbers; a list that is already short enough is left alone. With 0 nothing can be drawn,
    // with 2 the line that the paintbrush asks for is gone.
    const auto keepLines = [](size_t n) {
        return InConfig("GameConfig", [n](json& j) {
            json& lines = j["drawing"]["brushLines"];
            while (lines.size() > n) lines.erase(lines.size() - 1);
        });
    };
    // The same list fails in two ways. Empty, it makes the canvas inert, and that is reported on
    // the canvas in its area. Cut to two entries, it still lets the canvas work, but the
    // paintbrush's line is missing; that is reported on the brush's template, whose strokes fall
    // back to entry 0.
    ExpectEachReportedOnce(
        *this,
        {
            {"a canvas without its detector",
             InScene(sky + "/Environment/DrawCanvas_Easel", "DrawCanvas", [](json& c) { c.erase("detector"); }),
             AreaFileOf(sky) + ": \"" + sky +
                 "/Environment/DrawCanvas_Easel\" DrawCanvas sets no detector; it stays inert: nothing draws on it"},
            {"no brush lines at all", keepLines(0),
             AreaFileOf(sky) + ": \"" + sky +
                 "/Environment/DrawCanvas_Easel\" DrawCanvas: GameConfig.Drawing.brushLines lists no brush line; "
                 "it stays inert"},
            {"a paintbrush without its line", keepLines(2),
             "/templates/Misc_PaintBrush_01.json: \"Misc_PaintBrush_01\" Item_Paintbrush brushLine: "
             "GameConfig.Drawing.brushLines has no entry for brushLine PaintBrush (it lists 2); its strokes draw "
             "with entry 0"},
        });
}

// The sky land's magic bridge and the top deck's mirror, pot and drawing board, read from their
// part files: each missing what it cannot work without (the pot its lamp), a mirror action that
// would hide the mirror and a drawing that needs no stroke.
TEST_F(ValidateTest, ABridgeMirrorPotOrBoardThatCannotWorkIsNamedInItsPartFile) {
    // Changes the component of `type` on the object at `below` ("" for the part's root) of a part.
    const auto inPart = [](const std::string& part, const std::string& below, const std::string& type,
                           std::function<void(json&)> change) {
        return [=](const ValidateTest& t) {
            t.Edit("machines/" + part + ".json", [&](json& j) {
                // Parts keep their component either on the root, as the bridge does, or on a
                // child, as the mirror, the pot and the board do, which share a single file. An
                // empty below chooses the root, because ObjectAt cannot be asked for it.
                change(ComponentOf(below.empty() ? j : ObjectAt(j.at("children"), below), type));
            });
        };
    };
    const std::string bridge = "\"GameManager/World/SkyLand/Environment/SkyLandBridge\" ";
    // Leaves the quotation mark open: each report adds the object's name and closes it. The
    // bridge's text above is complete, since the bridge is the root of its part.
    const std::string deck = "\"GameManager/World/TopDeck/Environment/TopDeckMirrorPotBoard/";
    // The mirror's second action is pointed at "MagicMirror", the object the component is on. The
    // reference resolves without trouble, but carrying out the action would switch off the mirror
    // with it. For the board 0 strokes is the first number that makes no sense, as the drawing
    // would be finished at once; 1 is the least that works.
    ExpectEachReportedOnce(
        *this,
        {
            {"a bridge without an orb's picture",
             inPart("SkyLandBridge", "", "MagicBridge", [](json& c) { c.erase("orb2Sprite"); }),
             "/machines/SkyLandBridge.json: " + bridge + "MagicBridge sets no orb2Sprite; its orbs never light"},
            {"a mirror action hiding the mirror",
             inPart("TopDeckMirrorPotBoard", "MagicMirror", "MagicMirror",
                    [](json& c) { c["actions"][1]["actionObject"] = {{"ref", "MagicMirror"}}; }),
             "/machines/TopDeckMirrorPotBoard.json: " + deck +
                 "MagicMirror\" MagicMirror actions/1 has the mirror's own object as its actionObject; the mirror "
                 "would hide itself"},
            {"a pot without its lamp",
             inPart("TopDeckMirrorPotBoard", "MagicPot", "MagicPot", [](json& c) { c.erase("propLight"); }),
             "/machines/TopDeckMirrorPotBoard.json: " + deck +
                 "MagicPot\" MagicPot sets no propLight; it shows no heat and swallows nothing"},
            {"a drawing of no strokes",
             inPart("TopDeckMirrorPotBoard", "MagicDrawingBoard", "MagicDrawingBoard",
                    [](json& c) { c["drawings"][0]["requireDrawingTimes"] = 0; }),
             "/machines/TopDeckMirrorPotBoard.json: " + deck +
                 "MagicDrawingBoard\" MagicDrawingBoard drawings/0 has requireDrawingTimes 0; it needs at least 1, "
                 "or the drawing is complete before a stroke"},
        });
}

// Secret spots that would hide themselves, miss days of the week or name a sticker the book lacks.
TEST_F(ValidateTest, SecretSpotsThatCannotWaitAreNamed) {
    const std::string sky = "GameManager/World/SkyLand";
    const std::string reward = sky + "/Environment/SecretSpot_Reward";
    const std::string sticker = sky + "/Environment/SecretSpot_Sticker";
    // Both spots are on the same area but differ in what they hide, a reward or a sticker, and the
    // faults are chosen to suit. A list of three days leaves four days of the week without a flag,
    // on which there would be no secret. Sticker 40 is outside its collection, so there would be
    // nothing to find on any day.
    ExpectEachReportedOnce(
        *this,
        {
            {"a secret spot without its hint", InScene(reward, "SecretSpot", [](json& c) { c.erase("secretObject"); }),
             AreaFileOf(sky) + ": \"" + reward + "\" SecretSpot sets no secretObject; it never waits and is never found"},
            {"a secret spot whose detector is its own object",
             [](const ValidateTest& t) {
                 t.Edit("areas/SkyLand.json", [](json& j) {
                     json& spot = ObjectAt(j.at("children"), "Environment/SecretSpot_Reward");
                     // Adds the Detector first so that the reference on the next line finds one,
                     // and leaves the lookup of SecretSpot until the array has grown. The spot
                     // hides its detector's object, so sharing the object would make it hide
                     // itself.
                     spot["components"].push_back({{"type", "Detector"}});
                     ComponentOf(spot, "SecretSpot")["detector"] = {{"ref", "Environment/SecretSpot_Reward"}};
                 });
             },
             AreaFileOf(sky) + ": \"" + reward +
                 "\" SecretSpot has its detector on its own object; it hides that object, which needs one of its own"},
            {"a secret spot with three days",
             InScene(reward, "SecretSpot", [](json& c) { c["spawnDay"] = json::array({true, true, true}); }),
             AreaFileOf(sky) + ": \"" + reward +
                 "\" SecretSpot has 3 spawnDay flags, not 7 (Sunday first); a day without a flag has no secret"},
            {"a secret spot for a sticker the book lacks",
             InScene(sticker, "SecretSpot", [](json& c) { c["stickerData"]["stickerId"] = 40; }),
             AreaFileOf(sky) + ": \"" + sticker +
                 "\" SecretSpot stickerData names sticker 40 of collection MysteriousLand, which the sticker book "
                 "does not hold; nothing waits there"},
        });
}

// The book's sticker tab without a page, or with a page of more sprites than its collection has
// stickers.
TEST_F(ValidateTest, AStickerTabThatCannotDrawItsPagesIsNamed) {
    const auto inTab = [](std::function<void(json&)> change) {
        // The tab has a file of its own and its component is on the root, so a change needs the
        // component and no path.
        return [=](const ValidateTest& t) {
            t.Edit("dialogs/BookStickerTab.json",
                   [&](json& j) { change(ComponentOf(j, "BookPopup_StickerCollectionTab")); });
        };
    };
    // File, object and component are the same in both reports, so they are kept here once, with a
    // space at the end for the words that follow.
    const std::string tab = "/dialogs/BookStickerTab.json: \"Book/StickerTabHolder/StickerCollectionTab\" "
                            "BookPopup_StickerCollectionTab ";
    ExpectEachReportedOnce(
        *this,
        {
            {"no pages", inTab([](json& c) { c["collectionsPages"] = json::array(); }),
             tab + "has no collectionsPages; the tab stays inert"},
            {"a sprite more than the collection's stickers",
             inTab([](json& c) {
                 // Adds a reference to a sticker picture that exists, so that it resolves and the
                 // number alone is wrong: the second page now has 4 sprites for the 3 stickers of
                 // its collection. The report gives the page by its position, counted from 0.
                 c["collectionsPages"][1]["stickerImages"].push_back({{"ref", "Pages/ManorOfSurprise/Sticker1"}});
             }),
             tab + "collectionsPages[1].stickerImages holds 4 sprites, but collection ManorOfSurprise has 3 "
                   "stickers; the sprites past them are never drawn"},
        });
}

// The altars: a recipe whose spirit has no template, a summon without its point, and a sky marble
// numbered past the action list of the magic altar of its area.
TEST_F(ValidateTest, AltarsThatCannotSummonAndMarblesOutsideTheirListAreNamed) {
    const std::string altars = "GameManager/World/SkyLand/Environment/SkyLandAltars";
    const auto inAltars = [](const std::string& name, std::function<void(json&)> change) {
        return [=](const ValidateTest& t) {
            t.Edit("machines/SkyLandAltars.json", [&](json& j) {
                // In this part each altar's object is named like its component type, so one name
                // serves for both lookups. Renaming an altar object would make ObjectAt throw
                // here.
                change(ComponentOf(ObjectAt(j.at("children"), name), name));
            });
        };
    };
    // Three faults in three places. A recipe names a spirit that has no template, so the report
    // points at that recipe, summons[0]. An action has an animal to summon but lost the point
    // where it should appear. The marble is changed in its template, yet reported where it is
    // placed, because the number 7 can be judged only beside an altar: the one in its area has 3
    // actions, so 0 to 2 would select something.
    ExpectEachReportedOnce(
        *this,
        {
            {"a recipe of a spirit without template",
             inAltars("FairyAltar",
                      [](json& c) { c["summons"][0]["resultData"] = "FairyPrefab:LampFairy_05"; }),
             "/machines/SkyLandAltars.json: \"" + altars +
                 "/FairyAltar\" FairyAltar summons[0].resultData names a spirit without template; that recipe "
                 "summons nothing"},
            {"a summon without its point",
             inAltars("MagicAltar", [](json& c) { c["actions"][1].erase("summonPoint"); }),
             "/machines/SkyLandAltars.json: \"" + altars +
                 "/MagicAltar\" MagicAltar actions[1].summonAnimal is set without summonPoint; no animal comes"},
            {"a marble past the action list",
             InTemplate("Misc_MarbleOfSky_Rain", "Item_MarbleOfSky", [](json& c) { c["marbleId"] = 7; }),
             "/areas/SkyLand.json: \"GameManager/World/SkyLand/Objects/SkyMarble_Rain\" Item_MarbleOfSky has "
             "marbleId 7, outside the 3 actions of MagicAltar \"MagicAltar\"; laid on it, it selects nothing"},
        });
}

}  // namespace

// The discovery book's info tabs that cannot page as made.
TEST_F(ValidateTest, ABookTabThatCannotPageIsNamed) {
    const auto inTab = [](const std::string& tab, const std::string& type, std::function<void(json&)> change) {
        // All info tabs are in one template, each on a child of its root, and each has a component
        // type of its own, hence the two names. The root object is called "Book" although the file
        // is Popup_Book.json, so the reports contain both.
        return [=](const ValidateTest& t) {
            t.Edit("templates/Popup_Book.json",
                   [&](json& j) { change(ComponentOf(ObjectAt(j.at("children"), tab), type)); });
        };
    };
    // The number of boxes a page holds must agree with the boxes the tab has. At 0 there is
    // nothing to turn pages by. At 5 with 4 infoBoxes the pages would advance by a different step
    // than the boxes can show, so the report gives both numbers. The third tab has sound numbers
    // and lacks the text for the page.
    ExpectEachReportedOnce(
        *this,
        {
            {"no boxes a page", inTab("HumanInfoTab", "BookPopup_HumanInfoTab", [](json& c) { c["boxAmountPerPage"] = 0; }),
             "/templates/Popup_Book.json: \"Book/HumanInfoTab\" BookPopup_HumanInfoTab boxAmountPerPage is 0; a "
             "page must hold at least one box; the tab stays inert"},
            {"fewer boxes than a page holds",
             inTab("FoodInfoTab", "BookPopup_FoodInfoTab", [](json& c) { c["boxAmountPerPage"] = 5; }),
             "/templates/Popup_Book.json: \"Book/FoodInfoTab\" BookPopup_FoodInfoTab has 4 infoBoxes but "
             "boxAmountPerPage 5; entries would be skipped or shown twice"},
            {"no page text", inTab("ItemInfoTab", "BookPopup_ItemInfoTab", [](json& c) { c.erase("pageText"); }),
             "/templates/Popup_Book.json: \"Book/ItemInfoTab\" BookPopup_ItemInfoTab sets no pageText; it stays "
             "inert: it never draws or turns a page"},
        });
}

// A locked entry the dock shows from the first run and sells in the shop needs its template: the
// entry is named with its list and position.
TEST_F(ValidateTest, ShopEntriesWithoutTemplateAreNamed) {
    const auto removed = [](const char* file) {
        // Deletes the template and leaves the character's entry, which is what the shop reads. The
        // knight needs no more than this, as his entry already is for sale in the dock from the
        // start.
        return [file](const ValidateTest& t) { fs::remove(t.root + "/templates/" + file + ".json"); };
    };
    ExpectEachReportedOnce(
        *this,
        {
            {"the knight without his template", removed("Human_Knight"),
             "/config/HumanConfig.json: /humanCharacters/2: is sold in the dock's shop (unlockMethod Buy, "
             "startInDock) but has no template \"Human_Knight\", so the shop would have nothing to offer"},
            {"a dog for sale in the dock without its template",
             [removed](const ValidateTest& t) {
                 // The dog's entry is for sale but has to be put into the dock first; without
                 // startInDock the missing template would not be a gap in the shop. Only then is
                 // the template removed, by calling the function that removed returns with the
                 // same fixture.
                 t.Edit("config/AnimalConfig.json", [](json& j) { j["animalCharacters"][1]["startInDock"] = true; });
                 removed("Animal_ShibaDog")(t);
             },
             "/config/AnimalConfig.json: /animalCharacters/1: is sold in the dock's shop (unlockMethod Buy, "
             "startInDock) but has no template \"Animal_ShibaDog\", so the shop would have nothing to offer"},
        });
}

// A cooking machine without its door stays shut for good; a dish or a waste without a template
// is named on the machine that would cook it.
TEST_F(ValidateTest, CookingMachinesAndTheirRecipesWithoutTemplatesAreNamed) {
    const std::string machines = "GameManager/World/Kitchen/Environment/KitchenCooking/";
    // Ends with the quotation mark that opens the object's name; the reports go on with the
    // machine's path and close it themselves.
    const std::string file = "/machines/KitchenCooking.json: \"";
    // The machine is the place where a gap in the recipes shows, so faults in FoodConfig.json and
    // ItemConfig.json are both reported on it. Method 0 belongs to the stove and method 1 to the
    // juicer. The two gaps differ in effect: a dish without a template is replaced by the waste,
    // whereas a waste without one leaves nothing to put on the spot, because there is no further
    // substitute.
    ExpectEachReportedOnce(
        *this,
        {
            {"a stove without its door",
             [](const ValidateTest& t) {
                 t.Edit("machines/KitchenCooking.json",
                        [](json& j) { ComponentOf(ObjectAt(j.at("children"), "MagicStove"), "MagicStove").erase("door"); });
             },
             file + machines + "MagicStove\" MagicStove sets no door; it stays inert: a tap cooks nothing"},
            {"a stove recipe whose dish has no template",
             InConfig("FoodConfig",
                      [](json& j) { j["cook"]["methods"][0]["recipes"][3]["resultData"] = "FoodPrefab:Omelet"; }),
             file + machines +
                 "MagicStove\" MagicStove: FoodConfig cook/methods/0/recipes/3/resultData names Omelet, which has "
                 "no item template; the waste comes out instead"},
            {"the juicer's waste without a template",
             InConfig("ItemConfig", [](json& j) { j["prefab"]["food"].erase("WasteDrink"); }),
             file + machines +
                 "MagicJuicer\" MagicJuicer: FoodConfig cook/methods/1/wasteData names WasteDrink, which has no "
                 "item template; a failed cooking leaves the spot empty"},
        });
}
