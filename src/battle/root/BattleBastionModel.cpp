/*
 * Keeps both bastions' HP from setup to the hit that ends the battle. Init must run first, as the
 * HPs start at 0. A hit then lowers the HP, tells the listener, and ends the battle if nothing is
 * left.
 */
#include "battle/root/BattleBastionModel.h"

#include <algorithm>
#include <stdexcept>

#include "battle/core/BattleArithmetic.h"
#include "battle/root/BattleModel.h"
#include "data/RequireRecord.h"
#include "player/UserData.h"
#include "util/Constant.h"

namespace Vantor {

void BattleBastionModel::Init(int32_t stageId) {
  const auto& stage = RequireRecord<BattleStageSettingData>(stageId);
  // The negated scale turns a positive distance into a negative x.
  enemyBastionX_ = BattleArithmetic::Multiply(stage.bastion_distance, -Constant::Battle::BattleFieldScale);
  enemyBastionHpMax_ = enemyBastionHp_ = stage.enemy_bastion_hp;
  const std::optional<int32_t> bastionLevel = UserData::Instance().BastionLevel();
  if (!bastionLevel) throw std::runtime_error("The player's bastion level is not known");
  playerBastionHpMax_ = playerBastionHp_ = RequireRecord<BastionLevelSettingData>(*bastionLevel).bastion_hp;
}

void BattleBastionModel::OnAttackBastion(const BattleUnitBaseData& attacker) {
  if (parent_.StateModel().State() != BattleState::Playing) return;
  // A bastion has no unit type, so the attack is worked out against None. The fraction is cut off
  // before it touches the HP.
  const int32_t damage = BattleArithmetic::Truncate(parent_.UnitModel().CalcAtk(attacker, BattleUnitType::None));
  switch (attacker.Kind()) {
    case BattleUnitKind::Player:
      // HP stops at 0: 30 HP hit for 50 leaves 0, not -20.
      enemyBastionHp_ = std::max(0, BattleArithmetic::Subtract(enemyBastionHp_, damage));
      if (parent_.StageSettingData().force_proceed_to_last_wave != 0) parent_.WaveModel().ForceProceedToLastWave();
      // Listeners hear of the final HP before the battle is ended.
      RaiseChangeBastionHp(false);
      if (enemyBastionHp_ <= 0) parent_.StateModel().GameOver(true);
      return;
    case BattleUnitKind::Enemy:
      // Returns before any change, so the listener isn't called either.
      if (!UserData::Instance().TutorialData.IsTutorialCompleted) return;
      playerBastionHp_ = std::max(0, BattleArithmetic::Subtract(playerBastionHp_, damage));
      RaiseChangeBastionHp(true);
      if (playerBastionHp_ <= 0) parent_.StateModel().GameOver(false);
      return;
    case BattleUnitKind::PlayerSpecial:
      return;
  }
}

// Works in any battle state and notifies even when the HP was already full.
void BattleBastionModel::RecoverPlayerBastionHp() {
  playerBastionHp_ = playerBastionHpMax_;
  RaiseChangeBastionHp(true);
}

void BattleBastionModel::RaiseChangeBastionHp(bool isPlayerBastion) const {
  if (!OnChangeBastionHp) return;
  OnChangeBastionHp(isPlayerBastion ? BattleBastionData{true, playerBastionHp_, playerBastionHpMax_}
                                    : BattleBastionData{false, enemyBastionHp_, enemyBastionHpMax_});
}

}  // namespace Vantor
