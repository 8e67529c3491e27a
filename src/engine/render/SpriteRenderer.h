#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine {

class Image;

enum class SpriteFacing {
    Camera,    ///< turns to face the camera (sparks, health bars)
    Upright,   ///< turns about world +Y only (standing cut-outs)
    Transform, ///< lies in its transform's XY plane (blob shadows, decals)
};

/// A textured quad in the world, centred on its transform at `pivot`. All sprites of a frame go into
/// one buffer and draw in runs sharing an image, after the transparent geometry.
class SpriteRenderer : public Component {
public:
    /// Also leaves the frame's lists when the world is torn down without hooks.
    ~SpriteRenderer() override;

    const Image* image = nullptr; ///< null draws plain colour
    glm::vec4 uvRect{0, 0, 1, 1}; ///< u, v, width, height in the image, v from the top
    glm::vec4 color{1};
    glm::vec2 size{1, 1}; ///< metres, before the transform's scale
    glm::vec2 pivot{0.5f, 0.5f};
    SpriteFacing facing = SpriteFacing::Camera;
    BlendMode blend = BlendMode::Alpha;
    bool depthTest = true;
    bool fog = true;
    /// Higher draws later (on top) among sprites at any distance.
    int sortingOrder = 0;

    static const std::vector<SpriteRenderer*>& AllSprites();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace engine
