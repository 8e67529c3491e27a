/*
 * Lists the files of the boss group, models and sounds alike, and synthesises the sounds from
 * oscillators and filtered noise. Each entry pairs a file name with a function that makes its
 * bytes, so building the list renders nothing; the work happens when an entry's function is
 * called. The sound makers fill a buffer sample by sample from a seeded generator, and the group
 * picks their pitch, length and seed.
 */
#include "Boss.hpp"
#include "Glb.hpp"
#include "Outputs.hpp"
#include "Rng.hpp"
#include "Synth.hpp"
#include "Wav.hpp"
#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

constexpr float kTau = 6.2831853f;

/// A boss's voice: a low, rough buzz through an open vowel, swelling and breaking; `f0` sets the size of
/// the throat (the male roars near 55 Hz, the female shrieks an octave and more above).
Samples Roar(float f0, float length, float rasp, unsigned seed) {
    Rng rng(seed);
    // The extra 0.25 s leaves room for the fade, which starts at three quarters of `length`. For
    // 1.6 s it starts at 1.2 s and has dropped to about 0.004 when the buffer ends at 1.85 s.
    Samples out(Frames(length + 0.25f), 0.0f);
    // The filter bands are multiples of `f0`, so a higher voice also gets a smaller-sounding
    // throat: 52 Hz puts the first at 468 Hz, 160 Hz at 1440 Hz.
    Biquad f1 = Biquad::BandPass(f0 * 9.0f, 3.0f), f2 = Biquad::BandPass(f0 * 21.0f, 5.0f),
           noise = Biquad::BandPass(f0 * 30.0f, 0.7f);
    float phase = 0.0f, jitter = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate, u = std::min(t / length, 1.0f);
        if (i % 300 == 0)
            jitter = rng.Signed() * 0.08f;
        // Here phase counts cycles and is wrapped to 0..1 for the sawtooth. The pitch climbs by
        // 35% towards the middle, 52 to about 70 Hz, with a random offset held for 300 samples at
        // a time.
        phase += f0 * (1.0f + 0.35f * std::sin(3.14159f * u) + jitter) / kSampleRate;
        phase -= std::floor(phase);
        float buzz = (2.0f * phase - 1.0f) * (1.0f + rasp * rng.Signed());
        float x = f1.Run(buzz) + 0.7f * f2.Run(buzz) + 0.5f * rasp * noise.Run(rng.Signed());
        float env = std::min(t / 0.12f, 1.0f) * std::exp(-std::max(0.0f, t - length * 0.75f) / 0.12f);
        out[i] = x * env;
    }
    return out;
}

/// Something heavy meets the ground: a sub thump with a gritty crunch over it.
Samples Thud(float hz, float decay, float grit, unsigned seed) {
    Rng rng(seed);
    Samples out(Frames(decay * 6.0f + 0.1f), 0.0f);
    Biquad lp = Biquad::LowPass(500.0f), hp = Biquad::HighPass(1800.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate, n = rng.Signed();
        // The pitch starts at 2.5 times `hz` and drops to it with a 0.02 s time constant, which
        // gives the blow its knock: 38 Hz begins at 95 Hz.
        phase += kTau * hz * (1.0f + 1.5f * std::exp(-t / 0.02f)) / kSampleRate;
        out[i] = std::sin(phase) * Env(t, 0.002f, decay) + 0.8f * lp.Run(n) * Env(t, 0.002f, decay * 0.6f) +
                 grit * hp.Run(n) * Env(t, 0.005f, decay * 0.4f);
    }
    return out;
}

/// Air torn by something swung or thrown: band noise whose pitch rises and falls with its speed.
Samples Swoosh(float length, float low, float high, unsigned seed) {
    Rng rng(seed);
    Samples out(Frames(length), 0.0f);
    Biquad bp = Biquad::BandPass(low, 1.5f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate, u = t / length;
        if (i % 64 == 0)
            bp = Biquad::BandPass(low + (high - low) * std::sin(3.14159f * u), 1.5f).WithStateOf(bp);
        // The loudness follows the same half sine as the band's centre, so the sound is silent at
        // both ends and loudest where it is highest.
        out[i] = bp.Run(rng.Signed()) * std::sin(3.14159f * u);
    }
    return out;
}

/// Loose earth and stones sliding: crackling grains over a low rumble.
Samples Rubble(float length, unsigned seed) {
    Rng rng(seed);
    Samples out(Frames(length), 0.0f);
    Biquad lp = Biquad::LowPass(220.0f), hp = Biquad::HighPass(2500.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate, env = std::sin(3.14159f * t / length);
        // A rare draw above 0.997 makes a single loud spike; the high-pass turns each into a
        // click, heard as a stone.
        float grain = rng.Uniform() > 0.997f ? rng.Signed() * 4.0f : 0.0f;
        out[i] = env * (1.5f * lp.Run(rng.Signed()) + 0.6f * hp.Run(grain + 0.1f * rng.Signed()));
    }
    return out;
}

/// Meat slapped hard: a wet smack and a short, damp ring.
Samples Splat(unsigned seed) {
    Rng rng(seed);
    Samples out(Frames(0.4f), 0.0f);
    Biquad bp = Biquad::BandPass(700.0f, 1.2f), lp = Biquad::LowPass(1200.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate, n = rng.Signed();
        out[i] = bp.Run(n) * Env(t, 0.001f, 0.06f) + 0.6f * lp.Run(n) * Env(t, 0.001f, 0.02f) +
                 0.4f * std::sin(kTau * 110.0f * t) * Env(t, 0.001f, 0.08f);
    }
    return out;
}

/// A steel drum slammed into: a dull thump under the hollow, unevenly tuned ring of its shell.
Samples Clang(float hz, float ring, unsigned seed) {
    // The length follows the ring: 0.12 gives 0.6 s, which holds the whole 0.46 s of the thump
    // mixed in first.
    Samples out(Frames(ring * 5.0f), 0.0f);
    MixInto(out, Thud(hz * 0.25f, 0.06f, 0.5f, seed), 0, 1.0f);
    constexpr float kModes[] = {1.0f, 1.59f, 2.14f, 2.65f};
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate, shell = 0.0f;
        for (int k = 0; k < 4; ++k)
            shell += std::sin(kTau * hz * kModes[k] * t) * Env(t, 0.001f, ring / float(k + 1)) / float(k + 1);
        out[i] += 0.5f * shell;
    }
    return out;
}

template <class F>
void Add(OutputGroup& g, const std::string& file, F make) {
    // `make` is copied into the stored function, so it outlives this call. The copy is const
    // there, so a mutable lambda would not compile.
    g.outputs.push_back({file, [make] { return OneShot(make()); }});
}

} // namespace

OutputGroup BossGroup() {
    OutputGroup g{"bosses", {}};
    for (const BossKind& kind : BossKinds())
        g.outputs.push_back({kind.body.file + ".glb", [kind] { return WriteGlb(BuildBoss(kind)); }});
    g.outputs.push_back({"boss_hamleg.glb", [] { return WriteGlb(HamLegModel()); }});
    g.outputs.push_back({"boss_hamleg_barrel.glb", [] { return WriteGlb(HamLegBarrelModel()); }});
    g.outputs.push_back({"boss_barrel.glb", [] { return WriteGlb(BossBarrelModel()); }});
    // Each boss has its own voice; the body sounds are shared.
    Add(g, "boss_male_scream.wav", [] { return Roar(52.0f, 1.6f, 0.5f, 901); });
    Add(g, "boss_male_hurt.wav", [] { return Roar(70.0f, 0.6f, 0.7f, 902); });
    Add(g, "boss_male_dead.wav", [] { return Roar(48.0f, 2.2f, 0.4f, 903); });
    Add(g, "boss_male_idle.wav", [] { return Roar(45.0f, 1.2f, 0.2f, 904); });
    Add(g, "boss_female_scream.wav", [] { return Roar(160.0f, 1.5f, 0.35f, 911); });
    Add(g, "boss_female_hurt.wav", [] { return Roar(210.0f, 0.5f, 0.5f, 912); });
    Add(g, "boss_female_dead.wav", [] { return Roar(140.0f, 2.0f, 0.3f, 913); });
    Add(g, "boss_female_idle.wav", [] { return Roar(120.0f, 1.2f, 0.15f, 914); });
    Add(g, "boss_jump.wav", [] { return Swoosh(0.5f, 250.0f, 900.0f, 921); });
    Add(g, "boss_land.wav", [] { return Thud(38.0f, 0.12f, 0.6f, 922); });
    Add(g, "boss_step.wav", [] { return Thud(55.0f, 0.05f, 0.35f, 923); });
    Add(g, "boss_throw.wav", [] { return Swoosh(0.35f, 400.0f, 1600.0f, 924); });
    Add(g, "boss_pick.wav", [] { return Rubble(0.35f, 925); });
    Add(g, "boss_down_hole.wav", [] { return Rubble(1.0f, 926); });
    Add(g, "boss_stuck_hole.wav", [] { return Rubble(0.6f, 927); });
    Add(g, "boss_punch.wav", [] { return Swoosh(0.3f, 300.0f, 1200.0f, 928); });
    // The lowest and longest of the thuds: a decay of 0.18 lasts 1.18 s, against 0.4 s for a step.
    Add(g, "boss_strike_ground.wav", [] { return Thud(32.0f, 0.18f, 0.8f, 929); });
    Add(g, "boss_hit_player.wav", [] { return Thud(60.0f, 0.08f, 0.3f, 930); });
    Add(g, "boss_object_flight.wav", [] { return Swoosh(1.2f, 200.0f, 700.0f, 931); });
    Add(g, "boss_hamleg_hit.wav", [] { return Splat(932); });
    Add(g, "boss_barrel_hit_player.wav", [] { return Clang(190.0f, 0.12f, 933); });
    return g;
}

} // namespace artgen
