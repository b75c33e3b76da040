/*
 * Builds the same small world in fresh engines and checks that the scene hash repeats, yet changes
 * with a position or a component's field.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneHash.h"
#include "engine/core/SceneObject.h"

namespace {

struct Speed : engine::Behaviour {
    float speed = 1;
    // Offers speed to the visitor by name; the check that speeds 1 and 3 hash differently relies
    // on it.
    void VisitFields(engine::FieldVisitor& v) override { engine::Visit(v, "speed", speed); }
};

// The engine lives only for this call, so no world is left over to affect the next.
uint64_t Build(float x, float speed) {
    engine::Engine eng;
    auto& a = engine::SceneObject::Create("a");
    auto& b = engine::SceneObject::Create("b", &a.GetTransform());
    b.GetTransform().SetLocalPosition({x, 1, 0});
    b.AddComponent<Speed>().speed = speed;
    eng.RunFrames(3);
    return engine::HashScene(eng.ActiveScene());
}

TEST(SceneHash, SameWorldSameHashAnyChangeAnotherHash) {
    uint64_t base = Build(2, 1);
    EXPECT_EQ(Build(2, 1), base) << "instance ids differ between runs but must not matter";
    EXPECT_NE(Build(2.5f, 1), base);
    EXPECT_NE(Build(2, 3), base);
}

}  // namespace
