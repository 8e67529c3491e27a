#pragma once

#include "engine/render/UiDrawList.h"
#include "engine/widgets/UiRect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace engine {

/// Appends widget geometry to a draw list, starting a batch only when the image, the mask mode or the
/// clip changes, so consecutive widgets on one sprite sheet or glyph page draw as one call.
class UiMeshBuilder {
public:
    explicit UiMeshBuilder(UiDrawList& list) : list_(list) {}

    void SetClip(const UiRect& clip) { clip_ = clip; }
    const UiRect& Clip() const { return clip_; }

    /// A rectangle in window pixels with its texture corners (u0, v0 at the top left).
    void AddQuad(const UiRect& rect, glm::vec4 uv, std::uint32_t rgba, const Image* image,
                 bool alphaMask = false);
    /// A fan around `points[0]`, for radial fills.
    void AddFan(const glm::vec2* points, const glm::vec2* uvs, int count, std::uint32_t rgba,
                const Image* image, bool alphaMask = false);

    static std::uint32_t Pack(glm::vec4 color);

private:
    UiBatch& BatchFor(const Image* image, bool alphaMask, std::uint32_t indexCount);

    UiDrawList& list_;
    UiRect clip_{0, 0, float(1 << 30), float(1 << 30)};
};

} // namespace engine
