/*
 * Turns quads and fans into vertices, indices and batches of a UiDrawList. AddQuad and AddFan
 * first call BatchFor, which extends the last batch or opens a new one at the current end of the
 * index list, and then append their geometry. Only the last batch is ever compared, so drawing
 * order is kept.
 */
#include "engine/widgets/UiMeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Red lands in the lowest byte and alpha in the highest, which is why the alpha tests shift by 24.
// For example (1, 0.5, 0, 1) gives bytes 255, 128, 0, 255, or 0xFF0080FF.
std::uint32_t UiMeshBuilder::Pack(glm::vec4 color) {
    auto byte = [](float v) { return std::uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return byte(color.r) | (byte(color.g) << 8) | (byte(color.b) << 16) | (byte(color.a) << 24);
}

UiBatch& UiMeshBuilder::BatchFor(const Image* image, bool alphaMask, std::uint32_t indexCount) {
    // Rounds the clip outward to whole pixels: x 10.4 with width 20.2 ends at 30.6, giving cx 10
    // and cw 21.
    int cx = int(std::floor(clip_.x)), cy = int(std::floor(clip_.y));
    int cw = int(std::ceil(clip_.x + clip_.width)) - cx, ch = int(std::ceil(clip_.y + clip_.height)) - cy;
    if (list_.batches.empty() || list_.batches.back().image != image ||
        list_.batches.back().alphaMask != alphaMask || list_.batches.back().clipX != cx ||
        list_.batches.back().clipY != cy || list_.batches.back().clipWidth != cw ||
        list_.batches.back().clipHeight != ch) {
        UiBatch batch;
        batch.image = image;
        batch.alphaMask = alphaMask;
        batch.firstIndex = std::uint32_t(list_.indices.size());
        batch.clipX = cx;
        batch.clipY = cy;
        batch.clipWidth = cw;
        batch.clipHeight = ch;
        list_.batches.push_back(batch);
    }
    // Counts indices the caller has yet to append, so exactly that many must follow before the
    // next call.
    list_.batches.back().indexCount += indexCount;
    return list_.batches.back();
}

void UiMeshBuilder::AddQuad(const UiRect& rect, glm::vec4 uv, std::uint32_t rgba, const Image* image,
                            bool alphaMask) {
    // Skipped before BatchFor, so an unseen quad does not split a batch.
    if (rect.Empty() || rect.Intersect(clip_).Empty() || (rgba >> 24) == 0) {
        return;
    }
    BatchFor(image, alphaMask, 6);
    auto base = std::uint32_t(list_.vertices.size());
    float x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    list_.vertices.push_back({rect.x, rect.y, uv.x, uv.y, rgba});
    list_.vertices.push_back({x1, rect.y, uv.z, uv.y, rgba});
    list_.vertices.push_back({x1, y1, uv.z, uv.w, rgba});
    list_.vertices.push_back({rect.x, y1, uv.x, uv.w, rgba});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        list_.indices.push_back(base + i);
    }
}

void UiMeshBuilder::AddFan(const glm::vec2* points, const glm::vec2* uvs, int count, std::uint32_t rgba,
                           const Image* image, bool alphaMask) {
    if (count < 3 || (rgba >> 24) == 0) {
        return;
    }
    // A fan of 5 points makes 3 triangles, so 9 indices.
    BatchFor(image, alphaMask, std::uint32_t(count - 2) * 3);
    auto base = std::uint32_t(list_.vertices.size());
    for (int i = 0; i < count; ++i) {
        list_.vertices.push_back({points[i].x, points[i].y, uvs[i].x, uvs[i].y, rgba});
    }
    for (int i = 1; i + 1 < count; ++i) {
        list_.indices.push_back(base);
        list_.indices.push_back(base + std::uint32_t(i));
        list_.indices.push_back(base + std::uint32_t(i) + 1);
    }
}

} // namespace engine
