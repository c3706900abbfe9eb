#include "stages/ExchangeEventStageSelectModel.h"

#include "data/MasterData.h"

namespace Vantor {

void ExchangeEventStageSelectModel::InitInfo(int32_t exchangeShopEventId) {
  _exchangeShopEventId = exchangeShopEventId;
  auto table = MasterData::Instance().BattleStage();
  RecordList<BattleStageSettingData> stages(table);
  if (table) {
    for (const BattleStageSettingData& stage : table->Array()) {
      if (stage.stage_type_id == static_cast<int32_t>(StageType::ExchangeEvent) &&
          stage.battle_events_id == exchangeShopEventId) {
        stages.Add(stage);
      }
    }
  }
  _stageList = std::move(stages);
}

}  // namespace Vantor
