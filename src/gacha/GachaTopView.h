#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/Sprite.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "gacha/GachaTopEventData.h"
#include "gacha/GachaTopModel.h"
#include "records/GachaType.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// One draw kind's button with its cost, grey cover and, for some kinds, a label or an icon.
class DrawGachaButtonUi : public engine::Component {
 public:
  GachaType Type = GachaType::NORMAL_SINGLE;
  engine::Ref<BlockMultiTouchButton> DrawButton;
  engine::Ref<engine::Label> _costText;
  engine::Ref<engine::GameObject> _grayCover;
  engine::Ref<engine::GameObject> _alreadyDrawnText;
  engine::Ref<engine::Image> _iconImage;

  // Shows the widget exactly when the banner offers its kind, and fills it then.
  void Init(const GachaTopEventData& eventData);
};

class GachaTopBannerCell : public engine::ScrollerCellView {
 public:
  engine::Ref<BlockMultiTouchButton> _bannerButton;
  engine::Ref<engine::Image> _bannerImage;
  engine::Ref<engine::GameObject> _selectedMark;
  engine::Ref<engine::Label> _nameText;

  void Init(const GachaTopEventData& gachaEvent, int cellIndex, bool isSelected,
            std::function<void(int)> onClickBanner);
  void SetSelected(bool isSelected);
};

// The selected gacha: banner, period, points, buttons and the draw widgets.
class GachaTopDetailUi : public engine::Component {
 public:
  engine::Ref<BlockMultiTouchButton> OpenRatePopupButton;
  engine::Ref<BlockMultiTouchButton> OpenDetailPopupButton;
  engine::Ref<BlockMultiTouchButton> AddTradeSceneButton;
  engine::Ref<BlockMultiTouchButton> ShowPickupDetailButton;
  engine::Ref<DrawGachaButtonUi> DrawGemNormalSingleGachaButtonUi;
  engine::Ref<DrawGachaButtonUi> DrawGemNormalConsecutiveGachaButtonUi;
  engine::Ref<DrawGachaButtonUi> DrawGemPaidSingleOnceADayGachaButtonUi;
  engine::Ref<DrawGachaButtonUi> DrawGemPaidSingleOneTimeGachaButtonUi;
  engine::Ref<DrawGachaButtonUi> DrawGemPaidConsecutiveOneTimeGachaButtonUi;
  engine::Ref<DrawGachaButtonUi> DrawTicketGachaButtonUi;
  engine::Ref<DrawGachaButtonUi> DrawFreeConsecutiveOneTimeGachaButtonUi;
  engine::Ref<engine::Image> _bannerImage;
  engine::Ref<engine::Label> _nameText;
  engine::Ref<engine::GameObject> _periodRoot;
  engine::Ref<engine::Label> _periodText;
  engine::Ref<engine::Label> _gachaPointText;
  engine::Ref<engine::GameObject> _gachaPointRoot;
  // Where the shown draw widgets go, in order; the scene's layout.
  std::vector<engine::Vector2> _drawButtonSlots;

  std::vector<DrawGachaButtonUi*> DrawButtonList() const;
  void UpdateView(const GachaTopEventData& eventData);
  // Highlights the single gem draw and makes it the one button that reacts.
  void BindGachaButtonInTutorial();
};

class GachaTopView : public View, public engine::IRecyclingScrollerDelegate {
 public:
  engine::Ref<GachaTopDetailUi> DetailUi;
  engine::Ref<BlockMultiTouchButton> SikinkessaihouButton;
  engine::Ref<BlockMultiTouchButton> TokuteisyoutorihikiButton;
  engine::Ref<engine::RecyclingScroller> _bannerScroller;
  engine::Ref<GachaTopBannerCell> _bannerCellTemplate;
  engine::Ref<engine::GameObject> _possessedTicketRoot;
  engine::Ref<engine::Label> _possessedTicketCountText;
  engine::Ref<engine::Image> _possessedTicketIcon;
  engine::Ref<engine::Label> _paidGemText;
  engine::Ref<engine::Label> _freeGemText;

  std::function<int()> GetSelectedBannerIndex;
  std::function<void(int)> OnClickBanner;
  std::function<const std::vector<GachaTopEventData>&()> GetGachaEventList;

  void Init() override;
  void InitBannerList();
  // With no banner the detail area and the ticket counter hide.
  void OnUpdateGachaDetail();
  void UpdatePossessedGem();

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::ScrollerCellView& GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;
};

class GachaTopPresenter : public Presenter<GachaTopModel, GachaTopView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

// "yyyy/MM/dd HH:mm" in local time.
std::string GachaDateText(int64_t unixTime);

}  // namespace Vantor
