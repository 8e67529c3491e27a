/*
 * Reports each sent notification back through `received` instead of displaying it, without regard
 * to its fire time.
 */
#include "sdk/notifications/NotificationsStandIn.h"

#include "sdk/SdkEnvironment.h"

namespace sdk {

void NotificationsStandIn::RegisterChannel(const std::string&, const std::string&, const std::string&, int) {}

int NotificationsStandIn::Send(const PlatformNotification& notification, const std::string& channelId) {
    // Ids start at 1 for each object.
    int id = ++lastId_;
    // Notification and channel are captured by copy because the caller's references may be gone
    // when this runs. Send has returned the id by then, so a handler can match it.
    SdkEnvironment::Later(
        [this, notification, channelId, id] { received.Emit(notification, channelId, id); });
    return id;
}

namespace {
std::unique_ptr<INotificationsSdk>& Slot() {
    // Never destroyed: components may still reach the service while the process shuts down.
    static auto* slot = new std::unique_ptr<INotificationsSdk>(std::make_unique<NotificationsStandIn>());
    return *slot;
}
} // namespace

INotificationsSdk& INotificationsSdk::Current() {
    return *Slot();
}

void INotificationsSdk::Install(std::unique_ptr<INotificationsSdk> sdk) {
    Slot() = std::move(sdk);
}

} // namespace sdk
