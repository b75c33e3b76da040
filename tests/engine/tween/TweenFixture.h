#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace tweentest {

using engine::Color;
using engine::Ease;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

// Something with a colour, as sprite renderers and text meshes have.
struct Tinted : engine::Component {
    Color color{1, 1, 1, 1};
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
};

// A real engine on its virtual clock (30 frames a second), one object to tween, and a log of
// what the callbacks saw.
struct TweenFixture : ::testing::Test {
    engine::Engine eng;
    engine::SceneObject& obj = engine::SceneObject::Create("obj");
    engine::Transform& t = obj.GetTransform();
    std::vector<std::string> calls;

    static constexpr float kFrame = 1.0f / 30.0f;

    void Frames(int n) { eng.RunFrames(n); }
    // Runs whole frames until at least `seconds` of unscaled time have passed.
    void Seconds(float seconds) { eng.Advance(seconds); }
    auto Record(std::string what) {
        return [this, what = std::move(what)] { calls.push_back(what); };
    }
};

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace tweentest
