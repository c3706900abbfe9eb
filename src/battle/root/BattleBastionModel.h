#pragma once

#include <cstdint>
#include <functional>

namespace Vantor {

class BattleModel;
class BattleUnitBaseData;

// A bastion's HP, as the views are told it.
struct BattleBastionData {
  bool IsPlayerBastion = false;
  int32_t CurrentHp = 0;
  int32_t HpMax = 0;
};

// The two bastions: the enemy's x on the lane, both HPs, and the hits that end the battle.
class BattleBastionModel {
 public:
  explicit BattleBastionModel(BattleModel& parent) : parent_(parent) {}

  std::function<void(const BattleBastionData&)> OnChangeBastionHp;

  // The enemy's from the stage row, the player's from the bastion level's row.
  void Init(int32_t stageId);
  // Only while playing: a player unit's hit on the enemy bastion, an enemy's on the player's
  // (never while the tutorial runs); the first bastion at 0 ends the battle.
  void OnAttackBastion(const BattleUnitBaseData& attacker);
  void RecoverPlayerBastionHp();

  int32_t EnemyBastionX() const { return enemyBastionX_; }
  int32_t PlayerBastionHp() const { return playerBastionHp_; }
  int32_t PlayerBastionHpMax() const { return playerBastionHpMax_; }
  int32_t EnemyBastionHp() const { return enemyBastionHp_; }
  int32_t EnemyBastionHpMax() const { return enemyBastionHpMax_; }

 private:
  void RaiseChangeBastionHp(bool isPlayerBastion) const;

  BattleModel& parent_;
  int32_t enemyBastionX_ = 0;
  int32_t playerBastionHpMax_ = 0;
  int32_t playerBastionHp_ = 0;
  int32_t enemyBastionHpMax_ = 0;
  int32_t enemyBastionHp_ = 0;
};

}  // namespace Vantor
