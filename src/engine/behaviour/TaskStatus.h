#pragma once

namespace engine {

/// What a tick of a task or node says: done well, done badly, or not done yet (ticked again next frame).
enum class TaskStatus { Success, Failure, Running };

} // namespace engine
