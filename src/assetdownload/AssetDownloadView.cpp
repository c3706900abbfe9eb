/*
 * Fills the character pages and the progress display of the download screen. The view's Init sets
 * up the scroller first and then wires the two buttons to it; button clicks and ended drags both
 * become a page index that goes through MoveToCharaDataIndex, which wraps it and starts the tween.
 * The scroller's list calls back for the page count, width and cells, and each cell is filled from
 * its character id. Progress takes a separate path, from the model's callback through the
 * presenter to the view's label and bar.
 */
#include "assetdownload/AssetDownloadView.h"

#include <algorithm>
#include <string>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "text/LocalizedString.h"
#include "util/Format.h"

namespace Vantor {

void AssetDownloadCharacterCell::Init(int32_t adCharaId) {
  const std::string id = std::to_string(adCharaId);
  if (engine::Label* name = _nameText.Get()) name->SetText(LocalizedString::Get("ad_chara_" + id));
  if (engine::Label* cv = _cvText.Get()) cv->SetText(LocalizedString::Get("ad_cv_" + id));
  if (engine::Label* desc = _descText.Get()) desc->SetText(LocalizedString::Get("ad_desc_" + id));
  if (engine::Image* image = _charaImage.Get()) {
    const std::string pictureName = "asset_download_chara_" + id;
    // The test for null comes first because the list may hold empty entries. Without a match the
    // picture is cleared, so a reused cell can't keep the previous character's.
    auto found = std::find_if(_charaSpriteList.begin(), _charaSpriteList.end(),
                              [&](const engine::SpritePtr& sprite) { return sprite && sprite->name == pictureName; });
    image->sprite = found == _charaSpriteList.end() ? nullptr : *found;
  }
}

float AssetDownloadCharacterScroller::CellWidthFactor(float screenWidth, float screenHeight) {
  // The floor on the height prevents a division by zero.
  const float ratio = screenWidth / std::max(screenHeight, 0.001f);
  // Never below 1, so narrower screens keep the template's width. For example, 2340 by 1080 gives
  // 2.167 / 1.778, about 1.22, and a 1000 wide page becomes about 1219.
  return ratio > ReferenceAspect ? ratio / ReferenceAspect : 1;
}

void AssetDownloadCharacterScroller::Init() {
  engine::RecyclingScroller& scroller = *_scroller;
  engine::RectTransform& cell = _cellTemplate->transform();
  const float factor =
      CellWidthFactor(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
  // Must precede ReloadData: GetCellViewSize reports the template's own width, and the paging
  // arithmetic reads it too.
  if (factor > 1) cell.SetSizeWithCurrentAnchors(0, cell.rect().width * factor);
  _cellTemplate->gameObject().SetActive(false);
  engine::Ref<AssetDownloadCharacterScroller> self(this);
  scroller.scrollerEndedDrag = [self](engine::RecyclingScroller&, engine::Vector2 velocity) {
    if (self) self->OnEndDrag(velocity.x);
  };
  scroller.SetDelegate(*this);
  scroller.ReloadData();
  scroller.JumpToDataIndex(engine::Random::Range(0, CharaCount));
}

void AssetDownloadCharacterScroller::ShowPrevChara() { MoveToCharaDataIndex(CurrentCharaDataIndex() - 1); }
void AssetDownloadCharacterScroller::ShowNextChara() { MoveToCharaDataIndex(CurrentCharaDataIndex() + 1); }
void AssetDownloadCharacterScroller::ShowClosestChara() { MoveToCharaDataIndex(CurrentCharaDataIndex()); }

void AssetDownloadCharacterScroller::MoveToCharaDataIndex(int index) {
  engine::RecyclingScroller& scroller = *_scroller;
  // Requests made during a tween are dropped, not queued, so rapid clicks move one page at a time.
  if (scroller.IsTweening()) return;
  // The remainder of a negative number is negative in C++, hence the added count: -1 becomes 4,
  // and 5 becomes 0.
  const int wrapped = ((index % CharaCount) + CharaCount) % CharaCount;
  scroller.JumpToDataIndex(wrapped, 0, 0, true, engine::Ease::OutSine, MoveDuration, {},
                           engine::LoopJumpDirection::Closest);
}

// Probes half a page past the scroll position, which rounds to the nearest page. With 1000 wide
// pages laid edge to edge from 0, position 1300 probes 1800 (cell 1) and 1600 probes 2100 (cell
// 2). The remainder folds the looping list's cell index back to a character index.
int AssetDownloadCharacterScroller::CurrentCharaDataIndex() const {
  const engine::RecyclingScroller& scroller = *_scroller;
  return scroller.GetCellViewIndexAtPosition(scroller.ScrollPosition() + CellViewSize() / 2) % CharaCount;
}

float AssetDownloadCharacterScroller::CellViewSize() const { return _cellTemplate->transform().rect().width; }

void AssetDownloadCharacterScroller::OnEndDrag(float horizontalMovement) {
  if (horizontalMovement == 0) {
    ShowClosestChara();
    return;
  }
  const engine::RecyclingScroller& scroller = *_scroller;
  // A whole page past the scroll position lies in the page after the one at that position: in the
  // same layout, 1300 probes 2300, cell 2.
  const int next = scroller.GetCellViewIndexAtPosition(scroller.ScrollPosition() + CellViewSize()) % CharaCount;
  // Positive movement settles on the page before the probed one, negative on the probed one
  // itself. If that is page 0, the resulting -1 is wrapped to 4 by MoveToCharaDataIndex.
  MoveToCharaDataIndex(horizontalMovement > 0 ? next - 1 : next);
}

int AssetDownloadCharacterScroller::GetNumberOfCells(engine::RecyclingScroller&) { return CharaCount; }

float AssetDownloadCharacterScroller::GetCellViewSize(engine::RecyclingScroller&, int) { return CellViewSize(); }

engine::ScrollerCellView& AssetDownloadCharacterScroller::GetCellView(engine::RecyclingScroller& scroller,
                                                                      int dataIndex, int) {
  AssetDownloadCharacterCell& cell = scroller.GetCellView(*_cellTemplate);
  // Init switched the template off, so a cell made from it has to be switched on to show.
  cell.gameObject().SetActive(true);
  cell.Init(CharaIdList.at(static_cast<size_t>(dataIndex)));
  return cell;
}

void AssetDownloadView::Init() {
  if (AssetDownloadCharacterScroller* scroller = _characterScroller.Get()) {
    scroller->Init();
    engine::Ref<AssetDownloadCharacterScroller> browser(scroller);
    if (BlockMultiTouchButton* prev = _prevButton.Get()) prev->OnPointerClickCallback = [browser](auto&) {
      if (browser) browser->ShowPrevChara();
    };
    if (BlockMultiTouchButton* next = _nextButton.Get()) next->OnPointerClickCallback = [browser](auto&) {
      if (browser) browser->ShowNextChara();
    };
  }
}

void AssetDownloadView::OnUpdateProgressRate(float rate) {
  // Label and bar share this clamped value: a rate of 0.4567 gives 45.67 and, on a 400 wide bar, a
  // mask about 183 wide; a rate of 1.2 stops at 100.
  const float percent = std::clamp(rate * 100, 0.0f, 100.0f);
  if (engine::Label* label = _progressText.Get())
    label->SetText(LocalizedString::ReplaceWithKey("ad_progress", "progress_rate", Format::Number(percent, "0.00")));
  if (_progressBar && _progressBarMask)
    _progressBarMask->SetSizeWithCurrentAnchors(0, _progressBar->rect().width * percent * 0.01f);
}

void AssetDownloadPresenter::SubscribeModel() {
  engine::Ref<AssetDownloadView> view = View_;
  GetModel()->OnUpdateProgress = [view](float rate) {
    if (view) view->OnUpdateProgressRate(rate);
  };
}

// Shows zero progress until the model's first report arrives.
void AssetDownloadPresenter::Init() { GetView()->OnUpdateProgressRate(0); }

}  // namespace Vantor
