#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

enum class LocalNotificationCategory : int32_t {
  Debug = 0,
  StaminaFull = 1,
  CraftCompleted = 2,
  ExplorationCompleted = 3,
};

// Game events as local notifications with localized texts. A notification's id is its category
// plus its target times 100, so each target has its own. An interval of 0 or less schedules
// nothing (the event has already happened) and leaves an earlier notification as it is.
class LocalNotificationUtil {
 public:
  static void RegisterStaminaFullRecover(int64_t intervalSeconds);
  static void CancelStaminaFullRecover();

  static void RegisterCraftCompleted(int32_t facilityId, int64_t intervalSeconds);
  static void CancelCraftCompleted(int32_t facilityId);
  // The craft notification of every facility of the master data.
  static void CancelCraftCompletedAll();

  // Slot indexes count from 0; the texts and the id show the slot number (index + 1).
  static void RegisterExplorationCompleted(int32_t slotIndex, int64_t intervalSeconds);
  static void CancelExplorationCompleted(int32_t slotIndex);
  static void CancelExplorationCompletedAll();

  static void RegisterNotification(LocalNotificationCategory category, int32_t targetId, int64_t intervalSeconds,
                                   const std::string& title, const std::string& body);
  static void CancelNotification(LocalNotificationCategory category, int32_t targetId);
  static int32_t CalcNotificationId(LocalNotificationCategory category, int32_t targetId);
};

}  // namespace Vantor
