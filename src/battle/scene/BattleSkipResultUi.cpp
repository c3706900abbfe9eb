/*
 * Shows the two result popups of a skip, experience and rewards. Each Show activates the popup,
 * stores onClose in the close button and plays the opening animation; a click hides the panel and
 * passes onClose along.
 */
#include "battle/scene/BattleSkipResultUi.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"

namespace Vantor {

void BattleSkipCharaExpListUi::Init(int32_t consumedSkipTicketCount) {
  if (_consumedSkipTicketCountText) _consumedSkipTicketCountText->SetText(std::to_string(consumedSkipTicketCount));
}

void BattleSkipCharaExpListUi::Show(const std::vector<std::optional<BattleSkipCharaExpData>>& members,
                                    std::function<void()> onClose) {
  gameObject().SetActive(true);
  engine::Ref<BattleSkipCharaExpListUi> self(this);
  if (_closeButton) {
    // Hidden again on each Show, as PlayExpAnimation brings it back only after its delay.
    _closeButton->gameObject().SetActive(false);
    _closeButton->SetOnPointerClickCallback([self, onClose = std::move(onClose)](engine::PointerEventData&) {
      if (self) HidePanelThen(self->gameObject(), self->_popupRoot.Get(), onClose);
    });
  }
  // Goes by the widgets, not the members: with six widgets and four members, the last two get
  // nullopt and show as empty slots.
  for (std::size_t k = 0; k < _charaUiList.size(); ++k)
    if (_charaUiList[k]) _charaUiList[k]->Init(k < members.size() ? members[k] : std::nullopt);
  // The gauges wait for the opening animation, or start at once when there is no popup root.
  auto start = [self] {
    if (self) self->PlayExpAnimation();
  };
  if (_popupRoot) AnimationUtil::PlayPopupShowAnimation(*_popupRoot, start);
  else start();
}

void BattleSkipCharaExpListUi::PlayExpAnimation() {
  // Two passes, so that all gauges are shown before the first one begins to move.
  for (const auto& chara : _charaUiList)
    if (chara) chara->ShowExpGauge();
  for (const auto& chara : _charaUiList)
    if (chara) chara->PlayExpAnimation();
  engine::Ref<BattleSkipCharaExpListUi> self(this);
  engine::Tweens::DelayedCall(CloseButtonDelaySec, [self] {
    if (self && self->_closeButton) self->_closeButton->gameObject().SetActive(true);
  })->SetLink(gameObject());
}

void BattleSkipRewardUi::Show(const std::vector<ItemIconUiData>& rewards, std::function<void()> onClose) {
  gameObject().SetActive(true);
  ShowRewardIcons(rewards);
  engine::Ref<BattleSkipRewardUi> self(this);
  if (_closeButton) {
    _closeButton->SetOnPointerClickCallback([self, onClose = std::move(onClose)](engine::PointerEventData&) {
      if (self) HidePanelThen(self->gameObject(), self->_popupRoot.Get(), onClose);
    });
  }
  if (_popupRoot) AnimationUtil::PlayPopupShowAnimation(*_popupRoot);
}

}  // namespace Vantor
