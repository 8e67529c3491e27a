#pragma once

/// How far a wave reset moves the game: replay, advance, step back, or start over.
enum class ResetMode { RETRY = 0, NEXT_LEVEL = 1, PUSH_BACK = 2, RESET_GAME = 3 };
