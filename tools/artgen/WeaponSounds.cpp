#include "Outputs.hpp"
#include "Rng.hpp"
#include "Synth.hpp"
#include "Wav.hpp"
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace artgen {
namespace {

constexpr float kTau = 6.2831853f;

/// A sharp contact: a burst of high-passed noise, with an optional metallic ring of three inharmonic
/// partials (Hz of the lowest; 0 for none).
struct Contact {
    float at, gain, decay, highPass, ring;
};

/// A scrape or a rustle: band-passed noise swelling and fading over its length.
struct Scrape {
    float at, length, hz, gain, q = 1.2f;
};

/// Mechanisms (magazines, bolts, pumps) as a score of contacts and scrapes.
Samples Mechanism(float length, unsigned seed, std::vector<Contact> contacts, std::vector<Scrape> scrapes) {
    Samples out(Frames(length), 0.0f);
    Rng rng(seed);
    for (const Contact& c : contacts) {
        Biquad hp = Biquad::HighPass(c.highPass);
        for (size_t i = Frames(c.at); i < out.size(); ++i) {
            float t = float(i) / kSampleRate - c.at;
            float ring = 0.0f;
            if (c.ring > 0.0f)
                ring = (std::sin(kTau * c.ring * t) + 0.6f * std::sin(kTau * c.ring * 1.52f * t) +
                        0.35f * std::sin(kTau * c.ring * 2.37f * t)) *
                       std::exp(-t / (c.decay * 8.0f)) * 0.25f;
            out[i] += c.gain * (hp.Run(rng.Signed()) * Env(t, 0.0004f, c.decay) + ring);
        }
    }
    for (const Scrape& s : scrapes) {
        Biquad bp = Biquad::BandPass(s.hz, s.q);
        size_t from = Frames(s.at), to = std::min(out.size(), Frames(s.at + s.length));
        for (size_t i = from; i < to; ++i) {
            float u = float(i - from) / float(to - from), bell = std::sin(3.14159265f * u);
            // A scrape is rough: its level flickers as the surfaces catch.
            out[i] += s.gain * bp.Run(rng.Signed()) * bell * bell * (0.7f + 0.3f * rng.Uniform());
        }
    }
    return out;
}

struct ShotVoice {
    float length, thumpHz, thumpDrop, thumpDecay, crackHz, crackDecay, tailHz, tailDecay, tailGain;
};

/// A gunshot in layers, as the pistol's: the mechanism's click, a dropping thump, the crack and a
/// rolling tail; the voice sets the calibre.
Samples Shot(const ShotVoice& v, unsigned seed) {
    Samples out(Frames(v.length), 0.0f);
    Rng rng(seed);
    Biquad clickHp = Biquad::HighPass(3500.0f), crackLp = Biquad::LowPass(v.crackHz),
           tailBp = Biquad::BandPass(v.tailHz, 0.6f), tailLp = Biquad::LowPass(v.tailHz * 2.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate, n = rng.Signed();
        phase += kTau * (v.thumpHz + v.thumpDrop * std::exp(-t / 0.02f)) / kSampleRate;
        float click = clickHp.Run(n) * Env(t, 0.0003f, 0.003f);
        float thump = std::sin(phase) * Env(t, 0.001f, v.thumpDecay);
        float crack = crackLp.Run(n) * Env(t, 0.0008f, v.crackDecay);
        float tail = tailLp.Run(tailBp.Run(n)) * Env(t, 0.01f, v.tailDecay) *
                     (0.8f + 0.2f * std::sin(kTau * 6.0f * t));
        out[i] = 0.5f * click + 0.9f * thump + 0.8f * crack + v.tailGain * tail;
    }
    return out;
}

/// Air cut by a swung bar: band-passed noise whose pitch rises and falls with the speed of the swing.
Samples Whoosh(float length, unsigned seed) {
    Samples out(Frames(length), 0.0f);
    Rng rng(seed);
    Biquad bp = Biquad::BandPass(600.0f, 1.5f);
    for (size_t i = 0; i < out.size(); ++i) {
        float u = float(i) / float(out.size()), speed = std::sin(3.14159265f * u);
        if (i % 64 == 0)
            bp = Biquad::BandPass(500.0f + 1100.0f * speed, 1.5f).WithStateOf(bp);
        out[i] = bp.Run(rng.Signed()) * speed * speed * speed;
    }
    return out;
}

/// Steel on flesh and bone: a heavy thud under a short, dull ring of the bar.
Samples BarHit() {
    Samples out = Mechanism(0.5f, 613, {{0.0f, 0.5f, 0.02f, 200.0f, 480.0f}}, {});
    Rng rng(614);
    Biquad lp = Biquad::LowPass(700.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate;
        phase += kTau * (60.0f + 80.0f * std::exp(-t / 0.025f)) / kSampleRate;
        out[i] += 1.2f * std::sin(phase) * Env(t, 0.001f, 0.06f) +
                  0.8f * lp.Run(rng.Signed()) * Env(t, 0.001f, 0.05f);
    }
    return out;
}

/// The launch: a thump, then the motor's roar tearing away, rising in pitch as it goes.
Samples RocketLaunch() {
    Samples out(Frames(1.3f), 0.0f);
    Rng rng(615);
    Biquad bp = Biquad::BandPass(400.0f, 0.8f), lp = Biquad::LowPass(500.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate;
        if (i % 64 == 0)
            bp = Biquad::BandPass(350.0f + 900.0f * std::min(1.0f, t / 0.8f), 0.8f).WithStateOf(bp);
        phase += kTau * (45.0f + 60.0f * std::exp(-t / 0.03f)) / kSampleRate;
        float n = rng.Signed();
        float roar = bp.Run(n) * Env(t, 0.03f, 0.35f), rumble = lp.Run(n) * Env(t, 0.005f, 0.12f);
        out[i] = std::sin(phase) * Env(t, 0.002f, 0.08f) + 1.6f * roar + 0.9f * rumble;
    }
    return out;
}

/// A blast: a deep falling boom, a wall of low noise rolling off, and debris crackling down after it.
Samples Explosion() {
    Samples out(Frames(2.4f), 0.0f);
    Rng rng(616);
    Biquad lp = Biquad::LowPass(400.0f), mid = Biquad::BandPass(900.0f, 0.7f),
           crackHp = Biquad::HighPass(2500.0f);
    float phase = 0.0f, crackle = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate, n = rng.Signed();
        phase += kTau * (32.0f + 70.0f * std::exp(-t / 0.08f)) / kSampleRate;
        float boom = std::sin(phase) * Env(t, 0.004f, 0.35f);
        float roll = lp.Run(n) * Env(t, 0.01f, 0.6f) + 0.4f * mid.Run(n) * Env(t, 0.002f, 0.15f);
        // Sparse pops thinning out over time: falling grit and burning bits.
        if (rng.Uniform() < 0.004f * std::exp(-t / 0.9f))
            crackle = rng.Range(0.3f, 1.0f);
        crackle *= 0.992f;
        out[i] = 1.3f * boom + 1.5f * roll + 0.5f * crackHp.Run(n * crackle);
    }
    return out;
}

/// The first `length` samples of `raw`, with what runs past them cross-faded back over the start: the
/// end then flows into the beginning, so the sound loops without a seam.
Samples Folded(const Samples& raw, size_t length) {
    Samples out(raw.begin(), raw.begin() + long(length));
    size_t fold = raw.size() - length;
    for (size_t i = 0; i < fold; ++i) {
        float k = float(i) / float(fold);
        out[i] = raw[i] * k + raw[length + i] * (1.0f - k);
    }
    return out;
}

/// A fire's steady roar with crackles, made seamless by folding its overrun back over its start.
Samples FireLoop() {
    const size_t length = Frames(4.0f), fold = Frames(0.5f);
    Samples raw(length + fold, 0.0f);
    Rng rng(617);
    Biquad lp = Biquad::LowPass(600.0f), bp = Biquad::BandPass(1800.0f, 0.9f), hp = Biquad::HighPass(3000.0f);
    float pop = 0.0f, sway = 0.0f;
    for (size_t i = 0; i < raw.size(); ++i) {
        float n = rng.Signed();
        if (i % 2205 == 0)
            sway = rng.Range(0.75f, 1.0f);
        if (rng.Uniform() < 0.0009f)
            pop = rng.Range(0.4f, 1.0f);
        pop *= 0.985f;
        raw[i] = 0.9f * lp.Run(n) * sway + 0.25f * bp.Run(n) + 0.7f * hp.Run(n * pop);
    }
    return Folded(raw, length);
}

/// A two-stroke engine: a buzzing pulse at its firing rate `hz`, rasped by noise, through a hollow
/// housing resonance; `seconds` long, with its overrun folded back so it can loop.
Samples Engine(float hz, float seconds, float rasp, unsigned seed, bool loop) {
    const size_t length = Frames(seconds), fold = loop ? Frames(0.25f) : 0;
    Samples raw(length + fold, 0.0f);
    Rng rng(seed);
    Biquad body = Biquad::BandPass(hz * 4.0f, 1.2f), hiss = Biquad::HighPass(2500.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < raw.size(); ++i) {
        float t = float(i) / kSampleRate;
        phase += hz * (1.0f + 0.02f * std::sin(kTau * 3.0f * t)) / kSampleRate;
        phase -= std::floor(phase);
        float pulse = phase < 0.3f ? 1.0f : -0.43f;
        float n = rng.Signed();
        raw[i] = 0.6f * pulse + 1.4f * body.Run(pulse + 0.3f * n) +
                 rasp * hiss.Run(n) * (phase < 0.3f ? 1.0f : 0.4f);
    }
    return loop ? Folded(raw, length) : raw;
}

/// The engine running up from idle into a cut and back: the sound of the blade biting.
Samples ChainsawCut() {
    Samples out(Frames(0.8f), 0.0f);
    Rng rng(631);
    Biquad body = Biquad::BandPass(400.0f, 1.0f), chew = Biquad::BandPass(3000.0f, 0.8f);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate, rev = std::sin(3.14159265f * std::min(1.0f, t / 0.8f));
        float hz = 50.0f + 80.0f * rev;
        phase += hz / kSampleRate;
        phase -= std::floor(phase);
        float pulse = phase < 0.3f ? 1.0f : -0.43f, n = rng.Signed();
        out[i] = 0.5f * pulse + body.Run(pulse + 0.3f * n) +
                 1.2f * rev * chew.Run(n) * (0.6f + 0.4f * rng.Uniform());
    }
    return out;
}

/// The engine dying away when the trigger is let go: its firing rate and its loudness sink together.
Samples ChainsawWindDown() {
    Samples out(Frames(1.0f), 0.0f);
    Rng rng(632);
    Biquad body = Biquad::BandPass(300.0f, 1.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / kSampleRate;
        phase += (45.0f + 75.0f * std::exp(-t / 0.25f)) / kSampleRate;
        phase -= std::floor(phase);
        float pulse = phase < 0.3f ? 1.0f : -0.43f;
        out[i] = (0.5f * pulse + body.Run(pulse + 0.3f * rng.Signed())) * Env(t, 0.002f, 0.45f);
    }
    return out;
}

/// A zombie's foot: a dragged scrape of the sole, then the dull weight landing.
Samples ZombieStep(unsigned seed) {
    Rng rng(seed);
    float drag = rng.Range(0.08f, 0.16f);
    Samples out = Mechanism(0.45f, seed, {{drag, 0.25f, 0.02f, 1500.0f, 0.0f}},
                            {{0.0f, drag + 0.03f, rng.Range(900.0f, 1500.0f), 0.45f, 0.7f}});
    Biquad lp = Biquad::LowPass(500.0f);
    float phase = 0.0f, hz = rng.Range(55.0f, 75.0f);
    for (size_t i = Frames(drag); i < out.size(); ++i) {
        float t = float(i) / kSampleRate - drag;
        phase += kTau * hz / kSampleRate;
        out[i] +=
            std::sin(phase) * Env(t, 0.003f, 0.04f) + 0.7f * lp.Run(rng.Signed()) * Env(t, 0.003f, 0.05f);
    }
    return out;
}

} // namespace

void AddWeaponSounds(OutputGroup& g) {
    auto add = [&](const std::string& file, std::function<Samples()> make) {
        g.outputs.push_back({file, [make] { return OneShot(make()); }});
    };
    add("rifle_shot.wav", [] {
        return Shot({0.7f, 55.0f, 120.0f, 0.045f, 3500.0f, 0.025f, 1100.0f, 0.16f, 1.3f}, 601);
    });
    add("minigun_shot.wav", [] {
        return Shot({0.35f, 70.0f, 140.0f, 0.03f, 4200.0f, 0.018f, 1400.0f, 0.08f, 1.0f}, 633);
    });
    add("chainsaw_cut.wav", ChainsawCut);
    add("chainsaw_winddown.wav", ChainsawWindDown);
    add("shotgun_shot.wav", [] {
        return Shot({1.4f, 38.0f, 90.0f, 0.09f, 1600.0f, 0.06f, 600.0f, 0.42f, 1.6f}, 602);
    });
    add("rocket_launch.wav", RocketLaunch);
    add("explosion.wav", Explosion);
    add("crowbar_swing.wav", [] { return Whoosh(0.35f, 603); });
    add("crowbar_hit.wav", BarHit);
    add("mag_out.wav", [] {
        return Mechanism(0.2f, 604,
                         {{0.005f, 0.8f, 0.006f, 2500.0f, 2400.0f}, {0.09f, 0.5f, 0.01f, 1500.0f, 0.0f}},
                         {{0.0f, 0.09f, 1800.0f, 0.6f}});
    });
    add("mag_in.wav", [] {
        return Mechanism(0.22f, 605,
                         {{0.07f, 1.0f, 0.01f, 1800.0f, 1900.0f}, {0.085f, 0.6f, 0.008f, 3000.0f, 2600.0f}},
                         {{0.0f, 0.07f, 1500.0f, 0.5f}});
    });
    add("bolt_release.wav", [] {
        return Mechanism(0.25f, 606,
                         {{0.0f, 0.6f, 0.005f, 3000.0f, 3100.0f}, {0.05f, 1.0f, 0.012f, 1500.0f, 1700.0f}},
                         {{0.005f, 0.045f, 2500.0f, 0.4f}});
    });
    add("pump_back.wav", [] {
        return Mechanism(0.25f, 607, {{0.12f, 1.0f, 0.015f, 1200.0f, 1300.0f}},
                         {{0.0f, 0.12f, 1100.0f, 0.7f}});
    });
    add("pump_forward.wav", [] {
        return Mechanism(0.24f, 608,
                         {{0.1f, 1.0f, 0.012f, 1500.0f, 1500.0f}, {0.115f, 0.5f, 0.006f, 3500.0f, 0.0f}},
                         {{0.0f, 0.1f, 1300.0f, 0.6f}});
    });
    add("shell_insert.wav", [] {
        return Mechanism(0.16f, 609, {{0.06f, 0.7f, 0.008f, 2200.0f, 2000.0f}},
                         {{0.0f, 0.06f, 2000.0f, 0.5f}});
    });
    add("rocket_load.wav", [] {
        return Mechanism(0.5f, 610,
                         {{0.25f, 1.0f, 0.03f, 400.0f, 600.0f}, {0.28f, 0.4f, 0.01f, 2000.0f, 1200.0f}},
                         {{0.0f, 0.25f, 700.0f, 0.8f}});
    });
    add("dry_fire.wav", [] { return Mechanism(0.12f, 611, {{0.0f, 1.0f, 0.004f, 4000.0f, 3600.0f}}, {}); });
    // Raising a weapon: the sleeve's rustle, then the weapon settling in the hands with a rattle.
    add("raise_light.wav", [] {
        return Mechanism(0.35f, 612, {{0.2f, 0.4f, 0.006f, 3000.0f, 2800.0f}},
                         {{0.0f, 0.22f, 700.0f, 0.8f, 0.5f}});
    });
    add("raise_heavy.wav", [] {
        return Mechanism(0.45f, 618,
                         {{0.24f, 0.6f, 0.01f, 1500.0f, 1400.0f}, {0.28f, 0.4f, 0.006f, 3000.0f, 2500.0f}},
                         {{0.0f, 0.3f, 600.0f, 0.9f, 0.5f}});
    });
    // A spent case bouncing on the ground: bright pings, each softer and sooner than the last.
    add("shell_drop.wav", [] {
        return Mechanism(0.45f, 619,
                         {{0.0f, 0.5f, 0.004f, 5000.0f, 4200.0f},
                          {0.11f, 0.3f, 0.003f, 5000.0f, 4350.0f},
                          {0.19f, 0.18f, 0.003f, 5000.0f, 4100.0f},
                          {0.24f, 0.1f, 0.002f, 5000.0f, 4300.0f}},
                         {});
    });
    for (unsigned v = 0; v < 3; ++v)
        add("zombie_step_" + std::to_string(v) + ".wav", [v] { return ZombieStep(620 + v * 7); });
    g.outputs.push_back({"fire_loop.wav", [] { return EncodeWav(FireLoop(), 0.8f); }});
    g.outputs.push_back(
        {"chainsaw_idle_loop.wav", [] { return EncodeWav(Engine(45.0f, 2.0f, 0.3f, 634, true), 0.8f); }});
}

} // namespace artgen
