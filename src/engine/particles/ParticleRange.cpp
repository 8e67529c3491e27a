/*
 * Turns a range into one value per particle; equal bounds return at once without advancing the
 * generator.
 */
#include "engine/particles/ParticleRange.h"

#include "engine/core/Random.h"

namespace engine {

float FloatRange::Draw(Random& random) const {
    return min == max ? min : random.Range(min, max);
}

glm::vec4 ColourRange::Draw(Random& random) const {
    return min == max ? min : min + (max - min) * random.Value();
}

} // namespace engine
