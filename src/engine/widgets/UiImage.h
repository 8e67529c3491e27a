#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/Sprite.h"

namespace engine {

/// A rectangle of plain colour or of a sprite (tinted by the colour): stretched, nine-sliced, or filled
/// partway for bars and cool-down dials. A plain stretched image also turns with its object's rotation
/// about z (counter-clockwise, about the pivot), for pointers and tilted marks; its children do not turn.
class UiImage : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1; ///< 0 to 1

    void Populate(UiMeshBuilder& mesh, const RectTransform::Placement& placed, float alpha,
                  float canvasScale) override;
    std::uint64_t ContentHash() const override;

private:
    struct Paint {
        const Image* image;
        glm::vec4 uv;
        bool alphaMask;
    };
    Paint PaintOf() const;
    /// Radians about z of the object's own rotation.
    float Turn() const;
    void Turned(UiMeshBuilder& mesh, const RectTransform::Placement& placed, std::uint32_t rgba, float turn);
    void Sliced(UiMeshBuilder& mesh, const RectTransform::Placement& placed, std::uint32_t rgba);
    void Filled(UiMeshBuilder& mesh, const RectTransform::Placement& placed, std::uint32_t rgba);
    void Radial(UiMeshBuilder& mesh, const RectTransform::Placement& placed, std::uint32_t rgba);
};

} // namespace engine
