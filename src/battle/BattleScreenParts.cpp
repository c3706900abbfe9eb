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

void ShowRewardIcons(const ItemIconUi& iconTemplate, engine::GameObject& root, const std::vector<ItemIconUiData>& rewards,
                     const ShowItemDetailCallback& showItemDetail, std::vector<engine::Ref<ItemIconUi>>& createdIcons) {
  for (const auto& icon : createdIcons)
    if (icon) engine::Destroy(icon->gameObject());
  createdIcons.clear();
  for (const ItemIconUiData& reward : BattleUtil::SortRewardItemList(rewards)) {
    ItemIconUi& icon = engine::InstantiateTemplate(iconTemplate, root);
    icon.gameObject().SetActive(true);
    icon.Init(reward, false);
    if (BlockMultiTouchButton* button = icon.Button.Get()) {
      const ItemType type = reward.ItemType();
      const int32_t id = reward.Id();
      button->SetOnPointerClickCallback([showItemDetail, type, id](engine::PointerEventData&) {
        if (showItemDetail) showItemDetail(type, id);
      });
      button->OnLongPressCallback = [showItemDetail, type, id] {
        if (showItemDetail) showItemDetail(type, id);
      };
    }
    createdIcons.emplace_back(icon);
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
  engine::Ref<engine::GameObject> object(popup);
  auto finish = [object, destroy, then = std::move(then)] {
    if (object) {
      if (destroy) engine::Destroy(*object);
      else object->SetActive(false);
    }
    if (then) then();
  };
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
