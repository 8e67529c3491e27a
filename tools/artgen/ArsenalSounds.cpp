#include "Outputs.hpp"
#include "Rng.hpp"
#include "Synth.hpp"
#include "Wav.hpp"
#include <cmath>
#include <functional>
#include <string>

namespace artgen {
namespace {

constexpr float kTau = 6.2831853f;

/// Electricity: a buzzing sawtooth at `hz` torn by crackling bursts of bright noise, over `length`.
Samples Arc(float length, float hz, float crackle, float decay, unsigned seed) {
    Samples out(Frames(length), 0.0f);
    Rng rng(seed);
    Biquad body = Biquad::BandPass(hz * 6.0f, 0.9f), hiss = Biquad::HighPass(3000.0f);
    float phase = 0.0f, burst = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate;
        phase += hz * (1.0f + 0.1f * std::sin(kTau * 7.0f * t)) / kSampleRate;
        phase -= std::floor(phase);
        if (rng.Uniform() < crackle)
            burst = rng.Range(0.5f, 1.0f);
        burst *= 0.996f;
        float saw = 2.0f * phase - 1.0f, n = rng.Signed();
        out[i] = (0.4f * saw + body.Run(saw + 0.4f * n) + 1.2f * hiss.Run(n) * burst) * Env(t, 0.002f, decay);
    }
    return out;
}

/// A rising whine from `from` to `to` Hz over the length, as a coil or a motor spins up.
Samples Whine(float length, float from, float to, unsigned seed) {
    Samples out(Frames(length), 0.0f);
    Rng rng(seed);
    Biquad hiss = Biquad::BandPass(2000.0f, 1.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float u = float(i) / float(out.size());
        phase += kTau * (from + (to - from) * u * u) / kSampleRate;
        out[i] = (std::sin(phase) + 0.3f * std::sin(2.0f * phase) + 0.2f * hiss.Run(rng.Signed())) *
                 std::min(1.0f, u * 8.0f) * std::min(1.0f, (1.0f - u) * 20.0f);
    }
    return out;
}

/// Air torn by something thrown: band-passed noise swept from `low` to `high` and back.
Samples Swish(float length, float low, float high, unsigned seed) {
    Samples out(Frames(length), 0.0f);
    Rng rng(seed);
    Biquad bp = Biquad::BandPass(low, 1.5f);
    for (size_t i = 0; i < out.size(); ++i) {
        float u = float(i) / float(out.size()), speed = std::sin(3.14159265f * u);
        if (i % 64 == 0)
            bp = Biquad::BandPass(low + (high - low) * speed, 1.5f).WithStateOf(bp);
        out[i] = bp.Run(rng.Signed()) * speed * speed * speed;
    }
    return out;
}

/// A ring of struck steel: inharmonic partials fading over `decay` seconds.
void AddRing(Samples& out, float at, float hz, float gain, float decay) {
    for (size_t i = Frames(at); i < out.size(); ++i) {
        float t = float(i) / kSampleRate - at;
        out[i] += gain * std::exp(-t / decay) *
                  (std::sin(kTau * hz * t) + 0.5f * std::sin(kTau * hz * 2.76f * t) +
                   0.3f * std::sin(kTau * hz * 5.4f * t));
    }
}

/// The seamless loop of a steady hum: its overrun cross-faded back over its start.
Samples Looped(float seconds, const std::function<float(float, Rng&)>& sample, unsigned seed) {
    const size_t length = Frames(seconds), fold = Frames(0.25f);
    Samples raw(length + fold);
    Rng rng(seed);
    for (size_t i = 0; i < raw.size(); ++i)
        raw[i] = sample(float(i) / kSampleRate, rng);
    Samples out(raw.begin(), raw.begin() + long(length));
    for (size_t i = 0; i < fold; ++i) {
        float k = float(i) / float(fold);
        out[i] = raw[i] * k + raw[length + i] * (1.0f - k);
    }
    return out;
}

/// The minigun's barrels coming up to speed (`up`) or running down once the trigger is let go: a motor
/// whine and the whirr of the barrels passing, both rising or falling with the speed. The speed eases in
/// towards full, as a motor against the cluster's weight does, and dies away slowly on the way down.
Samples BarrelSpin(float length, bool up, unsigned seed) {
    Samples out(Frames(length), 0.0f);
    Rng rng(seed);
    Biquad whirr = Biquad::BandPass(900.0f, 1.2f);
    float motor = 0.0f, barrels = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float u = float(i) / float(out.size());
        float speed = up ? 1.0f - (1.0f - u) * (1.0f - u) : (1.0f - u) * std::exp(-2.0f * u);
        if (i % 64 == 0)
            whirr = Biquad::BandPass(700.0f + 1600.0f * speed, 1.2f).WithStateOf(whirr);
        motor += kTau * (60.0f + 360.0f * speed) / kSampleRate;
        // Six barrels at up to 7.5 turns a second: each pass is a swell in the whirr.
        barrels += kTau * 45.0f * speed / kSampleRate;
        float hum = std::sin(motor) + 0.35f * std::sin(2.0f * motor) + 0.15f * std::sin(3.0f * motor);
        float pass = 0.55f + 0.45f * std::sin(barrels);
        float loud = up ? 0.25f + 0.75f * speed : std::pow(speed, 0.7f);
        out[i] = (0.45f * hum + 1.4f * whirr.Run(rng.Signed()) * pass) * loud * std::min(1.0f, u * 60.0f);
    }
    // The motor's clutch biting as the trigger goes down.
    if (up)
        AddRing(out, 0.0f, 260.0f, 0.35f, 0.03f);
    return out;
}

Samples ChargeShot() {
    Samples out = Arc(0.9f, 90.0f, 0.01f, 0.25f, 701);
    Biquad lp = Biquad::LowPass(300.0f);
    Rng rng(702);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate;
        phase += kTau * (40.0f + 200.0f * std::exp(-t / 0.05f)) / kSampleRate;
        out[i] +=
            1.5f * std::sin(phase) * Env(t, 0.002f, 0.15f) + lp.Run(rng.Signed()) * Env(t, 0.005f, 0.3f);
    }
    return out;
}

Samples SawLaunch() {
    Samples out = Whine(0.5f, 900.0f, 1500.0f, 703);
    Samples thunk(Frames(0.5f), 0.0f);
    AddRing(thunk, 0.0f, 700.0f, 0.5f, 0.08f);
    MixInto(out, thunk, 0, 1.0f);
    return out;
}

/// A flying blade biting into a body: a wet crunch under the bright, short ring of its teeth.
Samples SawHit() {
    Samples out(Frames(0.45f), 0.0f);
    Rng rng(716);
    Biquad crunch = Biquad::LowPass(900.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate;
        out[i] = 1.1f * crunch.Run(rng.Signed()) * Env(t, 0.001f, 0.05f) *
                 (0.7f + 0.3f * std::sin(kTau * 60.0f * t));
    }
    AddRing(out, 0.0f, 1350.0f, 0.35f, 0.12f);
    return out;
}

/// The blade tearing loose and leaping on: a steel ping and the air it cuts, rising.
Samples SawBound() {
    Samples out = Swish(0.3f, 1200.0f, 3500.0f, 717);
    AddRing(out, 0.0f, 2100.0f, 0.3f, 0.07f);
    return out;
}

Samples FireworkLaunch() {
    Samples out = Swish(1.2f, 1500.0f, 4000.0f, 704);
    Rng rng(705);
    for (int pop = 0; pop < 5; ++pop) {
        float at = 0.02f + 0.09f * float(pop);
        Biquad hp = Biquad::HighPass(800.0f);
        for (size_t i = Frames(at); i < out.size(); ++i)
            out[i] += 0.8f * hp.Run(rng.Signed()) * Env(float(i) / kSampleRate - at, 0.001f, 0.03f);
    }
    return out;
}

Samples BladeSwing() {
    Samples out = Swish(0.4f, 700.0f, 2200.0f, 706);
    AddRing(out, 0.05f, 1800.0f, 0.12f, 0.25f);
    return out;
}

Samples CanThrow() {
    Samples out = Swish(0.45f, 250.0f, 900.0f, 707);
    Rng rng(708);
    Biquad slosh = Biquad::BandPass(350.0f, 2.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate;
        out[i] +=
            0.6f * slosh.Run(rng.Signed()) * Env(t, 0.05f, 0.12f) * (0.6f + 0.4f * std::sin(kTau * 9.0f * t));
    }
    return out;
}

} // namespace

/// The shots, throws and hums of the special weapons, each in its own voice.
void AddArsenalSounds(OutputGroup& g) {
    auto add = [&](const std::string& file, std::function<Samples()> make) {
        g.outputs.push_back({file, [make] { return OneShot(make()); }});
    };
    add("lightning_zap.wav", [] { return Arc(0.45f, 120.0f, 0.004f, 0.18f, 709); });
    add("charge_shot.wav", ChargeShot);
    add("charge_hum.wav", [] { return Whine(1.2f, 180.0f, 900.0f, 710); });
    add("saw_launch.wav", SawLaunch);
    add("firework_launch.wav", FireworkLaunch);
    add("shuriken_throw.wav", [] { return Swish(0.22f, 1800.0f, 5000.0f, 711); });
    add("saw_hit.wav", SawHit);
    add("saw_bound.wav", SawBound);
    add("blade_swing.wav", BladeSwing);
    add("can_throw.wav", CanThrow);
    // Under the shots: at full speed the hum is half as loud as a shot's crack.
    g.outputs.push_back({"minigun_spin_up.wav", [] { return OneShot(BarrelSpin(0.45f, true, 714), 0.5f); }});
    g.outputs.push_back(
        {"minigun_spin_down.wav", [] { return OneShot(BarrelSpin(0.7f, false, 715), 0.5f); }});
    g.outputs.push_back({"lightning_idle_loop.wav", [] {
                             return EncodeWav(Looped(
                                                  2.0f,
                                                  [](float t, Rng& rng) {
                                                      return 0.6f * std::sin(kTau * 60.0f * t) +
                                                             0.25f * std::sin(kTau * 180.0f * t) +
                                                             0.05f * rng.Signed();
                                                  },
                                                  712),
                                              0.5f);
                         }});
    // A spinning blade in flight: the whirr of its teeth, swelling with each of its 24 turns a second.
    g.outputs.push_back({"saw_flight_loop.wav", [] {
                             Biquad whirr = Biquad::BandPass(1600.0f, 1.4f);
                             return EncodeWav(Looped(
                                                  1.0f,
                                                  [whirr](float t, Rng& rng) mutable {
                                                      float turn = 0.6f + 0.4f * std::sin(kTau * 24.0f * t);
                                                      return 1.2f * whirr.Run(rng.Signed()) * turn +
                                                             0.2f * std::sin(kTau * 480.0f * t);
                                                  },
                                                  718),
                                              0.5f);
                         }});
    g.outputs.push_back({"saw_idle_loop.wav", [] {
                             return EncodeWav(Looped(
                                                  2.0f,
                                                  [](float t, Rng& rng) {
                                                      return 0.5f * std::sin(kTau * 220.0f * t) +
                                                             0.3f * std::sin(kTau * 440.0f * t) +
                                                             0.1f * rng.Signed();
                                                  },
                                                  713),
                                              0.5f);
                         }});
}

} // namespace artgen
