/*
 * Builds second-order filters and shapes, mixes and encodes float samples. A tuning function
 * returns a filter with cleared history, and Run must then see every sample in order, since each
 * output depends on the two inputs and outputs before it.
 */
#include "Synth.hpp"
#include "Wav.hpp"
#include <algorithm>
#include <cmath>

namespace artgen {

Biquad Biquad::LowPass(float hz, float q) {
    float w = 2.0f * 3.14159265f * hz / kSampleRate, c = std::cos(w), a = std::sin(w) / (2.0f * q);
    Biquad f;
    float a0 = 1 + a;
    // Dividing by a0 here lets Run leave that coefficient out.
    f.b0 = (1 - c) / 2 / a0;
    f.b1 = (1 - c) / a0;
    f.b2 = f.b0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - a) / a0;
    return f;
}

Biquad Biquad::HighPass(float hz, float q) {
    float w = 2.0f * 3.14159265f * hz / kSampleRate, c = std::cos(w), a = std::sin(w) / (2.0f * q);
    Biquad f;
    float a0 = 1 + a;
    f.b0 = (1 + c) / 2 / a0;
    f.b1 = -(1 + c) / a0;
    f.b2 = f.b0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - a) / a0;
    return f;
}

Biquad Biquad::BandPass(float hz, float q) {
    float w = 2.0f * 3.14159265f * hz / kSampleRate, c = std::cos(w), a = std::sin(w) / (2.0f * q);
    Biquad f;
    float a0 = 1 + a;
    // This scaling gives unit gain at the centre frequency for any q.
    f.b0 = a / a0;
    f.b1 = 0;
    f.b2 = -a / a0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - a) / a0;
    return f;
}

float Biquad::Run(float x) {
    float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

Biquad Biquad::WithStateOf(const Biquad& other) const {
    Biquad f = *this;
    f.x1 = other.x1;
    f.x2 = other.x2;
    f.y1 = other.y1;
    f.y2 = other.y2;
    return f;
}

size_t Frames(float seconds) {
    return size_t(seconds * float(kSampleRate));
}

float Env(float t, float attack, float decay) {
    // A zero attack skips the division for t from 0 up.
    return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}

std::vector<uint8_t> OneShot(Samples s, float peak) {
    size_t fade = std::min(s.size(), Frames(0.01f));
    // Works back from the last sample, which is multiplied by exactly 0.
    for (size_t i = 0; i < fade; ++i)
        s[s.size() - 1 - i] *= float(i) / float(fade);
    return EncodeWav(std::move(s), peak);
}

void MixInto(Samples& dst, const Samples& src, size_t at, float gain, bool wrap) {
    for (size_t i = 0; i < src.size(); ++i) {
        size_t j = at + i;
        if (j >= dst.size()) {
            if (!wrap)
                return;
            // With 100 samples in dst, index 105 lands on 5; the modulo also handles a src longer
            // than dst.
            j %= dst.size();
        }
        dst[j] += src[i] * gain;
    }
}

} // namespace artgen
