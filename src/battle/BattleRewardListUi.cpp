/*
 * Fills the win panel with reward icons, activates it and plays its popup animation. The
 * tutorial's binding of OK waits for that animation's callback.
 */
#include "battle/BattleRewardListUi.h"

#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "items/ItemIconUi.h"

namespace Vantor {

void BattleWinRewardUi::Show(const std::vector<ItemIconUiData>& rewardItemUiDataList) {
  if (_rewardIconUiTemplate) _rewardIconUiTemplate->gameObject().SetActive(false);
  // The callbacks may run after this component is destroyed, so they hold a Ref and test it first.
  // ShowItemDetail is read at the tap, so it may also be set after Show.
  engine::Ref<BattleWinRewardUi> self(this);
  if (_rewardIconUiTemplate && _rewardIconUiRoot) {
    ShowRewardIcons(
        *_rewardIconUiTemplate, *_rewardIconUiRoot, rewardItemUiDataList,
        [self](ItemType type, int32_t id) {
          if (self && self->ShowItemDetail) self->ShowItemDetail(type, id);
        },
        _createdIcons);
  }
  gameObject().SetActive(true);
  if (!_popupRoot) return;
  AnimationUtil::PlayPopupShowAnimation(*_popupRoot, [self] {
    if (self && self->OkButton && !UserData::Instance().TutorialData.IsTutorialCompleted)
      BindTutorialButtonWithHighlight(*self->OkButton);
  });
}

}  // namespace Vantor
