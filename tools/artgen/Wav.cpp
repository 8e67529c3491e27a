/*
 * Builds a whole WAV file in memory: a scan for the loudest sample, a 44-byte header, then the
 * scaled samples, little-endian throughout.
 */
#include "Wav.hpp"
#include <algorithm>
#include <cmath>

namespace artgen {

std::vector<uint8_t> EncodeWav(std::vector<float> samples, float peak) {
    // The tiny floor avoids dividing by zero on empty or silent input.
    float top = 1e-9f;
    for (float s : samples)
        top = std::max(top, std::fabs(s));
    float gain = peak / top;
    std::vector<uint8_t> out;
    auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&out](uint16_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    uint32_t bytes = uint32_t(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // Size of all that follows this field: 44 header bytes less 8, plus the samples.
    u32(36 + bytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    u32(bytes);
    // Clamping stops a peak above 1 wrapping round in int16; 0.89 becomes 29163.
    for (float s : samples)
        u16(uint16_t(int16_t(std::lround(std::clamp(s * gain, -1.0f, 1.0f) * 32767.0f))));
    return out;
}

} // namespace artgen
