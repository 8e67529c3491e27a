#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/RectTransform.h"

#include <string>

namespace engine {

/// The root of a screen-space overlay. Laid out on a reference resolution that scales to the window:
/// the scale follows the width, the height, or a blend of both (in log space, so 4:3 and 21:9 windows
/// are treated alike). Canvases draw in rising sort order; within one, later siblings draw on top.
class Canvas : public Component {
public:
    float referenceWidth = 1280;
    float referenceHeight = 720;
    /// 0 follows the window's width, 1 its height.
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0;

    /// Window pixels per reference unit.
    float ScaleFactor() const;
    RectTransform::Placement RootPlacement() const;

    /// A new active canvas at the root of the scene, with its RectTransform.
    static Canvas& Create(std::string name, int sortOrder = 0);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace engine
