/*
 * Derives the present stamina from the server clock instead of counting it up. UpdateFromServer
 * stores two values, and the other methods place the current time on a recovery line that ends at
 * _fullRecoveredTime. The line's length depends on the bastion level in UserData, which must be
 * known before the stamina is read.
 */
#include "player/UserStaminaData.h"

#include <algorithm>
#include <stdexcept>

#include "data/RequireRecord.h"
#include "network/ServerTime.h"
#include "platform/LocalNotificationUtil.h"
#include "player/UserData.h"
#include "util/Constant.h"

namespace Vantor {
namespace {

constexpr int64_t kInterval = Constant::Stamina::RecoverIntervalSec;

int64_t Now() { return ServerTime::Instance().ServerUnixTime(); }

}  // namespace

void UserStaminaData::UpdateFromServer(int64_t fullRecoveredTime, int32_t currentStamina) {
  _updatedStaminaFromServer = currentStamina;
  _fullRecoveredTime = fullRecoveredTime;
  LocalNotificationUtil::CancelStaminaFullRecover();
  if (UserData::Instance().Config.Notification.StaminaFullRecover) {
    LocalNotificationUtil::RegisterStaminaFullRecover(fullRecoveredTime - Now());
  }
}

int32_t UserStaminaData::RecoverableStaminaMax() const {
  std::optional<int32_t> level = UserData::Instance().BastionLevel();
  if (!level) throw std::runtime_error("The stamina maximum needs the bastion level of a home answer");
  return RequireRecord<BastionLevelSettingData>(*level).max_stamina;
}

// Counted back from the end: with a maximum of 50 the origin lies 50 intervals before the full
// time.
int64_t UserStaminaData::OriginTime() const { return _fullRecoveredTime - kInterval * RecoverableStaminaMax(); }

int32_t UserStaminaData::CurrentStamina() const {
  const int32_t max = RecoverableStaminaMax();
  // From the maximum upwards the stored value counts and the clock is ignored; below it, only the
  // clock does. With a maximum of 50 and 47.5 intervals since the origin, the division drops the
  // half and gives 47.
  if (_updatedStaminaFromServer >= max) return _updatedStaminaFromServer;
  const int64_t now = Now();
  if (now >= _fullRecoveredTime) return max;
  // Before the origin (a server clock behind the recovery line) the formula would go negative.
  return static_cast<int32_t>(std::max<int64_t>(0, (now - OriginTime()) / kInterval));
}

std::optional<int64_t> UserStaminaData::GetRequiredSecForNext() const {
  if (CurrentStamina() >= RecoverableStaminaMax()) return std::nullopt;
  const int64_t elapsed = Now() - OriginTime();
  // Held at 0 before the origin: the first point comes one interval after it.
  if (elapsed < 0) return kInterval - elapsed;
  // Exactly on a point the remainder is 0 and a whole interval is answered, never 0 seconds.
  return kInterval - elapsed % kInterval;
}

}  // namespace Vantor
