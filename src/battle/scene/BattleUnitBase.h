#pragma once

#include <cstdint>

#include "battle/core/BattleUtil.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace Vantor {

class BattleUnitBaseData;

// The view of one unit of the battle's unit table: a skeleton that shows its state.
class BattleUnitBase : public engine::Component {
 public:
  engine::Ref<engine::SkeletonGraphic> _skeletonGraphic;

  int32_t UnitId() const { return _unitId; }

  virtual void OnUpdateUnitData(const BattleUnitBaseData& unitData) = 0;
  // The conditions affecting the unit, in display order.
  virtual void OnChangeCondition(const BattleUnitConditionList& affectedConditionList) = 0;

  // The unit left the table: from now on the view reports nothing and its skeletons stand, also
  // for the rest of the frame's animation step; the field destroys it at the end of the frame.
  void Retire();
  bool IsRetired() const { return _retired; }

 protected:
  int32_t _unitId = 0;

 private:
  bool _retired = false;
};

}  // namespace Vantor
