#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/services/Service.h"

namespace engine::services {

class RecordingNotificationScheduler;

enum class NotificationImportance : int32_t { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

// A channel's settings; what is not set stays at its zero default.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::None;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;

  bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
  std::int32_t id = 0;
  std::string channelId;
  std::string title;
  std::string body;
  std::string smallIcon;
  std::int64_t fireTime = 0;  // Unix seconds of the device clock

  bool operator==(const LocalNotification&) const = default;
};

// The device's local notifications. They outlive the process; the app finds them by id.
class LocalNotificationScheduler {
 public:
  using StandIn = RecordingNotificationScheduler;
  virtual ~LocalNotificationScheduler() = default;

  // Creates the channel, or updates one of the same id.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Replaces any notification of the same id, scheduled or shown.
  virtual void Schedule(const LocalNotification& notification) = 0;
  // Removes the notification of that id, scheduled or shown.
  virtual void Cancel(std::int32_t id) = 0;
  // Removes every notification being shown; scheduled ones stay.
  virtual void CancelAllDisplayed() = 0;

  static LocalNotificationScheduler& Current() { return Service<LocalNotificationScheduler>::Current(); }
};

// Stand-in that keeps the notifications as the device would: one per id, shown once the
// device clock (DeviceClock) reaches its fire time.
class RecordingNotificationScheduler : public LocalNotificationScheduler {
 public:
  using Interface = LocalNotificationScheduler;

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const LocalNotification& notification) override;
  void Cancel(std::int32_t id) override;
  void CancelAllDisplayed() override;

  // Every channel registration, in call order.
  const std::vector<NotificationChannel>& channelRegistrations() const { return channels_; }
  // Every id cancelled, in call order.
  const std::vector<std::int32_t>& cancelledIds() const { return cancelled_; }
  int scheduleCount() const { return scheduleCount_; }
  int clearDisplayedCount() const { return clearDisplayedCount_; }

  // Not yet due, and being shown; each by id.
  std::vector<LocalNotification> Pending() const;
  std::vector<LocalNotification> Displayed() const;
  // The notification of that id, scheduled or shown, or null.
  const LocalNotification* Find(std::int32_t id) const;

 private:
  std::map<std::int32_t, LocalNotification> notifications_;
  std::vector<NotificationChannel> channels_;
  std::vector<std::int32_t> cancelled_;
  int scheduleCount_ = 0;
  int clearDisplayedCount_ = 0;
};

}  // namespace engine::services
