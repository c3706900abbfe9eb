#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

// The gateway to the app's own native plugin and to the device's local notifications.
class Platform {
 public:
  // Names fixed by the native side.
  static constexpr const char* TransitionToStorePageMethod = "TransitionToStorePage";
  static constexpr const char* OpenNotificationSettingMethod = "OpenNotificationSetting";
  static constexpr const char* NotificationChannelId = "Local Notification";
  static constexpr const char* NotificationSmallIcon = "ic_stat_push_icon";

  // Opens the app's store page. A failing plugin call throws, after the plugin is released.
  static void RequestReview();
  static void OpenNotificationSetting();

  // Registers the channel again, then schedules the notification for the device's time now plus
  // the interval; one scheduled earlier under the same id is replaced.
  static void RegisterLocalNotification(int32_t notificationId, int64_t intervalSeconds, const std::string& title,
                                        const std::string& body);
  // Scheduled or shown.
  static void CancelLocalNotification(int32_t notificationId);
  // Every notification of the app that the device shows.
  static void ClearDisplayedNotification();
};

}  // namespace Vantor
