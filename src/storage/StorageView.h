/*
 * Declares the storage screen with its cells and detail panel, the two level-up popups and the
 * disposal screen. The views keep no item list of their own: data comes in and user actions go out
 * through the std::function members, which have to be assigned from outside. StorageView copies
 * some of them into popups and cell handlers, so they should be in place before the list is loaded
 * or a popup opened.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "framework/MultiCellScrollList.h"
#include "framework/PopupBase.h"
#include "framework/View.h"
#include "records/ItemData.h"
#include "records/ItemType.h"
#include "storage/StorageModel.h"

namespace engine {
// Declarations are enough here, as these types are only named as arguments of Ref.
class CanvasGroup;
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class ItemIconUi;
class RequiredItemUi;
class SelectableTab;

using ShowItemDetailAction = std::function<void(ItemType, int32_t)>;

// The cell type UpdateSubCell casts to; a sub cell of another type is left unfilled.
class StorageItemCell : public MultiCellScrollListSubCell {
 public:
  engine::Ref<ItemIconUi> _itemIconUi;
};

// The selected item: its icon, name, description and the disposal button.
class StorageDetailUi : public engine::Component {
 public:
  engine::Ref<ItemIconUi> _itemIconUi;
  engine::Ref<engine::Label> _nameText;
  engine::Ref<engine::Label> _descText;
  engine::Ref<BlockMultiTouchButton> AddDisposeItemSceneButton;

  void OnChangeSelectedItemId(std::optional<int32_t> itemId);
};

class StorageLevelUpConfirmPopup : public PopupBase {
 public:
  engine::Ref<engine::Label> _currentCapacityText;
  engine::Ref<engine::Label> _nextCapacityText;
  // After Init exactly one of _noticeRoot and _insufficientText is set to be shown.
  engine::Ref<engine::GameObject> _noticeRoot;
  engine::Ref<engine::GameObject> _insufficientText;
  // Its size limits how many materials can be displayed; rows without a material are hidden.
  std::vector<engine::Ref<RequiredItemUi>> _requiredItemUiList;

  // False when the materials are short: a close-only popup.
  bool Init(std::function<engine::Task<bool>()> levelUp, Action onLevelUp, ShowItemDetailAction showItemDetail);
};

class StorageLevelUpCompletePopup : public PopupBase {
 public:
  engine::Ref<engine::Label> _previousCapacityText;
  engine::Ref<engine::Label> _newCapacityText;

  // Call it after the level-up has been applied, with the level reached.
  void Init(int32_t newLevel);
};

class StorageView : public View, public IMultiCellScrollListDelegate {
 public:
  static constexpr int ColumnCount = 6;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<BlockMultiTouchButton> OpenLevelUpConfirmButton;
  engine::Ref<engine::Label> _levelUpUnavailableText;
  // In the order of the StorageTabCategory values, since the focus is set by index.
  std::vector<engine::Ref<SelectableTab>> _tabs;
  engine::Ref<MultiCellScrollList> _scrollList;
  engine::Ref<engine::Label> _storageCountText;
  // StorageView's own methods do not update this panel, so a change of selection has to be passed
  // to it separately.
  engine::Ref<StorageDetailUi> DetailUi;
  engine::Prefab _levelUpConfirmPopupTemplate;
  engine::Prefab _levelUpCompletePopupTemplate;

  // Returns a reference, so the vector must live on after the call. It is called for the count and
  // again for each cell filled, so it should be cheap and give the same list between reloads.
  std::function<const std::vector<ItemData>&()> GetStorageItemDataList;
  // Gets the index in the list, not the item id.
  std::function<void(int32_t)> OnClickItemInStorage;
  std::function<engine::Task<bool>()> OnClickLevelUpButton;
  ShowItemDetailAction ShowItemDetail;
  // Handed to the hide animation as part of its callback, not run directly by the click.
  std::function<void()> OnClose;

  void Init() override;
  void OnInitStorageLevel();
  void UpdateStorageCountView();
  void ReloadDisplayedStorageItemList();
  void OnChangeCategory(StorageTabCategory category);
  void OnLevelUp() { OnInitStorageLevel(); }
  void OpenLevelUpConfirmPopup();

  int NumberOfTotalSubCells() override;
  // At 6 per parent cell, 13 items take three parent cells, the last with a single item.
  int NumberOfSubCellsPerParentCell() override { return ColumnCount; }
  void UpdateSubCell(MultiCellScrollListSubCell& subCell) override;
  void SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) override;
};

class DisposeItemView : public View {
 public:
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<ItemIconUi> _itemIconUi;
  engine::Ref<engine::Label> _descText;
  engine::Ref<engine::Label> _beforeCountText;
  engine::Ref<engine::Label> _afterCountText;
  // Of the buttons here, Init wires only _cancelButton; this one and the count buttons need their
  // handlers from outside.
  engine::Ref<BlockMultiTouchButton> DisposeButton;
  engine::Ref<BlockMultiTouchButton> Minus10Button;
  engine::Ref<BlockMultiTouchButton> Minus1Button;
  engine::Ref<BlockMultiTouchButton> Plus1Button;
  engine::Ref<BlockMultiTouchButton> Plus10Button;
  engine::Ref<BlockMultiTouchButton> ResetButton;
  engine::Ref<BlockMultiTouchButton> MaxButton;
  engine::Ref<BlockMultiTouchButton> _cancelButton;
  ShowItemDetailAction ShowItemDetail;
  // Also called when there is no _popupRoot to animate.
  std::function<void()> OnFinishCloseAnimation;

  void Init() override;
  void InitView(int32_t itemId);
  void UpdateCount(int32_t itemId, int32_t willDisposeCount);
  void PlayCloseAnimation();
};

}  // namespace Vantor
