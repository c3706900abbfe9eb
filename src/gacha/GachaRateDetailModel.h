#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

struct GachaRateDetailCardCellData {
  int IndexInRarityGroup = 0;  // from 0 within its block
  int32_t CardId = 0;
  std::string Rate;
  bool IsPickedUp = false;
};

// One rarity's line and the cards under it, in the server's order.
struct GachaRateDetailRarityData {
  int32_t Rarity = 0;
  std::string Rate;
  std::vector<GachaRateDetailCardCellData> CardCellDataList;
};

// The draw rates of one gacha as the server reports them, for the draw and the last draw.
class GachaRateDetailModel : public Model {
 public:
  using GachaRateApi = Network::ApiResponseSchema::GachaRateApi;
  using RateMap = std::map<int32_t, GachaRateDetailRarityData>;
  static constexpr std::string_view InvalidRateString = "0.000";

  void Init() override {}
  // Rarities whose rate reads exactly "0.000" are left out.
  void InitList(int32_t gachaId, const GachaRateApi& response);

  int32_t GachaId = 0;
  RateMap SingleGachaRateDetailDic;
  RateMap LastGachaRateDetailDic;
};

void BuildGachaRateDetailScene(engine::Scene& scene);

}  // namespace Vantor
