#pragma once

namespace engine {

/// Tweens are cancelled together by group. The interface's tweens live in their own group, so that
/// cancelling every interface animation (a tutorial step closing) leaves gameplay timers running. A game
/// may name more groups by casting its own numbers.
enum class TweenGroup : int { Gameplay = 0, Interface = 1 };

/// Restart begins every cycle at the start again; Yoyo plays every second cycle backwards.
enum class LoopMode { Restart, Yoyo };

} // namespace engine
