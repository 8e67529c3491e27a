/*
 * Renders the outputs of the sound group in memory and checks the WAV bytes for format, loudness
 * and the way each wave ends. Parse turns the bytes into header fields and samples for the first
 * test; the second compares whole byte vectors without parsing them.
 */
#include "Outputs.hpp"
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace {

struct Pcm {
    uint32_t rate = 0;
    uint16_t channels = 0, bits = 0;
    std::vector<int16_t> samples;
};

// Reads fields at the fixed offsets of a plain 44-byte header, so the input must hold at least
// that much and have its data chunk right behind the format chunk.
Pcm Parse(const std::vector<uint8_t>& wav) {
    Pcm p;
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVE", 4), 0);
    std::memcpy(&p.channels, wav.data() + 22, 2);
    std::memcpy(&p.rate, wav.data() + 24, 4);
    std::memcpy(&p.bits, wav.data() + 34, 2);
    uint32_t bytes = 0;
    std::memcpy(&bytes, wav.data() + 40, 4);
    EXPECT_EQ(bytes + 44, wav.size());
    p.samples.resize(bytes / 2);
    std::memcpy(p.samples.data(), wav.data() + 44, bytes);
    return p;
}

TEST(Sounds, EveryFileIsCdRateMonoAndNeverClips) {
    for (const artgen::Output& out : artgen::SoundGroup().outputs) {
        SCOPED_TRACE(out.file);
        Pcm p = Parse(out.make());
        EXPECT_EQ(p.rate, 44100u);
        EXPECT_EQ(p.channels, 1);
        EXPECT_EQ(p.bits, 16);
        // Stops the test here because front() and back() below need a sample.
        ASSERT_GT(p.samples.size(), 1000u);
        int peak = 0;
        for (int16_t s : p.samples)
            peak = std::max(peak, std::abs(int(s)));
        EXPECT_LT(peak, 32000);
        EXPECT_GT(peak, 16000) << "normalised, not buried";
        // rfind with position 0 is a prefix test, while "_loop.wav" may stand anywhere.
        bool loop = out.file.rfind("music_", 0) == 0 || out.file.find("_loop.wav") != std::string::npos;
        int first = p.samples.front(), last = p.samples.back();
        if (loop) {
            // Across the seam the wave must continue as it does elsewhere: no step larger than its
            // usual sample-to-sample change.
            int typical = 0;
            for (size_t i = 1; i < p.samples.size(); ++i)
                typical = std::max(typical, std::abs(p.samples[i] - p.samples[i - 1]));
            // The seam may use half the largest step, rounded down: 301 allows 150.
            EXPECT_LE(std::abs(first - last), typical / 2);
        } else {
            EXPECT_LT(std::abs(last), 64) << "a one-shot ends on silence";
        }
    }
}

TEST(Sounds, GroanVariantsDiffer) {
    std::vector<std::vector<uint8_t>> groans;
    for (const artgen::Output& out : artgen::SoundGroup().outputs)
        if (out.file.rfind("zombie_groan_", 0) == 0)
            groans.push_back(out.make());
    ASSERT_GE(groans.size(), 3u);
    for (size_t i = 1; i < groans.size(); ++i)
        EXPECT_NE(groans[i], groans[0]);
}

} // namespace
