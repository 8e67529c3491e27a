#pragma once

#include "engine/render/UiDrawList.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// Interface geometry placed in the world (floating text, name plates): the quads of `list` are laid
/// out in pixels as on screen, x right and y down from this transform's origin, and drawn in its XY
/// plane. Glyph quads come ready-made from the text shaper with their atlas image.
class WorldUiRenderer : public Component {
public:
    /// Also leaves the frame's lists when the world is torn down without hooks.
    ~WorldUiRenderer() override;

    UiDrawList list;
    float metresPerPixel = 0.01f;
    /// Turns the plane to face the camera, keeping the text upright.
    bool faceCamera = true;
    bool depthTest = true;

    static const std::vector<WorldUiRenderer*>& AllWorldUi();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace engine
