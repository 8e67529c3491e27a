/*
 * Synthesises sound effects from noise, oscillators and filters, and registers them with the music
 * under their file names. Each effect generator here owns its random source and filters, so its
 * result does not depend on which others ran before it. SoundGroup stores functions rather than
 * samples, so synthesis waits until an output is called. Effects pass through OneShot, which fades
 * their end, while music goes straight to the encoder.
 */
#include "Outputs.hpp"
#include "Rng.hpp"
#include "Synth.hpp"
#include "Wav.hpp"
#include <algorithm>
#include <cmath>
#include <string>

namespace artgen {
namespace {

constexpr float kTau = 6.2831853f;

/// A shot in three layers: the mechanism's click, the body's thump and crack, and the tail of the
/// report rolling off the street.
Samples PistolShot() {
    Samples out(Frames(0.9f), 0.0f);
    Rng rng(101);
    Biquad clickHp = Biquad::HighPass(3000.0f), bodyLp = Biquad::LowPass(2200.0f),
           tailBp = Biquad::BandPass(900.0f, 0.6f), tailLp = Biquad::LowPass(1800.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        // One noise sample feeds the click, crack and tail, which differ only in filtering and
        // envelope.
        float t = float(i) / kSampleRate, n = rng.Signed();
        float click = clickHp.Run(n) * Env(t, 0.0003f, 0.003f);
        // Phase is accumulated because the frequency changes: it falls from 155 Hz to about 85 Hz
        // after 20 ms and settles towards 45 Hz.
        phase += kTau * (45.0f + 110.0f * std::exp(-t / 0.02f)) / kSampleRate;
        float thump = std::sin(phase) * Env(t, 0.001f, 0.06f);
        float crack = bodyLp.Run(n) * Env(t, 0.0008f, 0.035f);
        float tail =
            tailLp.Run(tailBp.Run(n)) * Env(t, 0.01f, 0.22f) * (0.8f + 0.2f * std::sin(kTau * 7.0f * t));
        out[i] = 0.5f * click + 0.9f * thump + 0.8f * crack + 1.4f * tail;
    }
    return out;
}

// Centre frequencies in Hz of the three band-pass filters that shape a groan.
struct Vowel {
    float f1, f2, f3;
};

/// A groan: a rough, wavering glottal buzz through three vowel formants that slide from one vowel to
/// another, so each variant says its own wordless thing.
Samples Groan(unsigned seed) {
    Rng rng(seed);
    const Vowel vowels[] = {{640, 1190, 2390}, {300, 870, 2240}, {730, 1090, 2440}, {490, 1350, 1690}};
    // Both draws may pick the same vowel, in which case the formants stay still.
    Vowel from = vowels[rng.Next() % 4], to = vowels[rng.Next() % 4];
    float length = rng.Range(1.1f, 1.9f), f0 = rng.Range(70.0f, 105.0f), drop = rng.Range(0.7f, 0.95f);
    // The extra 0.2 s leaves room for the fall after the slide has finished; u stays at 1 there.
    Samples out(Frames(length + 0.2f), 0.0f);
    float phase = 0.0f, jitter = 0.0f;
    Biquad breath = Biquad::BandPass(1500.0f, 0.8f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate, u = std::min(t / length, 1.0f);
        // Holding each jitter value for 441 samples makes the pitch waver; a new value every
        // sample would act as noise.
        if (i % 441 == 0)
            jitter = rng.Signed() * 0.06f;
        // The pitch arches up while drifting down. With f0 at 100 and drop at 0.8, it is 112.5 Hz
        // halfway and 80 Hz at the end, before jitter.
        float pitch =
            f0 * (1.0f + 0.25f * std::sin(3.14159f * u)) * (1.0f - (1.0f - drop) * u) * (1.0f + jitter);
        // Here phase counts cycles, not radians, and is wrapped to [0, 1) so that the next step
        // can map it to a sawtooth from -1 to 1.
        phase += pitch / kSampleRate;
        phase -= std::floor(phase);
        float buzz = 2.0f * phase - 1.0f;
        buzz *= 0.75f + 0.25f * std::sin(kTau * 31.0f * t);
        out[i] = buzz + 0.35f * breath.Run(rng.Signed());
    }
    // Formants follow the vowel slide; filters are re-tuned every 10 ms.
    Biquad f[3] = {Biquad::BandPass(from.f1, 6), Biquad::BandPass(from.f2, 8), Biquad::BandPass(from.f3, 9)};
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate, u = std::min(t / length, 1.0f);
        if (i % 441 == 0) {
            float k = u * u * (3 - 2 * u);
            Biquad g[3] = {Biquad::BandPass(from.f1 + (to.f1 - from.f1) * k, 6),
                           Biquad::BandPass(from.f2 + (to.f2 - from.f2) * k, 8),
                           Biquad::BandPass(from.f3 + (to.f3 - from.f3) * k, 9)};
            // The fresh filters start with empty history, so each takes over that of the one it
            // replaces.
            for (int j = 0; j < 3; ++j)
                f[j] = g[j].WithStateOf(f[j]);
        }
        float x = out[i];
        float y = f[0].Run(x) + 0.6f * f[1].Run(x) + 0.25f * f[2].Run(x);
        // Rises over 0.25 s, holds until 70% of the length, then decays. For a length of 1.5 s the
        // fall starts at 1.05 s and is down to about 1% when the buffer ends at 1.7 s.
        float env = std::min(t / 0.25f, 1.0f) * std::exp(-std::max(0.0f, t - length * 0.7f) / 0.15f);
        out[i] = y * env;
    }
    return out;
}

/// A bullet into flesh: a wet low thud and a short squelch that sweeps down.
Samples Hit() {
    Samples out(Frames(0.35f), 0.0f);
    Rng rng(303);
    Biquad lp = Biquad::LowPass(900.0f), sweep = Biquad::BandPass(2100.0f, 2.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate;
        phase += kTau * (60.0f + 90.0f * std::exp(-t / 0.03f)) / kSampleRate;
        // The centre slides from 2100 Hz towards 300 Hz, passing about 960 Hz at 80 ms; updating
        // every 64 samples spares recomputing the coefficients each time.
        if (i % 64 == 0)
            sweep = Biquad::BandPass(1800.0f * std::exp(-t / 0.08f) + 300.0f, 2.0f).WithStateOf(sweep);
        float squelch = lp.Run(rng.Signed()) * Env(t, 0.002f, 0.07f);
        out[i] = std::sin(phase) * Env(t, 0.001f, 0.05f) + 0.9f * squelch +
                 0.2f * sweep.Run(rng.Signed()) * Env(t, 0.0f, 0.05f);
    }
    return out;
}

/// A heavy foot on grit: a dull heel thud, then the crunch of the sole.
Samples Footstep() {
    Samples out(Frames(0.28f), 0.0f);
    Rng rng(404);
    Biquad lp = Biquad::LowPass(700.0f), hp = Biquad::HighPass(2500.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate, n = rng.Signed();
        phase += kTau * 70.0f / kSampleRate;
        float heel = std::sin(phase) * Env(t, 0.002f, 0.03f) + lp.Run(n) * Env(t, 0.002f, 0.04f);
        // The sole lands 45 ms after the heel, so its envelope runs on its own clock.
        float t2 = std::max(0.0f, t - 0.045f);
        // About three samples in ten keep full level and the rest drop to 0.6, which roughens the
        // noise. The extra random draw is part of the sequence, so removing it changes all later
        // noise.
        float crunch =
            hp.Run(n) * (t > 0.045f ? Env(t2, 0.004f, 0.03f) : 0.0f) * (0.6f + 0.4f * (rng.Uniform() > 0.7f));
        out[i] = heel + 0.35f * crunch;
    }
    return out;
}

/// An interface click: a bright tick and a softer second tick as the button settles.
Samples Click() {
    Samples out(Frames(0.08f), 0.0f);
    Rng rng(505);
    Biquad bp = Biquad::BandPass(3500.0f, 3.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate;
        float a = std::sin(kTau * 1900.0f * t) * Env(t, 0.0005f, 0.006f);
        // The second tick starts 22 ms in, with its sine and envelope both counted from that
        // moment.
        float t2 = std::max(0.0f, t - 0.022f);
        float b = t > 0.022f ? std::sin(kTau * 1300.0f * t2) * Env(t2, 0.0005f, 0.008f) : 0.0f;
        out[i] = a + 0.5f * b + 0.3f * bp.Run(rng.Signed()) * Env(t, 0.0f, 0.004f);
    }
    return out;
}

} // namespace

// These stay outside the unnamed namespace to have external linkage.
Samples BattleMusic();
Samples LobbyMusic();
Samples BossMusic();
Samples GameOverMusic();
void AddWeaponSounds(OutputGroup& group);
void AddArsenalSounds(OutputGroup& group);
void AddInterfaceSounds(OutputGroup& group);

OutputGroup SoundGroup() {
    OutputGroup g{"sounds", {}};
    g.outputs.push_back({"pistol_shot.wav", [] { return OneShot(PistolShot()); }});
    // v is captured by value because the stored function outlives the loop; the seeds are 900,
    // 917, 934 and 951.
    for (unsigned v = 0; v < 4; ++v)
        g.outputs.push_back(
            {"zombie_groan_" + std::to_string(v) + ".wav", [v] { return OneShot(Groan(900 + v * 17)); }});
    g.outputs.push_back({"zombie_hit.wav", [] { return OneShot(Hit()); }});
    g.outputs.push_back({"footstep.wav", [] { return OneShot(Footstep()); }});
    g.outputs.push_back({"button_click.wav", [] { return OneShot(Click(), 0.7f); }});
    g.outputs.push_back({"music_battle.wav", [] { return EncodeWav(BattleMusic(), 0.8f); }});
    g.outputs.push_back({"music_lobby.wav", [] { return EncodeWav(LobbyMusic(), 0.8f); }});
    g.outputs.push_back({"music_boss.wav", [] { return EncodeWav(BossMusic(), 0.8f); }});
    g.outputs.push_back({"music_gameover.wav", [] { return EncodeWav(GameOverMusic(), 0.8f); }});
    AddWeaponSounds(g);
    AddArsenalSounds(g);
    AddInterfaceSounds(g);
    return g;
}

} // namespace artgen
