#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

/// The whole file, or nothing (with the reason logged).
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file);

} // namespace engine
