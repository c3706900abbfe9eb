/*
 * Runs the leader skill from its cooldown to its effects and cut-in. Init loads level, cooldown
 * and effect rows; the presence of rows is what every other step takes as having a skill. A click
 * restarts the cooldown, applies the rows and starts the PlayCutIn coroutine, which holds the time
 * scale at 0 and blocks input until the cut-in is over. Each cooldown change is reported as a
 * remaining rate.
 */
#include "battle/root/BattleLeaderSkillModel.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "battle/core/BattleArithmetic.h"
#include "battle/core/BattleMasterData.h"
#include "battle/root/BattleModel.h"
#include "data/CardSettingData.h"
#include "data/RequireRecord.h"
#include "data/SettingDataUtil.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "framework/GlobalCanvas.h"
#include "player/UserData.h"

namespace Vantor {

BattleLeaderSkillModel::~BattleLeaderSkillModel() = default;

void BattleLeaderSkillModel::Init(std::optional<int32_t> leaderCardId) {
  leaderCardId_ = leaderCardId;
  if (!leaderCardId) return;
  // Rows are looked up before the card's ownership, so a leader without a skill never reaches the
  // throw below.
  auto rows = SettingDataUtil::GetLeaderSkillEffectList(*leaderCardId);
  if (rows.empty()) return;
  const CardParameterData* parameter = parent_.Environment().PlayerState.GetCardParameter(*leaderCardId);
  if (!parameter) throw std::runtime_error("The leader card " + std::to_string(*leaderCardId) + " is not owned");
  leaderSkillLevel_ = parameter->LeaderSkillLevel();
  const auto& card = RequireRecord<CharacterCardSettingData>(*leaderCardId);
  // Levels count from 1 and the list from 0: level 3 reads entry 2.
  cooldownSecDefault_ = BattleArithmetic::MillisecToSec(
      BattleMasterData::At(card.leader_skill_cooldown_millisec_list, leaderSkillLevel_ - 1));
  // Must precede the reset, which does nothing while there are no rows. Being stored this late
  // also means that a throw above leaves a fresh model without a skill.
  effectRows_ = std::move(rows);
  ResetLeaderSkillCooldown();
}

void BattleLeaderSkillModel::UpdateLeaderSkillCooldown() {
  if (!HasLeaderSkill() || cooldownRemainSec_ <= 0) return;
  cooldownRemainSec_ = std::max(0.0f, cooldownRemainSec_ - parent_.Environment().Time.DeltaTime());
  OnUpdateCooldown();
}

void BattleLeaderSkillModel::OnClickLeaderSkillButton() {
  if (!HasLeaderSkill() || cooldownRemainSec_ > 0) return;
  ResetLeaderSkillCooldown();
  parent_.RankingEventScoreModel().OnInvokeLeaderSkill();
  // All rows are checked before the first is applied, so a bad row cannot leave the skill half
  // done.
  BattleSimulation::ThrowIfAnyDirectEffectInvalid(effectRows_);
  const int32_t levelIndex = leaderSkillLevel_ - 1;
  for (const auto& row : effectRows_) {
    // Direct effects act at once, with the value for this level; other rows become conditions that
    // the unit condition model holds from then on.
    if (row.effect_category == static_cast<int32_t>(BattleEffectCategory::Direct)) {
      parent_.ApplyDirectEffect(static_cast<BattleDirectEffectType>(row.effect_type),
                                static_cast<BattleTargetUnitRangeType>(row.affected_unit_range),
                                static_cast<BattleUnitType>(row.affected_unit_type),
                                BattleMasterData::AtOrZero(row.effect_value_list, levelIndex));
    } else {
      parent_.UnitConditionModel().AddCondition(BattleUnitConditionData::CreateByLeaderSkill(row, leaderSkillLevel_));
    }
  }
  // The id is present here: rows are stored only after Init was given a leader card.
  parent_.Environment().Sound.PlayCharacterVoiceByCardId(*leaderCardId_, VoiceType::BattleLeaderSkill);
  // A cut-in still running (a skill without cooldown) ends here, and its hold with it.
  cutInTask_ = PlayCutIn(*leaderCardId_);
}

engine::Task<> BattleLeaderSkillModel::PlayCutIn(int32_t cardId) {
  engine::Time::SetTimeScale(0);
  // Lives in the coroutine's frame, so input is released both when the cut-in finishes and when
  // the task is destroyed early.
  BlockerScope blocker;
  if (CutIn) {
    try {
      co_await CutIn->PlayLeaderSkillCutIn(cardId, leaderSkillLevel_, static_cast<float>(UserData::Instance().BattleSpeed));
    } catch (...) {
      // A broken cut-in must not leave the battle standing still.
      engine::ReportException(std::current_exception(), "leader skill cut-in");
    }
  }
  // A pause during the cut-in keeps the battle still, and an end keeps the time scale it set.
  if (parent_.StateModel().State() == BattleState::Playing) {
    engine::Time::SetTimeScale(static_cast<float>(UserData::Instance().BattleSpeed));
  }
}

void BattleLeaderSkillModel::ResetLeaderSkillCooldown() {
  if (!HasLeaderSkill()) return;
  cooldownRemainSec_ = cooldownSecDefault_;
  OnUpdateCooldown();
}

void BattleLeaderSkillModel::ForceFinishCooldown() {
  if (!HasLeaderSkill()) return;
  cooldownRemainSec_ = 0;
  OnUpdateCooldown();
}

void BattleLeaderSkillModel::OnUpdateCooldown() const {
  if (!OnUpdateLeaderSkillCooldown) return;
  // With a 10 s cooldown and 2.5 s left the rate is 0.25; the test keeps a zero cooldown from
  // dividing by zero.
  OnUpdateLeaderSkillCooldown(cooldownSecDefault_ > 0 ? cooldownRemainSec_ / cooldownSecDefault_ : 0.0f);
}

}  // namespace Vantor
