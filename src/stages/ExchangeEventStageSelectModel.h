#pragma once

#include <cstdint>

#include "data/BattleStageSettingData.h"
#include "data/RecordList.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The stage list of one exchange-shop event ("ExchangeEventStageSelect").
class ExchangeEventStageSelectModel : public Model {
 public:
  // Before Init: the event, and its stages from the master data (exchange-event stages of that
  // battle_events_id, in table order).
  void InitInfo(int32_t exchangeShopEventId);
  void Init() override {}

  int32_t ExchangeShopEventId() const { return _exchangeShopEventId; }
  const RecordList<BattleStageSettingData>& StageList() const { return _stageList; }

 private:
  int32_t _exchangeShopEventId = 0;
  RecordList<BattleStageSettingData> _stageList;
};

void BuildExchangeEventStageSelectScene(engine::Scene& scene);

}  // namespace Vantor
