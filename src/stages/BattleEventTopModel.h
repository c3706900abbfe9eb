#pragma once

#include <vector>

#include "data/BattleEventData.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The battle events open now ("BattleEventTop"), as the battle top's fetch left them.
class BattleEventTopModel : public Model {
 public:
  void Init() override;
  void SelectEvent(int index);
  void TransitionToBattleTop();

  const std::vector<BattleEventData>& AvailableEventDataList() const { return _availableEventDataList; }

 private:
  std::vector<BattleEventData> _availableEventDataList;
};

void BuildBattleEventTopScene(engine::Scene& scene);

// "yyyy/MM/dd HH:mm" of the moment in local time.
std::string LocalDateTimeText(int64_t unixTime);
// "MM/dd HH:mm" of the moment in local time.
std::string LocalShortDateTimeText(int64_t unixTime);

}  // namespace Vantor
