/*
 * Shows the exchange dialogue and connects it to its model. Clicks on the count and exchange
 * buttons go through the presenter to the model, which calls back to redraw the counts or to
 * close. Cancelling and finishing an exchange both end in PlayCloseAnimation, and the scene is
 * unloaded when that animation is done. InitView draws what stays fixed while the dialogue is
 * open, OnChangeExchangeCount what depends on the chosen count.
 */
#include "exchange/ExchangeItemView.h"

#include <string>
#include <utility>

#include "data/LocalizeUtil.h"
#include "data/RequireRecord.h"
#include "data/RewardTypeUtil.h"
#include "data/ShopSettingData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "player/UserData.h"
#include "records/ItemIconUiData.h"
#include "text/LocalizedString.h"
#include "util/Format.h"

namespace Vantor {
namespace {

// Does nothing for an unset button, so a layout may leave one out. The action moves into the
// button's callback and lives there.
void OnClick(const engine::Ref<BlockMultiTouchButton>& button, std::function<void()> action) {
  if (BlockMultiTouchButton* b = button.Get())
    b->SetOnPointerClickCallback([action = std::move(action)](engine::PointerEventData&) {
      if (action) action();
    });
}

// What the player holds of a reward, by where its kind is kept.
int32_t CurrentHolding(ItemType type, int32_t id) {
  const UserData& user = UserData::Instance();
  switch (type) {
    case ItemType::StaminaItem: return user.StaminaItemCount;
    case ItemType::SkipTicket: return user.SkipTicketCount;
    case ItemType::GachaTicket: {
      // Find gives null for a ticket id without an entry, which counts as holding 0.
      const int32_t* count = user.GachaTicketCountDic.Find(id);
      return count ? *count : 0;
    }
    default: return user.ItemData.GetCount(id);
  }
}

// Ids and counts are two separate lists. If the count list is the shorter one the result is empty,
// and the caller then reckons with a cost of 0.
std::optional<int32_t> CountAt(const ExchangeShopItemListSettingData& row, std::size_t i) {
  if (i < row.required_item_count_list.size()) return row.required_item_count_list[i];
  return std::nullopt;
}

}  // namespace

void ExchangeItemView::Init() {
  if (engine::CanvasGroup* root = _popupRoot.Get()) AnimationUtil::PlayPopupShowAnimation(*root);
  engine::Ref<ExchangeItemView> self(this);
  OnClick(_cancelButton, [self] {
    if (self) self->PlayCloseAnimation();
  });
}

void ExchangeItemView::InitView(int32_t exchangeItemId) {
  const auto* row = FindRecord<ExchangeShopItemListSettingData>(exchangeItemId);
  // An unknown reward leaves the widgets as they were built.
  if (!row) return;
  SetRewardInfo(*row);
  const auto& ids = row->required_item_id_list;
  ExchangeRequiredItemSlot* slots[] = {&_requiredItem0, &_requiredItem1};
  for (std::size_t i = 0; i < 2; ++i) {
    const bool shown = i < ids.size();
    // The first line is never switched here and stays visible; the second follows the number of
    // required items, so one id hides it and two show it.
    if (i > 0) WidgetParts::SetShown(slots[i]->root, shown);
    if (!shown) continue;
    SetExchangeItemIcon(slots[i]->icon.Get(), ids[i]);
    // Written once, from the stock at opening; later count changes rewrite the "after" text alone.
    WidgetParts::SetText(slots[i]->possessedCountText,
                         Format::Composite("{0}", UserData::Instance().ItemData.GetCount(ids[i])));
  }
}

void ExchangeItemView::OnChangeExchangeCount(int32_t exchangeItemId, int32_t willExchangeCount) {
  // Comes before the lookup, so the chosen count is shown even if the reward is not found.
  WidgetParts::SetText(_countText, Format::Composite("{0}", willExchangeCount));
  const auto* row = FindRecord<ExchangeShopItemListSettingData>(exchangeItemId);
  if (!row) return;
  const auto& ids = row->required_item_id_list;
  const ExchangeRequiredItemSlot* slots[] = {&_requiredItem0, &_requiredItem1};
  for (std::size_t i = 0; i < 2 && i < ids.size(); ++i) {
    const int64_t held = UserData::Instance().ItemData.GetCount(ids[i]);
    // With 100 held at 30 each, a count of 2 leaves 40. The product is taken in 64 bits, because
    // 50,000 times 50,000 is 2,500,000,000 and would not fit in 32.
    const int64_t after = held - static_cast<int64_t>(CountAt(*row, i).value_or(0)) * willExchangeCount;
    WidgetParts::SetText(slots[i]->afterCountText, Format::Composite("{0}", after));
  }
}

void ExchangeItemView::SetRewardInfo(const ExchangeShopItemListSettingData& setting) {
  const auto rewardType = static_cast<RewardType>(setting.reward_type);
  const int32_t id = setting.reward_id;
  const ItemType itemType = RewardTypeUtil::ConvertToItemType(rewardType, id);
  ItemIconUi* icon = _itemIconUi.Get();
  // Icon data with no count, origin or marks, for the kinds whose icon needs an explicit type; the
  // other branches start the icon from the id alone.
  const auto plain = [id](ItemType type) {
    return ItemIconUiData(type, id, std::nullopt, RewardOriginType::NONE, false, false, std::nullopt);
  };
  std::string description;
  switch (rewardType) {
    case RewardType::GEM:
      description = LocalizeUtil::GetItemName(id);
      if (icon) icon->Init(id, std::nullopt, false, false, RewardOriginType::NONE);
      break;
    case RewardType::TROPHY:
      description = LocalizeUtil::GetTrophyName(id);
      if (icon) icon->Init(plain(ItemType::Trophy), false);
      break;
    case RewardType::CHARACTER_CARD:
      description = LocalizeUtil::GetCardName(id);
      if (icon) icon->Init(plain(ItemType::CharacterCard), false);
      break;
    // The remaining kinds get a second line with the amount held. The converted item type matters
    // here, because it decides which of the player's stores CurrentHolding reads.
    default:
      description = LocalizeUtil::GetItemName(id) + "\n" +
                    LocalizedString::ReplaceWithKey("exc_item_current", "count", CurrentHolding(itemType, id));
      if (icon) icon->Init(id, std::nullopt, false, false, RewardOriginType::NONE);
      break;
  }
  WidgetParts::SetText(_descriptionText, std::move(description));
  if (icon) BindRewardIconDetail(*icon, itemType, id, ShowItemDetail);
}

void ExchangeItemView::PlayCloseAnimation() {
  // Cancel can be pressed again while the popup is hiding; the flag keeps the animation and the
  // unload that follows to a single run.
  if (_closing) return;
  _closing = true;
  engine::Ref<ExchangeItemView> self(this);
  auto done = [self] {
    if (self && self->OnFinishCloseAnimation) self->OnFinishCloseAnimation();
  };
  // Without a popup root there is nothing to animate, so the end is reported at once and the scene
  // still gets unloaded.
  if (engine::CanvasGroup* root = _popupRoot.Get()) AnimationUtil::PlayPopupHideAnimation(*root, done);
  else done();
}

void ExchangeItemPresenter::SubscribeModel() {
  engine::Ref<ExchangeItemView> view(GetView());
  engine::Ref<ExchangeItemModel> model(GetModel());
  // Id and count are read from the model at the time of the call, so the view gets the current
  // values. Both references are tested first, since either object may be gone by then.
  GetModel()->OnChangeExchangeCount = [view, model] {
    if (view && model) view->OnChangeExchangeCount(model->ExchangeItemId, model->WillExchangeCount);
  };
  GetModel()->OnFinishExchange = [view] {
    if (view) view->PlayCloseAnimation();
  };
}

void ExchangeItemPresenter::SubscribeView() {
  ExchangeItemView& view = *GetView();
  engine::Ref<ExchangeItemModel> model(GetModel());
  OnClick(view.ExchangeButton, [model] {
    if (model) model->SendExchangeApi();
  });
  // Makes one handler per button; the type is captured by value, so each handler keeps its own
  // after this function returns.
  const auto change = [model](ExchangeCountType type) {
    return [model, type] {
      if (model) model->ChangeExchangeCount(type);
    };
  };
  OnClick(view.Plus1Button, change(ExchangeCountType::Plus1));
  OnClick(view.Plus10Button, change(ExchangeCountType::Plus10));
  OnClick(view.Minus1Button, change(ExchangeCountType::Minus1));
  OnClick(view.Minus10Button, change(ExchangeCountType::Minus10));
  OnClick(view.ResetCountButton, change(ExchangeCountType::Reset));
  OnClick(view.MaximizeCountButton, change(ExchangeCountType::Max));
  // This is the last step of closing, whether by cancel or after an exchange.
  view.OnFinishCloseAnimation = [model] {
    if (model) model->UnloadScene();
  };
  view.ShowItemDetail = [model](ItemType type, int32_t id) {
    if (model) model->ShowItemDetail(type, id);
  };
}

void ExchangeItemPresenter::Init() {
  ExchangeItemModel& model = *GetModel();
  GetView()->InitView(model.ExchangeItemId);
  // The model announces changes but not its starting count, so the first drawing is made by hand.
  // It needs the id that the model's InitInfo has set.
  GetView()->OnChangeExchangeCount(model.ExchangeItemId, model.WillExchangeCount);
}

}  // namespace Vantor
