#pragma once

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <string_view>

namespace sdk::ads {

/// The house ads' own colours: they are an outside network's creatives, so they keep their look whatever
/// theme the game has, but they advertise this game and so share its palette.
struct AdLook {
    static constexpr glm::vec4 Panel{0.07f, 0.08f, 0.10f, 0.94f};
    static constexpr glm::vec4 Edge{0.22f, 0.24f, 0.28f, 1};
    static constexpr glm::vec4 Accent{1.00f, 0.42f, 0.10f, 1};
    static constexpr glm::vec4 Text{0.96f, 0.95f, 0.92f, 1};
    static constexpr glm::vec4 TextDim{0.70f, 0.72f, 0.76f, 1};
    static constexpr glm::vec4 Outline{0, 0, 0, 0.9f};
};

/// Where a widget sits: anchored at a point of its parent (0..1), offset and sized in reference units.
struct AdPlace {
    glm::vec2 anchor{0.5f};
    glm::vec2 position{0};
    glm::vec2 size{100};
    glm::vec2 pivot{0.5f};
};

engine::RectTransform& AdBox(const std::string& name, engine::Transform& parent, AdPlace place);
/// A picture of assets/ui (an SVG rasterised at `pixels` on its longer side), tinted by `colour`; a
/// rounded panel when `sliced` (the picture is then nine-sliced).
engine::UiImage& AdPicture(const std::string& name, engine::Transform& parent, AdPlace place,
                           std::string_view svg, int pixels, glm::vec4 colour, bool sliced = false);
/// A bold label in the creative's own language, outlined so it reads over the picture.
engine::UiText& AdLabel(const std::string& name, engine::Transform& parent, AdPlace place,
                        const std::string& text, float size, glm::vec4 colour);

} // namespace sdk::ads
