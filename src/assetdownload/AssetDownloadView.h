#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "assetdownload/AssetDownloadModel.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/Sprite.h"
#include "framework/Presenter.h"
#include "framework/View.h"

namespace engine {
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// One character of the browser: picture, name, voice-actor credit and description.
class AssetDownloadCharacterCell : public engine::ScrollerCellView {
 public:
  // Set by the scene's builder.
  engine::Ref<engine::Image> _charaImage;
  engine::Ref<engine::Label> _nameText;
  engine::Ref<engine::Label> _cvText;
  engine::Ref<engine::Label> _descText;
  // The pictures that come with the cell; the one named "asset_download_chara_{id}" shows.
  std::vector<engine::SpritePtr> _charaSpriteList;

  void Init(int32_t adCharaId);
};

// The five characters, one a page, in a looping horizontal list the player flips through while
// the download runs.
class AssetDownloadCharacterScroller : public engine::Component, public engine::IRecyclingScrollerDelegate {
 public:
  static constexpr int CharaCount = 5;
  static constexpr std::array<int32_t, CharaCount> CharaIdList = {1, 2, 3, 4, 5};
  // The screen's width over its height beyond which the pages are widened by their quotient.
  static constexpr float ReferenceAspect = 16.0f / 9.0f;
  static constexpr float MoveDuration = 0.3f;

  // Set by the scene's builder.
  engine::Ref<engine::RecyclingScroller> _scroller;
  engine::Ref<AssetDownloadCharacterCell> _cellTemplate;

  // Widens the pages for a wide screen, binds the list and shows a page chosen at random.
  void Init();
  void ShowPrevChara();
  void ShowNextChara();
  void ShowClosestChara();
  // Scrolls the shortest way round to the page, unless the list is moving to one already.
  void MoveToCharaDataIndex(int index);
  int CurrentCharaDataIndex() const;
  float CellViewSize() const;
  // Where a drag that ended with that horizontal movement comes to rest.
  void OnEndDrag(float horizontalMovement);

  // How much wider than the template the pages are on a screen of that size.
  static float CellWidthFactor(float screenWidth, float screenHeight);

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::ScrollerCellView& GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;
};

class AssetDownloadView : public View {
 public:
  // Set by the scene's builder.
  engine::Ref<engine::Label> _progressText;
  engine::Ref<engine::RectTransform> _progressBar;
  engine::Ref<engine::RectTransform> _progressBarMask;
  engine::Ref<AssetDownloadCharacterScroller> _characterScroller;
  engine::Ref<BlockMultiTouchButton> _prevButton;
  engine::Ref<BlockMultiTouchButton> _nextButton;

  void Init() override;
  // The percent of the rate, held to 0 to 100, in the label and the bar.
  void OnUpdateProgressRate(float rate);
};

class AssetDownloadPresenter : public Presenter<AssetDownloadModel, AssetDownloadView> {
 public:
  void SubscribeModel() override;
  void SubscribeView() override {}
  void Init() override;
};

}  // namespace Vantor
