#include "Field.hpp"
#include "Mesher.hpp"
#include "Noise.hpp"
#include "ZombieRig.hpp"
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/exponential.hpp>
#include <glm/geometric.hpp>

namespace artgen {

Field ZombieField(const Rig& rig, const ZombieKind& kind);

namespace {

constexpr size_t kBodyTriangles = 1500; ///< Per skin; each doubles the cost of skinning that zombie.

glm::vec3 Linear(glm::vec3 srgb) {
    return glm::pow(srgb, glm::vec3(2.2f));
}

float Band(float lo, float hi, float x) {
    return std::clamp((x - lo) / (hi - lo), 0.0f, 1.0f);
}

/// Paints one vertex: the zone's colour, then tears, stains, grime and the face, then baked occlusion.
class Painter {
public:
    Painter(const Field& f, const Rig& r, const ZombieKind& k, const Palette& p, unsigned s)
        : field(f), rig(r), kind(k), pal(p), seed(s), head(r.BindPosition(Head)) {}

    glm::vec3 Paint(glm::vec3 p, glm::vec3 n) const {
        const Blob& blob = field.blobs[field.Nearest(p)];
        int zone = blob.zone;
        for (const Blob& carve : field.blobs)
            if (carve.carve && field.BlobDistance(carve, p) < 0.009f * kind.shape.scale)
                zone = carve.zone;
        glm::vec3 c = Base(zone, blob.bone, p);
        float ao = Occlusion(field, p, n);
        return Linear(c * std::pow(ao, 0.9f));
    }

private:
    const Field& field;
    const Rig& rig;
    const ZombieKind& kind;
    const Palette& pal;
    unsigned seed;
    glm::vec3 head;

    glm::vec3 Base(int zone, int bone, glm::vec3 p) const {
        switch (zone) {
        case Shirt:
        case Pants:
            return Cloth(zone == Shirt ? pal.shirt : pal.pants, p, Hem(bone));
        case Shoes:
            return pal.shoes * (0.8f + 0.3f * ValueNoise(p * 20.0f, seed));
        case Hat:
            return pal.hat * (0.85f + 0.2f * ValueNoise(p * 15.0f, seed));
        case Belt:
            return glm::vec3(0.18f, 0.12f, 0.08f);
        case Mouth:
            return glm::vec3(0.28f, 0.03f, 0.03f);
        case Socket:
            return glm::vec3(0.1f, 0.05f, 0.05f);
        default:
            return bone == Head || bone == Neck ? Face(p) : Flesh(p);
        }
    }

    glm::vec3 Flesh(glm::vec3 p) const {
        glm::vec3 c = pal.skin * (0.82f + 0.3f * ValueNoise(p * 14.0f, seed + 3));
        float bruise = Band(0.58f, 0.7f, Fbm(p * 5.0f, seed + 11));
        c = glm::mix(c, pal.skin * glm::vec3(0.55f, 0.45f, 0.6f), bruise * 0.7f);
        float wound = Band(0.69f, 0.74f, Fbm(p * 6.0f + 3.0f, seed + 5));
        return glm::mix(c, glm::vec3(0.5f, 0.06f, 0.05f), wound);
    }

    glm::vec3 Face(glm::vec3 p) const {
        glm::vec3 rel = (p - head) / (kind.shape.scale * kind.shape.head * kCartoonHead);
        glm::vec3 c = Flesh(p);
        // Dark rings round the eyes and a trickle of blood from the mouth: the face reads at 20 m.
        for (int side : {1, -1}) {
            float d =
                glm::length((rel - glm::vec3(side * 0.037f, 0.1f, 0.093f)) / glm::vec3(1.0f, 1.2f, 1.0f));
            c *= 0.55f + 0.45f * Band(0.025f, 0.05f, d);
        }
        if (rel.z > 0.05f && rel.y < 0.04f && rel.y > -0.02f &&
            std::fabs(rel.x) < 0.035f - 0.3f * (0.04f - rel.y))
            c = glm::mix(c, glm::vec3(0.45f, 0.04f, 0.04f), 0.85f);
        bool hatted = kind.hat == 1 || kind.hat == 2;
        float line = 0.075f + 0.5f * std::max(rel.z, 0.0f);
        if (!hatted && rel.y > line && Fbm(p * 9.0f, seed + 21) > 0.33f)
            c = pal.hair * (0.8f + 0.3f * ValueNoise(p * 30.0f, seed + 2));
        return c;
    }

    // Hems (shirt tails, cuffs, trouser bottoms) are where cloth rips first, so they tear more.
    static bool Hem(int bone) {
        return bone == Spine01 || bone == Hips || bone == ElbowL || bone == ElbowR || bone == LowerLegL ||
               bone == LowerLegR;
    }

    glm::vec3 Cloth(glm::vec3 base, glm::vec3 p, bool hem) const {
        float tear = Fbm(p * 5.0f, seed + 31) + (hem ? 0.1f : 0.0f);
        if (tear > 0.68f)
            return Flesh(p) * 0.85f;
        glm::vec3 c = base * (0.85f + 0.25f * ValueNoise(p * 18.0f, seed + 7));
        if (tear > 0.64f)
            c *= 0.5f; // a frayed, darker rim round each hole
        float blood = Band(0.66f, 0.72f, Fbm(p * 4.5f + 7.0f, seed + 17));
        c = glm::mix(c, glm::vec3(0.4f, 0.04f, 0.03f), blood * 0.9f);
        // Grime climbs up from the ground.
        return c * (0.7f + 0.3f * Band(0.0f, 0.7f * kind.shape.scale, p.y));
    }
};

Mesh Eyes(const Rig& rig, const ZombieKind& kind) {
    Mesh m;
    float k = kind.shape.scale * kind.shape.head * kCartoonHead;
    glm::vec3 head = rig.BindPosition(Head);
    const int rings = 5, segs = 8;
    for (int side : {1, -1}) {
        glm::vec3 c = head + glm::vec3(side * 0.037f, 0.1f, 0.088f) * k;
        float r = 0.017f * k;
        uint32_t base = uint32_t(m.vertices.size());
        for (int i = 0; i <= rings; ++i)
            for (int j = 0; j < segs; ++j) {
                float th = float(i) / rings * 3.14159265f, ph = float(j) / segs * 6.2831853f;
                glm::vec3 n(std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph));
                Vertex v{.position = c + n * r,
                         .normal = n,
                         .color = glm::vec4(1.0f, 0.85f, 0.35f, 1.0f),
                         .joints = glm::u16vec4(Head, 0, 0, 0)};
                m.vertices.push_back(v);
            }
        for (int i = 0; i < rings; ++i)
            for (int j = 0; j < segs; ++j) {
                uint32_t a = base + uint32_t(i * segs + j), b = base + uint32_t(i * segs + (j + 1) % segs);
                uint32_t cc = a + segs, d = b + segs;
                m.indices.insert(m.indices.end(), {a, b, cc, b, d, cc});
            }
    }
    return m;
}

} // namespace

Model BuildZombie(const ZombieKind& kind) {
    Model model;
    model.name = kind.file;
    Rig rig = MakeZombieRig(kind.shape);
    model.joints = rig.joints;
    model.materials = {Material{.name = "ZombieSkin"}, Material{.name = "ZombieEyes",
                                                                .baseColor = glm::vec4(1.0f),
                                                                .emissive = {1.0f, 0.8f, 0.3f},
                                                                .roughness = 0.3f}};
    Field field = ZombieField(rig, kind);
    Mesh body = Polygonise(field, 0.014f * kind.shape.scale, kBodyTriangles);
    BindToBlobs(body, field);
    for (size_t s = 0; s < kind.skins.size(); ++s) {
        Painter painter(field, rig, kind, kind.skins[s], kind.seed * 7919u + unsigned(s) * 131u);
        Mesh skin = body;
        for (Vertex& v : skin.vertices)
            v.color = glm::vec4(painter.Paint(v.position, v.normal), 1.0f);
        model.meshes.push_back(MeshNode{"Skin_" + std::to_string(s), std::move(skin), 0, true});
    }
    model.meshes.push_back(MeshNode{"Eyes", Eyes(rig, kind), 1, true});
    AddZombieClips(model, rig, kind);
    return model;
}

} // namespace artgen
