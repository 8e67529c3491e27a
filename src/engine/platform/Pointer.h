#pragma once

namespace engine {

/// A finger (or the left mouse button) that is down, in window pixels.
struct Pointer {
    int id = 0;                   ///< 0 is the mouse's left button or the first finger; real touches follow
    float x = 0, y = 0;           ///< where it is now
    float startX = 0, startY = 0; ///< where it went down
    float deltaX = 0, deltaY = 0; ///< moved this frame
    double downTime = 0;          ///< real seconds (the clock's) when it went down
};

} // namespace engine
