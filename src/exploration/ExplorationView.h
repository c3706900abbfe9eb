#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "exploration/ExplorationStatusData.h"
#include "framework/MultiCellScrollList.h"
#include "framework/PopupBase.h"
#include "framework/View.h"
#include "records/ItemIconUiData.h"
#include "records/ItemType.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class ItemIconUi;

using ShowItemDetailCallback = std::function<void(ItemType, int32_t)>;

// An item icon whose count and level labels has room for the font's full line.
engine::GameObject& BuildExplorationItemIcon(engine::GameObject& parent);

// One slot's button: its number, or the bastion level that opens it, and its state's look.
class ExplorationSlotUi : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _selectedMarkRoot;
  engine::Ref<BlockMultiTouchButton> _selectButton;
  engine::Ref<engine::Label> _slotText;
  engine::Ref<engine::GameObject> _explorableRoot;
  engine::Ref<engine::GameObject> _exploringRoot;
  engine::Ref<engine::GameObject> _finishedRoot;
  engine::Ref<engine::GameObject> _notEnoughToUnlockRoot;
  engine::Ref<engine::Label> _exploringRemainTimeText;
  engine::Ref<engine::Label> _notEnoughToUnlockText;

  void UpdateView(std::function<void(int32_t)> onSelectSlotIndex, int32_t slotIndex, const ExplorationStatusData* data,
                  bool isSelected);

 private:
  void Clear();
  std::function<void(int32_t)> _onSelectSlotIndex;
};

// The selected slot's place, its time and the storage counts.
class ExplorationDetailUi : public engine::Component {
 public:
  engine::Ref<BlockMultiTouchButton> _changePlaceButton;
  engine::Ref<engine::Label> _requiredTimeText;
  engine::Ref<engine::Label> _placeNameText;
  engine::Ref<engine::Image> _placeImage;
  engine::Ref<engine::Label> _storageCurrentCountText;
  engine::Ref<engine::Label> _storageCapacityCountText;

  void Init(std::function<void()> onClickChangePlace);
  // No slot: an empty panel whose button does nothing.
  void UpdateView(const ExplorationStatusData* slot);
  void OnChangePlace(int32_t placeId);
  void UpdateStorageUi();
};

// At most five reward icons of the selected slot, fixed ones first.
class ExplorationRewardUi : public engine::Component {
 public:
  static constexpr int DisplayedRewardCountMax = 5;
  engine::Ref<BlockMultiTouchButton> _rewardDetailButton;
  engine::Ref<engine::GameObject> _fixedRewardRoot;
  std::vector<engine::Ref<ItemIconUi>> _fixedRewardIconUiList;
  std::vector<engine::Ref<ItemIconUi>> _randomRewardIconUiList;
  ShowItemDetailCallback ShowItemDetail;
  float _firstIconX = 0;
  float _iconSpacing = 170;

  void Init(std::function<void()> onClickRewardDetail);
  // No slot hides every icon.
  void UpdateView(const ExplorationStatusData* slot);
};

// Everything the place gives at the slot's level, and what the next level adds.
class ExplorationRewardDetailPopup : public PopupBase {
 public:
  engine::Ref<engine::GameObject> _fixedListRoot;
  engine::Ref<engine::GameObject> _randomListRoot;
  engine::Ref<engine::Label> _randomDrawnTimesText;

  void Init(const ExplorationStatusData& slot, ShowItemDetailCallback showItemDetail);
  // The label's text for the place's draws at that level.
  static std::string RandomDrawnTimesText(const std::vector<int32_t>& unlockedLevels, int32_t level);
};

// What a finish or skip brought back.
class ExplorationCompletePopup : public PopupBase {
 public:
  engine::Ref<engine::GameObject> _rewardListRoot;

  void Init(const std::vector<ItemIconUiData>& rewards, ShowItemDetailCallback showItemDetail,
            Action onFinishShowAnimation, Action onFinishHideAnimation);
};

// One place of the picker: its picture and name; the current place cannot be chosen again.
class ExplorationPlaceSelectCell : public MultiCellScrollListSubCell {
 public:
  engine::Ref<engine::Label> _placeNameText;
  engine::Ref<engine::Image> _placeImage;
  engine::Ref<BlockMultiTouchButton> _selectButton;
  engine::Ref<engine::GameObject> _unavailableRoot;

  void Init(int32_t placeId, std::function<void(int32_t)> onClick, int32_t currentSelectedPlaceId);

 private:
  std::function<void(int32_t)> _onSelectButtonClicked;
};

// The place picker: a grid of the places the bastion level opens, three a row.
class SelectExplorationPlacePopup : public PopupBase, public IMultiCellScrollListDelegate {
 public:
  static constexpr int ColumnCount = 3;
  engine::Ref<MultiCellScrollList> _scrollList;

  void Init(const std::vector<int32_t>& placeIdList, int32_t currentSelectedPlaceId,
            std::function<void(int32_t)> onSelectPlace);
  void OnClickPlace(int32_t placeId);
  void Close();

  int NumberOfTotalSubCells() override { return static_cast<int>(_placeIdList.size()); }
  int NumberOfSubCellsPerParentCell() override { return ColumnCount; }
  void UpdateSubCell(MultiCellScrollListSubCell& subCell) override;
  void SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) override;

 private:
  std::vector<int32_t> _placeIdList;
  int32_t _currentSelectedPlaceId = 0;
  std::function<void(int32_t)> _onSelectPlace;
};

class ExplorationView : public View {
 public:
  engine::Ref<BlockMultiTouchButton> StartButton;
  engine::Ref<BlockMultiTouchButton> SkipButton;
  engine::Ref<BlockMultiTouchButton> ReceiveButton;
  engine::Ref<ExplorationDetailUi> DetailUi;
  engine::Ref<ExplorationRewardUi> RewardUi;
  engine::Prefab _rewardDetailPopupTemplate;
  engine::Prefab _selectPlacePopupTemplate;
  engine::Prefab _completePopupTemplate;
  std::vector<engine::Ref<ExplorationSlotUi>> _explorationSlotUiList;

  std::function<const std::vector<int32_t>&()> GetSelectablePlaceIdList;
  std::function<const ExplorationStatusData*()> GetCurrentSelectedPlaceStatus;
  std::function<void(int32_t)> OnSelectSlotIndex;
  std::function<void(int32_t)> OnChangePlace;
  ShowItemDetailCallback ShowItemDetail;
  std::function<void()> OnFinishCompletePopupShowAnimation;
  std::function<void()> OnFinishCompletePopupHideAnimation;

  void Init() override;
  void OnReloadList(const ExplorationStatusList& list);
  void OnChangeSelectedPlace(const ExplorationStatusData& slot);
  void OnClickChangePlace();
  void ShowRewardDetail();
  void ShowCompletePopup(const std::vector<ItemIconUiData>& rewards);
  void BindExecuteExplorationButton();
  void BindSkipExplorationButton();
  void BindCompleteExplorationPopupCloseButton();

 private:
  engine::Ref<ExplorationCompletePopup> _completePopup;
};

}  // namespace Vantor
