/*
 * Passes the battle's events on to the field, card, enemy and fuel widgets, and runs the longer
 * sequences for start, win, loss and continue. A win leads from the win screen, through a score
 * popup if there is ranking data, to the rewards; a loss leads to the continue popup.
 * _sequenceBlocker is held while the win or lose sequence plays. Widgets are looked up through
 * references that may be empty, and delayed callbacks that use the view test it first.
 */
#include "battle/scene/BattleView.h"

#include <string>
#include <utility>

#include "battle/core/BattleUnitData.h"
#include "battle/root/BattleRewardItems.h"
#include "battle/scene/BattleCardButtonUi.h"
#include "battle/scene/BattleContinuePopup.h"
#include "battle/scene/BattleEnemyStatusUi.h"
#include "battle/scene/BattleFieldUi.h"
#include "battle/scene/BattleHudCutIn.h"
#include "battle/scene/BattleHudItemUi.h"
#include "battle/scene/BattleHudOptionUi.h"
#include "battle/scene/BattleHudUi.h"
#include "battle/scene/BattleRetryUi.h"
#include "battle/scene/BattleRewardListUi.h"
#include "battle/scene/BattleWinUi.h"
#include "engine/async/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "framework/AnimationUtil.h"
#include "framework/WidgetParts.h"
#include "player/UserData.h"
#include "ranking/RankingEventBattleScoreResultPopup.h"
#include "util/SpineExtension.h"

namespace Vantor {

using WidgetParts::SetShown;

void BattleView::Init() {
  if (BattleEnemyStatusUi* enemyStatus = EnemyStatusUi.Get()) enemyStatus->Init();
  if (BattleLeaderSkillUi* leaderSkill = LeaderSkillUi.Get()) leaderSkill->Init();
  if (BattleOptionUi* option = OptionUi.Get()) option->Init();
  if (BattleTutorialUi* tutorial = TutorialUi.Get()) tutorial->Init();
  // Everything that belongs to a later moment of the battle starts hidden. The start animator is
  // shown before PlayBattleStartAnimation plays on it.
  SetShown(_leaderSkillCutIn, false);
  SetShown(_strongEnemyCutIn, false);
  SetShown(_gainFuelEffect, false);
  SetShown(RewardUi, false);
  SetShown(RetryConfirmUi, false);
  SetShown(_startAnimator, true);
  SetShown(_winAnimator, false);
  SetShown(_loseAnimator, false);
  PlayBattleStartAnimation();
}

void BattleView::OnSpawnPlayerUnit(const std::shared_ptr<BattleUnitPlayerData>& unit) {
  if (BattleFieldUi* field = FieldUi.Get()) field->OnSpawnNormalUnit(*unit);
  if (BattleCharacterCardUi* cards = CardUi.Get()) cards->OnSpawnPlayerUnit(*unit);
}

void BattleView::OnSpawnEnemyUnit(const std::shared_ptr<BattleUnitEnemyData>& enemy) {
  if (BattleFieldUi* field = FieldUi.Get()) field->OnSpawnNormalUnit(*enemy);
  if (BattleEnemyStatusUi* enemyStatus = EnemyStatusUi.Get()) enemyStatus->OnSpawnEnemy(enemy);
}

void BattleView::OnRemoveUnit(const BattleUnitBaseData& unit) {
  if (BattleFieldUi* field = FieldUi.Get()) field->OnRemoveUnit(unit);
  switch (unit.Kind()) {
    case BattleUnitKind::Player:
      if (BattleCharacterCardUi* cards = CardUi.Get()) {
        // The cast relies on the kind: a unit that reports Player has to be a
        // BattleUnitPlayerData.
        cards->OnDefeatedPlayerUnit(static_cast<const BattleUnitPlayerData&>(unit));
      }
      return;
    case BattleUnitKind::Enemy:
      if (BattleEnemyStatusUi* enemyStatus = EnemyStatusUi.Get()) enemyStatus->OnRemoveUnit(unit);
      return;
    // A special unit is removed from the field only; it has no entry in the cards or the enemy
    // status to clear.
    case BattleUnitKind::PlayerSpecial:
      return;
  }
}

void BattleView::OnChangeUnitCondition(const BattleUnitList& unitList, const BattleUnitConditionList& conditionList) {
  if (BattleCharacterCardUi* cards = CardUi.Get()) cards->OnChangeUnitCondition(unitList, conditionList);
  if (BattleEnemyStatusUi* enemyStatus = EnemyStatusUi.Get()) enemyStatus->OnChangeCondition(unitList, conditionList);
  if (BattleFieldUi* field = FieldUi.Get()) field->OnChangeUnitCondition(unitList, conditionList);
}

void BattleView::OnUpdateFuel(int32_t currentFuel, int32_t fuelMax) {
  if (BattleFuelUi* fuel = FuelUi.Get()) fuel->OnUpdateFuel(currentFuel, fuelMax);
  if (BattleCharacterCardUi* cards = CardUi.Get()) cards->OnUpdateFuel(currentFuel);
}

void BattleView::OnUnloadChildScene(int32_t stageId) {
  if (BattleRetryConfirmUi* retry = RetryConfirmUi.Get()) retry->UpdateStamina(stageId);
  // The popup is known from the end of the lose animation until OnContinue, so the gem figures are
  // refreshed only in that time.
  if (BattleContinueConfirmPopup* popup = _openedContinueConfirmPopup.Get()) popup->UpdateGemDiff();
}

void BattleView::ShowTutorialCover() { SetShown(_tutorialTransitionCover, true); }

engine::Task<> BattleView::PlayLeaderSkillCutIn(int32_t cardId, int32_t leaderSkillLevel, float playSpeed) {
  BattleLeaderSkillCutIn* cutIn = _leaderSkillCutIn.Get();
  // Returns at once without a cut-in, since nothing would ever set the signal.
  if (!cutIn) co_return;
  // Shared by the coroutine and the callback, so it stays alive for whichever of them lets go
  // last.
  auto finished = std::make_shared<engine::Signal>();
  cutIn->Play(cardId, leaderSkillLevel, playSpeed, [finished] { finished->Set(); });
  co_await engine::Wait(finished);
}

void BattleView::PlayStrongEnemyCutIn() {
  if (BattleStrongEnemyCutIn* cutIn = _strongEnemyCutIn.Get()) {
    cutIn->Play(static_cast<float>(UserData::Instance().BattleSpeed));
  }
}

void BattleView::PlayGainFuelEffect() {
  engine::SkeletonGraphic* effect = _gainFuelEffect.Get();
  // The empty test has to come before front() below, which needs at least one animation.
  if (!effect || !effect->skeletonDataAsset || effect->skeletonDataAsset->animations().empty()) return;
  effect->gameObject().SetActive(true);
  // The effect's starting animation is the first of its skeleton.
  const std::string& starting = effect->skeletonDataAsset->animations().front().name;
  if (auto entry = SpineExtension::PlayAnimationWithClear(*effect, starting)) {
    // Hides the effect when its animation completes. The callback holds a reference instead of a
    // pointer, as the effect may be gone by then.
    entry->OnComplete([ref = _gainFuelEffect](engine::TrackEntry&) {
      if (engine::SkeletonGraphic* graphic = ref.Get()) graphic->gameObject().SetActive(false);
    });
  }
}

void BattleView::PlayBattleStartAnimation() {
  engine::Animator* animator = _startAnimator.Get();
  if (!animator) return;
  engine::Ref<BattleView> self(this);
  // Also played after a continue, so the tutorial state is read when the animation ends and not
  // when it starts.
  AnimationUtil::PlayWithFinishCallback(*animator, std::string(AnimationName::BattleStart), [self] {
    if (self && !UserData::Instance().TutorialData.IsTutorialCompleted && self->OnFinishStartAnimationInTutorial) {
      self->OnFinishStartAnimationInTutorial();
    }
  });
}

void BattleView::OnWin(const BattleResultData& resultData) {
  // Held through the wait, the fade and the win animation; the callbacks below release it.
  _sequenceBlocker.emplace();
  SetShown(_mainUi, false);
  engine::Ref<BattleView> self(this);
  auto sequence = engine::Tweens::NewSequence();
  sequence->AppendInterval(WinWaitSeconds);
  // The overlay fades in, the callback swaps the field for the win screen behind it, and the fade
  // after the callback uncovers the result. Without an overlay the swap simply follows the wait.
  if (engine::Image* overlay = _winFadeOverlay.Get()) sequence->Append(engine::Tweens::Fade(*overlay, 1, WinFadeSeconds));
  // The result is copied into the callback, and again into the button's handler, because both run
  // after OnWin has returned.
  sequence->AppendCallback([self, resultData] {
    if (!self) return;
    BattleView& view = *self;
    if (BattleWinUi* win = view.WinUi.Get()) {
      // Filled in before it is activated, so the screen doesn't appear with old contents.
      win->Init(resultData, [self, resultData] {
        if (self) self->OnClickNextButtonOnWinUi(resultData);
      });
      win->gameObject().SetActive(true);
    }
    if (BattleFieldUi* field = view.FieldUi.Get()) field->SetUnitRootInvisible();
    engine::Animator* animator = view._winAnimator.Get();
    if (!animator) {
      // With no animation there is no finish callback to release the blocker, so it is released
      // here.
      view._sequenceBlocker.reset();
      return;
    }
    animator->gameObject().SetActive(true);
    AnimationUtil::PlayWithFinishCallback(*animator, std::string(AnimationName::BattleWin), [self] {
      if (!self) return;
      if (BattleWinUi* win = self->WinUi.Get()) win->OnAfterWinAnimation();
      self->_sequenceBlocker.reset();
    });
  });
  if (engine::Image* overlay = _winFadeOverlay.Get()) sequence->Append(engine::Tweens::Fade(*overlay, 0, WinFadeSeconds));
  sequence->SetLink(gameObject());
  sequence->SetId(gameObject());
}

void BattleView::OnClickNextButtonOnWinUi(const BattleResultData& resultData) {
  // The score popup comes first and opens the rewards itself, hence the return; otherwise the
  // rewards open directly.
  if (resultData.RankingEventBattleScoreResultData) {
    ShowRankingEventBattleScoreResultPopup(resultData);
    return;
  }
  ShowRewardUi(resultData.RewardDataList);
}

void BattleView::ShowRankingEventBattleScoreResultPopup(const BattleResultData& resultData) {
  auto& popup = GlobalCanvas::AddPopupToForefrontInScene<RankingEventBattleScoreResultPopup>(
      _rankingEventBattleScoreResultPopupTemplate);
  engine::Ref<BattleView> self(this);
  // The optional is read without a test, so callers must check it as OnClickNextButtonOnWinUi
  // does. Only the reward list is copied for the callback, being all that the next step needs.
  popup.Show(*resultData.RankingEventBattleScoreResultData, [self, rewards = resultData.RewardDataList] {
    if (self) self->ShowRewardUi(rewards);
  });
}

void BattleView::ShowRewardUi(const std::vector<BattleResultData::ReceivedReward>& rewardList) {
  std::vector<ItemIconUiData> icons;
  icons.reserve(rewardList.size());
  for (const auto& reward : rewardList) icons.push_back(reward.ConvertToItemIconUiData());
  if (BattleWinRewardUi* rewards = RewardUi.Get()) rewards->Show(icons);
}

void BattleView::OnLose() {
  _sequenceBlocker.emplace();
  engine::Animator* animator = _loseAnimator.Get();
  // Without an animator the closing step is called directly, so the continue popup still opens and
  // the blocker is released.
  if (!animator) {
    OnFinishLoseAnimation();
    return;
  }
  animator->gameObject().SetActive(true);
  engine::Ref<BattleView> self(this);
  AnimationUtil::PlayWithFinishCallback(*animator, std::string(AnimationName::BattleLose), [self] {
    if (self) self->OnFinishLoseAnimation();
  });
}

void BattleView::OnFinishLoseAnimation() {
  SetShown(_loseAnimator, false);
  // Released before the popup is added, so the blocker doesn't last into the player's choice.
  _sequenceBlocker.reset();
  auto& popup = GlobalCanvas::AddPopupToForefrontInScene<BattleContinueConfirmPopup>(_continueConfirmPopupTemplate);
  // Remembered so that OnUnloadChildScene can refresh the popup while it is open.
  _openedContinueConfirmPopup = popup;
  popup.Init(OnClickContinueButton, OnClickCancelContinueButton);
}

void BattleView::OnContinue() {
  // Cards and field are reset before the start animation plays for the resumed battle.
  if (BattleCharacterCardUi* cards = CardUi.Get()) cards->ResetOnContinue();
  SetShown(_loseAnimator, false);
  if (BattleFieldUi* field = FieldUi.Get()) field->OnContinue();
  PlayBattleStartAnimation();
  // Drops only the view's reference, which ends the gem updates; the popup itself is not closed
  // here.
  _openedContinueConfirmPopup.Reset();
}

void BattleView::ShowRetryUi(int32_t stageId) {
  if (BattleRetryConfirmUi* retry = RetryConfirmUi.Get()) retry->Show(stageId);
}

void BattleView::OnChangeEnemyHp(const BattleUnitBaseData& enemyData) {
  if (BattleEnemyStatusUi* enemyStatus = EnemyStatusUi.Get()) enemyStatus->OnChangeData(enemyData);
}

}  // namespace Vantor
