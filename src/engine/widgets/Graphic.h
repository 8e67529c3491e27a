#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/HashBytes.h"
#include "engine/widgets/RectTransform.h"

#include <glm/vec4.hpp>

#include <cstdint>

namespace engine {

class UiMeshBuilder;

/// Something a canvas draws in its object's rectangle. Fields are plain so tweens can write them; the
/// canvas notices a change by its content hash and rebuilds the draw list only then.
class Graphic : public Component {
public:
    glm::vec4 color{1};
    /// Whether it takes (and so blocks) touches.
    bool raycastTarget = true;

    /// Appends geometry for a rectangle placed at `placed`. `alpha` is the groups' combined alpha;
    /// `canvasScale` is window pixels per reference unit, for things drawn at true pixel size.
    virtual void Populate(UiMeshBuilder& mesh, const RectTransform::Placement& placed, float alpha,
                          float canvasScale) = 0;
    /// Changes whenever what Populate would draw changes (position aside).
    virtual std::uint64_t ContentHash() const;

protected:
    static std::uint64_t Mix(std::uint64_t hash, const void* data, std::size_t size) {
        return HashBytes(hash, data, size);
    }
    template <class T>
    static std::uint64_t Mix(std::uint64_t hash, const T& value) {
        return Mix(hash, &value, sizeof(value));
    }
};

} // namespace engine
