#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image;

/// Writes images as RGBA PNG files (screenshots of the journey runner, test pictures).
class PngWriter {
public:
    static std::vector<std::uint8_t> Encode(const Image& image);
    /// False, with the file name and reason logged, when the file cannot be written.
    static bool Write(const Image& image, const std::string& path);
};

} // namespace engine
