/*
 * Shows that a warmed-up frame loop takes no heap memory. It replaces the program's allocation
 * functions with counting ones, sets up endless streams and tweens, and compares the count before
 * and after a hundred frames. Setup and the first frames may allocate, so they have to run before
 * the count is read.
 */
#include "../reactive/FrameDriver.h"

#include "engine/reactive/FrameStreams.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

// Counts heap allocations of this test program, to hold the frame streams and the tween engine to
// allocating nothing in a steady frame.
namespace {
long allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would end in bad_alloc here, so an empty request asks for
    // one byte.
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
// The compiler may pick this sized form instead; the block came from malloc either way, so it must
// go to free.
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

TEST(SteadyFrame, StreamsAndTweensAllocateNothing) {
    FrameDriver frames;
    engine::GameObject& object = engine::GameObject::Create("pulse");
    engine::ReactiveProperty<int> counter(0);
    int sum = 0;
    counter.Where([](int v) { return v % 2 == 0; }).Subscribe([&](int v) { sum += v; });
    engine::FrameStreams::EveryUpdate().Subscribe([&] { counter.SetValue(counter.Value() + 1); });
    engine::FrameStreams::Interval(0.2f).Subscribe([&](std::int64_t) { ++sum; });
    engine::FrameStreams::ObserveEveryValueChanged([&] { return sum / 10; }).Subscribe([](int) {});
    float alpha = 0;
    engine::TransformTweens::Scale(object.transform(), 2.0f, 0.5f).WithLoops(-1, engine::LoopMode::Yoyo);
    engine::Sequence::Create()
        .Append(engine::Tween::To(&alpha, 1.0f, 0.3f))
        .AppendInterval(0.1f)
        .WithLoops(-1, engine::LoopMode::Restart);
    frames.Steps(5, 0.1); // every tween has started and read its start value

    long before = allocations;
    frames.Steps(100, 0.1);
    EXPECT_EQ(allocations - before, 0);
    // Without this the test would also pass if no stream had run.
    EXPECT_GT(sum, 0);
}
