/*
 * Gives each widget test a clean world, a canvas and a fixed window, and fails any test during
 * which an exception was logged. Box is the base of the builders: Panel adds an image to it and
 * MakeButton adds a button to a Panel. Touches all go through Feed, and time moves only when Step
 * or Drag advances the world.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiInput.h"
#include "engine/widgets/UiSystem.h"
#include "engine/widgets/UiText.h"

#include <gtest/gtest.h>

#include <string>

/// A fresh world with one 1280x720 canvas, and helpers to build widgets and touch them.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEchoToStderr(false);
        engine::UiInput::Reset();
        engine::UiSystem::Get().SetWindowSize(1280, 720);
        canvas = &engine::Canvas::Create("Canvas");
        // Read last, so that only exceptions logged after the setup count against the test.
        exceptionsBefore = engine::Log::ExceptionCount();
    }
    void TearDown() override {
        EXPECT_EQ(engine::Log::ExceptionCount(), exceptionsBefore);
        engine::UiInput::Reset();
        engine::World::Reset();
    }

    engine::Transform& Root() { return canvas->transform(); }

    /// A rectangle with its centre at (x, y) reference units from the canvas's bottom left.
    engine::RectTransform& Box(const std::string& name, float x, float y, float w, float h,
                               engine::Transform* parent = nullptr) {
        auto& rect = engine::RectTransform::Create(name, parent != nullptr ? *parent : Root());
        // Both anchors on the bottom left corner make x and y offsets from there. With a parent
        // given, that is the parent's corner, not the canvas's. Tests that move the anchors
        // afterwards change what the position means.
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.anchoredPosition = {x, y};
        rect.sizeDelta = {w, h};
        return rect;
    }
    engine::UiImage& Panel(const std::string& name, float x, float y, float w, float h,
                           engine::Transform* parent = nullptr) {
        return Box(name, x, y, w, h, parent).gameObject().AddComponent<engine::UiImage>();
    }
    engine::Button& MakeButton(const std::string& name, float x, float y, int& clicks,
                               engine::Transform* parent = nullptr) {
        auto& image = Panel(name, x, y, 160, 60, parent);
        auto& button = image.gameObject().AddComponent<engine::Button>();
        button.targetGraphic = engine::Ref<engine::Graphic>(image);
        // The counter is captured by reference and must outlive the button.
        button.onClick.Connect([&clicks] { ++clicks; });
        return button;
    }

    /// Window pixels of a reference point at the 1280x720 window (y up to y down).
    static void Feed(int id, float x, float y, engine::PointerPhase phase) {
        // The position is passed on unchanged, so callers give window pixels with y down, as
        // WindowRect() does.
        engine::UiInput::Feed({id, x, y, phase});
    }
    // Press and release arrive with no frame between them.
    void Tap(float x, float y, int id = 0) {
        Feed(id, x, y, engine::PointerPhase::Down);
        Feed(id, x, y, engine::PointerPhase::Up);
    }
    void TapWidget(const engine::GameObject& object) {
        // The object must have a RectTransform, since the result is used without a check.
        auto rect = object.GetComponent<engine::RectTransform>()->WindowRect();
        Tap(rect.CenterX(), rect.CenterY());
    }
    /// A drag in `steps` moves, one frame apart.
    void Drag(int id, float x0, float y0, float x1, float y1, int steps = 10) {
        Feed(id, x0, y0, engine::PointerPhase::Down);
        // Starting at 1 skips a move to the start point and makes the last one land exactly on the
        // end. With 10 steps t runs from 0.1 to 1.
        for (int i = 1; i <= steps; ++i) {
            float t = float(i) / float(steps);
            Feed(id, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, engine::PointerPhase::Move);
            Step();
        }
        Feed(id, x1, y1, engine::PointerPhase::Up);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // World::Step takes the running time, not a frame length, so now keeps growing through
            // the test. Sixty calls make one second.
            now += 1.0 / 60;
            engine::World::Get().Step(now);
        }
    }

    engine::Canvas* canvas = nullptr;
    double now = 0;
    int exceptionsBefore = 0;
};
