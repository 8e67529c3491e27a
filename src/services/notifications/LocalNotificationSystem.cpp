/*
 * Connects the application to the platform's notification SDK in both directions. Setup registers
 * the default channel, hooks the received signal and only then sets ready_, which SendNotification
 * requires. Incoming platform records become UnifiedNotification objects and go out through
 * received_.
 */
#include "services/notifications/LocalNotificationSystem.h"

#include "sdk/notifications/INotificationsSdk.h"

namespace Tolvane::Notification {
namespace {

// The platform's "high" importance.
constexpr int ImportanceHigh = 4;

LocalNotificationSystem*& Slot() {
    static LocalNotificationSystem* instance = nullptr;
    return instance;
}

} // namespace

LocalNotificationSystem::LocalNotificationSystem() {
    Slot() = this;
}

LocalNotificationSystem::~LocalNotificationSystem() {
    sdk::INotificationsSdk::Current().received.Disconnect(receivedHook_);
    // The newest object owns the slot. If a second one was created before the first is destroyed,
    // the slot keeps pointing to the second.
    if (Slot() == this) {
        Slot() = nullptr;
    }
}

LocalNotificationSystem* LocalNotificationSystem::Instance() {
    return Slot();
}

void LocalNotificationSystem::Setup() {
    RegisterChannel(DefaultChannelId, DefaultChannelName, DefaultChannelDescription);
    receivedHook_ = sdk::INotificationsSdk::Current().received.Connect(
        [this](const sdk::PlatformNotification& platform, const std::string& channel, int id) {
            UnifiedNotification notification(platform);
            // The platform passes the channel and the id beside the record, so the converting
            // constructor cannot fill them.
            notification.ChannelId = channel;
            notification.OutputAndroidIdentifier = id;
            received_.OnNext(notification);
        });
    ready_ = true;
}

void LocalNotificationSystem::RegisterChannel(const std::string& id, const std::string& name,
                                              const std::string& description) {
    sdk::INotificationsSdk::Current().RegisterChannel(id, name, description, ImportanceHigh);
}

void LocalNotificationSystem::SendNotification(UnifiedNotification& notification) {
    if (!ready_) {
        return;
    }
    if (notification.ChannelId.empty()) {
        // Written into the caller's object, which therefore shows the channel really used after
        // the call.
        notification.ChannelId = DefaultChannelId;
    }
    notification.OutputAndroidIdentifier =
        sdk::INotificationsSdk::Current().Send(notification.ToAndroid(), notification.ChannelId);
}

} // namespace Tolvane::Notification
