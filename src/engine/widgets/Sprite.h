#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

#include <glm/vec4.hpp>

namespace engine {

/// A part of an image to draw a widget with. One image pixel is one reference unit.
struct Sprite {
    Ref<Image> image;
    int x = 0, y = 0;          ///< top left in image pixels
    int width = 0, height = 0; ///< 0 takes the whole image
    /// Nine-slice borders in image pixels: left, bottom, right, top. They keep their size when stretched.
    glm::vec4 border{0};

    /// Texture corners (u0, v0, u1, v1) of the sprite.
    glm::vec4 Uv() const;
    explicit operator bool() const { return bool(image); }
};

} // namespace engine
