#pragma once

#include <optional>
#include <vector>

#include "data/BattleEventData.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "stages/StageSelectCellData.h"

namespace Vantor {

// The stage list of one battle event ("EventStageSelect"): its reachable stages, playable ones
// first, each with the plays left.
class EventStageSelectModel : public Model {
 public:
  // Before Init: the event whose stages the list shows.
  void InitInfo(BattleEventData eventData) { _eventData = std::move(eventData); }
  void Init() override { InitStageList(); }
  void InitStageList();
  void SelectStage(int index);
  void SendDeckListApi(int32_t stageId);
  void TransitionToEventTop();

  const std::optional<BattleEventData>& EventData() const { return _eventData; }
  const std::vector<EventStageSelectCellData>& StageDataList() const { return _stageDataList; }

 private:
  std::optional<BattleEventData> _eventData;
  std::vector<EventStageSelectCellData> _stageDataList;
};

void BuildEventStageSelectScene(engine::Scene& scene);

}  // namespace Vantor
