/*
 * Gives graphics a default content hash and sprites their texture coordinates.
 */
#include "engine/widgets/Graphic.h"

#include "engine/widgets/HashBytes.h"
#include "engine/widgets/Sprite.h"

namespace engine {

std::uint64_t Graphic::ContentHash() const {
    std::uint64_t hash = Mix(HashSeed, color);
    const void* self = this;
    // Hashes the pointer's value, so two graphics of one colour still differ.
    return Mix(hash, self);
}

glm::vec4 Sprite::Uv() const {
    if (!image || image->Width() == 0 || image->Height() == 0) {
        return {0, 0, 1, 1};
    }
    float iw = float(image->Width()), ih = float(image->Height());
    // A size of 0 means the whole image; x 16 and width 16 in a 64 pixel image give 0.25 to 0.5.
    int w = width > 0 ? width : image->Width(), h = height > 0 ? height : image->Height();
    return {float(x) / iw, float(y) / ih, float(x + w) / iw, float(y + h) / ih};
}

} // namespace engine
