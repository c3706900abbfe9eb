/*
 * Builds the tab button and the scrolling list that the ranking popup places in its panel. Each
 * function creates the objects under the given parent and returns the component that the view
 * stores.
 */
#include "ranking/RankingWidgets.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScroller.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MenuParts.h"
#include "framework/SelectableTab.h"
#include "framework/WidgetParts.h"

namespace Vantor::RankingWidgets {

SelectableTab& Tab(engine::GameObject& parent, const std::string& name, const std::string& text,
                   engine::Vector2 position, engine::Vector2 size) {
  BlockMultiTouchButton& button = MenuParts::Button(parent, name, text, position, size);
  auto& tab = button.gameObject().AddComponent<SelectableTab>();
  tab.Button = button;
  tab._base = button.gameObject().GetComponent<engine::Image>();
  // The bar lies along the inside of the bottom edge: for a height of 96 its centre is at -48 + 4
  // = -44, so it covers -48 to -40.
  engine::Image& frame = WidgetParts::ChildImage("Frame", button.gameObject(), {size.x, 8}, {0, -size.y / 2 + 4});
  frame.color = MenuParts::kTextColor;
  frame.raycastTarget = false;
  tab._frame = frame;
  return tab;
}

engine::RecyclingScroller& List(const std::string& name, engine::GameObject& panel, float width, float top, float bottom) {
  engine::GameObject& list = WidgetParts::Child(name, panel);
  engine::RectTransform& rect = list.transform();
  // Anchored to the panel's bottom and top, the list follows the panel's height, and sizeDelta.y
  // is what is taken off it. With top 330 and bottom 200 that is -530, and the centre moves by
  // (200 - 330) / 2 = -65.
  rect.anchorMin = {0.5f, 0};
  rect.anchorMax = {0.5f, 1};
  rect.sizeDelta = {width, -(top + bottom)};
  rect.anchoredPosition = {0, (bottom - top) / 2};
  // Fully transparent, it gives the list area a graphic of its own without covering the panel.
  list.AddComponent<engine::Image>().color = engine::Color::Clear();
  list.AddComponent<engine::RectMask2D>();
  auto& scroller = list.AddComponent<engine::RecyclingScroller>();
  scroller.spacing = 12;
  return scroller;
}

}  // namespace Vantor::RankingWidgets
