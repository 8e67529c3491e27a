#pragma once
#include <cstdint>
#include <vector>

namespace artgen {

constexpr int kSampleRate = 44100; ///< Hz; every sound of the game shares it.

/// Normalises to a peak of `peak` (below 1, so nothing clips) and encodes 16-bit mono PCM.
std::vector<uint8_t> EncodeWav(std::vector<float> samples, float peak = 0.89f);

} // namespace artgen
