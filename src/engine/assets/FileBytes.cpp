/*
 * Reads a whole file into memory in one go, logging the reason on failure. Opening at the end
 * makes tellg give the size, so the position must return to 0 before the read. An empty file
 * yields an empty vector, not nullopt.
 */
#include "engine/assets/FileBytes.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        Log::Error("{}: cannot be opened: {}", file.string(), std::strerror(errno));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) {
        Log::Error("{}: cannot be read", file.string());
        return std::nullopt;
    }
    return bytes;
}

} // namespace engine
