#pragma once

#include "engine/render/Material.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine {

class Image;

/// Camera-facing quads submitted for one frame without a component each (particles, impact puffs).
/// Drawn after the sprites in the order given; a new frame starts an empty list.
class Billboards {
public:
    struct Quad {
        const Image* image = nullptr;
        BlendMode blend = BlendMode::Alpha;
        glm::vec3 position{0};
        glm::vec2 size{1, 1}; ///< metres
        float rotation = 0;   ///< radians, turning about the view direction
        glm::vec4 color{1};
        glm::vec4 uvRect{0, 0, 1, 1}; ///< u, v, width, height, v from the top
        int layer = 0;                ///< cameras that do not see this layer leave it out
    };

    static void Add(const Quad& quad);
    static const std::vector<Quad>& Quads();
    static void Clear();
};

} // namespace engine
