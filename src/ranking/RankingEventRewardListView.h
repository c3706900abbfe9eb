/*
 * Declares the reward list's cells, lists, view and presenter. RewardListUi is the scroller's
 * delegate: the scroller asks it for the row count, the row height and a filled cell, and it
 * answers from GetCellDataList. Both lists share this code and differ only in cell and data type.
 * The view's Init must run before a list is loaded, because it registers the delegates.
 */
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScroller.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "ranking/RankingEventRewardListModel.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class ItemIconUi;
class SelectableTab;

using ShowRewardItemDetail = std::function<void(const ItemDataWithType&)>;

// A band of ranks with its rewards, one icon slot each.
class RankRewardCell : public engine::ScrollerCellView {
 public:
  // Sizes the slot array and drives the loop that builds the icons in the scene, so raising it
  // also needs room in the cell's layout.
  static constexpr int IconSlotCount = 4;

  engine::Ref<engine::Label> _rankText;
  std::array<engine::Ref<ItemIconUi>, IconSlotCount> _rewardIcons;

  void Init(const RankingEventRewardListScene::RankRewardCellData& data, const ShowRewardItemDetail& showItemDetail);
};

// A total score with its reward's name and icon.
class ScoreRewardCell : public engine::ScrollerCellView {
 public:
  engine::Ref<engine::Label> _scoreText;
  engine::Ref<engine::Label> _rewardNameText;
  engine::Ref<ItemIconUi> _rewardIcon;

  void Init(const RankingEventRewardListScene::ScoreRewardCellData& data, const ShowRewardItemDetail& showItemDetail);
};

// One of the two lists; it reloads whenever it is shown.
template <class Cell, class Data>
class RewardListUi : public engine::Component, public engine::IRecyclingScrollerDelegate {
 public:
  engine::Ref<engine::RecyclingScroller> _scroller;
  engine::Ref<Cell> _cellTemplate;
  std::function<const std::vector<Data>&()> GetCellDataList;
  ShowRewardItemDetail ShowItemDetail;

  // Registers this list with the scroller, then hides the template, which serves only as a pattern
  // and must not appear as a row.
  void Init() {
    if (engine::RecyclingScroller* scroller = _scroller.Get()) scroller->SetDelegate(*this);
    if (Cell* cell = _cellTemplate.Get()) cell->gameObject().SetActive(false);
  }
  void OnEnable() override {
    // The object can be enabled before the presenter has supplied the data callback; the load is
    // then skipped, and the next time the list is shown makes up for it.
    if (engine::RecyclingScroller* scroller = _scroller.Get(); scroller && GetCellDataList) scroller->ReloadData();
  }
  int GetNumberOfCells(engine::RecyclingScroller&) override {
    return GetCellDataList ? static_cast<int>(GetCellDataList().size()) : 0;
  }
  float GetCellViewSize(engine::RecyclingScroller&, int) override {
    // Every row has the template's height, whatever its index.
    return _cellTemplate ? _cellTemplate->transform().sizeDelta.y : 0;
  }
  engine::ScrollerCellView& GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int) override {
    Cell& cell = scroller.GetCellView(*_cellTemplate);
    // The template was made inactive in Init, so a cell made from it has to be switched on before
    // use.
    cell.gameObject().SetActive(true);
    // A cell may have shown another row before, so it is filled on every request. The
    // bounds-checked at throws on an index outside the current rows.
    cell.Init(GetCellDataList().at(static_cast<std::size_t>(dataIndex)), ShowItemDetail);
    return cell;
  }
};

// Naming each instantiation gives the two lists distinct component types, which the view's fields
// and the scene builder use.
class RankRewardUi : public RewardListUi<RankRewardCell, RankingEventRewardListScene::RankRewardCellData> {};
class ScoreRewardUi : public RewardListUi<ScoreRewardCell, RankingEventRewardListScene::ScoreRewardCellData> {};

class RankingEventRewardListView : public View {
 public:
  engine::Ref<SelectableTab> ChangeCategoryRankButton;
  engine::Ref<SelectableTab> ChangeCategoryScoreButton;
  engine::Ref<RankRewardUi> _rankRewardUi;
  engine::Ref<ScoreRewardUi> _scoreRewardUi;
  engine::Ref<engine::Label> _titleText;
  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;

  // Reports the tab that was clicked; the view itself does not switch until OnChangeCategory is
  // called.
  std::function<void(RankingEventRewardListScene::TabCategory)> OnSelectCategory;
  std::function<void()> OnClose;

  void Init() override;
  void SetTitle(int32_t rankingEventId);
  // Focuses the category's tab and shows its list only.
  void OnChangeCategory(RankingEventRewardListScene::TabCategory category);
};

class RankingEventRewardListPresenter : public Presenter<RankingEventRewardListModel, RankingEventRewardListView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
