/*
 * Turns the server's flat lists of rarity rates and card rates into two maps keyed by rarity, one
 * for the draw and one for the last draw. Being ordered maps, they are later walked from the
 * lowest rarity number to the highest.
 */
#include "gacha/GachaRateDetailModel.h"

namespace Vantor {
namespace {

using Network::ApiResponseSchema::Definition::GachaCharacterCardRate;
using Network::ApiResponseSchema::Definition::GachaRarityRate;

void Fill(GachaRateDetailModel::RateMap& map, const Network::List<GachaRarityRate>& rarities,
          const Network::List<GachaCharacterCardRate>& cards) {
  // Clearing comes before the null check, so an absent list leaves an empty map and no entries
  // from an earlier call.
  map.clear();
  if (!rarities) return;
  for (const GachaRarityRate& rarity : *rarities) {
    const std::string rate = rarity.rate.value_or("");
    if (rate == GachaRateDetailModel::InvalidRateString) continue;
    GachaRateDetailRarityData block{.Rarity = rarity.rarity, .Rate = rate, .CardCellDataList = {}};
    if (cards) {
      for (const GachaCharacterCardRate& card : *cards) {
        if (card.rarity != rarity.rarity) continue;
        // The size is read before the push, so the first card gets index 0 and the third gets 2.
        block.CardCellDataList.push_back({.IndexInRarityGroup = static_cast<int>(block.CardCellDataList.size()),
                                          .CardId = card.id,
                                          .Rate = card.rate.value_or(""),
                                          .IsPickedUp = card.pickup});
      }
    }
    // If a rarity occurs twice, the later entry replaces the earlier one.
    map.insert_or_assign(rarity.rarity, std::move(block));
  }
}

}  // namespace

void GachaRateDetailModel::InitList(int32_t gachaId, const GachaRateApi& response) {
  GachaId = gachaId;
  Fill(SingleGachaRateDetailDic, response.rarity_rates, response.character_card_rates);
  Fill(LastGachaRateDetailDic, response.last_rarity_rates, response.last_character_card_rates);
}

}  // namespace Vantor
