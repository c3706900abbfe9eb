/*
 * Collects the effect rows a stage names and adds up, on request, the values of those that fit one
 * card and one kind of effect. Init fills the list that SumEffectValue walks, so it has to run
 * first and again whenever the stage row changes.
 */
#include "battle/root/BattleStageEffectModel.h"

#include "battle/core/BattleArithmetic.h"
#include "data/CardSettingData.h"
#include "data/MasterData.h"
#include "data/RequireRecord.h"

namespace Vantor {

void BattleStageEffectModel::Init(const BattleStageSettingData& stageRow) {
  effectList_.clear();
  table_ = MasterData::Instance().GetDatatable<BattleStageEffectSettingData>();
  for (int32_t id : stageRow.effect_ids) effectList_.push_back(&RequireRecord<BattleStageEffectSettingData>(id));
}

int32_t BattleStageEffectModel::SumEffectValue(int32_t cardId, StageEffectType effectType) const {
  int32_t sum = 0;
  for (const BattleStageEffectSettingData* row : effectList_) {
    if (row->effect_type != static_cast<int32_t>(effectType)) continue;
    // Stays false for a target type outside the three cases, so such a row adds nothing.
    bool matches = false;
    switch (static_cast<StageEffectTargetType>(row->target_type)) {
      case StageEffectTargetType::CardId:
        matches = row->target_id == cardId;
        break;
      case StageEffectTargetType::CharacterId:
        matches = row->target_id == RequireRecord<CharacterCardSettingData>(cardId).character_id;
        break;
      case StageEffectTargetType::UnitType:
        matches = row->target_id == RequireRecord<CharacterCardSettingData>(cardId).unit_type;
        break;
    }
    // Every fitting row counts: two rows of 10 and 5 give 15.
    if (matches) sum = BattleArithmetic::Add(sum, row->effect_value);
  }
  return sum;
}

}  // namespace Vantor
