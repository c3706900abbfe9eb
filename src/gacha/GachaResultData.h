#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "gacha/GachaType.h"

namespace Vantor {

struct GachaResultCardData {
  GachaResultCardData(int32_t cardId, bool isNew) : CardId(cardId), IsNew(isNew) {}

  int32_t CardId;
  bool IsNew;  // the player did not own the card before this draw
};

// One draw's result; built once, read-only.
class GachaResultData {
 public:
  GachaResultData(int32_t gachaId, std::vector<GachaResultCardData> resultCardList, GachaType drawnGachaType)
      : GachaId(gachaId), ResultCardList(std::move(resultCardList)), DrawnGachaType(drawnGachaType) {}

  const int32_t GachaId;
  const std::vector<GachaResultCardData> ResultCardList;  // in the server's order
  const GachaType DrawnGachaType;
};

}  // namespace Vantor
