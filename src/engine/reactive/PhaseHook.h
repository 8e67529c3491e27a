#pragma once

#include "engine/scene/World.h"

namespace engine {

/// A world phase handler that an engine system registers on first use rather than at boot, and again
/// after World::Reset made a new world. The frame call is a plain function, so that the world's per-frame
/// copy of the handler allocates nothing.
class PhaseHook {
public:
    using Call = void (*)();
    /// `onWorldGone` runs while the world that ran the handler is being destroyed.
    PhaseHook(FramePhase phase, int order, Call onFrame, Call onWorldGone = nullptr)
        : phase_(phase), order_(order), onFrame_(onFrame), onWorldGone_(onWorldGone) {}
    PhaseHook(const PhaseHook&) = delete;
    PhaseHook& operator=(const PhaseHook&) = delete;

    /// Registers the handler with the current world unless it already is.
    void Ensure();
    bool IsRegistered() const { return registered_; }

private:
    struct Watch;
    FramePhase phase_;
    int order_;
    Call onFrame_;
    Call onWorldGone_;
    bool registered_ = false;
};

} // namespace engine
