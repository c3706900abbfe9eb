#pragma once

#include <cstdint>

#include "battle/scene/BattleUnitBase.h"

namespace Vantor {

// The view of the summoned special unit: it runs, and changes its run once when it transforms.
class BattleSpecialUnit : public BattleUnitBase {
 public:
  void Init(const BattleUnitBaseData& unitData, int32_t spineId);
  void OnUpdateUnitData(const BattleUnitBaseData& unitData) override;
  void OnChangeCondition(const BattleUnitConditionList&) override {}
  void Transform();

 private:
  bool _hasTransformed = false;
};

}  // namespace Vantor
