#pragma once

namespace engine {

enum class PointerPhase { Down, Move, Up, Cancel };

/// One pointer's change, in window pixels (origin at the top left), as the platform layer reports it.
/// Each finger (or the mouse) keeps its id from Down to Up, so several pointers act at once.
struct PointerEvent {
    int id = 0;
    float x = 0, y = 0;
    PointerPhase phase = PointerPhase::Down;
};

/// Keys that editing text needs; letters arrive as text, not as keys.
enum class UiKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

} // namespace engine
