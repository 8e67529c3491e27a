#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Grimhollow::Config {

/// The file of the built-in tuning records that remote values may replace, one member a remote key; the
/// remote-configuration manager puts the same file in force first.
inline constexpr const char* RemoteDefaultsResource = "Tuning/RemoteConfigDefaults.json";

/// Loads the built-in copy of a tuning asset once: member `member` of `resource` (the whole file when
/// `member` is empty). The same object every time, so that what is overwritten in place is what every
/// reader sees. A missing or unreadable value is logged and gives the asset's constructed values. `T`
/// needs `void Overwrite(const nlohmann::json&)` (members present replace the current ones).
template <class T>
std::shared_ptr<T> LoadTuningAsset(std::string_view resource, std::string_view member);

} // namespace Grimhollow::Config
