/*
 * Builds the shared widgets of the list screens by adding components to child objects that
 * WidgetParts creates. The pieces stack: Tab extends a Button, and Button puts a Text inside
 * itself. Each function returns a reference to the main component, which belongs to its game
 * object in the scene, so callers adjust it but do not own it.
 */
#include "framework/ScreenWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MultiCellScrollList.h"
#include "framework/SelectableTab.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedText.h"

namespace Vantor::ScreenWidgets {

engine::Image& Panel(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                     engine::Vector2 position) {
  engine::Image& image = WidgetParts::ChildImage(name, parent, size, position);
  image.color = engine::Color::FromBytes(250, 243, 228);
  return image;
}

engine::Label& Text(const std::string& name, engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position,
                    float fontSize, engine::Color textColor) {
  engine::Label& label = WidgetParts::ChildLabel(name, parent, size, position, fontSize);
  label.color = textColor;
  return label;
}

BlockMultiTouchButton& Button(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                              engine::Vector2 position, const std::string& textKey, engine::Color textColor) {
  engine::GameObject& object = WidgetParts::Child(name, parent, size, position);
  engine::Image& image = object.AddComponent<engine::Image>();
  image.color = engine::Color::FromBytes(255, 214, 150);
  auto& button = object.AddComponent<BlockMultiTouchButton>();
  // The graphic is what other code recolours through the button, as the navigation bar does.
  button.targetGraphic = image;
  // The label is inset by 8 at each side and 4 above and below: a 300 by 100 button gets a 284 by
  // 92 label at size 36, one 99 high gets size 28.
  engine::Label& text = Text("Text", object, {size.x - 16, size.y - 8}, {}, size.y >= 100 ? 36 : 28, textColor);
  // With an empty key no LocalizedText is added, so the caller can set the label itself.
  if (!textKey.empty()) text.gameObject().AddComponent<LocalizedText>()._textKey = textKey;
  return button;
}

SelectableTab& Tab(const std::string& name, engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position,
                   const std::string& textKey, engine::Color textColor) {
  BlockMultiTouchButton& button = Button(name, parent, size, position, textKey, textColor);
  auto& tab = button.gameObject().AddComponent<SelectableTab>();
  tab.Button = button;
  tab._base = button.gameObject().GetComponent<engine::Image>();
  // Centred 4 above the bottom edge: for a height of 80 that is y = -36, so the 8-high strip
  // covers -40 to -32.
  engine::Image& frame = WidgetParts::ChildImage("Frame", button.gameObject(), {size.x, 8}, {0, -size.y / 2 + 4});
  frame.color = textColor;
  // Lets presses on the strip reach the button beneath.
  frame.raycastTarget = false;
  tab._frame = frame;
  // Comes after _base and _frame are set, so the unfocused look has its parts to work on.
  tab.SetFocus(false);
  return tab;
}

MultiCellScrollList& Grid(const std::string& name, engine::GameObject& parent, float top, float bottom, float width,
                          const engine::Prefab& cell, engine::Color backdrop) {
  engine::GameObject& list = WidgetParts::Child(name, parent);
  engine::RectTransform& rect = list.transform();
  // Anchored to the parent's full height at its horizontal centre, so the list grows with the
  // screen while its width stays fixed.
  rect.anchorMin = {0.5f, 0};
  rect.anchorMax = {0.5f, 1};
  rect.sizeDelta = {width, -(top + bottom)};
  // With top 200 and bottom 100 in a parent 1000 high, the list is 700 high and its centre sits at
  // -50, so it runs from 300 down to -400.
  rect.anchoredPosition = {0, (bottom - top) / 2};
  list.AddComponent<engine::Image>().color = backdrop;
  list.AddComponent<engine::RectMask2D>();
  list.AddComponent<engine::RecyclingScroller>();
  auto& grid = list.AddComponent<MultiCellScrollList>();
  // The prefab must carry a MultiCellScrollListSubCell, as the next step uses it unchecked.
  grid._subCellTemplate = engine::MakeTemplate(cell, list).GetComponent<MultiCellScrollListSubCell>();
  // Inactive, so the template itself does not appear in the list.
  grid._subCellTemplate->gameObject().SetActive(false);
  return grid;
}

}  // namespace Vantor::ScreenWidgets
