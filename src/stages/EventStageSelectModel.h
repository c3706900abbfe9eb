#pragma once

#include <optional>

#include "data/BattleEventData.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The stage list of one battle event ("EventStageSelect").
class EventStageSelectModel : public Model {
 public:
  // Before Init: the event whose stages the list shows.
  void InitInfo(BattleEventData eventData) { _eventData = std::move(eventData); }
  void Init() override {}

  const std::optional<BattleEventData>& EventData() const { return _eventData; }

 private:
  std::optional<BattleEventData> _eventData;
};

void BuildEventStageSelectScene(engine::Scene& scene);

}  // namespace Vantor
