#pragma once

#include <cstdint>
#include <memory>

namespace Tolvane {

/// The framework's device and date operations.
class Util {
public:
    /// Today's local date at midnight, in ticks (100 ns since 0001-01-01): the same all day long,
    /// 864000000000 more the next day; it moves back when the device clock is set back.
    static std::int64_t GetCurrentDate();
    /// Whether the device reports any network; no connection is made.
    static bool IsInternetAvailable();
    static bool IsOnWifi();
    static bool IsOnMobileNetwork();
    /// A copy of the record; nothing stays nothing. Fields are copied as they are, not cloned deeper.
    template <class T>
    static std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) {
        return source ? std::make_shared<T>(*source) : nullptr;
    }
    /// Kept for the scenes that call them; materials need no fixing on this platform.
    static void FixMaterial(const void*) {}
    static void FixSceneMaterial() {}
};

} // namespace Tolvane
