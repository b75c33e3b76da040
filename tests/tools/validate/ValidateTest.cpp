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

class ValidateTest : public ::testing::Test {
public:
    static void SetUpTestSuite() { validate::RegisterContentTypes(); }

    void SetUp() override {
        fs::copy(GAME_CONTENT_DIR, root, fs::copy_options::recursive);
        previousRoot = engine::Assets::ContentRoot();
    }
    void TearDown() override { engine::Assets::SetContentRoot(previousRoot); }

    // Changes a content file as an editor would (its comments go).
    void Edit(const std::string& file, const std::function<void(json&)>& change) const {
        std::ifstream in(root + "/" + file);
        json j = json::parse(in, nullptr, true, true);
        change(j);
        std::ofstream(root + "/" + file, std::ios::trunc) << j.dump(2);
    }
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(root + "/" + file, std::ios::trunc) << text;
    }

    testsupport::TempDir dir;
    std::string root = dir.File("content");
    std::string previousRoot;
};

std::string PoolTemplate(const std::string& height, const std::string& deep) {
    return R"({"name": "Pool", "components": [{"type": "WaterArea", "waterSpace": {"ref": "Space"}, "deep": )" +
           deep +
           R"(}], "children": [{"name": "Space", "components": [{"type": "BoxCollider2D", "size": [400, )" +
           height + "]}]}]}";
}

// The object at a path of names ("GameManager/World") in a list of objects and their children.
json& ObjectAt(json& objects, const std::string& path) {
    json* found = nullptr;
    for (size_t from = 0; from <= path.size();) {
        const size_t to = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, to - from);
        json& list = found ? found->at("children") : objects;
        found = nullptr;
        for (json& o : list)
            if (o.value("name", "") == name) found = &o;
        if (!found) throw std::runtime_error("no " + name + " in " + path);
        from = to + 1;
    }
    return *found;
}

TEST_F(ValidateTest, TheGamesContentIsClean) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Validator::Run(root), 0) << (log.Lines().empty() ? "" : log.Lines()[0]);
}

TEST_F(ValidateTest, EachFaultIsNamedWithItsFileAndField) {
    struct Case {
        const char* name;
        std::function<void(const ValidateTest&)> spoil;
        std::string report;  // below the content root
    };
    // Moves the object at a path below an area's root ("Objects/Shiba") in the area's file.
    const auto moveTo = [](const char* area, const char* path, float x) {
        return [area, path, x](const ValidateTest& t) {
            t.Edit(std::string("areas/") + area + ".json",
                   [path, x](json& j) { ObjectAt(j.at("children"), path)["position"][0] = x; });
        };
    };
    const auto setPrefab = [](const char* name) {
        return [name](const ValidateTest& t) {
            t.Edit("config/HumanConfig.json", [name](json& j) { j["humanCharacters"][0]["prefab"] = name; });
        };
    };
    // A water whose box is `height` high, cut into rows `deep` high.
    const auto pool = [](const char* height, const char* deep) {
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
             t.Write("templates/Waving.json",
                     R"({"components": [{"type": "Animator", "controller": "Waving"}]})");
         },
         "/templates/Waving.json: /components/0/controller: no animator controller \"Waving\""},
        {"a negative price",
         [](const ValidateTest& t) {
             t.Edit("config/HumanConfig.json", [](json& j) { j["humanCharacters"][2]["priceValue"] = -30; });
         },
         "/config/HumanConfig.json: /humanCharacters/2/priceValue: a price cannot be negative"},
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
                 ObjectAt(j.at("objects"), "GameManager/World")["components"][0]["areas"][2] = {
                     {"ref", "GameManager/World/Nowhere"}};
             });
         },
         "/scenes/Game.json: /objects/0/children/1/components/0/areas/2: dangling reference "
         "\"GameManager/World/Nowhere\" (no such object in this file)"},
        {"a reference from an area into the scene that is not there",
         [](const ValidateTest& t) {
             t.Edit("areas/RoyalHall.json",
                    [](json& j) { j["components"][0]["mainLight"] = {{"ref", "/GameManager/Nowhere"}}; });
         },
         "/areas/RoyalHall.json: /components/0/mainLight: dangling reference \"/GameManager/Nowhere\" (no such "
         "object in the scene)"},
        {"a reference inside an area that is not there",
         [](const ValidateTest& t) {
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
             t.Edit("scenes/Startup.json", [](json& j) { j["objects"].push_back({{"template", "a..b"}}); });
         },
         "/scenes/Startup.json: /objects/1/template: \"a..b\" is not a template name"},
        {"a collider of a negative size",
         [](const ValidateTest& t) {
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
             t.Write("templates/Ball.json",
                     R"({"children": [{"components": [{"type": "CircleCollider2D", "radius": -1}]}]})");
         },
         "/templates/Ball.json: /children/0/components/0/radius: a collider's radius cannot be negative"},
        {"a water whose rows have no height",
         [](const ValidateTest& t) {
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
             t.Write("templates/Box.json", R"({"components": [{"type": "ObjectPlugin_OnClick", "actions": [
                         {"type": "Move", "floatValue": 5},
                         {"type": "Bounce", "floatValue": 40, "bounceFactor": 1}]}]})");
         },
         "/templates/Box.json: \"Box\" has actions[1].bounceFactor is 1.000000: a bounce series ends only "
         "when "
         "the factor is below 1"},
        {"a click move of no distance",
         [](const ValidateTest& t) {
             t.Write("templates/Box.json",
                     R"({"components": [{"type": "ObjectPlugin_OnClick", "actions": [{"type": "Move"}]}]})");
         },
         "/templates/Box.json: \"Box\" has actions[0].floatValue is 0: a Move needs a distance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root);
        fs::copy(GAME_CONTENT_DIR, root, fs::copy_options::recursive);
        c.spoil(*this);
        engine::LogCapture log;
        EXPECT_GE(engine::Validator::Run(root), 1);
        EXPECT_EQ(log.Count(root + c.report), 1) << (log.Lines().empty() ? "" : log.Lines()[0]);
    }
}

// A water cut into as many rows as a water may have is clean.
TEST_F(ValidateTest, AWaterOfAThousandRowsIsClean) {
    Write("templates/Pool.json", PoolTemplate("500", "0.5"));
    engine::LogCapture log;
    EXPECT_EQ(engine::Validator::Run(root), 0) << (log.Lines().empty() ? "" : log.Lines()[0]);
}

// Many entries naming one template: each is reported once, not once for every earlier one.
TEST_F(ValidateTest, EachDuplicateIsReportedOnce) {
    Edit("config/HumanConfig.json", [](json& j) {
        j["humanCharacters"] = json::array();
        for (int i = 0; i < 1000; i++) j["humanCharacters"].push_back({{"prefab", "Human_Duchess"}});
    });
    engine::LogCapture log;
    EXPECT_EQ(engine::Validator::Run(root), 999);
    EXPECT_EQ(log.Count("names the same template as entry 0"), 999);
    EXPECT_EQ(log.Count("/humanCharacters/999: names the same template as entry 0"), 1);
}

}  // namespace
