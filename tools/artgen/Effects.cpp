#include "FpWeapon.hpp"
#include "Glb.hpp"
#include "Noise.hpp"
#include "Outputs.hpp"
#include "Png.hpp"
#include "Rng.hpp"
#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace artgen {

// Effect pictures for particles and decals. Each is straight alpha with its colour carried right out to
// the transparent edge, so filtering never drags a dark fringe in, whether the renderer blends them as
// they are, additively or premultiplied.

namespace {

constexpr float kPi = 3.14159265f;

struct Texel {
    glm::vec3 color;
    float alpha;
};

/// Paints every texel from its position in [-1, 1]² (y up).
Image Paint(int w, int h, const std::function<Texel(glm::vec2)>& f) {
    Image img{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            glm::vec2 p((float(x) + 0.5f) / float(w) * 2.0f - 1.0f,
                        1.0f - (float(y) + 0.5f) / float(h) * 2.0f);
            Texel t = f(p);
            glm::vec3 c = glm::clamp(t.color, 0.0f, 1.0f);
            uint8_t* o = &img.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            for (int k = 0; k < 3; ++k)
                o[k] = uint8_t(std::lround(c[k] * 255.0f));
            o[3] = uint8_t(std::lround(std::clamp(t.alpha, 0.0f, 1.0f) * 255.0f));
        }
    return img;
}

float Smoothstep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

/// Fire's colour by heat in [0, 1]: dull red, orange, yellow, white.
glm::vec3 Heat(float h) {
    h = std::clamp(h, 0.0f, 1.0f);
    return glm::vec3(std::min(1.0f, 0.55f + 1.2f * h), std::clamp(1.6f * h - 0.25f, 0.05f, 1.0f),
                     std::clamp(2.2f * h - 1.3f, 0.0f, 1.0f));
}

/// A star of tapered flame tongues about a white-hot core, seen down the barrel.
Image MuzzleFlash() {
    return Paint(128, 128, [](glm::vec2 p) {
        float r = glm::length(p), a = std::atan2(p.y, p.x);
        float petals = std::pow(std::fabs(std::cos(a * 3.0f + 0.4f)), 6.0f) * 0.55f +
                       std::pow(std::fabs(std::cos(a * 2.0f)), 10.0f) * 0.35f;
        float reach = 0.85f * (0.32f + petals + 0.12f * Fbm({p.x * 3.0f, p.y * 3.0f, 0.5f}, 11));
        float body = 1.0f - Smoothstep(0.0f, reach, r);
        float core = 1.0f - Smoothstep(0.0f, 0.3f, r);
        float heat = std::max(core, body * 0.7f);
        return Texel{Heat(0.35f + 0.65f * heat), std::clamp(body * 1.3f, 0.0f, 1.0f)};
    });
}

/// A streak along x, head at the right: a white core in a yellow glow, fading out towards the tail.
Image Tracer() {
    return Paint(128, 16, [](glm::vec2 p) {
        float along = Smoothstep(-1.0f, 0.7f, p.x) * (1.0f - Smoothstep(0.85f, 1.0f, p.x));
        float across = std::exp(-p.y * p.y * 9.0f), core = std::exp(-p.y * p.y * 60.0f);
        return Texel{glm::mix(glm::vec3(1.0f, 0.8f, 0.35f), glm::vec3(1.0f), core),
                     along * (0.6f * across + 0.4f * core)};
    });
}

/// A decal of cartoon gore: a lumpy pool with thrown drops and spikes round it, darker where it is thick.
Image BloodSplat() {
    Rng rng(707);
    std::vector<glm::vec3> drops; // x, y, radius
    for (int i = 0; i < 14; ++i) {
        float a = rng.Range(0.0f, 2.0f * kPi), d = rng.Range(0.5f, 0.85f);
        drops.push_back({std::cos(a) * d, std::sin(a) * d, rng.Range(0.03f, 0.09f)});
    }
    return Paint(128, 128, [drops](glm::vec2 p) {
        float r = glm::length(p), a = std::atan2(p.y, p.x);
        float edge = 0.42f + 0.14f * Fbm({std::cos(a) * 2.0f, std::sin(a) * 2.0f, 1.0f}, 21) +
                     0.2f * std::pow(Fbm({std::cos(a) * 5.0f, std::sin(a) * 5.0f, 7.0f}, 23), 3.0f);
        float d = r - edge;
        for (const glm::vec3& drop : drops)
            d = std::min(d, glm::length(p - glm::vec2(drop)) - drop.z);
        float alpha = 1.0f - Smoothstep(-0.02f, 0.01f, d);
        float thick = Smoothstep(0.0f, 0.25f, -d);
        glm::vec3 c = glm::mix(glm::vec3(0.5f, 0.02f, 0.02f), glm::vec3(0.28f, 0.0f, 0.01f), thick);
        return Texel{c * (0.9f + 0.2f * ValueNoise({p.x * 8.0f, p.y * 8.0f, 2.0f}, 22)), alpha};
    });
}

/// One falling drop with a highlight: the particle of a hit's spray.
Image BloodDrop() {
    return Paint(32, 32, [](glm::vec2 p) {
        // A teardrop: round below, drawn out to a point above.
        float y = p.y + 0.25f;
        float radius = y < 0.0f ? 0.5f : 0.5f * std::max(0.0f, 1.0f - y / 0.95f);
        float d =
            y < 0.0f ? glm::length(glm::vec2(p.x, y)) - 0.5f : std::max(std::fabs(p.x) - radius, y - 0.9f);
        float highlight =
            std::exp(-glm::dot(p - glm::vec2(-0.2f, -0.15f), p - glm::vec2(-0.2f, -0.15f)) * 30.0f);
        return Texel{glm::mix(glm::vec3(0.55f, 0.02f, 0.02f), glm::vec3(1.0f, 0.6f, 0.6f), highlight),
                     1.0f - Smoothstep(-0.08f, 0.04f, d)};
    });
}

Image Spark() {
    return Paint(32, 32, [](glm::vec2 p) {
        float g = std::exp(-(p.x * p.x * 3.0f + p.y * p.y * 14.0f)),
              core = std::exp(-(p.x * p.x * 12.0f + p.y * p.y * 60.0f));
        return Texel{glm::mix(glm::vec3(1.0f, 0.7f, 0.25f), glm::vec3(1.0f, 1.0f, 0.9f), core),
                     std::min(1.0f, g + core)};
    });
}

/// A soft green cross round a white heart on a faint glow: a mote of a heal kit taking effect.
Image HealMote() {
    return Paint(32, 32, [](glm::vec2 p) {
        glm::vec2 a = glm::abs(p);
        // Distance outside a plus whose arms are 0.44 wide and 1.4 long.
        float outside = std::min(std::max(a.x - 0.22f, a.y - 0.7f), std::max(a.y - 0.22f, a.x - 0.7f));
        float cross = 1.0f - Smoothstep(-0.06f, 0.12f, outside);
        float r2 = glm::dot(p, p);
        float glow = std::exp(-r2 * 4.0f) * 0.45f, core = std::exp(-r2 * 16.0f);
        return Texel{glm::mix(glm::vec3(0.3f, 1.0f, 0.42f), glm::vec3(0.92f, 1.0f, 0.92f), core),
                     std::min(1.0f, cross + glow)};
    });
}

/// A soft, lumpy cloud: the shape of dust and smoke, lighter on top as if lit from above.
Image Cloud(glm::vec3 color, unsigned seed, float density) {
    return Paint(64, 64, [=](glm::vec2 p) {
        float n = Fbm({p.x * 2.5f, p.y * 2.5f, float(seed)}, seed);
        float r = glm::length(p) + (0.5f - n) * 0.5f;
        float alpha = (1.0f - Smoothstep(0.25f, 0.95f, r)) * density * (0.7f + 0.5f * n);
        return Texel{color * (0.8f + 0.3f * p.y + 0.2f * n), alpha};
    });
}

/// A flame tongue, rising: a yellow heart, orange body and red licks at its ragged edge.
Image Flame() {
    return Paint(64, 64, [](glm::vec2 p) {
        float y = (p.y + 1.0f) * 0.5f; // 0 at the base, 1 at the tip
        float width =
            0.72f * std::sqrt(std::max(0.0f, 1.0f - y)) * (0.55f + 0.45f * Smoothstep(0.0f, 0.3f, y));
        float n = Fbm({p.x * 3.0f, p.y * 2.0f - 0.5f, 3.0f}, 31);
        float d = std::fabs(p.x + 0.15f * (n - 0.5f)) / std::max(width, 1e-3f);
        float body = 1.0f - Smoothstep(0.6f, 1.0f, d + 0.35f * (n - 0.5f));
        float heat = (1.0f - d) * (1.0f - 0.6f * y);
        float ends = Smoothstep(0.0f, 0.15f, y) * (1.0f - Smoothstep(0.85f, 0.98f, y));
        return Texel{Heat(std::max(0.42f, 0.3f + 0.8f * heat)), body * ends};
    });
}

/// A strip of lightning along x: a jagged white bolt in a blue glow, meeting its own ends so strips tile.
Image LightningArc() {
    Rng rng(808);
    std::vector<float> kinks(17);
    for (size_t i = 1; i + 1 < kinks.size(); ++i)
        kinks[i] = rng.Range(-0.45f, 0.45f);
    return Paint(256, 32, [kinks](glm::vec2 p) {
        float u = (p.x + 1.0f) * 0.5f * float(kinks.size() - 1);
        size_t i = std::min(size_t(u), kinks.size() - 2);
        float t = u - float(i);
        float line = kinks[i] + (kinks[i + 1] - kinks[i]) * t +
                     0.06f * (ValueNoise({u * 6.0f, 0.0f, 4.0f}, 41) - 0.5f);
        float d = std::fabs(p.y - line);
        float core = std::exp(-d * d * 900.0f), glow = std::exp(-d * d * 40.0f);
        return Texel{glm::mix(glm::vec3(0.45f, 0.65f, 1.0f), glm::vec3(1.0f), core),
                     std::min(1.0f, core + 0.55f * glow)};
    });
}

/// A bullet's mark: a black hole, a ring of crushed and cracked surface, soot fading out.
Image BulletHole() {
    return Paint(64, 64, [](glm::vec2 p) {
        float r = glm::length(p), a = std::atan2(p.y, p.x);
        float cracks = std::pow(std::fabs(std::sin(a * 3.5f + 0.7f) * std::sin(a * 2.2f)), 20.0f) *
                       (1.0f - Smoothstep(0.2f, 0.75f, r));
        float hole = 1.0f - Smoothstep(0.12f, 0.17f, r);
        float soot =
            (1.0f - Smoothstep(0.15f, 0.8f, r)) * (0.6f + 0.4f * Fbm({p.x * 4.0f, p.y * 4.0f, 5.0f}, 51));
        glm::vec3 c = glm::mix(glm::vec3(0.18f, 0.16f, 0.14f), glm::vec3(0.02f), std::max(hole, cracks));
        return Texel{c, std::max({hole, cracks * 0.9f, soot * 0.75f})};
    });
}

/// A billowing ball of fire, white at its heart, sooty at its lumpy rim.
Image Fireball() {
    return Paint(128, 128, [](glm::vec2 p) {
        float n = Fbm({p.x * 2.2f, p.y * 2.2f, 6.0f}, 61);
        float r = glm::length(p) * (0.95f + 0.3f * (0.5f - n));
        float alpha = 1.0f - Smoothstep(0.55f, 0.8f, r);
        float heat = 1.0f - Smoothstep(0.0f, 0.8f, r) + 0.25f * (n - 0.5f);
        glm::vec3 c = glm::mix(glm::vec3(0.36f, 0.2f, 0.12f), Heat(heat), Smoothstep(0.1f, 0.35f, heat));
        return Texel{c, alpha};
    });
}

/// A spent case seen from the side, along x with its head at the left: brass (or a red hull on a brass
/// head for a shotshell), lit from above with a bright band, a dark mouth at the right.
Image CasingPicture(bool shotshell) {
    float halfLength = 0.8f, radius = shotshell ? 0.27f : 0.34f;
    return Paint(32, 32, [=](glm::vec2 p) {
        float d = std::max(std::fabs(p.x) - halfLength, std::fabs(p.y) - radius);
        float alpha = 1.0f - Smoothstep(-0.06f, 0.02f, d);
        float u = (p.x + halfLength) / (2.0f * halfLength); // 0 at the head, 1 at the mouth
        bool head = u < (shotshell ? 0.28f : 0.08f);
        glm::vec3 brass(0.85f, 0.62f, 0.22f), hull(0.75f, 0.1f, 0.07f);
        glm::vec3 c = shotshell && !head ? hull : brass;
        float v = p.y / radius; // -1 underneath, 1 on top
        float shade = 0.55f + 0.35f * v + 0.5f * std::exp(-(v - 0.45f) * (v - 0.45f) * 12.0f);
        if (head)
            shade *= 0.8f;
        if (u > 0.96f)
            c = glm::vec3(0.12f, 0.09f, 0.05f);
        return Texel{c * shade, alpha};
    });
}

/// A spent case, its mouth along +Z, the origin at its middle: brass with a darker rim and a black mouth.
Model Casing(const std::string& name, float radius, float length, bool shotshell) {
    WeaponShapes s;
    s.Node("Casing");
    glm::vec3 brass = Lin({0.78f, 0.6f, 0.26f});
    float h = length * 0.5f;
    s.Tube(-1, {0, 0, -h}, {0, 0, -h + 0.0015f}, radius * 1.08f, radius * 1.08f, brass * 0.8f, 10);
    s.Tube(-1, {0, 0, -h + 0.0015f}, {0, 0, -h + 0.003f}, radius * 0.85f, radius * 0.85f, brass * 0.7f, 10);
    s.Tube(-1, {0, 0, -h + 0.003f}, {0, 0, shotshell ? -h + 0.012f : h}, radius,
           radius * (shotshell ? 1.0f : 0.92f), brass, 10);
    if (shotshell)
        s.Tube(-1, {0, 0, -h + 0.012f}, {0, 0, h}, radius * 0.98f, radius * 0.98f, Lin({0.6f, 0.08f, 0.05f}),
               10);
    s.Tube(-1, {0, 0, h - 0.0005f}, {0, 0, h + 0.0002f}, radius * 0.75f, radius * 0.75f,
           Lin({0.05f, 0.04f, 0.03f}), 10);
    Model m;
    m.name = name;
    m.materials = {Material{.name = "Casing", .roughness = 0.35f, .metallic = 0.8f}};
    Mesh mesh = s.meshes["Casing"];
    for (Vertex& v : mesh.vertices)
        v.joints = glm::u16vec4(0);
    m.meshes.push_back(MeshNode{"Casing", mesh, 0, false});
    return m;
}

} // namespace

OutputGroup EffectGroup() {
    OutputGroup g{"effects", {}};
    auto png = [&](const std::string& file, std::function<Image()> make) {
        g.outputs.push_back({file, [make] { return EncodePng(make()); }});
    };
    png("muzzle_flash.png", MuzzleFlash);
    png("tracer.png", Tracer);
    png("blood_splat.png", BloodSplat);
    png("blood_drop.png", BloodDrop);
    png("spark.png", Spark);
    png("heal_mote.png", HealMote);
    png("dust_puff.png", [] { return Cloud({0.62f, 0.55f, 0.44f}, 71, 0.8f); });
    png("smoke.png", [] { return Cloud({0.45f, 0.45f, 0.47f}, 72, 0.75f); });
    png("flame.png", Flame);
    png("lightning_arc.png", LightningArc);
    png("bullet_hole.png", BulletHole);
    png("explosion_fireball.png", Fireball);
    png("shell_casing.png", [] { return CasingPicture(false); });
    png("shotgun_shell.png", [] { return CasingPicture(true); });
    g.outputs.push_back(
        {"shell_casing.glb", [] { return WriteGlb(Casing("shell_casing", 0.0048f, 0.022f, false)); }});
    g.outputs.push_back(
        {"shotgun_shell.glb", [] { return WriteGlb(Casing("shotgun_shell", 0.0105f, 0.064f, true)); }});
    return g;
}

} // namespace artgen
