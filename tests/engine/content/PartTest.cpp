// Objects kept in files of their own and included in a scene or a template in their place: they
// are built where the include stands, refer to their own objects from their root and to the file
// around them from its roots, and every problem inside names the part's file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/ContentRead.h"
#include "engine/content/ObjectLoader.h"
#include "engine/content/Validator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"  // Scene.h (through Engine.h) needs it complete
#include "engine/ui/ToolkitComponents.h"
#include "tests/engine/content/ContentFixtures.h"

using namespace contenttest;
using engine::Assets;
using engine::SceneObject;

namespace {

// A hall in a scene, with a kitchen of its own and a pantry inside the kitchen in a further part.
void WriteHouse(TempContent& content) {
    content.Write("scenes/House.json", R"({"objects": [
        {"name": "Manager", "components": [{"type": "Mover", "label": "manager",
                                            "target": {"ref": "Hall/Kitchen/Stove"}}]},
        {"name": "Hall", "children": [
            {"name": "Porch", "components": [{"type": "Mover", "label": "porch"}]},
            {"include": "rooms/Kitchen"},
            {"name": "Garden", "components": [{"type": "Mover", "label": "garden"}]}]}]})");
    content.Write("rooms/Kitchen.json", R"(// a kitchen
        {"components": [{"type": "Mover", "label": "kitchen", "self": {"ref": "."}, "target": {"ref": "Stove"},
                         "prefab": {"ref": "/Manager"}}],
         "children": [
            {"name": "Stove", "components": [{"type": "Box"}, {"type": "Mover", "label": "stove",
                                             "box": {"ref": "Stove"}, "target": {"ref": "/Hall/Porch"}}]},
            {"include": "rooms/Pantry"}]})");
    content.Write("rooms/Pantry.json", R"({"name": "Larder", "components": [{"type": "Mover", "label": "larder",
        "self": {"ref": "."}, "target": {"ref": "/Hall/Kitchen/Stove"}}]})");
}

TEST_F(ContentTest, APartIsBuiltInItsPlaceAndRefersBothWays) {
    TempContent content;
    WriteHouse(content);
    Assets::SetContentRoot(content.Root());
    engine::Engine eng;
    engine::LogCapture log;
    const int before = engine::ContentErrors::Count();

    ASSERT_TRUE(Assets::LoadSceneNow("House"));

    EXPECT_EQ(engine::ContentErrors::Count(), before) << (log.Lines().empty() ? "" : log.Lines()[0]);
    engine::Scene& s = eng.ActiveScene();
    SceneObject* hall = s.Find("Hall");
    ASSERT_NE(hall, nullptr);
    std::vector<std::string> rooms;
    for (engine::Transform* t : hall->GetTransform().Children()) rooms.push_back(t->GetSceneObject().GetName());
    EXPECT_EQ(rooms, (std::vector<std::string>{"Porch", "Kitchen", "Garden"}));  // named after its file
    SceneObject* kitchen = s.Find("Hall/Kitchen");
    SceneObject* stove = s.Find("Hall/Kitchen/Stove");
    SceneObject* larder = s.Find("Hall/Kitchen/Larder");  // the part's own name
    ASSERT_TRUE(kitchen && stove && larder);
    const auto* k = kitchen->GetComponent<Mover>();
    EXPECT_EQ(k->self.Get(), kitchen);
    EXPECT_EQ(k->target.Get(), stove);
    EXPECT_EQ(k->prefab.Get(), s.Find("Manager"));
    EXPECT_EQ(stove->GetComponent<Mover>()->box.Get(), stove->GetComponent<Box>());
    EXPECT_EQ(stove->GetComponent<Mover>()->target.Get(), s.Find("Hall/Porch"));
    EXPECT_EQ(larder->GetComponent<Mover>()->self.Get(), larder);  // a part in a part starts at its own root
    EXPECT_EQ(larder->GetComponent<Mover>()->target.Get(), stove);
    EXPECT_EQ(s.Find("Manager")->GetComponent<Mover>()->target.Get(), stove);
    // Woken once each, parent first in file order, as if written in the scene.
    EXPECT_EQ(Mover::awakeLog,
              (std::vector<std::string>{"manager", "porch", "kitchen", "stove", "larder", "garden"}));
    EXPECT_EQ(engine::ContentFileOf(*stove), content.Root() + "/rooms/Kitchen.json");
    EXPECT_EQ(engine::ContentFileOf(*larder), content.Root() + "/rooms/Pantry.json");
    EXPECT_EQ(engine::ContentFileOf(*hall), "");
}

// A template that includes a part: each copy refers into itself, as any template copy does.
TEST_F(ContentTest, ACopyOfATemplateWithAPartRefersIntoTheCopy) {
    TempContent content;
    content.Write("templates/Cart.json", R"({"children": [{"include": "parts/Wheel"}]})");
    content.Write("parts/Wheel.json",
                  R"({"components": [{"type": "Mover", "self": {"ref": "."}, "target": {"ref": "Hub"}}],
                      "children": [{"name": "Hub"}]})");
    Assets::SetContentRoot(content.Root());
    engine::Engine eng;

    SceneObject* copy = Assets::InstantiateTemplate("Cart");

    ASSERT_NE(copy, nullptr);
    SceneObject* wheel = LiveChild(*copy, "Wheel");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->GetComponent<Mover>()->self.Get(), wheel);
    EXPECT_EQ(wheel->GetComponent<Mover>()->target.Get(), LiveChild(*wheel, "Hub"));
}

// One faulty include or part between two good objects of a scene: the report names the file and
// the JSON path, the faulty object is left out and the rest of the scene stands.
struct BadPart {
    const char* what;
    const char* include;  // the JSON of the middle object
    const char* part;     // rooms/Bad.json, when written
    std::vector<std::string> reports;  // each after the content root
};

const BadPart kBadParts[] = {
    {"missing part file", R"({"include": "rooms/Nowhere"})", nullptr,
     {"/scenes/Main.json: /objects/1/include: \"rooms/Nowhere\" could not be read",
      "/rooms/Nowhere.json: file not found"}},
    {"name leaving the content root", R"({"include": "../rooms/Bad"})", "{}",
     {"/scenes/Main.json: /objects/1/include: expected a content file's name below the content root"}},
    {"empty name part", R"({"include": "rooms//Bad"})", "{}",
     {"/scenes/Main.json: /objects/1/include: expected a content file's name below the content root"}},
    {"name that is not text", R"({"include": 7})", "{}",
     {"/scenes/Main.json: /objects/1/include: expected a content file's name below the content root"}},
    {"include with other keys", R"({"include": "rooms/Bad", "name": "Other"})", R"({"name": "Bad"})",
     {"/scenes/Main.json: /objects/1/name: unknown field"}},
    {"part that includes itself", R"({"include": "rooms/Bad"})", R"({"include": "rooms/Bad"})",
     {"/rooms/Bad.json: /include: \"rooms/Bad\" includes itself"}},
    {"malformed part", R"({"include": "rooms/Bad"})", R"({"name": })",
     {"/rooms/Bad.json: malformed JSON", "/scenes/Main.json: /objects/1/include: \"rooms/Bad\" could not be read"}},
    {"faulty field in a part", R"({"include": "rooms/Bad"})",
     R"({"components": [{"type": "Box", "size": 3}], "children": [{"name": "Shelf"}]})",
     {"/rooms/Bad.json: /components/0/size: expected [x, y]"}},
    {"dangling path in a part", R"({"include": "rooms/Bad"})",
     R"({"components": [{"type": "Mover", "target": {"ref": "Before"}}]})",
     {"/rooms/Bad.json: /components/0/target: dangling reference \"Before\" (no such object in this file)"}},
    {"dangling path from a part into the scene", R"({"include": "rooms/Bad"})",
     R"({"components": [{"type": "Mover", "target": {"ref": "/Nowhere"}}]})",
     {"/rooms/Bad.json: /components/0/target: dangling reference \"/Nowhere\" (no such object in the scene)"}},
};

class BadPartTest : public ContentTest, public ::testing::WithParamInterface<BadPart> {};

TEST_P(BadPartTest, IsNamedWithItsFileAndPathAndLeavesOutOnlyItsObject) {
    const BadPart& c = GetParam();
    TempContent content;
    content.Write("scenes/Main.json", std::string(R"({"objects": [{"name": "Before"}, )") + c.include +
                                          R"(, {"name": "After", "components": [{"type": "Mover",
                                                 "target": {"ref": "Before"}}]}]})");
    if (c.part) content.Write("rooms/Bad.json", c.part);
    Assets::SetContentRoot(content.Root());
    engine::Engine eng;
    engine::LogCapture log;

    ASSERT_TRUE(Assets::LoadSceneNow("Main"));

    for (const std::string& report : c.reports)
        EXPECT_EQ(log.Count(content.Root() + report), 1) << report << "\n" << testing::PrintToString(log.Lines());
    EXPECT_EQ(LiveRootNames(eng.ActiveScene()), (std::vector<std::string>{"Before", "After"}));
    EXPECT_EQ(eng.ActiveScene().Find("After")->GetComponent<Mover>()->target.Get(), eng.ActiveScene().Find("Before"));
}

INSTANTIATE_TEST_SUITE_P(Cases, BadPartTest, ::testing::ValuesIn(kBadParts), CaseName());

// A template is copied anywhere, so nothing in it may start at a scene's roots.
TEST_F(ContentTest, ATemplateCannotReachOutOfItself) {
    TempContent content;
    content.Write("templates/Lamp.json", R"({"children": [{"name": "Shade",
        "components": [{"type": "Mover", "target": {"ref": "/Manager"}}]}]})");
    Assets::SetContentRoot(content.Root());
    engine::Engine eng;
    engine::LogCapture log;

    SceneObject* lamp = Assets::GetTemplate("Lamp");

    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(LiveChild(*lamp, "Shade"), nullptr);
    EXPECT_TRUE(log.Contains("/templates/Lamp.json: /children/0/components/0/target: \"/Manager\" starts at the "
                             "scene's roots, but a template refers only to its own objects"));
}

// The validator reads the scenes with their parts; what it finds in a part is reported with the
// part's file, the checks of built objects included.
TEST_F(ContentTest, TheValidatorNamesThePartsFile) {
    TempContent content;
    WriteHouse(content);
    content.Write("scenes/Shown.json", R"({"objects": [{"name": "Eye", "components": [
        {"type": "Camera", "orthographicSize": 384}]}, {"include": "rooms/Sign"}]})");
    content.Write("rooms/Sign.json", R"({"children": [{"name": "Text", "components": [
        {"type": "TextMesh", "text": "hello", "characterSize": 1}]}]})");
    engine::RegisterToolkitComponents();
    engine::Validator::Clear();
    engine::LogCapture log;

    EXPECT_EQ(engine::Validator::Run(content.Root()), 1) << testing::PrintToString(log.Lines());

    EXPECT_EQ(log.Count(content.Root() + "/rooms/Sign.json: \"Sign/Text\" has a TextMesh whose characterSize 1"), 1);
}

}  // namespace
