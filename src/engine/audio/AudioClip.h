#pragma once

#include "engine/audio/SoundData.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>

namespace engine {

/// A sound held in memory. Its length drives every audio source's state, so that what the game
/// believes is playing follows the engine's clock whether or not a sound device exists.
class AudioClip : public Object {
public:
    /// A clip with a bad channel count or rate is logged and kept empty: it plays as silence of length 0.
    explicit AudioClip(SoundData data, std::string clipName = {});
    ~AudioClip() override;

    /// Seconds at pitch 1.
    double Length() const { return length_; }
    std::size_t Frames() const { return data_.Frames(); }
    int Channels() const { return data_.channels; }
    int SampleRate() const { return data_.sampleRate; }
    const SoundData& Data() const { return data_; }

private:
    friend class AudioDevice;
    SoundData data_;
    double length_ = 0;
    /// The sound device's copy, made on first play; 0 while there is none.
    mutable std::uint32_t buffer_ = 0;
    mutable std::uint64_t bufferDevice_ = 0;
};

} // namespace engine
