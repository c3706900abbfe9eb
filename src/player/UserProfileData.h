#pragma once

#include <cstdint>

#include "network/WireTypes.h"

namespace Vantor {

// What other players see of the player.
class UserProfileData {
 public:
  Network::Text NickName;  // null until the login answer
  int32_t TrophyId = 0;
  int32_t FavoriteCardId = 0;

  void UpdateFromServer(int32_t trophyId, int32_t favoriteCardId) {
    TrophyId = trophyId;
    FavoriteCardId = favoriteCardId;
  }
};

}  // namespace Vantor
