#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Decoded sound as the audio layer takes it: 16-bit samples, channels interleaved (left, right).
/// Whoever reads sound files (a WAV loader, a synthesiser in a test) fills one of these and hands it
/// to an AudioClip.
struct SoundData {
    std::vector<std::int16_t> samples;
    int sampleRate = 44100; ///< frames per second
    int channels = 1;       ///< 1 or 2; only mono sounds are placed in space

    std::size_t Frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
};

} // namespace engine
