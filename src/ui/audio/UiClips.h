#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace Grimhollow {

/// The interface's sounds by resource name ("button_click.wav"), decoded once and kept for the
/// run, so widgets can hold plain references to them.
class UiClips {
public:
    /// `fallback` is taken, without a logged miss, when `name` has not been generated.
    static engine::Ref<engine::AudioClip> Get(std::string_view name, std::string_view fallback = {});
};

} // namespace Grimhollow
