#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Math.h"
#include "exchange/ExchangeShopModel.h"
#include "framework/MultiCellScrollList.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "records/ItemType.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class CardRarityIconUi;
class ItemIconUi;

using ShowExchangeItemDetail = std::function<void(ItemType, int32_t)>;

// The colour of a required count the player cannot pay, and of one they can.
inline constexpr engine::Color kExchangeShortColor{1, 0, 0, 1};
inline constexpr engine::Color kExchangeEnoughColor{0, 0, 0, 1};

// An item's icon picture, or a grey square where none is at hand.
void SetExchangeItemIcon(engine::Image* icon, int32_t itemId);
// A tap and a long press on a reward's icon open the reward's detail.
void BindRewardIconDetail(ItemIconUi& icon, ItemType itemType, int32_t rewardId, const ShowExchangeItemDetail& show);

// One reward of the shop grid.
class ExchangeItemCell : public MultiCellScrollListSubCell {
 public:
  engine::Ref<ItemIconUi> _itemIconUi;
  engine::Ref<BlockMultiTouchButton> ExchangeButton;
  engine::Ref<engine::Label> _nameText;
  engine::Ref<CardRarityIconUi> _rarityIconUi;
  engine::Ref<engine::Image> _requiredItem0Icon;
  engine::Ref<engine::Label> _requiredItem0CountText;
  engine::Ref<engine::GameObject> _requiredItem1Root;
  engine::Ref<engine::Image> _requiredItem1Icon;
  engine::Ref<engine::Label> _requiredItem1CountText;
  engine::Ref<engine::GameObject> _remainCountRoot;
  engine::Ref<engine::Label> _remainCountText;
  engine::Ref<engine::GameObject> _grayOutCover;

  void Init(int index, const ExchangeShopItemCellData& cellData, std::function<void(int)> onClickExchangeButton,
            ShowExchangeItemDetail showItemDetail);
  void SetRewardInfo(const ExchangeShopItemListSettingData& setting, const ShowExchangeItemDetail& showItemDetail);
  // requiredCount none: the row lists no count for the item.
  static void SetRequiredItemView(engine::Image* icon, engine::Label* countText, int32_t requiredItemId,
                                  std::optional<int32_t> requiredCount);
};

class ExchangeShopView : public View, public IMultiCellScrollListDelegate {
 public:
  static constexpr int ColumnCount = 4;

  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<engine::Label> _titleText;
  engine::Ref<engine::GameObject> _periodRoot;
  engine::Ref<engine::Label> _periodText;
  engine::Ref<MultiCellScrollList> _scrollList;
  std::vector<engine::Ref<engine::GameObject>> _possessedItemRootList;
  std::vector<engine::Ref<engine::Image>> _possessedItemIconList;
  std::vector<engine::Ref<engine::Label>> _possessedItemCountTextList;

  std::function<void()> OnClose;
  std::function<const std::vector<ExchangeShopItemCellData>&()> GetItemDataList;
  std::function<void(int)> OnClickExchangeButton;
  ShowExchangeItemDetail ShowItemDetail;

  void Init() override;
  void InitShopInfo(int32_t eventId);
  void InitPeriod(int32_t eventId);
  void ReloadPossessedItemList(int32_t eventId);
  // The new stock and the re-sorted rows, the grid where it was.
  void OnExchange(int32_t eventId);
  void ReloadDisplayedItemList();
  void PlayCloseAnimation();

  int NumberOfTotalSubCells() override;
  int NumberOfSubCellsPerParentCell() override { return ColumnCount; }
  void UpdateSubCell(MultiCellScrollListSubCell& subCell) override;
  void SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) override;

 private:
  bool _closing = false;
};

class ExchangeShopPresenter : public Presenter<ExchangeShopModel, ExchangeShopView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
