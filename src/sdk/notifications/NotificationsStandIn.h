#pragma once

#include "sdk/notifications/INotificationsSdk.h"

#include <string>

namespace sdk {

/// Local notifications on a desktop: channels need no set-up, and each notification is reported as
/// received on a later frame, as the system tray would show it at once.
class NotificationsStandIn : public INotificationsSdk {
public:
    void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                         int importance) override;
    int Send(const PlatformNotification& notification, const std::string& channelId) override;

private:
    int lastId_ = 0;
};

} // namespace sdk
