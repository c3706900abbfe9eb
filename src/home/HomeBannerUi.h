#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"
#include "home/HomeModel.h"

namespace engine {
class Image;
}

namespace Vantor {

class BlockMultiTouchButton;
class ToggleableObject;

// One banner of the carousel; a tap reports its banner id.
class HomeBannerCell : public engine::ScrollerCellView {
 public:
  // Set by the scene's builder.
  engine::Ref<engine::Image> _bannerImage;
  engine::Ref<BlockMultiTouchButton> _button;

  void Init(const HomeBannerCellData& cellData, std::function<void(int32_t)> onClick);
};

// The carousel of home banners: a looping list one banner wide, with a page mark per banner and
// arrows; a banner stops at a page.
class HomeBannerUi : public engine::Component, public engine::IRecyclingScrollerDelegate {
 public:
  static constexpr float MoveDuration = 0.3f;

  // Set by the scene's builder.
  engine::Ref<engine::RecyclingScroller> _bannerScroller;
  engine::Ref<HomeBannerCell> _bannerCellTemplate;
  engine::Ref<engine::GameObject> _bannerIndexMarkRoot;
  engine::Ref<ToggleableObject> _bannerIndexMarkTemplate;
  engine::Ref<BlockMultiTouchButton> _showPrevButton;
  engine::Ref<BlockMultiTouchButton> _showNextButton;
  // The distance between the centres of two page marks, which stand in a row about the root's.
  float _bannerIndexMarkSpacing = 40;

  // Given by the presenter.
  std::function<void(int32_t)> OnClickHomeBanner;
  std::function<std::span<const HomeBannerCellData>()> GetCellDataList;

  void Init();
  void InitScroller();
  float CellViewSize() const;
  int CurrentDataIndex() const;
  void ShowNext();
  void ShowPrev();
  void ShowClosest();
  void MoveToDataIndex(int index, engine::LoopJumpDirection direction);
  void OnEndDragScroller(float horizontalVelocity);
  void OnChangeBannerIndex(int index);
  std::optional<int> CurrentBannerIndex() const { return _currentBannerIndex; }
  const std::vector<engine::Ref<ToggleableObject>>& BannerIndexMarkList() const { return _bannerIndexMarkList; }

  void Update() override;
  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::ScrollerCellView& GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;

 private:
  int CellCount() const;

  std::vector<engine::Ref<ToggleableObject>> _bannerIndexMarkList;
  std::optional<int> _currentBannerIndex;
};

}  // namespace Vantor
