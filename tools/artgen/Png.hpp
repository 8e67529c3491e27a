#pragma once
#include <cstdint>
#include <vector>

namespace artgen {

/// An RGBA8 picture, rows top to bottom.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

/// Encodes a PNG with stored (uncompressed) deflate blocks: tiny code, identical bytes every run, and our
/// pictures are small enough that compression would save little.
std::vector<uint8_t> EncodePng(const Image& image);

} // namespace artgen
