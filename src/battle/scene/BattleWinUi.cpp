/*
 * Fills the win screen from the battle's result and then reveals it in timed steps.
 * BattleWinUi::Init has to come first: it writes the time, the marks and the card slots while Next
 * and two of the roots are hidden. OnAfterWinAnimation then shows those roots and starts a tween
 * sequence that runs the gauges and at last brings up Next.
 */
#include "battle/scene/BattleWinUi.h"

#include "assets/AssetBundleSpineLoader.h"
#include "battle/scene/BattleRewardListUi.h"
#include "data/CardSettingData.h"
#include "data/RequireRecord.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "text/DateUtil.h"
#include "util/SpineAnimationBaseName.h"
#include "util/SpineExtension.h"

namespace Vantor {

namespace {
constexpr float kBeforeGaugesSec = 1;
constexpr float kBeforeNextSec = 1;
}  // namespace

// The status goes in before the figure is looked at, so a slot without a skeleton graphic still
// gets it.
void BattleWinCharaUi::Init(const std::optional<BattleWinCharaStatus>& status) {
  InitStatus(status);
  engine::SkeletonGraphic* figure = _skeletonGraphic.Get();
  if (!figure) return;
  figure->gameObject().SetActive(status.has_value());
  if (!status) return;
  // The figure is loaded first, because the animation name is then looked up for that same figure
  // and played on it.
  AssetBundleSpineLoader::LoadSdFromAssetBundle(*figure, RequireRecord<CharacterCardSettingData>(status->CardId).spine_id);
  SpineExtension::PlayAnimation(
      *figure, SpineExtension::GetAnimationNameWithDirection(*figure, true, SpineAnimationBaseName::Joy), false);
}

void BattleWinUi::Init(const BattleResultData& resultData, std::function<void()> onClickNextButton) {
  if (NextButton) {
    NextButton->gameObject().SetActive(false);
    // The closure takes over the callback. Without a NextButton the callback is dropped.
    NextButton->SetOnPointerClickCallback([onClickNextButton = std::move(onClickNextButton)](engine::PointerEventData&) {
      if (onClickNextButton) onClickNextButton();
    });
  }
  if (_clearedTimeText) _clearedTimeText->SetText(DateUtil::TimeToString(resultData.ClearedSec));
  if (_clearedTimeRoot) _clearedTimeRoot->SetActive(false);
  for (std::size_t i = 0; i < _clearedChallengeMarkList.size(); ++i) {
    // The result may hold fewer entries than there are marks. With 3 marks and 2 entries, i = 2
    // fails the size check, so the third mark is hidden and nothing is read past the end.
    const bool achieved = i < resultData.ChallengesAchieved.size() && resultData.ChallengesAchieved[i];
    if (_clearedChallengeMarkList[i]) _clearedChallengeMarkList[i]->SetActive(achieved);
  }
  if (_clearedChallengeMarkListRoot) _clearedChallengeMarkListRoot->SetActive(false);
  for (std::size_t i = 0; i < _charaUiList.size(); ++i) {
    if (!_charaUiList[i]) continue;
    // Slots beyond the end of the list get nullopt, which also switches their figure off.
    _charaUiList[i]->Init(i < resultData.CharaStatusList.size() ? resultData.CharaStatusList[i] : std::nullopt);
  }
}

void BattleWinUi::OnAfterWinAnimation() {
  if (_clearedTimeRoot) _clearedTimeRoot->SetActive(true);
  if (_clearedChallengeMarkListRoot) _clearedChallengeMarkListRoot->SetActive(true);
  PlayExpAnimation();
}

void BattleWinUi::PlayExpAnimation() {
  engine::Ref<BattleWinUi> self(this);
  // Turns a method of BattleExpCharaUi into a callback that runs it on each slot that is set. The
  // callbacks fire after waits, so self is tested again each time in case the screen has gone by
  // then.
  auto eachChara = [self](void (BattleExpCharaUi::*step)()) {
    return [self, step] {
      if (!self) return;
      for (const auto& chara : self->_charaUiList)
        if (chara) (chara.Get()->*step)();
    };
  };
  engine::Tweens::NewSequence()
      ->AppendCallback(eachChara(&BattleExpCharaUi::ShowExpGauge))
      .AppendInterval(kBeforeGaugesSec)
      .AppendCallback(eachChara(&BattleExpCharaUi::PlayExpAnimation))
      .AppendInterval(kBeforeNextSec)
      .AppendCallback([self] {
        if (!self) return;
        // The guide runs while Next is still inactive; when none is set, Next simply appears.
        if (self->GuideOnWinInTutorial) self->GuideOnWinInTutorial();
        if (self->NextButton) self->NextButton->gameObject().SetActive(true);
      })
      .SetLink(gameObject());
}

void BattleWinUi::BindNextButton() {
  if (NextButton) BindTutorialButtonWithHighlight(*NextButton);
}

}  // namespace Vantor
