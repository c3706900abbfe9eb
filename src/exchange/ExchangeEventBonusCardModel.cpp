/*
 * Fills the model's row list from the master table for one event, replacing what an earlier call
 * left.
 */
#include "exchange/ExchangeEventBonusCardModel.h"

#include "data/MasterData.h"
#include "network/ServerTime.h"

namespace Vantor {

void ExchangeEventBonusCardModel::InitInfo(int32_t targetExchangeEventId) {
  TargetExchangeEventId = targetExchangeEventId;
  const int64_t now = ServerTime::Instance().ServerUnixTime();
  _cellDataList.clear();
  if (auto table = MasterData::Instance().ExchangeShopEventBonusCardPool())
    for (const ExchangeShopEventBonusCardPoolSettingData& row : table->Array())
      if (row.exchange_event_id == targetExchangeEventId && row.started_at <= now) _cellDataList.push_back({row});
}

}  // namespace Vantor
