/*
 * Fills the storage screen, its selected-item panel, the two level-up popups and the disposal
 * screen from master data and the user's item data. The scroll list pulls its contents from
 * StorageView, which in turn asks the GetStorageItemDataList callback, and a tap goes back out as
 * an index. A level-up runs from the button to the confirm popup and from there to the completion
 * popup, which reads the level reached from the user data. Widgets and callbacks may be unset, so
 * they are tested before use, and handlers that outlive a call hold a Ref to their view instead of
 * a bare this.
 */
#include "storage/StorageView.h"

#include <memory>
#include <string>

#include "data/ItemLookup.h"
#include "data/ItemUtil.h"
#include "data/LocalizeUtil.h"
#include "data/MasterData.h"
#include "data/SettingDataUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/SelectableTab.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "items/RequiredItemUi.h"
#include "player/UserData.h"
#include "records/ItemIconUiData.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

constexpr engine::Color kDarkText{0.12f, 0.12f, 0.16f, 1};

// The result may be null, so callers test it. That lets them ask for the level before or after a
// given one without checking the range first.
const StorageLevelSettingData* LevelRow(int32_t level) {
  auto table = MasterData::Instance().StorageLevel();
  return table ? table->ByID(level) : nullptr;
}

// Empty when the item table or the item's row is missing, which callers use as the sign of an
// unknown item.
std::optional<ItemType> TypeOf(int32_t itemId) {
  auto items = MasterData::Instance().Item();
  const ItemSettingData* row = items ? items->ByID(itemId) : nullptr;
  if (!row) return std::nullopt;
  return static_cast<ItemType>(row->type);
}

// Stands in for an empty level-up callback, because the popup's OK action has to return a task in
// either case.
engine::Task<bool> Refused() { co_return false; }

// Binds the detail view to a long press, and to a click as well if withClick is set. Pass false
// where the click already has another job, since setting it here would replace that handler.
void BindDetail(BlockMultiTouchButton* button, int32_t itemId, const ShowItemDetailAction& showItemDetail,
                bool withClick) {
  if (!button) return;
  // Both values are captured by copy because the handlers run after this function has returned.
  // The type is looked up at the press, not at binding.
  auto open = [showItemDetail, itemId] {
    const std::optional<ItemType> type = TypeOf(itemId);
    if (type && showItemDetail) showItemDetail(*type, itemId);
  };
  if (withClick) button->SetOnPointerClickCallback([open](engine::PointerEventData&) { open(); });
  button->OnLongPressCallback = open;
}

// An empty action is accepted and gives a button whose click does nothing.
void OnClick(const engine::Ref<BlockMultiTouchButton>& button, std::function<void()> action) {
  if (BlockMultiTouchButton* b = button.Get())
    b->SetOnPointerClickCallback([action = std::move(action)](engine::PointerEventData&) {
      if (action) action();
    });
}

}  // namespace

// No selection and an id without a master row take the same path: icon and disposal button are
// hidden and both texts cleared.
void StorageDetailUi::OnChangeSelectedItemId(std::optional<int32_t> itemId) {
  const std::optional<ItemType> type = itemId ? TypeOf(*itemId) : std::nullopt;
  WidgetParts::SetShown(_itemIconUi, type.has_value());
  WidgetParts::SetShown(AddDisposeItemSceneButton, type && ItemUtil::IsDisposable(*type));
  // Past this return itemId is known to hold a value, because type is only set when it does.
  if (!type) {
    WidgetParts::SetText(_nameText, "");
    WidgetParts::SetText(_descText, "");
    return;
  }
  if (ItemIconUi* icon = _itemIconUi.Get())
    icon->Init(ItemIconUiData(*type, *itemId, std::nullopt, RewardOriginType::NONE, false, false, std::nullopt), true);
  WidgetParts::SetText(_nameText, LocalizeUtil::GetItemName(*itemId));
  if (engine::Label* desc = _descText.Get()) LocalizeUtil::SetItemDescText(*desc, *itemId);
}

// The result is also false when the next level has no row, so the popup can then only be closed.
bool StorageLevelUpConfirmPopup::Init(std::function<engine::Task<bool>()> levelUp, Action onLevelUp,
                                      ShowItemDetailAction showItemDetail) {
  const UserItemData& items = UserData::Instance().ItemData;
  const StorageLevelSettingData* current = LevelRow(items.StorageLevel());
  const StorageLevelSettingData* next = LevelRow(items.StorageLevel() + 1);
  const std::vector<ItemData> materials =
      next ? SettingDataUtil::GetRequiredItemDataListToLevelUp(*next) : std::vector<ItemData>();
  // The test on next has to stay: without a row the material list is empty, and an empty list does
  // not mean that a level-up is available.
  const bool enough = next && items.HasEnoughCount(materials);
  if (enough) {
    // onLevelUp is moved into the popup here and must not be used further down.
    PopupBase::Init(
        PopupType::OkAndCancel, [levelUp] { return levelUp ? levelUp() : Refused(); },
        std::move(onLevelUp), {}, std::nullopt, std::nullopt, std::nullopt, false, {});
  } else {
    PopupBase::Init(PopupType::CloseOnly, {}, {}, {}, std::nullopt, std::nullopt, std::nullopt, false, {});
  }
  WidgetParts::SetText(_currentCapacityText, current ? std::to_string(current->max_capacity) : std::string());
  WidgetParts::SetText(_nextCapacityText, next ? std::to_string(next->max_capacity) : std::string());
  WidgetParts::SetShown(_noticeRoot, enough);
  WidgetParts::SetShown(_insufficientText, !enough);
  // The loop runs over the rows, not the materials, so that surplus rows are switched off. With 5
  // rows and 3 materials, rows 0 to 2 are filled and rows 3 and 4 hidden. Materials beyond the
  // last row are not displayed but still count in the check above.
  for (std::size_t i = 0; i < _requiredItemUiList.size(); ++i) {
    RequiredItemUi* row = _requiredItemUiList[i].Get();
    if (!row) continue;
    row->gameObject().SetActive(i < materials.size());
    if (i >= materials.size()) continue;
    const ItemData& material = materials[i];
    row->UpdateView(material.ItemId, items.GetCount(material.ItemId), material.Count, kDarkText);
    BindDetail(row->Button(), material.ItemId, showItemDetail, true);
  }
  return enough;
}

// Expects the level already reached: for 4 it compares the capacities of rows 3 and 4. A missing
// row leaves its text blank.
void StorageLevelUpCompletePopup::Init(int32_t newLevel) {
  PopupBase::Init(PopupType::CloseOnly, {}, {}, {}, std::nullopt, std::nullopt, std::nullopt, false, {});
  const StorageLevelSettingData* previous = LevelRow(newLevel - 1);
  const StorageLevelSettingData* now = LevelRow(newLevel);
  WidgetParts::SetText(_previousCapacityText, previous ? std::to_string(previous->max_capacity) : std::string());
  WidgetParts::SetText(_newCapacityText, now ? std::to_string(now->max_capacity) : std::string());
}

void StorageView::Init() {
  engine::Ref<StorageView> self(this);
  if (engine::CanvasGroup* root = _popupRoot.Get()) AnimationUtil::PlayPopupShowAnimation(*root);
  OnClick(_closeButton, [self] {
    // Clicks during a running animation are dropped, so a double tap cannot start a second hide
    // and call OnClose twice.
    if (!self || !self->_popupRoot || AnimationUtil::IsAnimating(*self->_popupRoot)) return;
    AnimationUtil::PlayPopupHideAnimation(*self->_popupRoot, [self] {
      if (self && self->OnClose) self->OnClose();
    });
  });
  // Must be set before the list is reloaded, as the list gets its cells from this delegate.
  if (MultiCellScrollList* list = _scrollList.Get()) list->MultiCellDelegate = *this;
  OnClick(OpenLevelUpConfirmButton, [self] {
    if (self) self->OpenLevelUpConfirmPopup();
  });
  OnInitStorageLevel();
  if (BlockMultiTouchButton* button = OpenLevelUpConfirmButton.Get()) button->SetEnabledAsCommonButton(true);
}

// Runs from Init and again from OnLevelUp, because the capacity text and the choice between button
// and notice both depend on the level. Exactly one of those two is meant to be visible.
void StorageView::OnInitStorageLevel() {
  UpdateStorageCountView();
  const bool max = UserData::Instance().ItemData.IsStorageLevelMax();
  WidgetParts::SetShown(_levelUpUnavailableText, max);
  WidgetParts::SetShown(OpenLevelUpConfirmButton, !max);
}

void StorageView::UpdateStorageCountView() {
  const UserItemData& items = UserData::Instance().ItemData;
  // The text is filled in two passes: the first puts in the current count, the second replaces the
  // capacity mark in that result.
  const std::string withCurrent = LocalizedString::ReplaceWithKey(
      "st_cap", "current", static_cast<int32_t>(items.CurrentStorageTargetCount()));
  // A level without a master row shows a capacity of 0, and StorageCapacityCount is not called for
  // it.
  WidgetParts::SetText(_storageCountText, LocalizedString::Replace(withCurrent, "capacity",
                                                                   LevelRow(items.StorageLevel())
                                                                       ? items.StorageCapacityCount()
                                                                       : 0));
}

// No items are passed along; the list reads them again through the delegate methods below.
void StorageView::ReloadDisplayedStorageItemList() {
  if (MultiCellScrollList* list = _scrollList.Get()) list->ReloadData(false);
}

// Tabs are matched by position, so category value 2 focuses _tabs[2] and takes the focus from the
// others.
void StorageView::OnChangeCategory(StorageTabCategory category) {
  for (std::size_t i = 0; i < _tabs.size(); ++i)
    if (SelectableTab* tab = _tabs[i].Get()) tab->SetFocus(static_cast<int32_t>(i) == static_cast<int32_t>(category));
}

void StorageView::OpenLevelUpConfirmPopup() {
  if (!_levelUpConfirmPopupTemplate) return;
  auto& popup = GlobalCanvas::AddPopupToForefrontInScene<StorageLevelUpConfirmPopup>(_levelUpConfirmPopupTemplate);
  engine::Ref<StorageView> self(this);
  // The callbacks are copied into the popup, so assigning new ones to the view does not change a
  // popup that is already open. The returned bool is not needed, as Init sets up the popup in both
  // cases.
  popup.Init(OnClickLevelUpButton,
             [self] {
               if (!self || !self->_levelUpCompletePopupTemplate) return;
               // The level is read when this callback runs, not when the popup opens, so the user
               // data must hold the new level by then.
               GlobalCanvas::AddPopupToForefrontInScene<StorageLevelUpCompletePopup>(
                   self->_levelUpCompletePopupTemplate)
                   .Init(UserData::Instance().ItemData.StorageLevel());
             },
             ShowItemDetail);
}

int StorageView::NumberOfTotalSubCells() {
  return GetStorageItemDataList ? static_cast<int>(GetStorageItemDataList().size()) : 0;
}

void StorageView::UpdateSubCell(MultiCellScrollListSubCell& subCell) {
  auto* cell = dynamic_cast<StorageItemCell*>(&subCell);
  if (!cell || !GetStorageItemDataList) return;
  const std::vector<ItemData>& list = GetStorageItemDataList();
  // With 13 items the valid indexes are 0 to 12; any other leaves the cell's contents as they
  // were.
  if (subCell.SubCellIndex < 0 || static_cast<std::size_t>(subCell.SubCellIndex) >= list.size()) return;
  const ItemData& item = list[static_cast<std::size_t>(subCell.SubCellIndex)];
  ItemIconUi* icon = cell->_itemIconUi.Get();
  if (!icon) return;
  // An item without a master row is still drawn, as a KeyItem, so that the cells keep matching the
  // list's indexes.
  const ItemType type = TypeOf(item.ItemId).value_or(ItemType::KeyItem);
  icon->Init(ItemIconUiData(type, item.ItemId, item.Count, RewardOriginType::NONE, item.Count < 1, false, std::nullopt),
             false);
  // Copied so that the click reports the index this cell was filled with, without touching the
  // cell or the list item later.
  const int32_t index = subCell.SubCellIndex;
  engine::Ref<StorageView> self(this);
  if (BlockMultiTouchButton* button = icon->Button.Get())
    button->SetOnPointerClickCallback([self, index](engine::PointerEventData&) {
      if (self && self->OnClickItemInStorage) self->OnClickItemInStorage(index);
    });
  // The click set just above selects the item, so details open by long press only.
  BindDetail(icon->Button.Get(), item.ItemId, ShowItemDetail, false);
}

void StorageView::SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) {
  subCell.gameObject().SetActive(isVisible);
}

void DisposeItemView::Init() {
  if (engine::CanvasGroup* root = _popupRoot.Get()) AnimationUtil::PlayPopupShowAnimation(*root);
  engine::Ref<DisposeItemView> self(this);
  OnClick(_cancelButton, [self] {
    if (self) self->PlayCloseAnimation();
  });
}

// Sets the icon and the count before disposal. The description and the count after it come from
// UpdateCount, so both calls are needed to fill the screen.
void DisposeItemView::InitView(int32_t itemId) {
  const int32_t possessed = UserData::Instance().ItemData.GetCount(itemId);
  WidgetParts::SetText(_beforeCountText, LocalizedString::ReplaceWithKey("dsi_before", "count", possessed));
  if (ItemIconUi* icon = _itemIconUi.Get()) {
    icon->Init(itemId, possessed, false, false, RewardOriginType::NONE);
    BindDetail(icon->Button.Get(), itemId, ShowItemDetail, true);
  }
}

void DisposeItemView::UpdateCount(int32_t itemId, int32_t willDisposeCount) {
  const int32_t possessed = UserData::Instance().ItemData.GetCount(itemId);
  WidgetParts::SetText(_descText,
                       LocalizedString::Replace(LocalizedString::ReplaceWithKey("dsi_desc", "name",
                                                                                LocalizeUtil::GetItemName(itemId)),
                                                "count", willDisposeCount));
  // With 30 owned and 12 chosen this shows 18. Nothing is clamped here, so the caller keeps
  // willDisposeCount between 0 and the owned count.
  WidgetParts::SetText(_afterCountText, std::to_string(possessed - willDisposeCount));
}

void DisposeItemView::PlayCloseAnimation() {
  engine::Ref<DisposeItemView> self(this);
  auto done = [self] {
    if (self && self->OnFinishCloseAnimation) self->OnFinishCloseAnimation();
  };
  engine::CanvasGroup* root = _popupRoot.Get();
  // With nothing to animate the completion callback runs at once, so whoever waits for it still
  // gets to continue.
  if (!root) {
    done();
    return;
  }
  // The animation already running keeps its own callback; starting another would report the close
  // twice.
  if (AnimationUtil::IsAnimating(*root)) return;
  AnimationUtil::PlayPopupHideAnimation(*root, done);
}

}  // namespace Vantor
