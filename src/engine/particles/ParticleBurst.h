#pragma once

namespace engine {

/// A number of particles emitted at once, at `time` seconds into each cycle of the emitter.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    int cycles = 1;         ///< repeats within one cycle of the emitter
    float interval = 0.01f; ///< seconds between repeats
    float probability = 1;  ///< 0 to 1: the chance that a repeat fires
};

} // namespace engine
