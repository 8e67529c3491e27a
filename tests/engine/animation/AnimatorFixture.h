#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include "../assets/LogCapture.h"
#include "../assets/TempFolder.h"
#include "../assets/TestGlb.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

/// Records the clip events its object receives as "NameArgument", in order.
class EventLog : public engine::Component {
public:
    void Listen(const std::string& name) {
        OnEvent(name, [this, name](int argument) {
            lines.push_back(name + std::to_string(argument));
            if (onEvent) {
                onEvent(name);
            }
        });
    }
    std::vector<std::string> lines;
    std::function<void(const std::string&)> onEvent;
};

/// "Root" with a child "Hand", skinned to both, and four one-second clips:
/// Idle (still), Walk (the root moves 1 m along +Z; events A 1 at 0.2 s and B 2 at 0.6 s),
/// Attack (the hand turns a quarter about +X; CauseDamage at 0.4 s).
inline TestGlb RigGlb() {
    TestGlb glb;
    auto& m = glb.model;
    m.nodes.resize(2);
    m.nodes[0].name = "Root";
    m.nodes[0].children = {1};
    m.nodes[1].name = "Hand";
    m.nodes[1].translation = {0, 1, 0};
    m.scenes.emplace_back().nodes = {0};
    m.skins.emplace_back().joints = {0, 1};
    int times = glb.Floats({0, 1}, TINYGLTF_TYPE_SCALAR, 1);
    using Value = tinygltf::Value;
    auto clip = [&](const char* name, int node, const char* path, std::vector<float> values,
                    Value::Array events) {
        tinygltf::Animation animation;
        animation.name = name;
        auto& sampler = animation.samplers.emplace_back();
        sampler.input = times;
        int width = std::string(path) == "rotation" ? 4 : 3;
        sampler.output = glb.Floats(values, width == 4 ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3, width);
        auto& channel = animation.channels.emplace_back();
        channel.sampler = 0;
        channel.target_node = node;
        channel.target_path = path;
        if (!events.empty()) {
            animation.extras = Value(Value::Object{{"events", Value(events)}});
        }
        m.animations.push_back(animation);
    };
    auto event = [](double time, const char* name, int argument) {
        return Value(Value::Object{
            {"time", Value(time)}, {"name", Value(std::string(name))}, {"int", Value(argument)}});
    };
    const float s = glm::sin(glm::quarter_pi<float>());
    clip("Idle", 1, "rotation", {0, 0, 0, 1, 0, 0, 0, 1}, {});
    clip("Walk", 0, "translation", {0, 0, 0, 0, 0, 1}, {event(0.6, "B", 2), event(0.2, "A", 1)});
    clip("Attack", 1, "rotation", {0, 0, 0, 1, s, 0, 0, s}, {event(0.4, "CauseDamage", 0)});
    return glb;
}

inline const char* RigController = R"({
  "model": "models/rig.glb",
  "parameters": [
    {"name": "Attack", "type": "trigger"},
    {"name": "Dead", "type": "trigger"},
    {"name": "MovingSpeed", "type": "float"},
    {"name": "Offset", "type": "float"},
    {"name": "WalkScale", "type": "float", "default": 1}
  ],
  "entry": "Idle",
  "states": [
    {"name": "Idle", "clip": "Idle", "transitions": [{"to": "Walk", "when": ["MovingSpeed > 0.5"]}]},
    {"name": "Walk", "clip": "Walk", "speedParameter": "WalkScale", "cycleOffsetParameter": "Offset",
     "transitions": [{"to": "Idle", "when": ["MovingSpeed < 0.5"], "duration": 0.25}]},
    {"name": "Attack", "clip": "Attack", "loop": false, "transitions": [{"to": "Idle", "exitTime": 0.9}]},
    {"name": "Once", "clip": "Walk", "loop": false},
    {"name": "Dead", "clip": "Idle", "loop": false}
  ],
  "anyState": [{"to": "Attack", "when": ["Attack"]}, {"to": "Dead", "when": ["Dead"]}]
})";

/// A zombie-like object with the rig's bones and an animator on the rig controller, in a fresh world
/// stepped by hand; the first frame has run.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEchoToStderr(false);
        exceptionsBefore = engine::Log::ExceptionCount();
        auto glb = RigGlb().Bytes();
        folder.Write("models/rig.glb", std::string(glb.begin(), glb.end()));
        folder.Write("animators/rig.json", RigController);
        engine::Resources::SetSearchPath({folder.path});

        // Tests step frames far longer than a game would, to show that nothing is lost or repeated.
        engine::World::Get().maxFrameDelta = 10;
        zombie = &engine::GameObject::Create("Zombie");
        engine::Skeleton::Load("models/rig.glb")->CreateBoneObjects(zombie->transform());
        events = &zombie->AddComponent<EventLog>();
        for (const char* name : {"A", "B", "CauseDamage"}) {
            events->Listen(name);
        }
        animator = &zombie->AddComponent<engine::Animator>();
        animator->OnStateEntered(*events, [this](std::string_view state) { entered.emplace_back(state); });
        animator->SetController("animators/rig.json");
        Step(1);
    }
    void TearDown() override {
        EXPECT_EQ(engine::Log::ExceptionCount(), exceptionsBefore);
        engine::World::Reset();
        engine::Time::SetScale(1);
    }

    void Step(int frames, double seconds = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) {
            now += seconds;
            engine::World::Get().Step(now);
        }
    }
    /// Plays `state` with the walking speed up, so that Walk does not fade back to Idle.
    void PlayMoving(const char* state, float normalizedTime = 0) {
        animator->SetFloat("MovingSpeed", 1);
        animator->Play(state, normalizedTime);
    }
    engine::Transform& Bone(const char* name) { return *zombie->transform().Find(name); }

    TempFolder folder;
    engine::GameObject* zombie = nullptr;
    engine::Animator* animator = nullptr;
    EventLog* events = nullptr;
    std::vector<std::string> entered;
    double now = 0;
    int exceptionsBefore = 0;
};
