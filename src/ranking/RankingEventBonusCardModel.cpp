/*
 * Collects the bonus card rows of one ranking event from the master data, dropping cards whose
 * start lies after the server's time; a missing table leaves the list empty.
 */
#include "ranking/RankingEventBonusCardModel.h"

#include "data/MasterData.h"
#include "network/ServerTime.h"

namespace Vantor {

void RankingEventBonusCardModel::InitInfo(int32_t targetRankingEventId) {
  TargetRankingEventId = targetRankingEventId;
  const int64_t now = ServerTime::Instance().ServerUnixTime();
  _cellDataList.clear();
  if (auto table = MasterData::Instance().RankingEventBonusCardPool())
    for (const RankingEventBonusCardPoolSettingData& row : table->Array())
      if (row.ranking_event_id == targetRankingEventId && row.started_at <= now) _cellDataList.push_back({row});
}

}  // namespace Vantor
