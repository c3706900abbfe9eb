#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/RecyclingScroller.h"
#include "framework/View.h"
#include "stages/StageSelectCellData.h"
#include "stages/StageSelectListCellBase.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// What the three event stage lists share: the event's banner and period over a list of stage
// rows, the back button and the no-stage text. Built once when the list opens.
class StageListView : public View, public engine::IRecyclingScrollerDelegate {
 public:
  engine::Ref<BlockMultiTouchButton> BackButton;
  engine::Ref<engine::RecyclingScroller> _stageScroller;
  engine::Ref<StageSelectListCellBase> _cellTemplate;
  engine::Ref<engine::Image> _bannerImage;
  engine::Ref<engine::Label> _periodText;
  engine::Ref<engine::GameObject> _noStageText;

  std::function<int()> GetRowCount;
  std::function<const StageSelectCellBaseData&(int)> GetRow;
  std::function<void(int)> OnSelectStage;
  StageSelectListCellBase::OnItem OnLongPressRewardItemIcon;
  StageSelectListCellBase::OnItem ShowItemDetail;

  void Init() override;
  // The rows from the top; the no-stage text when there are none.
  void ReloadList();
  void SetBanner(engine::SpritePtr sprite);

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::ScrollerCellView& GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;
};

// The parts every event list's scene has, under a root canvas "Canvas" and a root of the scene's
// name carrying the model M, the view V and the presenter P. Answers the header, under the banner,
// where a list puts its own parts.
struct StageListParts {
  engine::GameObject& canvas;
  engine::GameObject& header;
  engine::GameObject& buttons;
};
StageListParts BuildStageListParts(engine::GameObject& canvas, StageListView& view, const engine::Prefab& cellTemplate,
                                   float headerHeight);

// The period text "MM/dd HH:mm 〜 MM/dd HH:mm" of two moments in local time.
std::string ShortPeriodText(int64_t startedAt, int64_t finishedAt);

}  // namespace Vantor
