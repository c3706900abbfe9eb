/*
 * Shows what the player owns, what a recovery costs and what it gives, and plays the popup's show
 * and hide animations. Opening the popup and finishing a recovery both go through UpdateView,
 * which reads MasterData and UserData afresh. Cancel only starts the hide animation, whose end
 * calls OnFinishCloseAnim.
 */
#include "stages/StaminaRecoverView.h"

#include "data/MasterData.h"
#include "engine/ui/Canvas.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/WidgetParts.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"

namespace Vantor {

void StaminaRecoverView::Init() {
  UpdateView();
  if (engine::CanvasGroup* root = _popupRoot.Get()) AnimationUtil::PlayPopupShowAnimation(*root);
  if (BlockMultiTouchButton* cancel = CancelButton.Get()) {
    engine::Ref<StaminaRecoverView> self(this);
    cancel->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      // The view is tested at the click and again at the end of the animation, since it may go
      // away in between.
      if (!self || !self->_popupRoot) return;
      AnimationUtil::PlayPopupHideAnimation(*self->_popupRoot, [self] {
        if (self && self->OnFinishCloseAnim) self->OnFinishCloseAnim();
      });
    });
  }
}

void StaminaRecoverView::UpdateView() {
  auto general = MasterData::Instance().General();
  // Without general settings the amounts show as 0, whereas the model's own lookup throws.
  const int32_t gems = general ? general->required_gem_for_stamina_recovery : 0;
  const int32_t withGem = general ? general->recovered_stamina_count_with_gem : 0;
  const int32_t withItem = general ? general->recovered_stamina_count_with_item : 0;
  const UserData& user = UserData::Instance();
  const auto count = [](const char* key, int64_t value) {
    return LocalizedString::ReplaceWithKey(key, "count", std::to_string(value));
  };
  WidgetParts::SetText(_possessedGemCountText, count("sr_possessed_count", user.ResourceData.TotalGem()));
  WidgetParts::SetText(_consumedGemCountText, count("sr_consumed_count", gems));
  WidgetParts::SetText(_gemButtonText, count("sr_btn", withGem));
  WidgetParts::SetText(_possessedItemCountText, count("sr_possessed_count", user.StaminaItemCount));
  // An item recovery costs one item, a number fixed here and not read from the settings.
  WidgetParts::SetText(_consumedItemCountText, count("sr_consumed_count", 1));
  WidgetParts::SetText(_itemButtonText, count("sr_btn", withItem));
}

}  // namespace Vantor
