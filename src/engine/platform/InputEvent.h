#pragma once

#include <string>

namespace engine {

/// What happened, one entry of the frame's input list.
enum class InputEventType {
    PointerDown,   ///< a finger or the left mouse button went down
    PointerMove,   ///< a pointer that is down moved
    PointerUp,     ///< it was lifted
    PointerCancel, ///< it was taken away without a lift (focus lost): never a tap
    KeyDown,       ///< key auto-repeat is not reported, only the first press
    KeyUp,
    MouseMove, ///< the mouse moved, with or without a button held (mouse look)
    Wheel,
    Text,        ///< typed text, UTF-8
    FocusLost,   ///< the window went to the background
    FocusGained, ///< it came back
    Resize,      ///< the window's drawable size changed
    Quit,        ///< the window was closed or the process asked to stop
};

/// One input event in plain terms, free of any windowing library, so that the widgets, the game and the
/// journey runner all speak it. Positions are window pixels with the origin at the top left.
struct InputEvent {
    InputEventType type = InputEventType::Quit;
    int pointerId = -1;   ///< pointer events: 0 is the mouse's left button or the first finger
    float x = 0, y = 0;   ///< pointer and mouse events: the position after the event
    float dx = 0, dy = 0; ///< moves: pixels since the previous position; wheel: steps (+y away from the user)
    int width = 0, height = 0; ///< Resize
    /// KeyDown and KeyUp: the key's name ("Space", "R", "1", "Escape", "MouseRight"); Text: the text.
    /// Short names fit the string's inline buffer, so keys allocate nothing.
    std::string text;
};

} // namespace engine
