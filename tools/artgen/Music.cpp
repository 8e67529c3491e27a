#include "Rng.hpp"
#include "Synth.hpp"
#include "Wav.hpp"
#include <cmath>
#include <utility>
#include <vector>

namespace artgen {
namespace {

constexpr float kTau = 6.2831853f;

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

/// One looping piece: its tempo, the bass roots a bar, how busy the drums are, and a motif that is
/// answered in the second half. Notes are MIDI numbers with lengths in eighths; 0 is a rest.
struct Song {
    float bpm;
    std::vector<int> roots;
    int drive; ///< 0 soft (kick on one), 1 backbeat, 2 driving (kick on every beat).
    std::vector<std::pair<int, int>> motif, answer;
    float leadGain;
};

/// Renders a song bar by bar; every tail wraps round the seam, so it loops without a click.
Samples Render(const Song& song, unsigned seed) {
    const float beatSeconds = 60.0f / song.bpm;
    const size_t beat = Frames(beatSeconds), bars = song.roots.size(), length = beat * 4 * bars;
    Samples mix(length, 0.0f);
    Rng rng(seed);
    Samples kick = Kick();
    const int pattern[8] = {0, 0, 12, 0, 0, 7, 0, 12};
    for (size_t bar = 0; bar < bars; ++bar) {
        size_t start = bar * 4 * beat;
        for (int b = 0; b < 4; ++b) {
            bool kickHere = song.drive == 2 || b == 0 || (song.drive == 1 && b == 2);
            if (kickHere)
                MixInto(mix, kick, start + size_t(b) * beat, 1.0f, true);
            if (b % 2 == 1 && song.drive > 0)
                MixInto(mix, Snare(rng), start + size_t(b) * beat, 0.6f, true);
        }
        if (song.drive == 1)
            MixInto(mix, kick, start + beat * 5 / 2, 0.7f, true);
        for (int e = 0; e < 8; ++e)
            MixInto(mix, Hat(rng, e % 2 ? 0.09f : 0.04f), start + size_t(e) * beat / 2,
                    (e % 2 ? 0.22f : 0.12f) * (song.drive == 0 ? 0.5f : 1.0f), true);
        for (int e = 0; e < 8; ++e) {
            if (song.drive == 0 && e % 2)
                continue;
            float hold = beatSeconds * (song.drive == 0 ? 0.9f : 0.42f);
            MixInto(mix, Bass(song.roots[bar] + pattern[e], hold), start + size_t(e) * beat / 2, 0.55f, true);
        }
    }
    const size_t half = length / 2;
    for (int part = 0; part < 2; ++part) {
        size_t at = size_t(part) * half;
        for (auto [note, eighths] : part == 0 ? song.motif : song.answer) {
            if (note > 0) {
                Samples voice = Lead(note, beatSeconds * 0.5f * float(eighths) * 0.9f);
                MixInto(mix, voice, at, song.leadGain, true);
                MixInto(mix, voice, at + beat * 3 / 4, song.leadGain * 0.35f, true); // a dotted-eighth echo
            }
            at += size_t(eighths) * beat / 2;
        }
    }
    return mix;
}

} // namespace

/// Battle: eight bars of A minor at 120 bpm, Am Am F G Am Am F E under a climbing motif.
Samples BattleMusic() {
    return Render({120.0f,
                   {45, 45, 41, 43, 45, 45, 41, 40},
                   1,
                   {{69, 2},
                    {72, 1},
                    {74, 1},
                    {76, 3},
                    {74, 1},
                    {72, 2},
                    {69, 2},
                    {0, 4},
                    {67, 2},
                    {69, 1},
                    {72, 1},
                    {71, 4},
                    {0, 8}},
                   {{76, 2},
                    {79, 1},
                    {76, 1},
                    {74, 3},
                    {72, 1},
                    {74, 2},
                    {72, 2},
                    {0, 4},
                    {72, 2},
                    {71, 1},
                    {69, 1},
                    {68, 4},
                    {0, 8}},
                   0.28f},
                  777);
}

/// Lobby: an easy C major swing at 100 bpm, C Am F G, soft drums.
Samples LobbyMusic() {
    return Render({100.0f,
                   {48, 45, 41, 43, 48, 45, 41, 43},
                   0,
                   {{72, 2}, {76, 2}, {79, 3}, {76, 1}, {74, 4}, {0, 4}, {72, 2}, {74, 2}, {76, 4}, {0, 8}},
                   {{79, 2}, {77, 2}, {76, 3}, {74, 1}, {72, 4}, {0, 4}, {74, 2}, {71, 2}, {72, 4}, {0, 8}},
                   0.22f},
                  778);
}

/// Boss: E minor at 140 bpm, the kick on every beat and a semitone that will not resolve.
Samples BossMusic() {
    return Render({140.0f,
                   {40, 40, 41, 40, 40, 40, 41, 43},
                   2,
                   {{64, 1}, {65, 1}, {64, 2}, {71, 2}, {70, 2}, {64, 1}, {65, 1}, {67, 2}, {65, 4}, {0, 16}},
                   {{76, 1}, {77, 1}, {76, 2}, {83, 2}, {82, 2}, {76, 1}, {77, 1}, {79, 2}, {77, 4}, {0, 16}},
                   0.3f},
                  779);
}

/// Game over: four slow bars of D minor at 80 bpm, a falling line.
Samples GameOverMusic() {
    return Render({80.0f,
                   {38, 34, 36, 33},
                   0,
                   {{74, 4}, {72, 4}, {70, 4}, {69, 4}},
                   {{67, 4}, {65, 4}, {64, 4}, {62, 4}},
                   0.25f},
                  780);
}

} // namespace artgen
