/*
 * Turns game events into calls on Platform, with localized texts and a computed id. The Register
 * and Cancel methods both derive the id from category and target through CalcNotificationId;
 * nothing is stored here, so a cancel finds its notification only by arriving at the same id.
 */
#include "platform/LocalNotificationUtil.h"

#include "data/LocalizeUtil.h"
#include "data/MasterData.h"
#include "platform/Platform.h"
#include "text/LocalizedString.h"
#include "util/Constant.h"

namespace Vantor {
namespace {

// For a category with a single notification: the id is then the category alone, so StaminaFull has
// id 1.
constexpr int32_t NoTarget = 0;

}  // namespace

void LocalNotificationUtil::RegisterStaminaFullRecover(int64_t intervalSeconds) {
  RegisterNotification(LocalNotificationCategory::StaminaFull, NoTarget, intervalSeconds,
                       LocalizedString::Get("ln_stamina_title"), LocalizedString::Get("ln_stamina_body"));
}

void LocalNotificationUtil::CancelStaminaFullRecover() {
  CancelNotification(LocalNotificationCategory::StaminaFull, NoTarget);
}

void LocalNotificationUtil::RegisterCraftCompleted(int32_t facilityId, int64_t intervalSeconds) {
  // The name goes into the title and the body, while the id is built from facilityId and does not
  // depend on the language.
  const std::string facility = LocalizeUtil::GetFacilityName(facilityId);
  RegisterNotification(LocalNotificationCategory::CraftCompleted, facilityId, intervalSeconds,
                       LocalizedString::ReplaceWithKey("ln_craft_title", "facility", facility),
                       LocalizedString::ReplaceWithKey("ln_craft_body", "facility", facility));
}

void LocalNotificationUtil::CancelCraftCompleted(int32_t facilityId) {
  CancelNotification(LocalNotificationCategory::CraftCompleted, facilityId);
}

void LocalNotificationUtil::CancelCraftCompletedAll() {
  auto facilities = MasterData::Instance().Facility();
  // Without the facility table there are no ids to go through, so nothing is cancelled.
  if (!facilities) return;
  // Cancels for each row, whether or not a craft was registered for it.
  for (const FacilitySettingData& facility : facilities->Array()) CancelCraftCompleted(facility.id);
}

void LocalNotificationUtil::RegisterExplorationCompleted(int32_t slotIndex, int64_t intervalSeconds) {
  // Slot index 0 becomes slot number 1 and so id 103. CancelExplorationCompleted has to add the
  // same 1 to reach it.
  const int32_t slotNumber = slotIndex + 1;
  RegisterNotification(LocalNotificationCategory::ExplorationCompleted, slotNumber, intervalSeconds,
                       LocalizedString::ReplaceWithKey("ln_exploration_title", "slot", slotNumber),
                       LocalizedString::ReplaceWithKey("ln_exploration_body", "slot", slotNumber));
}

void LocalNotificationUtil::CancelExplorationCompleted(int32_t slotIndex) {
  CancelNotification(LocalNotificationCategory::ExplorationCompleted, slotIndex + 1);
}

void LocalNotificationUtil::CancelExplorationCompletedAll() {
  // SlotCountMax is exclusive, as the indexes start at 0; slots without a notification are
  // cancelled too.
  for (int32_t slotIndex = 0; slotIndex < Constant::Exploration::SlotCountMax; ++slotIndex) {
    CancelExplorationCompleted(slotIndex);
  }
}

void LocalNotificationUtil::RegisterNotification(LocalNotificationCategory category, int32_t targetId,
                                                 int64_t intervalSeconds, const std::string& title,
                                                 const std::string& body) {
  // The Register methods above rely on this check and pass their interval on as it is. To drop an
  // earlier notification, call the matching Cancel method.
  if (intervalSeconds <= 0) return;
  Platform::RegisterLocalNotification(CalcNotificationId(category, targetId), intervalSeconds, title, body);
}

void LocalNotificationUtil::CancelNotification(LocalNotificationCategory category, int32_t targetId) {
  Platform::CancelLocalNotification(CalcNotificationId(category, targetId));
}

// Facility 7 gives 2 + 7 * 100 = 702 for its craft. Categories have to stay below 100, or one
// would run into the ids of the next target.
int32_t LocalNotificationUtil::CalcNotificationId(LocalNotificationCategory category, int32_t targetId) {
  // 32-bit ids wrap rather than overflow, as the device's own ids do.
  return static_cast<int32_t>(static_cast<uint32_t>(category) + static_cast<uint32_t>(targetId) * 100u);
}

}  // namespace Vantor
