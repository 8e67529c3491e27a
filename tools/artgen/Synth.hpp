#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace artgen {

/// RBJ biquad; one filter a voice, run sample by sample.
class Biquad {
public:
    static Biquad LowPass(float hz, float q = 0.707f);
    static Biquad HighPass(float hz, float q = 0.707f);
    static Biquad BandPass(float hz, float q);
    float Run(float x);
    /// These coefficients with `other`'s history: re-tunes a running filter without a click.
    Biquad WithStateOf(const Biquad& other) const;

private:
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

using Samples = std::vector<float>;

/// Seconds to samples at the game's rate.
size_t Frames(float seconds);
/// Adds `src` into `dst` at `at` samples with gain; with `wrap`, what runs past the end comes in at the
/// start, which is how a loop's tails carry over its seam without a click.
void MixInto(Samples& dst, const Samples& src, size_t at, float gain, bool wrap = false);

/// A linear rise over `attack` seconds, then an exponential fall with time constant `decay`.
float Env(float t, float attack, float decay);
/// Ends a one-shot on silence (a 10 ms fade, so the last sample never steps to zero with a click) and
/// encodes it normalised to `peak`.
std::vector<uint8_t> OneShot(Samples s, float peak = 0.89f);

} // namespace artgen
