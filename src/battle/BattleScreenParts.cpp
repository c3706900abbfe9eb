/*
 * Shared pieces of the battle's result screens: reward icons that open their item's detail, the
 * tutorial's button highlight, and the closing of panels and popups. Both closing functions go
 * through AfterHideAnimation and differ only in whether the object is deactivated or destroyed.
 */
#include "battle/BattleScreenParts.h"

#include "battle/BattleRewardItems.h"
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
  // Old icons go before the check for template and root, so a call that lacks either still leaves
  // an empty list rather than the previous rewards.
  for (const auto& icon : _createdIcons)
    if (icon) engine::Destroy(icon->gameObject());
  _createdIcons.clear();
  if (!_rewardIconUiTemplate || !_rewardIconUiRoot) return;
  engine::Ref<BattleRewardIconListUi> self(this);
  for (const ItemIconUiData& reward : BattleUtil::SortRewardItemList(rewards)) {
    ItemIconUi& icon = engine::InstantiateTemplate(*_rewardIconUiTemplate, *_rewardIconUiRoot);
    icon.gameObject().SetActive(true);
    icon.Init(reward, false);
    if (BlockMultiTouchButton* button = icon.Button.Get()) {
      // Type and id are copied because reward refers into the sorted temporary list, which is gone
      // once the loop ends, while the button keeps this callback.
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

namespace {

void AfterHideAnimation(engine::GameObject& popup, engine::CanvasGroup* popupRoot, bool destroy,
                        std::function<void()> then) {
  // The popup may be destroyed by others while its animation runs. The Ref then tests false and
  // the object is left alone, but then is still called.
  engine::Ref<engine::GameObject> object(popup);
  auto finish = [object, destroy, then = std::move(then)] {
    if (object) {
      if (destroy) engine::Destroy(*object);
      else object->SetActive(false);
    }
    if (then) then();
  };
  // Without a popup root there is nothing to wait for: the object is hidden or destroyed and then
  // has run before this function returns.
  if (popupRoot) AnimationUtil::PlayPopupHideAnimation(*popupRoot, std::move(finish));
  else finish();
}

}  // namespace

void HidePanelThen(engine::GameObject& panel, engine::CanvasGroup* popupRoot, std::function<void()> then) {
  AfterHideAnimation(panel, popupRoot, false, std::move(then));
}

void DestroyPopupThen(engine::GameObject& popup, engine::CanvasGroup* popupRoot, std::function<void()> then) {
  AfterHideAnimation(popup, popupRoot, true, std::move(then));
}

}  // namespace Vantor
