#pragma once

#include "engine/net/HttpRequest.h"
#include "engine/scene/World.h"

#include <chrono>
#include <functional>
#include <thread>

/// Steps the world as the game's loop would, polling downloads first, until `done` holds or `frames`
/// frames of `delta` real seconds have passed. True when it holds.
inline bool RunFramesUntil(const std::function<bool()>& done, int frames = 3000, double delta = 1.0 / 60) {
    static double now = 0;
    for (int i = 0; i < frames; ++i) {
        if (done()) {
            return true;
        }
        engine::HttpRequest::PollAll();
        now += delta;
        engine::World::Get().Step(now);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}
