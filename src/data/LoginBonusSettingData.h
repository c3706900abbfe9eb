/*
 * Defines the plain records for login bonuses and for their daily rewards, which are loaded as two
 * separate tables; a reward row points to its bonus through login_bonus_id.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Json.h"

namespace Vantor {

enum class LoginBonusType : int32_t {
  Daily = 1,
  Special = 2,
  StartDash = 3,
  ComeBack = 4,
};

struct LoginBonusSettingData {
  int32_t active = 0;
  int32_t id = 0;
  int32_t login_bonus_type = 0;  // LoginBonusType
  int32_t started_at = 0;
  int32_t finished_at = 0;  // 0 = no period shown
  int32_t displayed_card_id = 0;
  std::string voice_file_name;

  int32_t Key() const { return id; }

  VANTOR_JSON(LoginBonusSettingData, active, id, login_bonus_type, started_at, finished_at, displayed_card_id,
              voice_file_name)
};

// One day's reward of a login bonus.
struct LoginBonusPoolSettingData {
  int32_t id = 0;
  int32_t login_bonus_id = 0;
  int32_t day = 0;
  int32_t item_id = 0;
  int32_t item_type = 0;  // ItemType
  int32_t item_count = 0;

  // The key is the row's own id, because the rows for several days of one bonus share a
  // login_bonus_id.
  int32_t Key() const { return id; }

  VANTOR_JSON(LoginBonusPoolSettingData, id, login_bonus_id, day, item_id, item_type, item_count)
};

}  // namespace Vantor
