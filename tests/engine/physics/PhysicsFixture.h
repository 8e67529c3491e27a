/*
 * Gives the physics tests a fresh world, short helpers to build objects in it, and a component
 * that records contacts as text. A test makes colliders with Make, may add a Rigidbody or a
 * ContactLog to the same object, steps the physics and then compares the recorded lines. On the
 * way out a test also fails if an exception was logged.
 */
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// Writes every contact hook it receives as "Hook:other".
class ContactLog : public engine::Component {
public:
    std::vector<std::string> lines;
    // Filled for collisions only, so its indices do not match those of lines.
    std::vector<engine::Collision> collisions;

    int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

private:
    void Add(const char* hook, engine::Collider& other) {
        // The brackets matter: they join the colon to a std::string first, as two plain C strings
        // cannot be added.
        lines.push_back(hook + (":" + other.gameObject().name));
    }
    void OnTriggerEnter(engine::Collider& other) override { Add("Enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Add("Stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Add("Exit", other); }
    void OnCollisionEnter(const engine::Collision& collision) override {
        Add("Collision", *collision.collider);
        collisions.push_back(collision);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEchoToStderr(false);
        engine::World::Get();
    }
    void TearDown() override {
        // Turns an exception that was caught and logged during the test into a failure.
        EXPECT_EQ(engine::Log::ExceptionCount(), 0);
        engine::World::Reset();
    }

    /// An object at `position` with a collider of type C, configured by `setup`.
    template <class C, class F>
    C& Make(const std::string& name, glm::vec3 position, F&& setup, int layer = 0) {
        auto& object = engine::GameObject::Create(name);
        object.layer = layer;
        // Layer and position are set before the collider is added, so it is created in its place;
        // setup runs last, on the finished component.
        object.transform().SetPosition(position);
        auto& collider = object.AddComponent<C>();
        setup(collider);
        return collider;
    }
    static engine::Rigidbody& Body(engine::Collider& collider, bool kinematic) {
        auto& body = collider.gameObject().AddComponent<engine::Rigidbody>();
        body.SetKinematic(kinematic);
        return body;
    }
    static ContactLog& Log(engine::Collider& collider) {
        return collider.gameObject().AddComponent<ContactLog>();
    }
    static void Simulate(int steps) {
        for (int i = 0; i < steps; ++i) {
            // Steps physics alone, without the frame loop; tests that need the loop call
            // World::Step.
            engine::Physics::Simulate(engine::Time::FixedDelta());
        }
    }
};
