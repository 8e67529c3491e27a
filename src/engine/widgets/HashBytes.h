#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

/// The start value of HashBytes.
inline constexpr std::uint64_t HashSeed = 14695981039346656037ull;

/// Folds bytes into a hash that tells whether widget content changed. The canvas walk hashes every
/// widget's placement and content each frame, so this takes eight bytes a step: each step is a
/// bijection of both the hash and the word, so a change to any one word always changes the result.
inline std::uint64_t HashBytes(std::uint64_t hash, const void* data, std::size_t size) {
    constexpr std::uint64_t Prime = 1099511628211ull;
    auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * Prime;
        hash ^= hash >> 29;
    }
    for (; i < size; ++i) {
        hash = (hash ^ bytes[i]) * Prime;
    }
    return hash;
}

} // namespace engine
