/*
 * Decodes WAV bytes into float samples. ParseWav walks the chunks, remembering the format and a
 * view of the sample bytes, and converts only after the walk, so the two chunks may come in either
 * order. FormatProblem must accept the format before any conversion, because the sample count
 * divides by its fields and Sample relies on its bit depth.
 */
#include "engine/assets/SoundData.h"

#include "engine/assets/FileBytes.h"
#include "engine/core/Log.h"

#include <cstring>

namespace engine {

namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

std::uint32_t U32(const std::uint8_t* p) {
    // The top byte is widened to unsigned first, as a shift by 24 could otherwise reach the sign
    // bit of an int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}

struct WavFormat {
    std::uint16_t code = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

/// One sample as -1..1; `p` points at its little-endian bytes.
float Sample(const WavFormat& format, const std::uint8_t* p) {
    // Float samples are sent to case 0, so the other cases deal with PCM alone.
    switch (format.code == FormatFloat ? 0 : format.bits) {
    case 0: {
        float value;
        // Copied because p need not be aligned for a float.
        std::memcpy(&value, p, 4);
        return value;
    }
    case 8:
        // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 192 gives 0.5.
        return (int(p[0]) - 128) / 128.0f;
    case 16:
        return std::int16_t(U16(p)) / 32768.0f;
    case 24:
        // Into the top 24 bits of a 32-bit value, so that the sign comes out right.
        return std::int32_t((std::uint32_t(p[0]) << 8) | (std::uint32_t(p[1]) << 16) |
                            (std::uint32_t(p[2]) << 24)) /
               2147483648.0f;
    default:
        // Only 32-bit PCM arrives here, since FormatProblem refuses other depths.
        return std::int32_t(U32(p)) / 2147483648.0f;
    }
}

// Returns null for a usable format, otherwise the reason to log.
const char* FormatProblem(const WavFormat& format) {
    if (format.channels < 1 || format.channels > 2) {
        return "only mono and stereo are supported";
    }
    // Also catches rates too large for an int, which turn negative in the cast.
    if (format.rate <= 0) {
        return "the sample rate is 0";
    }
    if (format.code == FormatFloat) {
        return format.bits == 32 ? nullptr : "float samples must be 32-bit";
    }
    if (format.code != FormatPcm) {
        return "only PCM and float samples are supported";
    }
    bool known = format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32;
    return known ? nullptr : "PCM samples must be 8, 16, 24 or 32-bit";
}

} // namespace

std::shared_ptr<SoundData> SoundData::ParseWav(std::span<const std::uint8_t> bytes, std::string_view name) {
    auto fail = [&](const char* reason) {
        Log::Error("{}: not a usable WAV file: {}", name, reason);
        return nullptr;
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4)) {
        return fail("no RIFF WAVE header");
    }
    WavFormat format;
    std::span<const std::uint8_t> data;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint8_t* chunk = bytes.data() + at;
        std::size_t size = U32(chunk + 4);
        // A chunk that claims more bytes than remain is cut to what is there, so a truncated file
        // still yields its samples.
        std::size_t available = std::min(size, bytes.size() - at - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
            format = {U16(chunk + 8), U16(chunk + 10), int(U32(chunk + 12)), U16(chunk + 22)};
            // Without those 26 bytes the code stays extensible and FormatProblem refuses it.
            if (format.code == FormatExtensible && available >= 26) {
                format.code = U16(chunk + 32); // the sub-format GUID starts with the plain format code
            }
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = bytes.subspan(at + 8, available);
        }
        // Advances by the declared size, not the cut one: a 5-byte chunk moves on by 8 + 5 + 1 =
        // 14.
        at += 8 + size + (size & 1); // chunks are padded to an even size
    }
    if (format.code == 0) {
        return fail("no format chunk");
    }
    if (const char* problem = FormatProblem(format)) {
        return fail(problem);
    }
    auto sound = std::make_shared<SoundData>();
    sound->rate = format.rate;
    sound->channels = format.channels;
    std::size_t step = format.bits / 8;
    // Dividing and multiplying by the channels drops an incomplete last frame: 10 bytes of 16-bit
    // stereo make 5 samples, of which 4 are kept. Without a data chunk the count is 0 and the
    // sound is empty.
    std::size_t count = data.size() / step / format.channels * format.channels;
    sound->samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        sound->samples[i] = Sample(format, data.data() + i * step);
    }
    return sound;
}

std::shared_ptr<SoundData> SoundData::ReadWav(const std::filesystem::path& file) {
    auto bytes = ReadFileBytes(file);
    return bytes ? ParseWav(*bytes, file.string()) : nullptr;
}

} // namespace engine
