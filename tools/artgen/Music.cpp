#include "Rng.hpp"
#include "Synth.hpp"
#include "Wav.hpp"
#include <cmath>

namespace artgen {
namespace {

constexpr float kTau = 6.2831853f;
constexpr float kBeat = 0.5f; ///< Seconds: 120 beats a minute, so a beat is a whole number of samples.
constexpr int kBars = 8;

float Hz(int midi) {
    return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f);
}

Samples Kick() {
    Samples s(Frames(0.4f));
    float phase = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / kSampleRate;
        phase += kTau * (45.0f + 110.0f * std::exp(-t / 0.03f)) / kSampleRate;
        s[i] = std::sin(phase) * std::exp(-t / 0.14f) * std::min(1.0f, t / 0.002f);
    }
    return s;
}

Samples Snare(Rng& rng) {
    Samples s(Frames(0.3f));
    Biquad bp = Biquad::BandPass(2500.0f, 0.7f);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / kSampleRate;
        s[i] = (0.8f * bp.Run(rng.Signed()) + 0.5f * std::sin(kTau * 185.0f * t)) * std::exp(-t / 0.07f);
    }
    return s;
}

Samples Hat(Rng& rng, float length) {
    Samples s(Frames(length));
    Biquad hp = Biquad::HighPass(7000.0f);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = hp.Run(rng.Signed()) * std::exp(-float(i) / kSampleRate / (length * 0.3f));
    return s;
}

/// A plucked saw through a closing low-pass: the bass's growl.
Samples Bass(int midi, float length) {
    Samples s(Frames(length + 0.05f));
    Biquad lp = Biquad::LowPass(700.0f, 1.2f);
    float phase = 0.0f, f = Hz(midi);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / kSampleRate;
        if (i % 64 == 0)
            lp = Biquad::LowPass(250.0f + 900.0f * std::exp(-t / 0.08f), 1.2f).WithStateOf(lp);
        phase += f / kSampleRate;
        phase -= std::floor(phase);
        float env = std::min(1.0f, t / 0.004f) * (t < length ? 1.0f : std::exp(-(t - length) / 0.01f));
        s[i] = lp.Run(2.0f * phase - 1.0f) * env * std::exp(-t / 0.6f);
    }
    return s;
}

/// The motif's voice: a narrow pulse with a slow vibrato, soft at both ends.
Samples Lead(int midi, float length) {
    Samples s(Frames(length + 0.2f));
    Biquad lp = Biquad::LowPass(3200.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / kSampleRate;
        phase +=
            Hz(midi) * (1.0f + 0.004f * std::sin(kTau * 5.5f * t) * std::min(1.0f, t / 0.2f)) / kSampleRate;
        phase -= std::floor(phase);
        float env = std::min(1.0f, t / 0.01f) *
                    (t < length ? 1.0f - 0.3f * t / length : 0.7f * std::exp(-(t - length) / 0.06f));
        s[i] = lp.Run(phase < 0.3f ? 1.0f : -0.43f) * env;
    }
    return s;
}

} // namespace

/// Eight bars in A minor: kick, snare and hats; a bass on the roots of Am Am F G Am Am F E; and a
/// motif that answers itself in the second half. Every tail wraps round the seam, so it loops clean.
Samples BattleMusic() {
    const size_t beat = Frames(kBeat), length = beat * 4 * kBars;
    Samples mix(length, 0.0f);
    Rng rng(777);
    Samples kick = Kick();
    const int roots[kBars] = {45, 45, 41, 43, 45, 45, 41, 40};
    for (int bar = 0; bar < kBars; ++bar) {
        size_t start = size_t(bar) * 4 * beat;
        for (int b = 0; b < 4; ++b) {
            MixInto(mix, kick, start + size_t(b) * beat, b % 2 == 0 ? 1.0f : 0.0f, true);
            if (b % 2 == 1)
                MixInto(mix, Snare(rng), start + size_t(b) * beat, 0.6f, true);
        }
        MixInto(mix, kick, start + size_t(2.5f * float(beat)), 0.7f, true);
        for (int e = 0; e < 8; ++e)
            MixInto(mix, Hat(rng, e % 2 ? 0.09f : 0.04f), start + size_t(e) * beat / 2, e % 2 ? 0.22f : 0.12f,
                    true);
        const int pattern[8] = {0, 0, 12, 0, 0, 7, 0, 12};
        for (int e = 0; e < 8; ++e)
            MixInto(mix, Bass(roots[bar] + pattern[e], kBeat * 0.42f), start + size_t(e) * beat / 2, 0.55f,
                    true);
    }
    // The motif, in eighths: (note, length in eighths); 0 is a rest.
    const int motif[][2] = {{69, 2}, {72, 1}, {74, 1}, {76, 3}, {74, 1}, {72, 2}, {69, 2},
                            {0, 4},  {67, 2}, {69, 1}, {72, 1}, {71, 4}, {0, 8}};
    const int answer[][2] = {{76, 2}, {79, 1}, {76, 1}, {74, 3}, {72, 1}, {74, 2}, {72, 2},
                             {0, 4},  {72, 2}, {71, 1}, {69, 1}, {68, 4}, {0, 8}};
    for (int half = 0; half < 2; ++half) {
        size_t at = size_t(half) * 16 * beat;
        for (const auto& note : half == 0 ? motif : answer) {
            if (note[0] > 0) {
                Samples voice = Lead(note[0], kBeat * 0.5f * float(note[1]) * 0.9f);
                MixInto(mix, voice, at, 0.28f, true);
                MixInto(mix, voice, at + beat * 3 / 4, 0.1f, true); // a dotted-eighth echo
            }
            at += size_t(note[1]) * beat / 2;
        }
    }
    return mix;
}

} // namespace artgen
