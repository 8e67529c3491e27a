#pragma once

#include <cstdint>

namespace engine {

/// The frame's view of time, written by the world loop once a frame and read everywhere.
/// Game time is scaled and stands still at scale 0; real time always runs.
class Time {
public:
    /// Scaled seconds of this frame (or of this physics step, inside a physics step).
    static float Delta() { return delta_; }
    /// Real seconds of this frame.
    static float UnscaledDelta() { return unscaledDelta_; }
    /// Scaled seconds since start.
    static double Now() { return now_; }
    /// Real seconds since start.
    static double RealNow() { return realNow_; }
    static float Scale() { return scale_; }
    /// Takes effect from the next frame on. Negative values count as 0.
    static void SetScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
    static std::int64_t FrameCount() { return frame_; }
    /// Seconds of game time per physics step.
    static float FixedDelta() { return fixedDelta_; }
    static void SetFixedDelta(float seconds) { fixedDelta_ = seconds; }

    /// Called by the world loop only.
    static void BeginFrame(double realNow, float maxDelta);
    /// Inside a physics step Delta() is the fixed step.
    static void EnterFixedStep();
    static void LeaveFixedStep();
    static bool InFixedStep() { return inFixed_; }
    static void Reset();

private:
    static inline float delta_ = 0;
    static inline float frameDelta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline double now_ = 0;
    static inline double realNow_ = 0;
    static inline double realStart_ = -1;
    static inline float scale_ = 1;
    static inline float fixedDelta_ = 0.02f;
    static inline std::int64_t frame_ = 0;
    static inline bool inFixed_ = false;
};

} // namespace engine
