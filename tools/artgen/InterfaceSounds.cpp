#include "Outputs.hpp"
#include "Rng.hpp"
#include "Synth.hpp"
#include "Wav.hpp"
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace artgen {
namespace {

constexpr float kTau = 6.2831853f;

/// A bell-like note: a fundamental with two softer, slightly inharmonic partials, so chimes shimmer
/// rather than beep.
Samples Bell(float hz, float length, float decay) {
    Samples out(Frames(length), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate, env = Env(t, 0.002f, decay);
        out[i] = env * (std::sin(kTau * hz * t) + 0.35f * std::sin(kTau * hz * 2.01f * t) +
                        0.15f * std::sin(kTau * hz * 3.03f * t) * std::exp(-t / (decay * 0.4f)));
    }
    return out;
}

/// Notes one after another, `step` seconds apart, each ringing under the next.
Samples Arpeggio(const std::vector<float>& hz, float step, float decay, float tail) {
    Samples out(Frames(step * float(hz.size()) + tail), 0.0f);
    for (size_t n = 0; n < hz.size(); ++n)
        MixInto(out, Bell(hz[n], tail + step, decay), Frames(step * float(n)), 1.0f - 0.08f * float(n));
    return out;
}

/// Air moving past: noise through a band-pass whose centre slides from `fromHz` to `toHz`.
Samples Swish(float length, float fromHz, float toHz, unsigned seed) {
    Samples out(Frames(length), 0.0f);
    Rng rng(seed);
    Biquad bp = Biquad::BandPass(fromHz, 1.4f);
    for (size_t i = 0; i < out.size(); ++i) {
        float u = float(i) / float(out.size());
        if (i % 64 == 0)
            bp = Biquad::BandPass(fromHz * std::pow(toHz / fromHz, u), 1.4f).WithStateOf(bp);
        out[i] = bp.Run(rng.Signed()) * std::sin(3.14159f * u);
    }
    return out;
}

/// A dry tick: a short burst of high noise over a pitched knock.
Samples Tick(float hz, float length, unsigned seed) {
    Samples out(Frames(length), 0.0f);
    Rng rng(seed);
    Biquad hp = Biquad::HighPass(2500.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate;
        out[i] = 0.6f * hp.Run(rng.Signed()) * Env(t, 0.0003f, 0.003f) +
                 std::sin(kTau * hz * t) * Env(t, 0.0005f, 0.012f);
    }
    return out;
}

/// Two quick blips, rising for a yes and falling for a no.
Samples Blips(float first, float second) {
    Samples out(Frames(0.2f), 0.0f);
    MixInto(out, Bell(first, 0.1f, 0.03f), 0, 0.9f);
    MixInto(out, Bell(second, 0.12f, 0.04f), Frames(0.07f), 1.0f);
    return out;
}

/// A rising sweep with shimmer: something got better.
Samples Rise(float length, float fromHz, float toHz) {
    Samples out(Frames(length), 0.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate, u = t / length;
        phase += kTau * fromHz * std::pow(toHz / fromHz, u) / kSampleRate;
        float env = std::min(t / 0.02f, 1.0f) * std::exp(-std::max(0.0f, t - length * 0.6f) / 0.08f);
        out[i] = env * (std::sin(phase) +
                        0.3f * std::sin(2.0f * phase) * (0.5f + 0.5f * std::sin(kTau * 18.0f * t)));
    }
    return out;
}

/// Coins counted into a purse: light bell ticks at an even pace, a seamless loop.
Samples CoinLoop() {
    Samples out(Frames(0.48f), 0.0f);
    const float pitches[] = {2637.0f, 3136.0f, 2794.0f, 3322.0f};
    for (int k = 0; k < 4; ++k)
        MixInto(out, Bell(pitches[k], 0.09f, 0.018f), Frames(0.12f * float(k)), 0.8f, true);
    return out;
}

/// The bar's arrow passing a mark: one woody tick and its decay, looped.
Samples WheelLoop() {
    Samples out(Frames(0.12f), 0.0f);
    MixInto(out, Tick(900.0f, 0.1f, 711), 0, 1.0f, true);
    return out;
}

/// The player falls: a low tone sagging under a rush of noise.
Samples Fall() {
    Samples out(Frames(1.4f), 0.0f);
    Rng rng(712);
    Biquad lp = Biquad::LowPass(700.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate;
        phase += kTau * (180.0f * std::exp(-t / 0.7f) + 45.0f) / kSampleRate;
        out[i] = Env(t, 0.01f, 0.5f) * (std::sin(phase) + 0.25f * std::sin(3.0f * phase)) +
                 0.5f * lp.Run(rng.Signed()) * Env(t, 0.05f, 0.3f);
    }
    return out;
}

/// A thump under an open chord: into the fight.
Samples EnterGame() {
    Samples out(Frames(0.9f), 0.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < Frames(0.3f); ++i) {
        float t = float(i) / kSampleRate;
        phase += kTau * (55.0f + 90.0f * std::exp(-t / 0.03f)) / kSampleRate;
        out[i] += 1.2f * std::sin(phase) * Env(t, 0.001f, 0.08f);
    }
    for (float hz : {392.0f, 587.3f, 784.0f})
        MixInto(out, Bell(hz, 0.8f, 0.25f), Frames(0.03f), 0.45f);
    return out;
}

} // namespace

void AddInterfaceSounds(OutputGroup& g) {
    auto add = [&](const std::string& file, std::function<Samples()> make) {
        g.outputs.push_back({file, [make] { return OneShot(make()); }});
    };
    auto loop = [&](const std::string& file, std::function<Samples()> make) {
        g.outputs.push_back({file, [make] { return EncodeWav(make(), 0.8f); }});
    };
    add("ui_cancel.wav", [] { return Blips(880.0f, 660.0f); });
    add("ui_next.wav", [] { return Blips(660.0f, 990.0f); });
    add("ui_enter_game.wav", EnterGame);
    add("ui_select_gun.wav", [] { return Tick(420.0f, 0.12f, 713); });
    add("ui_upgrade.wav", [] { return Rise(0.5f, 330.0f, 1320.0f); });
    add("ui_panel_open.wav", [] { return Swish(0.22f, 700.0f, 2600.0f, 714); });
    add("ui_panel_close.wav", [] { return Swish(0.2f, 2400.0f, 600.0f, 715); });
    add("ui_buy.wav", [] { return Arpeggio({1568.0f, 2093.0f}, 0.06f, 0.12f, 0.25f); });
    add("ui_new_gun.wav", [] {
        return Arpeggio({523.3f, 659.3f, 784.0f, 1046.5f, 1318.5f}, 0.09f, 0.3f, 0.7f);
    });
    add("ui_win.wav", [] { return Arpeggio({523.3f, 659.3f, 784.0f, 1046.5f}, 0.12f, 0.35f, 0.9f); });
    add("ui_lose.wav", [] { return Arpeggio({392.0f, 311.1f, 261.6f, 196.0f}, 0.22f, 0.45f, 1.0f); });
    add("ui_player_dead.wav", Fall);
    loop("ui_coin_count_loop.wav", CoinLoop);
    loop("ui_wheel_tick_loop.wav", WheelLoop);
}

} // namespace artgen
