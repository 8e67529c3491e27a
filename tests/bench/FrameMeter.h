#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace bench {

/// Times every frame of the world from its first phase to its last, with the allocations made in
/// between, by phase handlers of the world's own loop: whatever steps the frames (the fighter, a wait),
/// each one is measured and nothing done between frames is.
class FrameMeter {
public:
    struct Summary {
        double medianMs = 0;
        double p99Ms = 0;
        double allocationsPerFrame = 0;
        /// Processor time of the whole process a frame (the GL driver's threads included), median: the
        /// work itself, which other programs on a shared machine stretch far less than the wall time.
        double cpuMs = 0;
        /// The same for the game's own thread alone, median; software GL shades vertices on it.
        double mainThreadCpuMs = 0;
        /// The longest frame since WatchHitches, warm-up included: first shots, spawns and effects.
        double worstMs = 0;
        int frames = 0;
    };

    /// `closing` runs last in each frame, inside the timing (the draw scenario draws there).
    explicit FrameMeter(std::function<void()> closing = {});
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    /// From here on the longest frame is kept, whether recorded or not.
    void WatchHitches();
    /// Frames count from here on; the ones before are warm-up.
    void StartRecording();
    Summary Summarize() const;
    /// Every recorded frame's wall time, in order.
    const std::vector<double>& Milliseconds() const { return milliseconds_; }
    /// Every recorded frame's processor time on the game's own thread, in order: GL compiles there, and
    /// it stretches far less than the wall time when other programs crowd the machine.
    const std::vector<double>& ThreadCpuMilliseconds() const { return threadCpuMilliseconds_; }

private:
    void Begin();
    void End();

    std::function<void()> closing_;
    int beginHandler_ = 0, endHandler_ = 0;
    bool recording_ = false;
    bool watching_ = false;
    double worstMs_ = 0;
    std::chrono::steady_clock::time_point start_;
    std::uint64_t allocationsAtStart_ = 0;
    double cpuAtStart_ = 0, threadCpuAtStart_ = 0;
    std::vector<double> milliseconds_, cpuMilliseconds_, threadCpuMilliseconds_;
    std::uint64_t allocations_ = 0;
};

} // namespace bench
