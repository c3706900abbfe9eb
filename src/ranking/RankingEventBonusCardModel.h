#pragma once

#include <cstdint>
#include <vector>

#include "data/RankingSettingData.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

struct RankingEventBonusCardListCellData {
  RankingEventBonusCardPoolSettingData SettingData;
};

// The bonus cards of a ranking event ("RankingEventBonusCard"), a child scene that its stage
// list adds: the card rows of the event listed from now on, in table order.
class RankingEventBonusCardModel : public Model {
 public:
  void Init() override {}
  void InitInfo(int32_t targetRankingEventId);
  const std::vector<RankingEventBonusCardListCellData>& CellDataList() const { return _cellDataList; }

  int32_t TargetRankingEventId = 0;

 private:
  std::vector<RankingEventBonusCardListCellData> _cellDataList;
};

void BuildRankingEventBonusCardScene(engine::Scene& scene);

}  // namespace Vantor
