/*
 * Small builders for the stage screens, from coloured panels, labels and buttons up to top bands
 * and vertical lists. Each creates a child under the given parent and returns a reference to it or
 * to its main component, so the caller can go on adjusting it. Button and ButtonText belong
 * together through the name of the label child.
 */
#include "stages/StageWidgets.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MinimalScene.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedText.h"

namespace Vantor::StageWidgets {

engine::Image& Panel(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                     engine::Vector2 position, engine::Color color) {
  engine::Image& image = WidgetParts::ChildImage(name, parent, size, position);
  image.color = color;
  return image;
}

engine::Label& Text(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                    engine::Vector2 position, float fontSize) {
  engine::Label& label = WidgetParts::ChildLabel(name, parent, size, position, fontSize);
  label.color = TextColor;
  return label;
}

BlockMultiTouchButton& Button(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                              engine::Vector2 position, const std::string& textKey, float fontSize) {
  engine::Image& image = Panel(name, parent, size, position, BlockMultiTouchButton::CommonButtonOnColor);
  auto& button = image.gameObject().AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = image;
  // ButtonText finds the label by this name, so the two must change together. The label is inset:
  // a 300 by 110 button gets 280 by 100.
  engine::Label& text = Text("Text", image.gameObject(), {size.x - 20, size.y - 10}, {}, fontSize);
  // Without a key the label stays free for text set by the caller.
  if (!textKey.empty()) text.gameObject().AddComponent<LocalizedText>()._textKey = textKey;
  return button;
}

// Only for buttons made by Button: the child and its label are dereferenced without a check.
engine::Label& ButtonText(BlockMultiTouchButton& button) {
  return *button.gameObject().FindChild("Text")->GetComponent<engine::Label>();
}

engine::Image& Background(engine::GameObject& canvas, engine::Color color) {
  engine::Image& image = WidgetParts::ChildImage("Background", canvas);
  image.transform().Stretch();
  image.color = color;
  return image;
}

// Spans the parent's full width, as the anchors stretch from left to right and sizeDelta.x is 0.
// The pivot is at the top edge, so top is the distance down from the parent's top and is negated.
engine::GameObject& TopBand(const std::string& name, engine::GameObject& parent, float top, float height) {
  engine::GameObject& band = WidgetParts::Child(name, parent);
  engine::RectTransform& rect = band.transform();
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.sizeDelta = {0, height};
  rect.anchoredPosition = {0, -top};
  return band;
}

// Keeps the gaps top and bottom at any parent height, given a centred pivot. With top 200, bottom
// 100 and a parent 1000 high, the height is 1000 - 300 = 700 and the centre moves by (100 - 200) /
// 2 = -50, so the list covers 100 to 800 from below.
engine::RecyclingScroller& VerticalList(const std::string& name, engine::GameObject& parent, float width, float top,
                                        float bottom) {
  engine::GameObject& list = WidgetParts::Child(name, parent);
  engine::RectTransform& rect = list.transform();
  rect.anchorMin = {0.5f, 0};
  rect.anchorMax = {0.5f, 1};
  rect.sizeDelta = {width, -(top + bottom)};
  rect.anchoredPosition = {0, (bottom - top) / 2};
  // Invisible, but lets a drag that starts between two rows reach the list.
  list.AddComponent<engine::Image>().color = engine::Color::Clear();
  // Clips rows that are partly scrolled out of the list.
  list.AddComponent<engine::RectMask2D>();
  auto& scroller = list.AddComponent<engine::RecyclingScroller>();
  scroller.spacing = 16;
  return scroller;
}

// Gives the view its references to both bars, so it needs the canvas and the view of the same
// scene.
void AddBars(engine::GameObject& canvas, View& view) {
  view._playerInfoUiRoot = AddBarAnchor(canvas, "PlayerInfoUiRoot").AddComponent<PlayerInfoUiRoot>();
  view._sceneSwitchUiRoot = AddBarAnchor(canvas, "SceneSwitchUiRoot").AddComponent<SceneSwitchUiRoot>();
}

}  // namespace Vantor::StageWidgets
