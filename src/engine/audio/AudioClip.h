#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct SoundData;

/// A sound held in memory, shared with the resource cache that decoded it. Its length drives every
/// audio source's state, so that what the game believes is playing follows the engine's clock whether or
/// not a sound device exists.
class AudioClip : public Object {
public:
    /// Data with other than one or two channels, or no rate, is logged and plays as silence of length 0.
    explicit AudioClip(std::shared_ptr<const SoundData> data, std::string clipName = {});
    ~AudioClip() override;

    /// Seconds at pitch 1.
    double Length() const { return length_; }
    /// Null when the data was missing or unplayable.
    const SoundData* Data() const { return data_.get(); }

private:
    friend class AudioDevice;
    std::shared_ptr<const SoundData> data_;
    double length_ = 0;
    /// The sound device's copy, made on first play; 0 while there is none.
    mutable std::uint32_t buffer_ = 0;
    mutable std::uint64_t bufferDevice_ = 0;
};

} // namespace engine
