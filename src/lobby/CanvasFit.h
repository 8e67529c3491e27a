#pragma once

#include "engine/scene/Component.h"

namespace Grimhollow {

/// Keeps the whole reference box of its canvas on screen at every window shape: a window wider than the
/// reference follows its height, a taller one its width. The blend of both would shrink the box's height
/// on 21:9, and panels anchored to the top and buttons anchored to the bottom would meet.
class CanvasFit : public engine::Component {
protected:
    void OnEnabled() override { Fit(); }
    void OnUpdate() override { Fit(); }

private:
    void Fit();
    int width_ = 0, height_ = 0;
};

} // namespace Grimhollow
