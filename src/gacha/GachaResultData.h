#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "network/ApiResponseSchema.h"
#include "records/GachaType.h"

namespace Vantor {

struct GachaResultCardData {
  GachaResultCardData(int32_t cardId, bool isNew) : CardId(cardId), IsNew(isNew) {}

  int32_t CardId;
  bool IsNew;  // the player did not own the card before this draw
};

// One draw's result; built once, read-only.
class GachaResultData {
 public:
  // One card per result record, in the server's order.
  GachaResultData(int32_t gachaId, std::span<const Network::ApiResponseSchema::Definition::GachaResult> results,
                  GachaType drawnGachaType);

  const int32_t GachaId;
  const std::vector<GachaResultCardData> ResultCardList;
  const GachaType DrawnGachaType;
};

}  // namespace Vantor
