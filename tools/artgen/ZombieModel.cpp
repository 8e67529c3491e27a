/*
 * Turns a zombie kind into a finished model: skeleton, painted meshes, eyes and clips. BuildZombie
 * makes the rig and the blob field, meshes the field once, then copies that mesh for each palette
 * and recolours it. Painter serves both stages: Region sorts the surface while meshing, and Paint
 * later turns the stored region of each vertex into a colour. Noise is seeded by the kind, so
 * tears and wounds fall in the same places on all its skins.
 */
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

// Has to match the definition in ZombieBody.cpp; a change to its parameters there must be repeated
// here.
Field ZombieField(const Rig& rig, const ZombieKind& kind);

namespace {

constexpr size_t kBodyTriangles = 1500; ///< Per skin; each doubles the cost of skinning that zombie.
/// Share of the triangles kept for the head and hands: the face and claws are what a player reads first.
constexpr float kFaceShare = 0.32f;

// Approximates the sRGB curve with a power of 2.2, so 0.5 becomes about 0.22. Inputs must not be
// negative.
glm::vec3 Linear(glm::vec3 srgb) {
    return glm::pow(srgb, glm::vec3(2.2f));
}

// Linear ramp from 0 at lo to 1 at hi, flat outside. The two limits must differ, or it divides by
// zero.
float Band(float lo, float hi, float x) {
    return std::clamp((x - lo) / (hi - lo), 0.0f, 1.0f);
}

/// Paints a body in two steps. `Region` decides, once a body, what each bit of surface is: its cloth
/// zone, whether the cloth is torn through or soaked, whether skin is wounded. The mesher keeps the
/// regions' edges crisp. `Paint` then colours a vertex of a region with one skin's palette, adds the
/// face, grime and baked occlusion.
class Painter {
public:
    // The low four bits hold the zone and the flags sit above them, so a zone value past 15 would
    // run into kTorn.
    static constexpr int kTorn = 16, kBloody = 32, kFrayed = 64, kZoneMask = 15;

    // Keeps references to the field and the kind, so both must outlive the painter.
    Painter(const Field& f, const Rig& r, const ZombieKind& k)
        : field(f), kind(k), seed(k.seed), head(r.BindPosition(Head)) {}

    // Head and hands get an extra bit so the mesher can give them their larger share of triangles.
    // Paint strips it, as it has no bearing on colour.
    int Region(glm::vec3 p) const {
        const Blob& blob = field.blobs[field.Nearest(p)];
        bool focus = blob.bone == Head || blob.bone == HandL || blob.bone == HandR;
        return Cover(p, blob) | (focus ? kFocusRegion : 0);
    }

    int Cover(glm::vec3 p, const Blob& blob) const {
        int zone = blob.zone;
        // Surface within 9 mm of a cut, at scale 1, takes the cut's zone. This colours the inside
        // of mouth and sockets, which would otherwise count as skin of the nearest blob.
        for (const Blob& carve : field.blobs)
            if (carve.carve && field.BlobDistance(carve, p) < 0.009f * kind.shape.scale)
                zone = carve.zone;
        if (zone == Shirt || zone == Pants) {
            // Noise above 0.68 is a hole, and the narrow band from 0.66 forms its rim. A value of
            // 0.63 leaves cloth whole in most places, but on a hem it becomes 0.69 and tears.
            float tear = Fbm(p * 5.0f, seed + 31) + (Hem(blob.bone) ? 0.06f : 0.0f);
            if (tear > 0.68f)
                return zone | kTorn;
            if (tear > 0.66f)
                return zone | kFrayed;
            return zone | (Fbm(p * 4.5f + 7.0f, seed + 17) > 0.665f ? kBloody : 0);
        }
        // Tested before blood, so hair does not get bloody patches.
        if (zone == Skin && (blob.bone == Head || blob.bone == Neck) && IsHair(p))
            return Hair;
        if (zone == Skin && Fbm(p * 6.0f + 3.0f, seed + 5) > 0.71f)
            return Skin | kBloody;
        return zone;
    }

    glm::vec3 Paint(const Palette& pal, glm::vec3 p, glm::vec3 n, int region) const {
        // Cover sets at most one of the three flags, so the order of the tests below decides
        // nothing between them. The zone stays cloth for torn spots, which therefore get grime
        // too.
        int zone = region & kZoneMask;
        region &= ~kFocusRegion;
        glm::vec3 c;
        if (region & kTorn)
            c = Flesh(pal, p) * 0.85f;
        else if (region & kFrayed)
            c = Base(pal, zone, p) * 0.4f; // the dark, ragged rim that makes a hole read as torn
        else if (region & kBloody)
            c = zone == Skin ? glm::vec3(0.55f, 0.07f, 0.05f) : glm::vec3(0.42f, 0.05f, 0.04f);
        else
            c = Base(pal, zone, p);
        if (zone == Shirt || zone == Pants)
            c *= 0.7f + 0.3f * Band(0.0f, 0.7f * kind.shape.scale, p.y); // grime climbs from the ground
        if (zone == Skin || zone == Hair)
            c = FaceMarks(c, p);
        // Shading is done on sRGB values and converted last, which deepens it: an occlusion of 0.5
        // ends up near a quarter of the linear light.
        return Linear(c * std::pow(Occlusion(field, p, n), 0.9f));
    }

private:
    const Field& field;
    const ZombieKind& kind;
    unsigned seed;
    glm::vec3 head;

    // Hems (shirt tails, cuffs, trouser bottoms) are where cloth rips first, so they tear more.
    static bool Hem(int bone) {
        return bone == Spine01 || bone == ElbowL || bone == ElbowR || bone == LowerLegL || bone == LowerLegR;
    }

    // Undoes the head's placement and size, giving the same units AddHead uses, so face features
    // fit any head.
    glm::vec3 Rel(glm::vec3 p) const {
        return (p - head) / (kind.shape.scale * kind.shape.head * kCartoonHead);
    }

    bool IsHair(glm::vec3 p) const {
        if (kind.hat == 1 || kind.hat == 2)
            return false;
        glm::vec3 rel = Rel(p);
        // The hairline climbs towards the face: 0.075 at the back, 0.125 where z is 0.1. The noise
        // test leaves bald patches.
        return rel.y > 0.075f + 0.5f * std::max(rel.z, 0.0f) && Fbm(p * 9.0f, seed + 21) > 0.33f;
    }

    glm::vec3 Base(const Palette& pal, int zone, glm::vec3 p) const {
        float grain = ValueNoise(p * 16.0f, seed + 7);
        switch (zone) {
        case Shirt:
            return pal.shirt * (0.9f + 0.15f * grain);
        case Pants:
            return pal.pants * (0.9f + 0.15f * grain);
        case Shoes:
            return pal.shoes * (0.9f + 0.15f * grain);
        case Hat:
            return pal.hat * (0.92f + 0.1f * grain);
        case Hair:
            return pal.hair * (0.9f + 0.2f * grain);
        case Belt:
            return glm::vec3(0.18f, 0.12f, 0.08f);
        case Mouth:
            return glm::vec3(0.28f, 0.03f, 0.03f);
        case Socket:
            return glm::vec3(0.1f, 0.05f, 0.05f);
        // Skin ends up here, as does any zone without its own case.
        default:
            return Flesh(pal, p);
        }
    }

    glm::vec3 Flesh(const Palette& pal, glm::vec3 p) const {
        glm::vec3 c = pal.skin * (0.88f + 0.18f * ValueNoise(p * 14.0f, seed + 3));
        // Bruises fade in between 0.58 and 0.7: noise of 0.64 is half way and mixes in 30 percent
        // of the darker tone.
        float bruise = Band(0.58f, 0.7f, Fbm(p * 5.0f, seed + 11));
        return glm::mix(c, pal.skin * glm::vec3(0.55f, 0.45f, 0.6f), bruise * 0.6f);
    }

    // Dark rings round the eyes and a trickle of blood from the mouth: the face reads at 20 m.
    glm::vec3 FaceMarks(glm::vec3 c, glm::vec3 p) const {
        glm::vec3 rel = Rel(p);
        for (int side : {1, -1}) {
            float d =
                glm::length((rel - glm::vec3(side * 0.037f, 0.1f, 0.093f)) / glm::vec3(1.0f, 1.2f, 1.0f));
            // Darkest, at 0.55, within 0.025 of a socket's centre and gone at 0.05, so points away
            // from the face are unchanged and no bone test is needed.
            c *= 0.55f + 0.45f * Band(0.025f, 0.05f, d);
        }
        // The stain narrows downwards, from a half width of 0.035 at the lips to 0.017 at its
        // lower end.
        if (rel.z > 0.05f && rel.y < 0.04f && rel.y > -0.02f &&
            std::fabs(rel.x) < 0.035f - 0.3f * (0.04f - rel.y))
            c = glm::mix(c, glm::vec3(0.45f, 0.04f, 0.04f), 0.85f);
        return c;
    }
};

// Separate spheres, since they use the glowing material. The centres sit 0.005 head units deeper
// than the sockets' and name Head as their joint, so the eyes turn with it.
Mesh Eyes(const Rig& rig, const ZombieKind& kind) {
    Mesh m;
    float k = kind.shape.scale * kind.shape.head * kCartoonHead;
    glm::vec3 head = rig.BindPosition(Head);
    const int rings = 5, segs = 8;
    for (int side : {1, -1}) {
        glm::vec3 c = head + glm::vec3(side * 0.037f, 0.1f, 0.088f) * k;
        float r = 0.017f * k;
        // Start of this eye's vertices: 0 for the first and 48 for the second, from six rows of
        // eight.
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
                // The modulo joins the last segment back to the first. Each cell between two rows
                // gives two triangles.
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
    // Mesh nodes refer to materials by position: 0 for the skins, 1 for the eyes.
    model.materials = {Material{.name = "ZombieSkin"}, Material{.name = "ZombieEyes",
                                                                .baseColor = glm::vec4(1.0f),
                                                                .emissive = {1.0f, 0.8f, 0.3f},
                                                                .roughness = 0.3f}};
    Field field = ZombieField(rig, kind);
    Painter painter(field, rig, kind);
    Mesh body = Polygonise(
        field, 0.016f * kind.shape.scale, kBodyTriangles, [&](glm::vec3 p) { return painter.Region(p); },
        kFaceShare);
    // Comes before the copies below, so all skins share the same joint binding.
    BindToBlobs(body, field);
    // Only colours differ between skins. A kind without palettes gets no body mesh, just the eyes.
    for (size_t s = 0; s < kind.skins.size(); ++s) {
        Mesh skin = body;
        for (Vertex& v : skin.vertices)
            v.color = glm::vec4(painter.Paint(kind.skins[s], v.position, v.normal, v.region), 1.0f);
        model.meshes.push_back(MeshNode{"Skin_" + std::to_string(s), std::move(skin), 0, true});
    }
    model.meshes.push_back(MeshNode{"Eyes", Eyes(rig, kind), 1, true});
    // Uses the same rig whose joints were copied into the model, so the clips fit its skeleton.
    AddZombieClips(model, rig, kind);
    return model;
}

} // namespace artgen
