#pragma once

#include "engine/widgets/PointerEvent.h"

#include <string_view>

namespace engine {

class TextInput;

/// Where the platform layer hands interface input over: pointers in window pixels, keys and typed text.
/// Each pointer event is delivered at once, to the topmost object that takes it: down, up, click,
/// enter, exit and drag (begin, drag, end). A click needs down and up on the same object, and is lost
/// when a drag is taken by another object (a list scrolled from one of its buttons).
class UiInput {
public:
    static void Feed(const PointerEvent& event);
    static void FeedKey(UiKey key);
    /// Typed text, UTF-8 (the platform's text-input events).
    static void FeedText(std::string_view utf8);

    /// True while a text field has focus: the platform should collect typed text (and show a keyboard).
    static bool WantsTextInput();
    static TextInput* Focused();
    static void Focus(TextInput* input);

    /// Pixels a pressed pointer must travel before it drags rather than taps.
    static inline float dragThreshold = 10;

    static int PressedPointerCount();
    /// Forgets every pointer and the focus (tests, scene changes).
    static void Reset();
};

} // namespace engine
