#pragma once

#include "engine/assets/Resources.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// Decoded sound: interleaved samples in -1..1, one frame holding one sample per channel. Lengths are
/// computed from the data, never asked of a device, so they follow the engine clock headless too.
struct SoundData {
    std::vector<float> samples;
    int rate = 0;     ///< frames per second
    int channels = 0; ///< 1 mono, 2 stereo (left first)

    std::size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
    /// Seconds.
    double Length() const { return rate > 0 ? double(Frames()) / rate : 0.0; }

    /// RIFF WAVE with PCM 8/16/24/32-bit or 32-bit float samples, one or two channels. `name` labels
    /// the reports; null when the bytes are not such a file.
    static std::shared_ptr<SoundData> ParseWav(std::span<const std::uint8_t> bytes, std::string_view name);
    static std::shared_ptr<SoundData> ReadWav(const std::filesystem::path& file);
};

template <>
struct ResourceLoader<SoundData> {
    static std::shared_ptr<SoundData> Load(const std::filesystem::path& file) {
        return SoundData::ReadWav(file);
    }
};

} // namespace engine
