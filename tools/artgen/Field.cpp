/*
 * Evaluates a body made of blobs as one signed distance. Distance folds the list in order, melting
 * each blob into the result or cutting it out, and Gradient samples that blended field. Bounds and
 * Nearest look at the separate uncarved blobs instead, ignoring fillets.
 */
#include "Field.hpp"
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/exponential.hpp>
#include <glm/geometric.hpp>

namespace artgen {
namespace {

// Polynomial smooth minimum: k is the width of the fillet in metres.
float SmoothMin(float a, float b, float k) {
    // Avoids dividing by zero and gives a hard crease. With k = 0.03 and a = b = 0, h is 0.5 and
    // the result is -0.0075: the seam swells by k / 4.
    if (k <= 0.0f)
        return std::min(a, b);
    float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1.0f - h);
}

} // namespace

float Field::BlobDistance(const Blob& blob, glm::vec3 p) const {
    switch (blob.shape) {
    case Shape::Capsule: {
        glm::vec3 ab = blob.b - blob.a;
        // The floor covers a == b: t becomes 0 and the capsule is a sphere of radius ra.
        float t = std::clamp(glm::dot(p - blob.a, ab) / std::max(glm::dot(ab, ab), 1e-9f), 0.0f, 1.0f);
        return glm::length(p - (blob.a + ab * t)) - (blob.ra + (blob.rb - blob.ra) * t);
    }
    case Shape::Ellipsoid: {
        glm::vec3 q = p - blob.a;
        float k0 = glm::length(q / blob.radii);
        float k1 = glm::length(q / (blob.radii * blob.radii));
        // An estimate, exact on the surface; at the centre k1 vanishes, so the smallest radius
        // stands in.
        return k1 > 1e-9f ? k0 * (k0 - 1.0f) / k1 : -std::min({blob.radii.x, blob.radii.y, blob.radii.z});
    }
    case Shape::Box: {
        // The core shrinks by ra and is grown back below, so rounding stays within the half
        // extents.
        glm::vec3 q = glm::abs(p - blob.a) - blob.radii + glm::vec3(blob.ra);
        return glm::length(glm::max(q, glm::vec3(0.0f))) + std::min(std::max({q.x, q.y, q.z}), 0.0f) -
               blob.ra;
    }
    }
    return 1e9f;
}

float Field::Distance(glm::vec3 p) const {
    float d = 1e9f;
    for (const Blob& blob : blobs) {
        // A blob further than its fillet beyond the surface so far changes nothing: a smooth union
        // with it is the plain minimum. Its bounding sphere says so without measuring the blob.
        float reach = blob.carve ? -d : d;
        if (blob.shape == Shape::Capsule) {
            glm::vec3 mid = (blob.a + blob.b) * 0.5f;
            float bound = 0.5f * glm::length(blob.b - blob.a) + std::max(blob.ra, blob.rb);
            if (glm::length(p - mid) - bound >= reach + blob.blend)
                continue;
        }
        float e = BlobDistance(blob, p);
        if (e >= reach + blob.blend)
            continue;
        // Carving is a smooth maximum of d and -e. It cuts only blobs earlier in the list, so
        // order matters.
        d = blob.carve ? -SmoothMin(-d, e, blob.blend) : SmoothMin(d, e, blob.blend);
    }
    return d;
}

glm::vec3 Field::Gradient(glm::vec3 p) const {
    const float h = 0.002f;
    glm::vec3 g(Distance(p + glm::vec3(h, 0, 0)) - Distance(p - glm::vec3(h, 0, 0)),
                Distance(p + glm::vec3(0, h, 0)) - Distance(p - glm::vec3(0, h, 0)),
                Distance(p + glm::vec3(0, 0, h)) - Distance(p - glm::vec3(0, 0, h)));
    float len = glm::length(g);
    // Normalising cancels the step size; where the differences cancel out, up is returned.
    return len > 1e-12f ? g / len : glm::vec3(0, 1, 0);
}

void Field::Bounds(glm::vec3& lo, glm::vec3& hi) const {
    lo = glm::vec3(1e9f);
    hi = glm::vec3(-1e9f);
    for (const Blob& blob : blobs) {
        // Carving only removes material, so it cannot widen the box.
        if (blob.carve)
            continue;
        glm::vec3 r = blob.shape == Shape::Capsule ? glm::vec3(std::max(blob.ra, blob.rb)) : blob.radii;
        glm::vec3 b = blob.shape == Shape::Capsule ? blob.b : blob.a;
        lo = glm::min(lo, glm::min(blob.a, b) - r);
        hi = glm::max(hi, glm::max(blob.a, b) + r);
    }
}

int Field::Nearest(glm::vec3 p) const {
    int best = 0;
    float bestD = 1e9f;
    for (size_t i = 0; i < blobs.size(); ++i) {
        if (blobs[i].carve)
            continue;
        float d = BlobDistance(blobs[i], p);
        // Ties keep the earlier blob.
        if (d < bestD) {
            bestD = d;
            best = int(i);
        }
    }
    return best;
}

} // namespace artgen
