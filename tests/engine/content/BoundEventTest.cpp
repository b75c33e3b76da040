/*
 * Loads small scenes and templates whose JSON binds callbacks to a test behaviour, then invokes
 * them and checks what they did or how a faulty one was reported. The fixture registers the
 * behaviour and its operations before each test; the JSON goes through the loader, and Invoke then
 * runs the bound calls. Their effects land in one static journal shared by the levers, so its
 * order shows the order of the calls. Loading faults are read from a log capture instead, by file
 * and JSON path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/content/BoundEvent.h"
#include "engine/content/ContentRead.h"
#include "engine/content/ObjectLoader.h"
#include "engine/content/Validator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/content/ContentFixtures.h"

using engine::SceneObject;
using nlohmann::json;

namespace {

// A lever whose pull runs the callbacks bound to it, and whose own operations content may bind.
struct Lever : engine::Behaviour {
    engine::BoundEvent onPull;
    // Static because a call started by one lever can land on another; it outlives a test, so SetUp
    // has to clear it.
    static inline std::vector<std::string> journal;

    void Pull() { journal.push_back(GetSceneObject().GetName() + " pulled"); }
    void SetLevel(int level) {
        journal.push_back(GetSceneObject().GetName() + " level " + std::to_string(level));
    }
    void SetSpeed(float speed) {
        journal.push_back(GetSceneObject().GetName() + " speed " + std::to_string(speed));
    }
    void SetLabel(const std::string& label) {
        journal.push_back(GetSceneObject().GetName() + " label " + label);
    }

    void VisitFields(engine::FieldVisitor& v) override {
        Behaviour::VisitFields(v);
        engine::Visit(v, "onPull", onPull);
    }
    // Content writes these with the type's prefix, as in "Lever.SetLevel". Together they cover an
    // operation without an argument and ones that take an int, a float and a string.
    static void DeclareOperations(engine::OperationList<Lever>& ops) {
        ops.Add("Pull", &Lever::Pull);
        ops.Add("SetLevel", &Lever::SetLevel);
        ops.Add("SetSpeed", &Lever::SetSpeed);
        ops.Add("SetLabel", &Lever::SetLabel);
    }
};

class BoundEventTest : public contenttest::ContentTest {
protected:
    engine::LogCapture log;
    void SetUp() override {
        ContentTest::SetUp();
        engine::ComponentRegistry::Register<Lever>("Lever");
        engine::BoundOperations::Declare<Lever>("Lever");
        engine::DeclareEngineOperations();
        Lever::journal.clear();
    }
    // A scene of a lever "Switch" whose onPull holds `calls`, a lever "Panel" and an inactive
    // "Lamp".
    static json SceneWith(const json& calls) {
        // The braces rely on nlohmann's rule that a list of pairs starting with a string becomes
        // an object and any other list an array. The order of the objects matters: Switch is root
        // 0, Panel 1 and Lamp 2, which the tests use as indices and in the path "/objects/0".
        return json{
            {"objects",
             {{{"name", "Switch"}, {"components", {{{"type", "Lever"}, {"onPull", {{"calls", calls}}}}}}},
              {{"name", "Panel"}, {"components", {{{"type", "Lever"}}}}},
              {{"name", "Lamp"}, {"active", false}}}}};
    }
    // Leaves out "argument", which a test adds where the operation takes one.
    static json Call(const std::string& target, const std::string& operation) {
        return {{"target", {{"ref", target}}}, {"operation", operation}};
    }
    // Looks at roots only and stops at the first with that name. Null can mean that no such root
    // exists or that it has no Lever.
    static Lever* Find(const std::vector<SceneObject*>& roots, const std::string& name) {
        for (SceneObject* r : roots)
            if (r->GetName() == name) return r->GetComponent<Lever>();
        return nullptr;
    }
};

TEST_F(BoundEventTest, CallsRunInOrderWithTheirArguments) {
    engine::Engine eng;
    json lamp = Call("Lamp", "SceneObject.SetActive");
    lamp["argument"] = true;
    json level = Call("Panel", "Lever.SetLevel");
    level["argument"] = 3;
    json speed = Call("Panel", "Lever.SetSpeed");
    speed["argument"] = 1.5;
    json label = Call("Panel", "Lever.SetLabel");
    label["argument"] = "on";
    const auto roots = engine::LoadSceneObjects(
        SceneWith({lamp, level, speed, label, Call("Panel", "Lever.Pull")}), "lever.json", eng.ActiveScene());
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_TRUE(log.Lines().empty());
    Lever* lever = Find(roots, "Switch");
    ASSERT_NE(lever, nullptr);
    lever->onPull.Invoke();
    EXPECT_TRUE(roots[2]->ActiveSelf());
    // Activating Lamp leaves no journal entry, so its state is checked above and the order is
    // shown by the four Panel calls. The speed is formatted as in SetSpeed, which gives "1.500000"
    // on both sides.
    EXPECT_EQ(Lever::journal,
              (std::vector<std::string>{"Panel level 3", "Panel speed " + std::to_string(1.5f),
                                        "Panel label on", "Panel pulled"}));
}

// Each faulty call stands after a good one, so it has index 1 in its list. For "unknown operation"
// the expected line is: lever.json: /objects/0/components/0/onPull/calls/1/operation: no type
// offers the operation "Lever.Push".
TEST_F(BoundEventTest, ACallThatCannotWorkIsAContentErrorNamingTheField) {
    struct Case {
        const char* what;
        json call;
        std::string field;
        std::string message;
    };
    json wrongType = Call("Panel", "Lever.SetLevel");
    wrongType["argument"] = "three";
    // Pull takes nothing, so even a well-formed number here is reported as an unknown field.
    json extra = Call("Panel", "Lever.Pull");
    extra["argument"] = 1;
    json noTarget = {{"target", nullptr}, {"operation", "Lever.Pull"}};
    json noOperation = {{"target", {{"ref", "Panel"}}}};
    const Case cases[] = {
        {"unknown operation", Call("Panel", "Lever.Push"), "operation",
         "no type offers the operation \"Lever.Push\""},
        {"unknown type", Call("Panel", "Crank.Pull"), "operation", "no type offers"},
        {"no operation", noOperation, "operation", "a bound call needs an \"operation\""},
        {"dangling target", Call("Nowhere", "Lever.Pull"), "target", "dangling reference \"Nowhere\""},
        {"target without the component", Call("Lamp", "Lever.Pull"), "target", "\"Lamp\" has no Lever"},
        {"no target", noTarget, "target", "the call to \"Lever.Pull\" has no target object"},
        {"argument of the wrong type", wrongType, "argument", "expected a 32-bit integer"},
        {"argument to an operation without one", extra, "argument", "unknown field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Engine eng;
        // The capture belongs to the fixture and spans the loop; without clearing, a line from an
        // earlier case could satisfy this one.
        log.Clear();
        const auto roots = engine::LoadSceneObjects(SceneWith({Call("Panel", "Lever.Pull"), c.call}),
                                                    "lever.json", eng.ActiveScene());
        EXPECT_EQ(Find(roots, "Switch"), nullptr);  // the lever with the bad call is left out
        EXPECT_NE(Find(roots, "Panel"), nullptr);
        EXPECT_TRUE(
            log.Contains("lever.json: /objects/0/components/0/onPull/calls/1/" + c.field + ": " + c.message))
            << (log.Lines().empty() ? std::string("(no log)") : log.Lines().back());
    }
}

TEST_F(BoundEventTest, ACallWhoseTargetIsGoneDoesNothing) {
    engine::Engine eng;
    const auto roots =
        engine::LoadSceneObjects(SceneWith({Call("Panel", "Lever.Pull"), Call("Switch", "Lever.Pull")}),
                                 "lever.json", eng.ActiveScene());
    Lever* lever = Find(roots, "Switch");
    ASSERT_NE(lever, nullptr);
    // No frame runs between Destroy and Invoke, so the target must count as gone as soon as it is
    // marked destroyed. The call after it still has to run, which leaves the one entry.
    engine::Destroy(*roots[1]);
    lever->onPull.Invoke();
    EXPECT_EQ(Lever::journal, std::vector<std::string>{"Switch pulled"});
}

TEST_F(BoundEventTest, ACopyOfATemplateCallsIntoItself) {
    contenttest::TempContent content;
    content.Write("templates/Gate.json",
                  R"({"name": "Gate", "components": [{"type": "Lever", "onPull": {"calls": [
        {"target": {"ref": "Bar"}, "operation": "SceneObject.SetActive", "argument": false},
        {"target": {"ref": "."}, "operation": "Lever.SetLabel", "argument": "open"}]}}],
        "children": [{"name": "Bar"}]})");
    engine::Assets::SetContentRoot(content.Root());
    engine::Engine eng;
    SceneObject* a = engine::Assets::InstantiateTemplate("Gate");
    SceneObject* b = engine::Assets::InstantiateTemplate("Gate");
    ASSERT_TRUE(a && b);
    // The other copy and the template keep the name "Gate", so "A label open" in the journal
    // proves that "." led to this copy.
    a->SetName("A");
    a->GetComponent<Lever>()->onPull.Invoke();
    EXPECT_FALSE(contenttest::LiveChild(*a, "Bar")->ActiveSelf());
    EXPECT_TRUE(contenttest::LiveChild(*b, "Bar")->ActiveSelf());
    EXPECT_TRUE(contenttest::LiveChild(*engine::Assets::GetTemplate("Gate"), "Bar")->ActiveSelf());
    EXPECT_EQ(Lever::journal, std::vector<std::string>{"A label open"});
}

TEST_F(BoundEventTest, TheValidatorReportsABadCallInAnyTemplateOrScene) {
    contenttest::TempContent content;
    content.Write("templates/Good.json",
                  R"({"name": "Good", "components": [{"type": "Lever", "onPull": {"calls": [
        {"target": {"ref": "."}, "operation": "Lever.Pull"}]}}]})");
    content.Write("templates/Bad.json",
                  R"({"name": "Bad", "components": [{"type": "Lever", "onPull": {"calls": [
        {"target": {"ref": "."}, "operation": "Lever.Yank"}]}}]})");
    // The single problem is the undeclared "Lever.Yank"; Good.json binds a declared operation and
    // adds nothing to the count.
    EXPECT_EQ(engine::Validator::Run(content.Root()), 1);
    EXPECT_TRUE(
        log.Contains("Bad.json: /components/0/onPull/calls/0/operation: no type offers the operation"));
}

}  // namespace
