/*
 * Shows the reward icons of a won battle and, during the tutorial, narrows the input to OK.
 */
#include "battle/scene/BattleRewardListUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "player/UserData.h"

namespace Vantor {

// Without _popupRoot the icons still appear, but both the animation and the tutorial binding are
// skipped. The tutorial flag is read when the animation's callback runs.
void BattleWinRewardUi::Show(const std::vector<ItemIconUiData>& rewardItemUiDataList) {
  ShowRewardIcons(rewardItemUiDataList);
  gameObject().SetActive(true);
  engine::Ref<BattleWinRewardUi> self(this);
  if (!_popupRoot) return;
  AnimationUtil::PlayPopupShowAnimation(*_popupRoot, [self] {
    if (self && self->OkButton && !UserData::Instance().TutorialData.IsTutorialCompleted)
      BindTutorialButtonWithHighlight(*self->OkButton);
  });
}

}  // namespace Vantor
