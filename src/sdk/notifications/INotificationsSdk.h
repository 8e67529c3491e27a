#pragma once

#include "engine/core/Signal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace sdk {

/// A local notification in the platform's terms.
struct PlatformNotification {
    std::string title;
    std::string text;
    std::int64_t fireTimeTicks = 0; ///< local date and time, DateTime ticks
    std::string intentData;
    std::string group;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<std::int64_t> repeatIntervalTicks;
    std::optional<int> badgeNumber;
};

/// The platform's local notifications: channels, sending, and the notifications it reports received.
class INotificationsSdk {
public:
    virtual ~INotificationsSdk() = default;
    virtual void RegisterChannel(const std::string& id, const std::string& name,
                                 const std::string& description, int importance) = 0;
    /// The id the platform gives the notification.
    virtual int Send(const PlatformNotification& notification, const std::string& channelId) = 0;
    /// A notification came, with its channel and id.
    engine::Signal<const PlatformNotification&, const std::string&, int> received;

    static INotificationsSdk& Current();
    static void Install(std::unique_ptr<INotificationsSdk> sdk);
};

} // namespace sdk
