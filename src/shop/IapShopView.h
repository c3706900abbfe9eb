/*
 * Declares the screen that sells products in a four-column grid, with the cell that shows one
 * product and the presenter that ties the view to IapShopModel. The view is its own scroll list
 * delegate: the list asks it for counts and has it fill each sub-cell. Product data and the
 * reactions to purchase and close come in through std::function members, so the view holds no
 * reference to the model.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "framework/MultiCellScrollList.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "shop/IapShopModel.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class SelectableTab;

// One product of the grid: its banner, name, price, what is left of it and for how long.
class IapShopItemCell : public MultiCellScrollListSubCell {
 public:
  engine::Ref<engine::Image> _bannerImage;
  engine::Ref<BlockMultiTouchButton> _purchaseButton;
  engine::Ref<BlockMultiTouchButton> _infoButton;
  engine::Ref<engine::Label> _priceText;
  engine::Ref<engine::Label> _nameText;
  engine::Ref<engine::GameObject> _remainCountRoot;
  engine::Ref<engine::Label> _remainCountText;
  engine::Ref<engine::GameObject> _remainTimeRoot;
  engine::Ref<engine::Label> _remainTimeText;

  // The two callbacks carry different things: purchase hands on an int, info the whole
  // PurchaseSettingData.
  void Init(int index, const IapShopItemCellData& cellData, std::function<void(int)> onClickPurchaseButton,
            std::function<void(const PurchaseSettingData&)> onClickInfoButton);
};

class IapShopView : public View, public IMultiCellScrollListDelegate {
 public:
  // Products per row of the grid. With 4 columns, 10 products take three parent cells, the last
  // one holding two.
  static constexpr int ColumnCount = 4;

  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Prefab _contentsPopupTemplate;
  engine::Ref<engine::Label> _possessedGemText;
  engine::Ref<BlockMultiTouchButton> SikinkessaihouButton;
  engine::Ref<BlockMultiTouchButton> TokuteisyoutorihikiButton;
  engine::Ref<MultiCellScrollList> _gridList;
  engine::Ref<SelectableTab> PackageTab;
  engine::Ref<SelectableTab> GemTab;

  // Returns a reference, not a copy, so the vector behind it must outlive the call.
  std::function<const std::vector<IapShopItemCellData>&()> GetShopItemDataList;
  std::function<void(int)> OnClickItemPurchaseButton;
  std::function<void()> OnClose;

  void Init() override;
  void UpdateFocusedTab(IapShopItemType category);
  void ReloadDisplayedShopItemList();
  // Refreshes only the gem balance; the product grid is reloaded separately through
  // ReloadDisplayedShopItemList.
  void OnFinishPurchase() { UpdatePossessedGemText(); }
  void UpdatePossessedGemText();
  void OnClickItemInfoButton(const PurchaseSettingData& settingData);
  void PlayCloseAnimation();

  int NumberOfTotalSubCells() override;
  // Must stay equal to the number of sub-cells built into a parent cell, hence the shared
  // constant.
  int NumberOfSubCellsPerParentCell() override { return ColumnCount; }
  void UpdateSubCell(MultiCellScrollListSubCell& subCell) override;
  void SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) override;

 private:
  bool _closing = false;
};

class IapShopPresenter : public Presenter<IapShopModel, IapShopView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
