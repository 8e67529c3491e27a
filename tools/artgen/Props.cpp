#include "Glb.hpp"
#include "Model.hpp"
#include "Outputs.hpp"
#include "Png.hpp"
#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

constexpr int kShadowSize = 64; ///< Pixels a side; the blob is soft, so more would not show.

/// A round shadow: dark in the middle, fading to nothing at the rim; white with the shape in alpha, so
/// the material's colour sets its darkness.
Image ShadowImage() {
    Image img{kShadowSize, kShadowSize, std::vector<uint8_t>(size_t(kShadowSize) * kShadowSize * 4, 0)};
    for (int y = 0; y < kShadowSize; ++y)
        for (int x = 0; x < kShadowSize; ++x) {
            float dx = (float(x) + 0.5f) / kShadowSize * 2.0f - 1.0f,
                  dy = (float(y) + 0.5f) / kShadowSize * 2.0f - 1.0f;
            float r = std::sqrt(dx * dx + dy * dy);
            float a = std::clamp(1.0f - r, 0.0f, 1.0f);
            uint8_t* p = &img.rgba[(size_t(y) * kShadowSize + size_t(x)) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = uint8_t(std::lround(255.0f * a * a * (3.0f - 2.0f * a)));
        }
    return img;
}

constexpr int kRainWidth = 8, kRainHeight = 64; ///< a thin streak; stretched to a square billboard

/// A rain streak: a thin bright line, densest in the middle, fading at both ends and at the sides.
Image RainImage() {
    Image img{kRainHeight, kRainHeight, std::vector<uint8_t>(size_t(kRainHeight) * kRainHeight * 4, 0)};
    for (int y = 0; y < kRainHeight; ++y)
        for (int x = 0; x < kRainHeight; ++x) {
            float across = std::abs((float(x) + 0.5f) / kRainHeight * 2.0f - 1.0f) * kRainHeight / kRainWidth;
            float along = std::abs((float(y) + 0.5f) / kRainHeight * 2.0f - 1.0f);
            float a = std::clamp(1.0f - across, 0.0f, 1.0f) * std::clamp(1.0f - along * along, 0.0f, 1.0f);
            uint8_t* p = &img.rgba[(size_t(y) * kRainHeight + size_t(x)) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = uint8_t(std::lround(255.0f * a));
        }
    return img;
}

/// A 1 m quad in the XY plane, seen from −Z: the shadow component points +Z into the ground.
Model ShadowModel() {
    Model m;
    m.name = "zombie_shadow";
    m.materials.push_back(Material{.name = "BlobShadow",
                                   .baseColor = {0.0f, 0.0f, 0.0f, 0.6f},
                                   .roughness = 1.0f,
                                   .blend = true,
                                   .texturePng = EncodePng(ShadowImage())});
    Mesh q;
    const float h = 0.5f;
    glm::vec2 corners[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    for (const glm::vec2& c : corners)
        q.vertices.push_back(
            Vertex{.position = {c.x, c.y, 0.0f}, .normal = {0, 0, -1}, .uv = {c.x + 0.5f, 0.5f - c.y}});
    q.indices = {0, 2, 1, 0, 3, 2};
    m.meshes.push_back(MeshNode{"Shadow", q, 0, false});
    return m;
}

} // namespace

OutputGroup PropGroup() {
    OutputGroup g{"props", {}};
    g.outputs.push_back({"blob_shadow.png", [] { return EncodePng(ShadowImage()); }});
    g.outputs.push_back({"rain_streak.png", [] { return EncodePng(RainImage()); }});
    g.outputs.push_back({"zombie_shadow.glb", [] { return WriteGlb(ShadowModel()); }});
    return g;
}

} // namespace artgen
