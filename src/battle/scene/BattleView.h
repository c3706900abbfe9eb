#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/core/BattleUnitModel.h"
#include "battle/core/BattleUtil.h"
#include "battle/root/BattleLeaderSkillModel.h"
#include "battle/root/BattleResultData.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "framework/GlobalCanvas.h"
#include "framework/View.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class SkeletonGraphic;
}  // namespace engine

namespace Vantor {

class BattleCharacterCardUi;
class BattleContinueConfirmPopup;
class BattleEnemyStatusUi;
class BattleFieldUi;
class BattleFuelUi;
class BattleItemUi;
class BattleLeaderSkillCutIn;
class BattleLeaderSkillUi;
class BattleOptionUi;
class BattleRetryConfirmUi;
class BattleStrongEnemyCutIn;
class BattleTutorialUi;
class BattleWinRewardUi;
class BattleWinUi;

// The root of the battle screen: its widgets, and the sequences of the whole scene (the start
// banner, the win sequence up to the results, the lose sequence up to the continue popup, the
// two cut-ins and the fuel-gain effect).
class BattleView : public View, public IBattleLeaderSkillCutIn {
 public:
  struct AnimationName {
    static constexpr std::string_view BattleStart = "BattleStartAnimation";
    static constexpr std::string_view BattleWin = "BattleWinAnimation";
    static constexpr std::string_view BattleLose = "BattleLoseAnimation";
  };
  static constexpr float WinWaitSeconds = 1;
  static constexpr float WinFadeSeconds = 0.5f;

  engine::Ref<BattleOptionUi> OptionUi;
  engine::Ref<BattleFuelUi> FuelUi;
  engine::Ref<BattleFieldUi> FieldUi;
  engine::Ref<BattleCharacterCardUi> CardUi;
  engine::Ref<BattleItemUi> ItemUi;
  engine::Ref<BattleTutorialUi> TutorialUi;
  engine::Ref<BattleLeaderSkillUi> LeaderSkillUi;
  engine::Ref<BattleEnemyStatusUi> EnemyStatusUi;
  engine::Ref<BattleWinUi> WinUi;
  engine::Ref<BattleWinRewardUi> RewardUi;
  engine::Ref<BattleRetryConfirmUi> RetryConfirmUi;
  engine::Ref<engine::GameObject> _mainUi;
  engine::Ref<engine::Animator> _startAnimator;
  engine::Ref<engine::Animator> _winAnimator;
  engine::Ref<engine::Animator> _loseAnimator;
  engine::Ref<engine::Image> _winFadeOverlay;
  engine::Prefab _continueConfirmPopupTemplate;
  engine::Ref<BattleLeaderSkillCutIn> _leaderSkillCutIn;
  engine::Ref<BattleStrongEnemyCutIn> _strongEnemyCutIn;
  engine::Ref<engine::SkeletonGraphic> _gainFuelEffect;
  engine::Ref<engine::GameObject> _tutorialTransitionCover;
  engine::Prefab _rankingEventBattleScoreResultPopupTemplate;

  // Handed to the continue popup: pay and continue (true when done), or give up.
  std::function<engine::Task<bool>()> OnClickContinueButton;
  std::function<void()> OnClickCancelContinueButton;
  std::function<void()> OnFinishStartAnimationInTutorial;

  void Init() override;

  void OnSpawnPlayerUnit(const std::shared_ptr<BattleUnitPlayerData>& unit);
  void OnSpawnEnemyUnit(const std::shared_ptr<BattleUnitEnemyData>& enemy);
  void OnRemoveUnit(const BattleUnitBaseData& unit);
  void OnChangeUnitCondition(const BattleUnitList& unitList, const BattleUnitConditionList& conditionList);
  void OnUpdateFuel(int32_t currentFuel, int32_t fuelMax);
  // A child scene above the battle is about to unload: stamina and gems may have changed there.
  void OnUnloadChildScene(int32_t stageId);
  void ShowTutorialCover();
  // Runs until the cut-in has ended; the model holds the battle's time meanwhile.
  engine::Task<> PlayLeaderSkillCutIn(int32_t cardId, int32_t leaderSkillLevel, float playSpeed) override;
  void PlayStrongEnemyCutIn();
  void PlayGainFuelEffect();
  void PlayBattleStartAnimation();
  void OnWin(const BattleResultData& resultData);
  void OnLose();
  void OnContinue();
  void OnClickNextButtonOnWinUi(const BattleResultData& resultData);
  void ShowRewardUi(const std::vector<BattleResultData::ReceivedReward>& rewardList);
  void ShowRankingEventBattleScoreResultPopup(const BattleResultData& resultData);
  void ShowRetryUi(int32_t stageId);
  void OnChangeEnemyHp(const BattleUnitBaseData& enemyData);

  BattleContinueConfirmPopup* OpenedContinueConfirmPopup() const { return _openedContinueConfirmPopup.Get(); }

 private:
  void OnFinishLoseAnimation();

  engine::Ref<BattleContinueConfirmPopup> _openedContinueConfirmPopup;
  // Input stays blocked from the win or the loss until its banner has played.
  std::optional<BlockerScope> _sequenceBlocker;
};

}  // namespace Vantor
