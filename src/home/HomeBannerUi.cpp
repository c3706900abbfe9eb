/*
 * Runs the home screen's banner carousel on top of a recycling scroller. Init wires the arrows,
 * the end of a drag and the delegate once; InitScroller then builds the page marks and loads the
 * list, so the data callback must be set by that time. Arrows and drags both end in
 * MoveToDataIndex, which slides to a whole banner. Update reads the banner in view from the scroll
 * position and passes it to the marks, so they follow drags and slides alike.
 */
#include "home/HomeBannerUi.h"

#include "assets/AssetBundleSpriteLoader.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/ToggleableObject.h"

namespace Vantor {

void HomeBannerCell::Init(const HomeBannerCellData& cellData, std::function<void(int32_t)> onClick) {
  if (engine::Image* image = _bannerImage.Get())
    image->sprite = AssetBundleSpriteLoader::LoadHomeBannerSprite(cellData.HomeBannerSettingId);
  // The id is copied into the callback, which therefore does not depend on cellData after Init
  // returns. Each Init replaces the callback, so a reused cell reports its new banner.
  if (BlockMultiTouchButton* button = _button.Get())
    button->OnPointerClickCallback = [id = cellData.HomeBannerSettingId, onClick = std::move(onClick)](auto&) {
      if (onClick) onClick(id);
    };
}

void HomeBannerUi::Init() {
  // The templates serve only to be copied, so they are switched off here and their copies are
  // switched on where they are made.
  if (_bannerCellTemplate) _bannerCellTemplate->gameObject().SetActive(false);
  if (_bannerIndexMarkTemplate) _bannerIndexMarkTemplate->gameObject().SetActive(false);
  // The callbacks hold a Ref and test it before use, since a press or a drag may arrive after this
  // component is gone.
  engine::Ref<HomeBannerUi> self(this);
  if (engine::RecyclingScroller* scroller = _bannerScroller.Get()) {
    scroller->scrollerEndedDrag = [self](engine::RecyclingScroller&, engine::Vector2 velocity) {
      if (self) self->OnEndDragScroller(velocity.x);
    };
    scroller->SetDelegate(*this);
  }
  if (BlockMultiTouchButton* prev = _showPrevButton.Get()) prev->OnPointerClickCallback = [self](auto&) {
    if (self) self->ShowPrev();
  };
  if (BlockMultiTouchButton* next = _showNextButton.Get()) next->OnPointerClickCallback = [self](auto&) {
    if (self) self->ShowNext();
  };
}

// With no banner the whole carousel is hidden. With one there is nowhere to move, so the arrows go
// and looping is off. With more, one mark per banner is built. The scroller is dereferenced
// without a test, so it must be set whenever there is a banner.
void HomeBannerUi::InitScroller() {
  const int count = CellCount();
  if (count == 0) {
    gameObject().SetActive(false);
    return;
  }
  engine::RecyclingScroller& scroller = *_bannerScroller;
  if (count == 1) {
    if (_showPrevButton) _showPrevButton->gameObject().SetActive(false);
    if (_showNextButton) _showNextButton->gameObject().SetActive(false);
    scroller.loop = false;
  } else if (engine::GameObject* root = _bannerIndexMarkRoot.Get()) {
    // The template lives elsewhere, so every child of the root is an old mark.
    for (const auto& child : root->children()) engine::Destroy(*child);
    // The old marks are being destroyed, and OnChangeBannerIndex matches a mark to a banner by its
    // place in this list, so it has to start empty.
    _bannerIndexMarkList.clear();
    for (int i = 0; i < count; ++i) {
      ToggleableObject& mark = engine::InstantiateTemplate(*_bannerIndexMarkTemplate, *root);
      mark.gameObject().SetActive(true);
      // Centres the row on the root: with 4 banners and a spacing of 40 the marks stand at -60,
      // -20, 20 and 60.
      mark.transform().anchoredPosition = {(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * _bannerIndexMarkSpacing, 0};
      _bannerIndexMarkList.emplace_back(&mark);
    }
  }
  scroller.ReloadData();
}

int HomeBannerUi::CellCount() const { return GetCellDataList ? static_cast<int>(GetCellDataList().size()) : 0; }

float HomeBannerUi::CellViewSize() const { return _bannerCellTemplate ? _bannerCellTemplate->transform().rect().width : 0; }

// Takes the banner under the middle of the page. With banners 600 wide and no gaps, a scroll
// position of 400 looks at 700, which is the second banner, index 1. A looping list can have more
// cell views than banners, and the remainder brings the view index back to a data index.
int HomeBannerUi::CurrentDataIndex() const {
  const int count = CellCount();
  if (count == 0 || !_bannerScroller) return 0;
  const engine::RecyclingScroller& scroller = *_bannerScroller;
  return scroller.GetCellViewIndexAtPosition(scroller.ScrollPosition() + CellViewSize() / 2) % count;
}

void HomeBannerUi::ShowNext() { MoveToDataIndex(CurrentDataIndex() + 1, engine::LoopJumpDirection::Down); }

void HomeBannerUi::ShowPrev() { MoveToDataIndex(CurrentDataIndex() - 1, engine::LoopJumpDirection::Up); }

void HomeBannerUi::ShowClosest() { MoveToDataIndex(CurrentDataIndex(), engine::LoopJumpDirection::Closest); }

// A request made during a slide is dropped, so quick presses do not pile up.
void HomeBannerUi::MoveToDataIndex(int index, engine::LoopJumpDirection direction) {
  engine::RecyclingScroller* scroller = _bannerScroller.Get();
  const int count = CellCount();
  if (!scroller || count == 0 || scroller->IsTweening()) return;
  // The page before the first is the last, and the one after the last the first.
  const int wrapped = ((index % count) + count) % count;
  scroller->JumpToDataIndex(wrapped, 0, 0, true, engine::Ease::OutSine, MoveDuration, {}, direction);
}

// Looks one full width ahead, at the banner entering from the far side. With banners 600 wide and
// no gaps, position 400 looks at 1000 and finds index 1: a negative velocity goes on to 1, a
// positive one back to 0. A drag that ends without speed settles on the banner nearest the middle.
void HomeBannerUi::OnEndDragScroller(float horizontalVelocity) {
  if (horizontalVelocity == 0) {
    ShowClosest();
    return;
  }
  const int count = CellCount();
  if (count == 0 || !_bannerScroller) return;
  const engine::RecyclingScroller& scroller = *_bannerScroller;
  const int index = scroller.GetCellViewIndexAtPosition(scroller.ScrollPosition() + CellViewSize()) % count;
  MoveToDataIndex(horizontalVelocity > 0 ? index - 1 : index, engine::LoopJumpDirection::Closest);
}

void HomeBannerUi::Update() {
  if (CellCount() > 0) OnChangeBannerIndex(CurrentDataIndex());
}

// Runs every frame through Update, so an unchanged index returns at once. The stored index is
// empty at first, so even index 0 counts as a change and sets the marks.
void HomeBannerUi::OnChangeBannerIndex(int index) {
  if (_currentBannerIndex == index) return;
  _currentBannerIndex = index;
  for (size_t i = 0; i < _bannerIndexMarkList.size(); ++i)
    if (ToggleableObject* mark = _bannerIndexMarkList[i].Get()) mark->SetIsOn(static_cast<int>(i) == index);
}

int HomeBannerUi::GetNumberOfCells(engine::RecyclingScroller&) { return CellCount(); }

float HomeBannerUi::GetCellViewSize(engine::RecyclingScroller&, int) { return CellViewSize(); }

// The scroller supplies the cell, which may have shown another banner before, so picture and
// callback are set again each time.
engine::ScrollerCellView& HomeBannerUi::GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int) {
  HomeBannerCell& cell = scroller.GetCellView(*_bannerCellTemplate);
  cell.gameObject().SetActive(true);
  cell.Init(GetCellDataList()[static_cast<size_t>(dataIndex)], OnClickHomeBanner);
  return cell;
}

}  // namespace Vantor
