#pragma once

#include <functional>

#include "battle/root/BattleSkipAnimationModel.h"
#include "engine/core/Object.h"
#include "framework/View.h"

namespace Vantor {

class BattleSkipAnimationUi;
class BattleSkipCharaExpListUi;
class BattleSkipRewardUi;

// The skip result: the cards fly in, then the experience popup, then the reward popup, whose
// closing closes the scene.
class BattleSkipAnimationView : public View {
 public:
  engine::Ref<BattleSkipAnimationUi> SkipAnimationUi;
  engine::Ref<BattleSkipRewardUi> RewardUi;
  engine::Ref<BattleSkipCharaExpListUi> CharaExpListUi;
  std::function<void()> OnClose;

  // Both popups hidden.
  void Init() override;
  void Show(const BattleSkipRewardData& rewardData);
  void ShowExpUi();

 private:
  BattleSkipRewardData rewardData_;
};

}  // namespace Vantor
