/*
 * Builds the download screen: a looping browser of character pages with arrow buttons, above a
 * progress bar with its text. The parts are made first, and their references are then stored in
 * the view, which sits with the model and the presenter on one root object. Pages come from a cell
 * template that the scroller is given, not from objects placed here one by one. The page sizes are
 * shared by the cell, the list and the arrows, so a change to them moves all three together.
 */
#include <string>

#include "assetdownload/AssetDownloadModel.h"
#include "assetdownload/AssetDownloadView.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"

namespace Vantor {
namespace {

using WidgetParts::Child;
using WidgetParts::ChildImage;
using WidgetParts::ChildLabel;

constexpr float kPageWidth = 1080;
constexpr float kPageHeight = 1460;
// A gap between the pages, seen while they are swiped; a page at rest fills the list alone.
constexpr float kPageSpacing = 40;
// Taken from the scroller, so the number of pictures looked for follows its character count.
constexpr int kPictureCount = AssetDownloadCharacterScroller::CharaCount;

// The screen is dark: its texts are light.
engine::Label& LightLabel(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                          engine::Vector2 position, float fontSize) {
  engine::Label& label = ChildLabel(name, parent, size, position, fontSize);
  label.color = engine::Color::White();
  return label;
}

// One page of the browser: the picture over the name, the credit and the description.
engine::GameObject& BuildCell(engine::GameObject& parent) {
  engine::GameObject& cellObject = Child("AssetDownloadCharacterCell", parent, {kPageWidth, kPageHeight});
  auto& cell = cellObject.AddComponent<AssetDownloadCharacterCell>();
  engine::Image& picture = ChildImage("CharaImage", cellObject, {600, 900}, {0, 230});
  // The picture takes no pointer hits, so a swipe that begins on it is left to the list behind.
  picture.raycastTarget = false;
  cell._charaImage = picture;
  cell._nameText = LightLabel("NameText", cellObject, {900, 110}, {0, -300}, 64);
  cell._cvText = ChildLabel("CvText", cellObject, {900, 60}, {0, -380}, 36);
  cell._cvText->color = engine::Color(0.78f, 0.82f, 0.92f, 1);
  engine::Label& desc = LightLabel("DescText", cellObject, {880, 220}, {0, -540}, 40);
  desc.alignment = engine::Label::Alignment::Top;
  cell._descText = desc;
  // Picture ids start at 1. An id whose sprite cannot be loaded is skipped, so the list holds no
  // null entries and keeps id order.
  for (int id = 1; id <= kPictureCount; ++id) {
    if (auto sprite =
            engine::BuiltinResources::LoadSprite("Scenes/AssetDownload/asset_download_chara_" + std::to_string(id)))
      cell._charaSpriteList.push_back(sprite);
  }
  return cellObject;
}

BlockMultiTouchButton& BuildArrowButton(engine::GameObject& parent, const char* name, const char* arrow, float x) {
  engine::GameObject& object = Child(name, parent, {140, 180}, {x, 0});
  // Moves the anchor to the top middle of the parent, the edge the list also hangs from, so both
  // keep their relative height on screens of different heights.
  object.transform().anchorMin = object.transform().anchorMax = {0.5f, 1};
  // Level with the picture: 80 down to the list's top, 730 to the page's middle, then 230 up for
  // the picture's own offset, which gives y = -580.
  object.transform().anchoredPosition = {x, -80 - kPageHeight / 2 + 230};
  engine::Image& image = object.AddComponent<engine::Image>();
  image.color = engine::Color(0, 0, 0, 0.35f);
  auto& button = object.AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = image;
  LightLabel("Text", object, {140, 180}, {}, 96).SetText(arrow);
  return button;
}

}  // namespace

void BuildAssetDownloadScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& background = Child("Background", canvas);
  background.transform().Stretch();
  background.AddComponent<engine::Image>().color = engine::Color(0.10f, 0.12f, 0.20f, 1);

  engine::GameObject& list = Child("CharacterScroller", canvas);
  engine::RectTransform& listRect = list.transform();
  // Anchored across the full top edge: with a width delta of 0 the list is as wide as the canvas,
  // while its height stays 1460 and its top lies 80 below the edge.
  listRect.anchorMin = {0, 1};
  listRect.anchorMax = {1, 1};
  listRect.pivot = {0.5f, 1};
  listRect.sizeDelta = {0, kPageHeight};
  listRect.anchoredPosition = {0, -80};
  // The image is invisible but gives the list a graphic over its whole area, not just where a page
  // has one.
  list.AddComponent<engine::Image>().color = engine::Color::Clear();
  list.AddComponent<engine::RectMask2D>();
  auto& recycling = list.AddComponent<engine::RecyclingScroller>();
  recycling.scrollDirection = engine::ScrollDirection::Horizontal;
  // Paging wraps round from the last picture to the first. With the gap, one page starts 1120
  // units after the previous one.
  recycling.loop = true;
  recycling.spacing = kPageSpacing;
  auto& browser = list.AddComponent<AssetDownloadCharacterScroller>();
  browser._scroller = recycling;
  browser._cellTemplate = engine::MakeTemplate(BuildCell, list).GetComponent<AssetDownloadCharacterCell>();

  // The arrows are children of the canvas, not of the list, so they neither scroll with the pages
  // nor get clipped by its mask.
  BlockMultiTouchButton& prev = BuildArrowButton(canvas, "PrevButton", "<", -450);
  BlockMultiTouchButton& next = BuildArrowButton(canvas, "NextButton", ">", 450);

  engine::GameObject& progress = Child("Progress", canvas, {960, 200});
  progress.transform().anchorMin = progress.transform().anchorMax = {0.5f, 0};
  progress.transform().pivot = {0.5f, 0};
  progress.transform().anchoredPosition = {0, 140};
  engine::Label& progressText = LightLabel("ProgressText", progress, {600, 80}, {0, 50}, 48);
  engine::GameObject& bar = Child("ProgressBar", progress, {900, 40}, {0, -40});
  bar.AddComponent<engine::Image>().color = engine::Color(0.25f, 0.27f, 0.35f, 1);
  // The bar is revealed, not stretched: the mask clips a fill of constant width. At a mask width
  // of 225, a quarter of the 900 units shows.
  engine::GameObject& mask = Child("Mask", bar, {0, 40});
  engine::RectTransform& maskRect = mask.transform();
  maskRect.anchorMin = {0, 0};
  maskRect.anchorMax = {0, 1};
  // The left pivot keeps the left edge fixed, so a wider mask grows to the right only.
  maskRect.pivot = {0, 0.5f};
  // Starts at zero width, hence an empty bar; the vertical anchors make the mask as high as the
  // bar.
  maskRect.sizeDelta = {0, 0};
  mask.AddComponent<engine::RectMask2D>();
  // Fixed to the mask's left edge with the bar's full width, so the fill does not move or shrink
  // as the mask widens.
  engine::GameObject& fill = Child("Fill", mask, {900, 40});
  fill.transform().anchorMin = fill.transform().anchorMax = {0, 0.5f};
  fill.transform().pivot = {0, 0.5f};
  fill.AddComponent<engine::Image>().color = engine::Color(0.37f, 0.96f, 0.75f, 1);

  engine::GameObject& root = engine::GameObject::CreateIn(scene, "AssetDownload");
  root.AddComponent<AssetDownloadModel>();
  auto& view = root.AddComponent<AssetDownloadView>();
  root.AddComponent<AssetDownloadPresenter>();
  view._progressText = progressText;
  view._progressBar = bar.transform();
  // The view receives the mask beside the bar itself: the bar gives the full width, the mask the
  // part that is shown.
  view._progressBarMask = maskRect;
  view._characterScroller = browser;
  view._prevButton = prev;
  view._nextButton = next;
}

}  // namespace Vantor
