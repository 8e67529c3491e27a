#pragma once

#include "engine/scene/Component.h"

namespace Grimhollow {

/// Grows its widget on a window taller than the reference shape (4:3 above all). There the canvas keeps the
/// reference width and gains height, so content laid out for 16:9 floats between two empty bands; the widget
/// scales about its pivot with the canvas's extra height, up to `maxScale`. 16:9 and wider stay at 1.
class FillTallWindow : public engine::Component {
public:
    /// The most it grows. The canvas is a third taller than the reference at 4:3; a widget beside others
    /// must stop before it reaches them.
    float maxScale = 1.25f;
    /// Keeps a widget stretched edge to edge across its parent spanning exactly that width: its own width
    /// shrinks by the scale, so it only grows taller (a scrolling row then shows fewer, larger cards).
    bool spanWidth = false;

    /// The scale for the canvas's current shape.
    float Scale() const;

protected:
    void OnEnabled() override { Fit(); }
    void OnUpdate() override { Fit(); }

private:
    void Fit();
};

} // namespace Grimhollow
