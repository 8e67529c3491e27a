#pragma once

#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace Grimhollow {

/// Gameplay sounds of a zombie follow the saved sound volume (0 to 10), read just before they play.
class ZombieSound {
public:
    /// Silence when there is no source.
    static void Play(const engine::Ref<engine::AudioSource>& source);
};

} // namespace Grimhollow
