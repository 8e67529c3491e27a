#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

#include <map>
#include <string>

namespace engine {

/// A picture holding several named sprites, for inline <sprite name="X"> glyphs.
struct SpriteSheet {
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0; ///< pixels, origin at the top left of the image
    };
    Ref<Image> image;
    std::map<std::string, Rect, std::less<>> sprites;
};

} // namespace engine
