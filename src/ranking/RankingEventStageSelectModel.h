#pragma once

#include <optional>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "records/RankingEventData.h"
#include "stages/StageSelectCellData.h"

namespace Vantor {

// The stage list of the ranking event the player takes part in ("RankingEventStageSelect"), with
// the player's score and rank, the bonus cards, the ranking and the rewards.
class RankingEventStageSelectModel : public Model {
 public:
  // Before Init: the event; its reachable stages are listed newest first, none once its battles
  // have ended by the server's clock or when the master lacks the event.
  void InitInfo(const RankingEventData& rankingEventData);
  void Init() override;
  void SelectStage(int index);
  void SendDeckListApi(int32_t stageId);
  void TransitionToBattleTop();
  void TransitionToBonusCard();
  void TransitionToRanking();
  void TransitionToRewardList();

  const std::optional<RankingEventData>& RankingEvent() const { return _rankingEventData; }
  const std::vector<StageSelectCellBaseData>& StageDataList() const { return _stageDataList; }

 private:
  std::optional<RankingEventData> _rankingEventData;
  std::vector<StageSelectCellBaseData> _stageDataList;
};

void BuildRankingEventStageSelectScene(engine::Scene& scene);

}  // namespace Vantor
