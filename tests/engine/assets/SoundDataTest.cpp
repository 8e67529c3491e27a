/*
 * Builds small WAV files in memory and checks how SoundData::ParseWav turns them into float
 * samples, or refuses them. Wav writes the header and chunks around raw sample bytes, with Put16
 * and Put32 laying out the numbers. Both tests walk a table of cases: one compares rate, channels,
 * samples and length, the other expects null and a log that names the file and the reason. The
 * label doubles as the file name handed to the parser and as the text of a failed check.
 */
#include "engine/assets/SoundData.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>

using engine::SoundData;

namespace {

// Built as text: GCC 12 warns falsely about byte-by-byte growth of a byte vector.
void Put16(std::string& out, unsigned value) {
    // RIFF numbers are little-endian, so the low byte goes first: 22050 is 0x5622 and is written
    // as 22 56.
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}
void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

/// A WAV file with an extra chunk before the data, as editors write them.
std::vector<std::uint8_t> Wav(unsigned format, unsigned bits, unsigned channels, unsigned rate,
                              const std::vector<std::uint8_t>& data) {
    std::string out = "RIFF";
    // The RIFF size stays 0 rather than the true length, so the decoding cases pass only while the
    // parser does not rely on it.
    Put32(out, 0);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, format);
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * bits / 8);
    Put16(out, channels * bits / 8);
    Put16(out, bits);
    out += "LIST";
    Put32(out, 3); // odd: padded to 4
    // The explicit length keeps the zero pad byte. Built from the bare literal, the string would
    // end at "abc" and the data chunk would start at an odd offset.
    out += std::string("abc\0", 4);
    out += "data";
    Put32(out, std::uint32_t(data.size()));
    out.append(data.begin(), data.end());
    return {out.begin(), out.end()};
}

std::vector<std::uint8_t> Floats(std::initializer_list<float> values) {
    std::vector<std::uint8_t> out(values.size() * 4);
    std::memcpy(out.data(), values.begin(), out.size());
    return out;
}

} // namespace

TEST(SoundData, DecodesPcmAndFloatMonoAndStereo) {
    struct Case {
        const char* label;
        std::vector<std::uint8_t> file;
        int rate, channels;
        std::vector<float> samples;
        double seconds;
    };
    // The expected samples are the integers over full scale: 16-bit 0x4000 is 16384 / 32768 = 0.5,
    // and 24-bit 0x400000 / 0x800000 is 0.5 too. 8-bit WAV is unsigned around 128, so 192 gives 64
    // / 128 = 0.5 and 0 gives -1. Seconds count frames, not samples: four stereo values at 8000 Hz
    // last 2 / 8000.
    const Case cases[] = {
        {"pcm16 stereo",
         Wav(1, 16, 2, 8000, {0x00, 0x40, 0x00, 0xC0, 0xFF, 0x7F, 0x00, 0x80}),
         8000,
         2,
         {0.5f, -0.5f, 32767 / 32768.0f, -1.0f},
         2 / 8000.0},
        {"pcm16 mono",
         Wav(1, 16, 1, 22050, {0x00, 0x20, 0x00, 0xE0}),
         22050,
         1,
         {0.25f, -0.25f},
         2 / 22050.0},
        {"pcm8 mono", Wav(1, 8, 1, 11025, {128, 192, 0}), 11025, 1, {0, 0.5f, -1}, 3 / 11025.0},
        {"pcm24 mono",
         Wav(1, 24, 1, 48000, {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}),
         48000,
         1,
         {0.5f, -0.5f},
         2 / 48000.0},
        {"float stereo",
         Wav(3, 32, 2, 44100, Floats({0.25f, -0.75f, 1, 0})),
         44100,
         2,
         {0.25f, -0.75f, 1, 0},
         2 / 44100.0},
    };
    for (const auto& c : cases) {
        auto sound = SoundData::ParseWav(c.file, c.label);
        // ASSERT, because a null sound would be dereferenced in the lines below.
        ASSERT_NE(sound, nullptr) << c.label;
        EXPECT_EQ(sound->rate, c.rate) << c.label;
        EXPECT_EQ(sound->channels, c.channels) << c.label;
        // The sizes must agree before the loop indexes both vectors.
        ASSERT_EQ(sound->samples.size(), c.samples.size()) << c.label;
        for (std::size_t i = 0; i < c.samples.size(); ++i) {
            EXPECT_NEAR(sound->samples[i], c.samples[i], 1e-6) << c.label << " sample " << i;
        }
        EXPECT_NEAR(sound->Length(), c.seconds, 1e-9) << c.label;
    }
}

TEST(SoundData, RejectsWhatItCannotPlayByNameAndReason) {
    struct Case {
        const char* label;
        std::vector<std::uint8_t> file;
        const char* reason;
    };
    // A correct header with no chunk after it: the size 4 covers just the WAVE tag.
    auto noFormat = std::vector<std::uint8_t>{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};
    const Case cases[] = {
        {"empty.wav", {}, "no RIFF WAVE header"},
        {"noformat.wav", noFormat, "no format chunk"},
        {"surround.wav", Wav(1, 16, 6, 48000, {0, 0}), "mono and stereo"},
        {"adpcm.wav", Wav(2, 4, 1, 8000, {0, 0}), "PCM and float"},
        {"pcm12.wav", Wav(1, 12, 1, 8000, {0, 0}), "8, 16, 24 or 32-bit"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, made before the parse, keeps an earlier message from
        // satisfying this check.
        LogCapture log;
        EXPECT_EQ(SoundData::ParseWav(c.file, c.label), nullptr) << c.label;
        EXPECT_TRUE(log.Contains(c.label) && log.Contains(c.reason)) << c.label;
    }
}
