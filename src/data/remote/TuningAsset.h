#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Grimhollow::Config {

/// Loads the built-in copy of a tuning asset from "Tuning/<name>.json" once; the same object every
/// time, so that what the remote values overwrite in place is what every reader sees. A missing or
/// unreadable file is logged and gives the asset's constructed values. `T` needs
/// `void Overwrite(const nlohmann::json&)` (members present replace the current ones).
template <class T>
std::shared_ptr<T> LoadTuningAsset(std::string_view name);

} // namespace Grimhollow::Config
