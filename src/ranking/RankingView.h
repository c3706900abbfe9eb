#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "ranking/RankingModel.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class ItemIconUi;
class SelectableTab;
class TrophyUi;

// One player's row: favourite card, trophy, name, score, and the rank on the root of its place.
class RankingCell : public engine::ScrollerCellView {
 public:
  static constexpr int RankRootCount = 4;  // 1st, 2nd, 3rd, any other

  engine::Ref<ItemIconUi> _cardIconUi;
  engine::Ref<TrophyUi> _trophyUi;
  engine::Ref<engine::Label> _nicknameText;
  engine::Ref<engine::Label> _scoreText;
  std::array<engine::Ref<engine::GameObject>, RankRootCount> _rankRoots;
  std::array<engine::Ref<engine::Label>, RankRootCount> _rankTexts;
  engine::Ref<engine::GameObject> _myFrame;
  engine::Ref<engine::GameObject> _otherFrame;

  void Init(const RankingCellData& data);
  // The root a rank is shown on: 0 to 2 for the first three, 3 for any later; none below 1.
  static std::optional<int> RankRootIndex(int32_t rank);
};

class RankingView : public View, public engine::IRecyclingScrollerDelegate {
 public:
  engine::Ref<SelectableTab> ChangeCategoryTopButton;
  engine::Ref<SelectableTab> ChangeCategoryMeButton;
  engine::Ref<SelectableTab> ChangeCategoryBorderButton;
  engine::Ref<BlockMultiTouchButton> ShowRewardButton;
  engine::Ref<engine::Label> _titleText;
  engine::Ref<engine::Label> _cachedTimeText;
  engine::Ref<engine::GameObject> _outOfRankingNotice;
  engine::Ref<engine::GameObject> _beforeStartNotice;
  engine::Ref<engine::RecyclingScroller> _scroller;
  engine::Ref<RankingCell> _cellTemplate;
  engine::Ref<BlockMultiTouchButton> _backButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;

  std::function<void(int)> OnSelectCategory;
  std::function<void()> OnShowReward;
  std::function<void()> OnClose;
  std::function<const std::vector<RankingCellData>&()> GetCellDataList;

  void Init() override;
  void SetTitle(int32_t rankingEventId);
  // Focuses exactly the tab of the category, then refreshes.
  void OnChangeCategory(RankingTabCategory category, std::optional<int32_t> cachedTimestamp);
  // The snapshot's time, the rows, and the notice of an empty list.
  void OnReloadCellDataList(RankingTabCategory category, std::optional<int32_t> cachedTimestamp);

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::ScrollerCellView& GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;
};

class RankingPresenter : public Presenter<RankingModel, RankingView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
