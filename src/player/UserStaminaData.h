#pragma once

#include <cstdint>
#include <optional>

namespace Vantor {

// The stamina: two values from the server that the server clock turns into a stamina rising by
// one point every Constant::Stamina::RecoverIntervalSec seconds up to the bastion level's maximum.
class UserStaminaData {
 public:
  // Also cancels the full-stamina notification and, when the setting allows, schedules it again.
  void UpdateFromServer(int64_t fullRecoveredTime, int32_t currentStamina);

  // Server time at which natural recovery reaches the maximum.
  int64_t FullRecoveredTime() const { return _fullRecoveredTime; }
  // max_stamina of the current bastion level; needs a known bastion level and its master row.
  int32_t RecoverableStaminaMax() const;
  // When the stamina was 0 on the current recovery line.
  int64_t OriginTime() const;
  // Never below 0. Stamina above the maximum (from gems or items) stays until spent.
  int32_t CurrentStamina() const;
  // Seconds until the next point; none at or above the maximum.
  std::optional<int64_t> GetRequiredSecForNext() const;

 private:
  int32_t _updatedStaminaFromServer = 0;
  int64_t _fullRecoveredTime = 0;
};

}  // namespace Vantor
