/*
 * Turns the server's result records into the read-only card list of one draw; the list is built in
 * the constructor's initializer list because the member is const and cannot be filled afterwards.
 */
#include "gacha/GachaResultData.h"

namespace Vantor {
namespace {

std::vector<GachaResultCardData> CardsOf(std::span<const Network::ApiResponseSchema::Definition::GachaResult> results) {
  std::vector<GachaResultCardData> cards;
  cards.reserve(results.size());
  for (const auto& result : results) cards.emplace_back(result.card_id, result.first_joined);
  return cards;
}

}  // namespace

GachaResultData::GachaResultData(int32_t gachaId,
                                 std::span<const Network::ApiResponseSchema::Definition::GachaResult> results,
                                 GachaType drawnGachaType)
    : GachaId(gachaId), ResultCardList(CardsOf(results)), DrawnGachaType(drawnGachaType) {}

}  // namespace Vantor
