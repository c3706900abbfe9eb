/*
 * Declares the battle event list's view and its row cell. The view is the scroller's delegate and
 * owns no event data: it reads the events through one callback and reports the chosen row through
 * another, both set by the presenter.
 */
#pragma once

#include <functional>
#include <vector>

#include "data/BattleEventData.h"
#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"
#include "framework/View.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// One battle event: its banner and period; the select button reports the cell's index.
class BattleEventTopListCell : public engine::ScrollerCellView {
 public:
  engine::Ref<engine::Image> _bannerImage;
  engine::Ref<engine::Label> _periodText;
  engine::Ref<BlockMultiTouchButton> _selectButton;

  // The index is captured by value in the click callback, so the cell reports the row it was last
  // filled for.
  void Init(const BattleEventData& cellData, int index, std::function<void(int)> onClickSelectButton);
};

class BattleEventTopView : public View, public engine::IRecyclingScrollerDelegate {
 public:
  engine::Ref<BlockMultiTouchButton> TransitionToBattleTopButton;
  engine::Ref<engine::RecyclingScroller> _scroller;
  // Source of the cells and of their height: GetCellViewSize returns its sizeDelta.y, or 0 while
  // it is unset.
  engine::Ref<BattleEventTopListCell> _cellTemplate;
  engine::Ref<engine::GameObject> _emptyListText;
  // Called anew for each count and each cell, so it should give the same list until the next
  // reload.
  std::function<const std::vector<BattleEventData>&()> GetEventDataList;
  std::function<void(int)> OnSelectEventIndex;

  void Init() override {}
  void OnInitEventList(bool existsEvent);

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::ScrollerCellView& GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;
};

}  // namespace Vantor
