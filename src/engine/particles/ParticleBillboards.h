#pragma once

namespace engine {

/// Hands every live particle to the renderer as a camera-facing quad. The front calls Submit once a
/// frame, after the world has stepped and before it draws.
class ParticleBillboards {
public:
    static void Submit();

private:
    /// A system's picture would otherwise be read from disk, sent to the GPU and drawn with a blend the
    /// driver has not compiled yet in the frame of its first emission: a first shot or blast. Right after
    /// a scene load, every system's picture (inactive systems' too) is loaded and handed over as an empty
    /// quad, which draws no pixel but brings all of that forward.
    static void WarmUpAfterLoads();
};

} // namespace engine
