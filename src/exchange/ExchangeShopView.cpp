/*
 * Displays the shop as a popup with a scrolling grid and passes the player's taps to the model
 * through callbacks set by the presenter. The view holds no rows of its own: it reads them through
 * GetItemDataList whenever the list asks for a count or a cell, so a reload is enough to show a
 * new order. Affordability colours and owned counts are taken from UserData at the moment of
 * filling, so a changed stock also needs a reload. After an exchange the model's callback leads to
 * OnExchange, which does both.
 */
#include "exchange/ExchangeShopView.h"

#include <string>
#include <utility>

#include "assets/PersistentCacheManager.h"
#include "cards/CardRarityAndRankUi.h"
#include "data/CardSettingData.h"
#include "data/LocalizeUtil.h"
#include "data/RequireRecord.h"
#include "data/RewardTypeUtil.h"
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

// Does nothing if the button is missing, and drops the pointer event because the actions here have
// no use for it.
void OnClick(const engine::Ref<BlockMultiTouchButton>& button, std::function<void()> action) {
  if (BlockMultiTouchButton* b = button.Get())
    b->SetOnPointerClickCallback([action = std::move(action)](engine::PointerEventData&) {
      if (action) action();
    });
}

// Leaves the optional values empty and both flags off, so the icon is described by type and id
// alone.
ItemIconUiData PlainIcon(ItemType type, int32_t id) {
  return ItemIconUiData(type, id, std::nullopt, RewardOriginType::NONE, false, false, std::nullopt);
}

}  // namespace

void SetExchangeItemIcon(engine::Image* icon, int32_t itemId) {
  if (!icon) return;
  PersistentCacheManager* cache = PersistentCacheManager::Instance();
  icon->sprite = cache ? cache->GetItemIcon(itemId) : nullptr;
  // The colour is set in both cases because an Image is filled again for other items; a grey left
  // by a missing picture would tint the next one.
  icon->color = icon->sprite ? engine::Color::White() : engine::Color(0.72f, 0.72f, 0.72f, 1);
}

void BindRewardIconDetail(ItemIconUi& icon, ItemType itemType, int32_t rewardId, const ShowExchangeItemDetail& show) {
  BlockMultiTouchButton* button = icon.Button.Get();
  if (!button) return;
  // The arguments are captured by value because the button keeps the callback after this call has
  // returned.
  auto open = [show, itemType, rewardId] {
    if (show) show(itemType, rewardId);
  };
  button->SetOnPointerClickCallback([open](engine::PointerEventData&) { open(); });
  button->OnLongPressCallback = open;
}

// Fills the cell for one row, and may run again on the same cell for another row, so each shown or
// hidden part is set explicitly both ways. The index in the click callback is the row's position
// at this moment; after a sort the grid has to be reloaded or a click would pick a different row.
void ExchangeItemCell::Init(int index, const ExchangeShopItemCellData& cellData,
                            std::function<void(int)> onClickExchangeButton, ShowExchangeItemDetail showItemDetail) {
  OnClick(ExchangeButton, [onClickExchangeButton, index] {
    if (onClickExchangeButton) onClickExchangeButton(index);
  });
  if (BlockMultiTouchButton* button = ExchangeButton.Get()) button->SetEnabledAsCommonButton(cellData.IsExchangeable);
  const ExchangeShopItemListSettingData& setting = cellData.SettingData;
  SetRewardInfo(setting, showItemDetail);
  WidgetParts::SetShown(_grayOutCover, cellData.IsExchangeLimit);
  WidgetParts::SetShown(_remainCountRoot, cellData.RemainCount.has_value());
  if (cellData.RemainCount)
    WidgetParts::SetText(_remainCountText, LocalizedString::ReplaceWithKey("ecs_remain", "remain", *cellData.RemainCount));
  const auto& ids = setting.required_item_id_list;
  // Gives none for an id without a count instead of reading past the list. Such a row is already
  // not exchangeable, as RequiredItemsOf rejects it.
  const auto countAt = [&setting](std::size_t i) -> std::optional<int32_t> {
    if (i < setting.required_item_count_list.size()) return setting.required_item_count_list[i];
    return std::nullopt;
  };
  // The cell has places for two items: ids {5, 6, 7} show 5 and 6, while the exchangeable status
  // takes all three into account.
  if (!ids.empty()) SetRequiredItemView(_requiredItem0Icon.Get(), _requiredItem0CountText.Get(), ids[0], countAt(0));
  WidgetParts::SetShown(_requiredItem1Root, ids.size() > 1);
  if (ids.size() > 1) SetRequiredItemView(_requiredItem1Icon.Get(), _requiredItem1CountText.Get(), ids[1], countAt(1));
}

// Trophies and character cards take their names from their own lookups and their icons from typed
// icon data; any other reward type is treated as an item with reward_id as its item id.
void ExchangeItemCell::SetRewardInfo(const ExchangeShopItemListSettingData& setting,
                                     const ShowExchangeItemDetail& showItemDetail) {
  const auto rewardType = static_cast<RewardType>(setting.reward_type);
  ItemIconUi* icon = _itemIconUi.Get();
  std::string name;
  bool rarityShown = false;
  if (rewardType == RewardType::TROPHY) {
    name = LocalizeUtil::GetTrophyName(setting.reward_id);
    if (icon) icon->Init(PlainIcon(ItemType::Trophy, setting.reward_id), false);
  } else if (rewardType == RewardType::CHARACTER_CARD) {
    name = ModifyCardName(LocalizeUtil::GetCardName(setting.reward_id));
    rarityShown = true;
    if (CardRarityIconUi* rarity = _rarityIconUi.Get())
      if (const auto* card = FindRecord<CharacterCardSettingData>(setting.reward_id)) rarity->SetRarity(card->rarity);
    if (icon) icon->Init(PlainIcon(ItemType::CharacterCard, setting.reward_id), false);
  } else {
    name = LocalizeUtil::GetItemName(setting.reward_id);
    if (icon) icon->Init(setting.reward_id, std::nullopt, false, false, RewardOriginType::NONE);
  }
  // Set for every type, so a cell that showed a card before does not keep its rarity for an item.
  WidgetParts::SetShown(_rarityIconUi, rarityShown);
  // A name "Ring" with a count of 3 reads "Ringx3".
  WidgetParts::SetText(_nameText, Format::Composite("{0}x{1}", name, setting.reward_count));
  if (icon)
    BindRewardIconDetail(*icon, RewardTypeUtil::ConvertToItemType(rewardType, setting.reward_id), setting.reward_id,
                         showItemDetail);
}

void ExchangeItemCell::SetRequiredItemView(engine::Image* icon, engine::Label* countText, int32_t requiredItemId,
                                           std::optional<int32_t> requiredCount) {
  SetExchangeItemIcon(icon, requiredItemId);
  if (!countText) return;
  if (!requiredCount) {
    countText->SetText("");
    return;
  }
  countText->SetText(Format::Composite("{0}", *requiredCount));
  // Holding exactly the required count is enough: with 5 required, 5 held gives the enough colour
  // and 4 the short colour.
  const bool shortOf = UserData::Instance().ItemData.GetCount(requiredItemId) < *requiredCount;
  countText->color = shortOf ? kExchangeShortColor : kExchangeEnoughColor;
}

void ExchangeShopView::Init() {
  // The delegate has to be in place before InitShopInfo reloads the list, since the list gets its
  // counts and cells from it.
  if (MultiCellScrollList* list = _scrollList.Get()) list->MultiCellDelegate = *this;
  if (engine::CanvasGroup* root = _popupRoot.Get()) AnimationUtil::PlayPopupShowAnimation(*root);
  engine::Ref<ExchangeShopView> self(this);
  OnClick(_closeButton, [self] {
    if (self) self->PlayCloseAnimation();
  });
}

void ExchangeShopView::InitShopInfo(int32_t eventId) {
  WidgetParts::SetText(_titleText,
                       LocalizedString::ReplaceWithKey("ecs_title", "name", LocalizeUtil::GetExchangeEventName(eventId)));
  InitPeriod(eventId);
  ReloadPossessedItemList(eventId);
  if (MultiCellScrollList* list = _scrollList.Get()) list->ReloadData(false);
}

void ExchangeShopView::InitPeriod(int32_t eventId) {
  const auto* event = FindRecord<ExchangeShopEventSettingData>(eventId);
  // An unknown event and a finished_at of 0 are handled alike: there is no end to show, so the
  // period is hidden.
  const int32_t end = event ? event->finished_at : 0;
  WidgetParts::SetShown(_periodRoot, end != 0);
  if (end != 0)
    WidgetParts::SetText(_periodText, LocalizedString::ReplaceWithKey("ecs_finished_at", "finished_at", ExchangeDateText(end)));
}

void ExchangeShopView::ReloadPossessedItemList(int32_t eventId) {
  const auto* event = FindRecord<ExchangeShopEventSettingData>(eventId);
  // A named empty list lets the reference below bind to either vector without copying.
  static const std::vector<int32_t> none;
  const std::vector<int32_t>& items = event ? event->display_exchange_required_item_id_list : none;
  // Walks the slots, not the items: with three slots and two ids, slots 0 and 1 are filled and
  // slot 2 is hidden. Ids beyond the last slot are not shown.
  for (std::size_t i = 0; i < _possessedItemRootList.size(); ++i) {
    const bool shown = i < items.size();
    WidgetParts::SetShown(_possessedItemRootList[i], shown);
    if (!shown) continue;
    if (i < _possessedItemIconList.size())
      SetExchangeItemIcon(_possessedItemIconList[i].Get(), items[i]);
    if (i < _possessedItemCountTextList.size())
      WidgetParts::SetText(_possessedItemCountTextList[i],
                           Format::Composite("{0}", UserData::Instance().ItemData.GetCount(items[i])));
  }
}

void ExchangeShopView::OnExchange(int32_t eventId) {
  ReloadPossessedItemList(eventId);
  ReloadDisplayedItemList();
}

void ExchangeShopView::ReloadDisplayedItemList() {
  // true keeps the grid where it was, unlike the first load in InitShopInfo, which passes false.
  if (MultiCellScrollList* list = _scrollList.Get()) list->ReloadData(true);
}

void ExchangeShopView::PlayCloseAnimation() {
  // Repeated taps during the hide animation are ignored, so OnClose is raised once. The flag is
  // not set back, so a view instance closes a single time.
  if (_closing) return;
  _closing = true;
  engine::Ref<ExchangeShopView> self(this);
  auto close = [self] {
    if (self && self->OnClose) self->OnClose();
  };
  // Without a group to animate the close runs at once, so OnClose is reached either way.
  if (engine::CanvasGroup* root = _popupRoot.Get()) AnimationUtil::PlayPopupHideAnimation(*root, close);
  else close();
}

int ExchangeShopView::NumberOfTotalSubCells() {
  // Counts as empty until the presenter has set the getter.
  return GetItemDataList ? static_cast<int>(GetItemDataList().size()) : 0;
}

void ExchangeShopView::UpdateSubCell(MultiCellScrollListSubCell& subCell) {
  auto* cell = dynamic_cast<ExchangeItemCell*>(&subCell);
  if (!cell || !GetItemDataList) return;
  const std::vector<ExchangeShopItemCellData>& rows = GetItemDataList();
  const int index = subCell.SubCellIndex;
  // A position past the data leaves the cell untouched; ten rows, for example, end at index 9,
  // although their third line of four reaches index 11.
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
  cell->Init(index, rows[static_cast<std::size_t>(index)], OnClickExchangeButton, ShowItemDetail);
}

void ExchangeShopView::SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) {
  subCell.gameObject().SetActive(isVisible);
}

void ExchangeShopPresenter::SubscribeModel() {
  engine::Ref<ExchangeShopView> view(GetView());
  // The callback is stored in the model, so it tests the view when it runs instead of assuming
  // that it still exists.
  GetModel()->OnExchangeCallback = [view](int32_t eventId) {
    if (view) view->OnExchange(eventId);
  };
}

void ExchangeShopPresenter::SubscribeView() {
  ExchangeShopView& view = *GetView();
  engine::Ref<ExchangeShopModel> model(GetModel());
  view.OnClose = [model] {
    if (model) model->UnloadScene();
  };
  view.OnClickExchangeButton = [model](int index) {
    if (model) model->OnSelectExchangeItem(index);
  };
  // The explicit return type matters: a deduced one would return a copy, and the std::function
  // would hand out a reference to that destroyed temporary. The static empty list gives the
  // reference something lasting when the model is gone.
  view.GetItemDataList = [model]() -> const std::vector<ExchangeShopItemCellData>& {
    static const std::vector<ExchangeShopItemCellData> none;
    return model ? model->ItemCellDataList : none;
  };
  view.ShowItemDetail = [model](ItemType type, int32_t id) {
    if (model) model->ShowItemDetail(type, id);
  };
}

// Relies on SubscribeView having run, because the grid load in InitShopInfo reads the rows through
// GetItemDataList and an unset getter yields zero rows.
void ExchangeShopPresenter::Init() { GetView()->InitShopInfo(GetModel()->ExchangeShopEventId); }

}  // namespace Vantor
