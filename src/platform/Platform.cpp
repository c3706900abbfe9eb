/*
 * Forwards calls to the native plugin and to the device's notification scheduler, keeping no state
 * of its own. Registering a notification sets up its channel first and then schedules it under the
 * caller's id, which is also the handle for cancelling it.
 */
#include "platform/Platform.h"

#include "engine/services/DeviceClock.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/NativePlugin.h"
#include "util/Constant.h"

namespace Vantor {
namespace {

// The plugin object lives for this one call and is released on return or when the call throws.
void CallPlugin(const char* method) {
  engine::services::NativeClass plugin(Constant::AndroidNativePluginClassName);
  plugin.CallStatic(method);
}

engine::services::NotificationChannel Channel() {
  engine::services::NotificationChannel channel;
  // One text serves as id, name and description, so changing the constant also changes what the
  // player reads in the system settings.
  channel.id = Platform::NotificationChannelId;
  channel.name = Platform::NotificationChannelId;
  channel.description = Platform::NotificationChannelId;
  channel.importance = engine::services::NotificationImportance::High;
  channel.canShowBadge = true;
  return channel;
}

}  // namespace

void Platform::RequestReview() { CallPlugin(TransitionToStorePageMethod); }

void Platform::OpenNotificationSetting() { CallPlugin(OpenNotificationSettingMethod); }

void Platform::RegisterLocalNotification(int32_t notificationId, int64_t intervalSeconds, const std::string& title,
                                         const std::string& body) {
  auto& scheduler = engine::services::LocalNotificationScheduler::Current();
  // Comes before Schedule because Android shows no notification whose channel does not exist.
  scheduler.RegisterChannel(Channel());
  engine::services::LocalNotification notification;
  notification.id = notificationId;
  // Has to equal the id set in Channel().
  notification.channelId = NotificationChannelId;
  notification.title = title;
  notification.body = body;
  notification.smallIcon = NotificationSmallIcon;
  // An absolute time on the device's clock. The interval is not checked here;
  // LocalNotificationUtil drops those of 0 or less beforehand.
  notification.fireTime = engine::services::DeviceClock::Now() + intervalSeconds;
  scheduler.Schedule(notification);
}

void Platform::CancelLocalNotification(int32_t notificationId) {
  engine::services::LocalNotificationScheduler::Current().Cancel(notificationId);
}

void Platform::ClearDisplayedNotification() { engine::services::LocalNotificationScheduler::Current().CancelAllDisplayed(); }

}  // namespace Vantor
