#pragma once

#include "engine/reactive/Subject.h"
#include "framework/systems/ISystem.h"
#include "services/notifications/UnifiedNotification.h"

#include <cstdint>

namespace Tolvane::Notification {

/// Registers the application's notification channel, sends local notifications and republishes those
/// the platform reports received.
class LocalNotificationSystem : public ISystem {
public:
    static constexpr const char* DefaultChannelId = "QVT_Channel";
    static constexpr const char* DefaultChannelName = "Tolvane Channel";
    static constexpr const char* DefaultChannelDescription = "Notification Channel of Tolvane";

    LocalNotificationSystem();
    ~LocalNotificationSystem() override;
    static LocalNotificationSystem* Instance();

    void Setup() override;
    bool IsReady() const override { return ready_; }

    /// High importance, no badge, lights or vibration, no bypass of do-not-disturb, private on the lock
    /// screen.
    void RegisterChannel(const std::string& id, const std::string& name, const std::string& description);
    /// Nothing before set-up; an empty channel means the default one. Fills OutputAndroidIdentifier.
    void SendNotification(UnifiedNotification& notification);
    engine::Observable<UnifiedNotification> OnNotificationReceived() const {
        return received_.AsObservable();
    }

private:
    engine::Subject<UnifiedNotification> received_;
    std::uint64_t receivedHook_ = 0;
    bool ready_ = false;
};

} // namespace Tolvane::Notification
