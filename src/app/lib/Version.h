#pragma once

namespace grimhollow {

/// Shown by --version and reported to the update check.
inline constexpr const char* GameVersion = "0.1.0";

} // namespace grimhollow
