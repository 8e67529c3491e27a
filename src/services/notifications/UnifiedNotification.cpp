/*
 * Converts between the application's notification and the platform's record. Neither direction
 * carries the channel or the platform's id, which LocalNotificationSystem handles separately, nor
 * the iOS fields.
 */
#include "services/notifications/UnifiedNotification.h"

#include "sdk/notifications/INotificationsSdk.h"

namespace Tolvane::Notification {

// A missing badge number becomes 0, so it can no longer be told from a real 0, and ToAndroid on
// the result sends a badge number of 0 instead of none.
UnifiedNotification::UnifiedNotification(const sdk::PlatformNotification& notification)
    : Title(notification.title), Body(notification.text), FireTime(notification.fireTimeTicks),
      OptionalIntentData(notification.intentData), OptionalGroupIdentifier(notification.group),
      OptionalBadgeNumber(notification.badgeNumber.value_or(0)),
      OptionalAndroidSmallIcon(notification.smallIcon), OptionalAndroidLargeIcon(notification.largeIcon),
      OptionalAndroidRepeatInterval(notification.repeatIntervalTicks) {}

sdk::PlatformNotification UnifiedNotification::ToAndroid() const {
    sdk::PlatformNotification out;
    out.title = Title;
    out.text = Body;
    out.fireTimeTicks = FireTime;
    out.intentData = OptionalIntentData;
    out.group = OptionalGroupIdentifier;
    out.smallIcon = OptionalAndroidSmallIcon;
    out.largeIcon = OptionalAndroidLargeIcon;
    out.repeatIntervalTicks = OptionalAndroidRepeatInterval;
    out.badgeNumber = OptionalBadgeNumber;
    return out;
}

} // namespace Tolvane::Notification
