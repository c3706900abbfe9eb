#pragma once

#include <cstdint>
#include <vector>

#include "data/BattleStageSettingData.h"
#include "data/MasterDataTables.h"

namespace Vantor {

// The stage's bonus effects for player units, as percentages added to a unit's own of the kind.
class BattleStageEffectModel {
 public:
  // The rows of the stage's effect_ids, in that order; a missing row throws.
  void Init(const BattleStageSettingData& stageRow);
  // 0 when nothing matches or the list is still empty.
  int32_t SumEffectValue(int32_t cardId, StageEffectType effectType) const;
  const std::vector<const BattleStageEffectSettingData*>& EffectList() const { return effectList_; }

 private:
  // Held, so that the rows stay valid across a later load. The list is refilled in place: the
  // battle rebuilds it every frame.
  DatatablePtr<BattleStageEffectSettingData> table_;
  std::vector<const BattleStageEffectSettingData*> effectList_;
};

}  // namespace Vantor
