#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "data/BattleEffectSettingData.h"
#include "data/RecordList.h"
#include "engine/async/Task.h"

namespace Vantor {

class BattleModel;

// What plays the leader skill's cut-in: the battle view. The battle stands still (time scale 0,
// input blocked) until the task ends; should the task's chain end otherwise (its object died),
// the blocker falls with it.
class IBattleLeaderSkillCutIn {
 public:
  virtual ~IBattleLeaderSkillCutIn() = default;
  // playSpeed is the saved battle speed, at which the cut-in runs in unscaled time.
  virtual engine::Task<> PlayLeaderSkillCutIn(int32_t cardId, int32_t leaderSkillLevel, float playSpeed) = 0;
};

// The leader skill of the card in deck slot 0: a cooldown that runs from the start, the effects
// at the owned card's leader-skill level, and the cut-in during which the battle stands still.
class BattleLeaderSkillModel {
 public:
  explicit BattleLeaderSkillModel(BattleModel& parent) : parent_(parent) {}
  ~BattleLeaderSkillModel();
  BattleLeaderSkillModel(const BattleLeaderSkillModel&) = delete;
  BattleLeaderSkillModel& operator=(const BattleLeaderSkillModel&) = delete;

  // The remaining part of the cooldown: 1 just after use, 0 when ready (0 when the full
  // cooldown is not above 0).
  std::function<void(float remainCooldownRate)> OnUpdateLeaderSkillCooldown;
  // Without one the cut-in ends at once.
  IBattleLeaderSkillCutIn* CutIn = nullptr;

  // No leader, or a leader without effect rows, is a battle without leader skill. A leader card
  // the player does not own, or a cooldown list shorter than its level, throws.
  void Init(std::optional<int32_t> leaderCardId);
  void UpdateLeaderSkillCooldown();
  // Nothing without a leader skill or while it cools down. An effect row of an unknown direct
  // type throws once the cooldown has restarted, before any row is applied and without cut-in.
  // At the end of the cut-in the blocker falls and, while the battle is playing, the time scale
  // goes back to the battle speed.
  void OnClickLeaderSkillButton();
  void ResetLeaderSkillCooldown();
  // A continue: ready at once.
  void ForceFinishCooldown();
  void OnUpdateCooldown() const;

  bool HasLeaderSkill() const { return !effectRows_.empty(); }
  float RemainCooldownSec() const { return cooldownRemainSec_; }
  float CooldownSecDefault() const { return cooldownSecDefault_; }
  int32_t LeaderSkillLevel() const { return leaderSkillLevel_; }
  bool IsPlayingCutIn() const { return cutInTask_ && !cutInTask_->IsCompleted(); }

 private:
  engine::Task<> PlayCutIn(int32_t cardId);

  BattleModel& parent_;
  std::optional<int32_t> leaderCardId_;
  int32_t leaderSkillLevel_ = 0;
  RecordList<BattleLeaderSkillEffectSettingData> effectRows_;
  float cooldownSecDefault_ = 0;
  float cooldownRemainSec_ = 0;
  // The running cut-in, ended with the model.
  std::optional<engine::Task<>> cutInTask_;
};

}  // namespace Vantor
