#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sdk {
struct PlatformNotification;
}

namespace Tolvane::Notification {

/// A local notification described independently of the platform.
struct UnifiedNotification {
    std::string ChannelId; ///< empty: the default channel
    std::string Title;
    std::string Body;
    std::int64_t FireTime = 0; ///< local date and time, DateTime ticks
    std::string OptionalIntentData;
    std::string OptionalGroupIdentifier;
    std::optional<int> OptionalBadgeNumber;
    std::string OptionalAndroidSmallIcon;
    std::string OptionalAndroidLargeIcon;
    std::optional<std::int64_t> OptionalAndroidRepeatInterval; ///< ticks
    int OutputAndroidIdentifier = 0;                           ///< the platform's id, once sent or received
    std::string OptionalIosIdentifier;
    std::string OptionalIosSubtitle;

    UnifiedNotification() = default;
    /// Copies the platform's record; the badge number is always present afterwards.
    explicit UnifiedNotification(const sdk::PlatformNotification& notification);
    /// The badge number only when it is set.
    sdk::PlatformNotification ToAndroid() const;
};

} // namespace Tolvane::Notification
