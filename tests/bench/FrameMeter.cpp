/*
 * Measures the world's frames through two phase handlers: the one at input notes the wall clock,
 * both processor clocks and the allocation count, and the one at the end of the frame runs the
 * closing work and takes the differences. Frames enter the three lists only after StartRecording,
 * while the longest one is tracked apart from them once WatchHitches is called. Summarize reduces
 * the lists to percentiles and changes nothing.
 */
#include "FrameMeter.h"

#include "AllocationCounter.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>

namespace bench {
namespace {

/// Frames a run may record; reserved up front so that recording allocates nothing inside a frame.
constexpr std::size_t MostFrames = 100000;

double CpuMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Takes the nearest rank and never averages two values: of four, the median is at ceil(0.5 * 4) -
// 1 = 1, the second smallest. The list comes by value, so sorting leaves the recorded order alone.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    auto at = std::size_t(std::ceil(share * double(values.size()))) - 1;
    return values[std::min(at, values.size() - 1)];
}

} // namespace

FrameMeter::FrameMeter(std::function<void()> closing) : closing_(std::move(closing)) {
    milliseconds_.reserve(MostFrames);
    cpuMilliseconds_.reserve(MostFrames);
    threadCpuMilliseconds_.reserve(MostFrames);
    auto& world = engine::World::Get();
    beginHandler_ = world.AddPhaseHandler(
        engine::FramePhase::Input, [this] { Begin(); }, INT_MIN);
    endHandler_ = world.AddPhaseHandler(
        engine::FramePhase::EndOfFrame, [this] { End(); }, INT_MAX);
}

// The handlers hold this pointer, so they must leave the world before the meter goes.
FrameMeter::~FrameMeter() {
    auto& world = engine::World::Get();
    world.RemovePhaseHandler(beginHandler_);
    world.RemovePhaseHandler(endHandler_);
}

void FrameMeter::WatchHitches() {
    watching_ = true;
}

void FrameMeter::StartRecording() {
    recording_ = true;
    milliseconds_.clear();
    cpuMilliseconds_.clear();
    threadCpuMilliseconds_.clear();
    allocations_ = 0;
}

void FrameMeter::Begin() {
    allocationsAtStart_ = AllocationCount();
    start_ = std::chrono::steady_clock::now();
    cpuAtStart_ = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    threadCpuAtStart_ = CpuMs(CLOCK_THREAD_CPUTIME_ID);
}

void FrameMeter::End() {
    if (closing_) {
        closing_();
    }
    auto end = std::chrono::steady_clock::now();
    double milliseconds = std::chrono::duration<double, std::milli>(end - start_).count();
    worstMs_ = watching_ ? std::max(worstMs_, milliseconds) : worstMs_;
    // Stopping at the reserved size keeps push_back from reallocating, which would count as the
    // frame's own allocation; clear() in StartRecording keeps that capacity.
    if (recording_ && milliseconds_.size() < MostFrames) {
        milliseconds_.push_back(milliseconds);
        cpuMilliseconds_.push_back(CpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuAtStart_);
        threadCpuMilliseconds_.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID) - threadCpuAtStart_);
        allocations_ += AllocationCount() - allocationsAtStart_;
    }
}

FrameMeter::Summary FrameMeter::Summarize() const {
    Summary summary;
    summary.frames = int(milliseconds_.size());
    summary.medianMs = Percentile(milliseconds_, 0.5);
    summary.p99Ms = Percentile(milliseconds_, 0.99);
    summary.cpuMs = Percentile(cpuMilliseconds_, 0.5);
    summary.mainThreadCpuMs = Percentile(threadCpuMilliseconds_, 0.5);
    summary.worstMs = worstMs_;
    summary.allocationsPerFrame =
        milliseconds_.empty() ? 0 : double(allocations_) / double(milliseconds_.size());
    return summary;
}

} // namespace bench
