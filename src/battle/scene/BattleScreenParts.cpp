/*
 * Fills a reward popup with one pressable icon per reward, and hands a button to the tutorial
 * highlight. The icons are copies of a hidden template, and the popup keeps references to them so
 * that the next filling can remove them.
 */
#include "battle/scene/BattleScreenParts.h"

#include "battle/root/BattleRewardItems.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Template.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/PopupBase.h"
#include "items/ItemIconUi.h"

namespace Vantor {

void BattleRewardIconListUi::ShowRewardIcons(const std::vector<ItemIconUiData>& rewards) {
  if (_rewardIconUiTemplate) _rewardIconUiTemplate->gameObject().SetActive(false);
  for (const auto& icon : _createdIcons)
    if (icon) engine::Destroy(icon->gameObject());
  _createdIcons.clear();
  // Tested after the clean-up, so a popup without a template or root still loses its old icons.
  if (!_rewardIconUiTemplate || !_rewardIconUiRoot) return;
  engine::Ref<BattleRewardIconListUi> self(this);
  for (const ItemIconUiData& reward : BattleUtil::SortRewardItemList(rewards)) {
    ItemIconUi& icon = engine::InstantiateTemplate(*_rewardIconUiTemplate, *_rewardIconUiRoot);
    icon.gameObject().SetActive(true);
    icon.Init(reward, false);
    if (BlockMultiTouchButton* button = icon.Button.Get()) {
      // Type and id are copied because reward is only a loop reference, while the press comes
      // later. ShowItemDetail is read at the press, so it may be set after the icons are made.
      auto showDetail = [self, type = reward.ItemType(), id = reward.Id()] {
        if (self && self->ShowItemDetail) self->ShowItemDetail(type, id);
      };
      button->SetOnPointerClickCallback([showDetail](engine::PointerEventData&) { showDetail(); });
      button->OnLongPressCallback = showDetail;
    }
    _createdIcons.emplace_back(icon);
  }
}

void BindTutorialButtonWithHighlight(BlockMultiTouchButton& button) {
  GlobalCanvas::SetTutorialHighlight(button.transform(), TutorialLayer::GuidePosition::Left,
                                     PopupBase::TutorialCoverAlpha);
  BlockMultiTouchButton::BindTutorialButton(&button);
}

}  // namespace Vantor
