#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"
#include "framework/PopupBase.h"
#include "records/ItemIconUiData.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class ItemIconUi;

// One row of the reward list: the icon without its count and the name with the count after it.
class RewardListCell : public engine::ScrollerCellView {
 public:
  using OnClickReward = std::function<void(const ItemIconUiData&)>;

  engine::Ref<ItemIconUi> _itemIconUi;
  engine::Ref<engine::Label> _nameText;
  engine::Ref<BlockMultiTouchButton> _button;

  // Pressable only with a callback; then a tap and a long press both call it.
  void Init(const ItemIconUiData& iconUiData, OnClickReward onClickReward);
};

// The close-only popup that lists items, one row each.
class RewardPopup : public PopupBase, public engine::IRecyclingScrollerDelegate {
 public:
  engine::Ref<engine::Label> _titleText;
  engine::Ref<engine::Label> _bodyText;
  engine::Ref<engine::RecyclingScroller> _scroller;
  engine::Ref<RewardListCell> _cellTemplate;

  // onClickReward may be empty: the rows then take no press.
  void Init(const std::string& titleText, const std::string& bodyText, std::vector<ItemIconUiData> rewardDataList,
            RewardListCell::OnClickReward onClickReward);
  const std::vector<ItemIconUiData>& RewardDataList() const { return _rewardDataList; }

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::ScrollerCellView& GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;

 private:
  std::vector<ItemIconUiData> _rewardDataList;
  RewardListCell::OnClickReward _onClickReward;
};

// The popup's template, for a scene to keep and place with GlobalCanvas::AddPopupToForefrontInScene.
engine::GameObject& BuildRewardPopup(engine::GameObject& parent);

}  // namespace Vantor
