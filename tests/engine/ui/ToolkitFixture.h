#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/TouchItem.h"
#include "engine/ui/ToolkitComponents.h"

namespace uitest {

using namespace engine;

// A 1024 x 768 display and a camera at the origin showing one world unit per pixel, so world
// (x, y) is screen (x + 512, y + 384).
class ToolkitTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the engine, whose teardown may still report
    Engine eng;
    PhysicsWorld& physics = eng.AddModule<PhysicsWorld>();

    ToolkitTest() {
        AddToolkitModules(eng);
        Screen::SetSize(1024, 768);
        SceneObject& cam = SceneObject::Create("Camera");
        cam.SetTag("MainCamera");
        cam.GetTransform().SetPosition({0, 0, -100});
        cam.AddComponent<Camera>();
    }

    ScriptedInput& Script() { return eng.GetModule<InputModule>()->Script(); }
    static Vector2 Screen(float wx, float wy) { return {wx + 512, wy + 384}; }
    double Now() const { return eng.GetTimeState().unscaledTime; }

    // An item with a box hit area, whose events are written to the journal as "<name> <Event>".
    TouchItem& Item(const std::string& name, Vector3 pos, Vector2 size = {40, 40}, Transform* parent = nullptr) {
        SceneObject& o = SceneObject::Create(name, parent);
        o.GetTransform().SetPosition(pos);
        o.AddComponent<BoxCollider2D>().SetSize(size);
        TouchItem& item = o.AddComponent<TouchItem>();
        item.OnDown.AddFunction(nullptr, [this, name] { journal.push_back(name + " Down"); });
        item.OnRelease.AddFunction(nullptr, [this, name] { journal.push_back(name + " Release"); });
        item.OnClick.AddFunction(nullptr, [this, name] { journal.push_back(name + " Click"); });
        return item;
    }

    // Runs frames until the script's events up to `t` (seconds from now) have been routed.
    void RunFor(double seconds) { eng.Advance(static_cast<float>(seconds)); }
};

}  // namespace uitest
