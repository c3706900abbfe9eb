/*
 * Keeps all notifications in one map by id and stores no scheduled or shown state: each query
 * compares the fire time with the device clock. Moving the clock is therefore enough to turn a
 * pending notification into a displayed one.
 */
#include "engine/services/LocalNotifications.h"

#include "engine/services/DeviceClock.h"

namespace engine::services {

void RecordingNotificationScheduler::RegisterChannel(const NotificationChannel& channel) {
  channels_.push_back(channel);
}

void RecordingNotificationScheduler::Schedule(const LocalNotification& notification) {
  ++scheduleCount_;
  notifications_.insert_or_assign(notification.id, notification);
}

void RecordingNotificationScheduler::Cancel(std::int32_t id) {
  // Recorded even when nothing has this id; the erase then does nothing.
  cancelled_.push_back(id);
  notifications_.erase(id);
}

void RecordingNotificationScheduler::CancelAllDisplayed() {
  ++clearDisplayedCount_;
  const std::int64_t now = DeviceClock::Now();
  // Uses the same boundary as Pending and Displayed: at now = 100, a fire time of 100 is removed
  // and 101 stays.
  std::erase_if(notifications_, [now](const auto& entry) { return entry.second.fireTime <= now; });
}

std::vector<LocalNotification> RecordingNotificationScheduler::Pending() const {
  const std::int64_t now = DeviceClock::Now();
  std::vector<LocalNotification> list;
  for (const auto& [id, n] : notifications_) {
    if (n.fireTime > now) list.push_back(n);
  }
  return list;
}

std::vector<LocalNotification> RecordingNotificationScheduler::Displayed() const {
  const std::int64_t now = DeviceClock::Now();
  std::vector<LocalNotification> list;
  for (const auto& [id, n] : notifications_) {
    if (n.fireTime <= now) list.push_back(n);
  }
  return list;
}

const LocalNotification* RecordingNotificationScheduler::Find(std::int32_t id) const {
  auto it = notifications_.find(id);
  // Points into the map, so it is valid until that notification is removed.
  return it == notifications_.end() ? nullptr : &it->second;
}

}  // namespace engine::services
