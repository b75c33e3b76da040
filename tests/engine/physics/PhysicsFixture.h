/*
 * Gives the physics tests an engine with a PhysicsWorld, short builders for scene objects and a
 * journal of contact callbacks. A test builds objects, attaches Contacts listeners through Listen,
 * Mover or Fixed, advances with Step and reads the lines with Take. Those listeners write to the
 * fixture's one journal, so the order of callbacks across objects can be compared as well.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace physicstest {

using namespace engine;

// Writes every contact callback it gets as "<own object> <Kind> <other object>".
class Contacts : public Behaviour {
public:
    // Not owned; while it is null the callbacks write nothing.
    std::vector<std::string>* journal = nullptr;
    // Runs after the line is written, so lines caused by the hook come after the enter that set it
    // off.
    std::function<void(Collider2D&)> onTriggerEnter;
    const Collision2D* lastCollision = nullptr;
    // Kept from the record so that a test can compare them after the step; exits leave them as
    // they were.
    Collider2D* lastCollisionCollider = nullptr;
    Collider2D* lastCollisionOther = nullptr;

    void OnTriggerEnter2D(Collider2D& other) override {
        Note("TriggerEnter", other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        lastCollisionCollider = c.collider;
        lastCollisionOther = c.otherCollider;
        Note("CollisionEnter", *c.collider);
    }
    void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", *c.collider); }

private:
    void Note(const char* what, Collider2D& other) {
        if (journal)
            journal->push_back(GetSceneObject().GetName() + " " + what + " " +
                               other.GetSceneObject().GetName());
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    Engine eng;
    // Initialised from eng, so it must stay declared below it.
    PhysicsWorld& world = eng.AddModule<PhysicsWorld>();
    std::vector<std::string> journal;

    static constexpr float kStep = 0.02f;

    SceneObject& Obj(const std::string& name, Vector3 pos = {}, Transform* parent = nullptr) {
        SceneObject& o = SceneObject::Create(name, parent);
        // Set after parenting and in world space, so a child made with the default position sits
        // at the world origin whatever its parent's pose.
        o.GetTransform().SetPosition(pos);
        return o;
    }
    BoxCollider2D& Box(SceneObject& o, Vector2 size = {1, 1}, bool trigger = false) {
        auto& c = o.AddComponent<BoxCollider2D>();
        c.SetSize(size);
        c.SetTrigger(trigger);
        return c;
    }
    RigidBody2D& Body(SceneObject& o, RigidbodyType2D type, float gravityScale = 0) {
        auto& b = o.AddComponent<RigidBody2D>();
        b.SetBodyType(type);
        b.SetGravityScale(gravityScale);
        return b;
    }
    Contacts& Listen(SceneObject& o) {
        auto& c = o.AddComponent<Contacts>();
        c.journal = &journal;
        return c;
    }
    // A listened-to object with a box and a kinematic body: something code moves around.
    SceneObject& Mover(const std::string& name, Vector3 pos = {}, bool trigger = false) {
        SceneObject& o = Obj(name, pos);
        Body(o, RigidbodyType2D::Kinematic);
        Box(o, {1, 1}, trigger);
        Listen(o);
        return o;
    }
    // A listened-to object with a box and no body.
    SceneObject& Fixed(const std::string& name, Vector3 pos = {}, Vector2 size = {1, 1},
                       bool trigger = true) {
        SceneObject& o = Obj(name, pos);
        Box(o, size, trigger);
        Listen(o);
        return o;
    }
    void Step(int n = 1) {
        // Steps the world directly, without an engine frame, so objects marked by Destroy are not
        // torn down here.
        for (int i = 0; i < n; i++) world.FixedStep(kStep);
    }
    // The journal so far, then cleared.
    std::vector<std::string> Take() {
        auto j = journal;
        journal.clear();
        return j;
    }
};

using Lines = std::vector<std::string>;

}  // namespace physicstest
