/*
 * Builds toolkit controls in code: each public function creates an object under the given parent,
 * adds the engine components it needs and connects them. Box is the base step of the others, which
 * add images, labels and input components to what it returns. The controls come back without event
 * handlers, so the calling screen keeps the returned reference and binds its own.
 */
#include "debug/DebugWidgets.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace Vantor::DebugWidgets {
namespace {

constexpr engine::Color kControl{0.30f, 0.33f, 0.42f, 1};
constexpr engine::Color kList{0.16f, 0.18f, 0.24f, 1};
constexpr float kItemHeight = 80;
constexpr float kListHeight = 560;

void StretchChild(engine::RectTransform& rect) { rect.Stretch(); }

}  // namespace

engine::GameObject& Box(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                        engine::Vector2 position) {
  engine::GameObject& box = engine::GameObject::Create(name, &parent);
  box.transform().sizeDelta = size;
  box.transform().anchoredPosition = position;
  return box;
}

engine::Label& Text(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                    engine::Vector2 position, const std::string& text, float fontSize) {
  engine::Label& label = Box(name, parent, size, position).AddComponent<engine::Label>();
  label.text = text;
  label.fontSize = fontSize;
  // Labels take no pointer hits, so a caption lying over a button does not catch the press meant
  // for it.
  label.raycastTarget = false;
  return label;
}

// Adds no clickable component, which leaves the choice to the caller: Button adds engine::Button,
// the scenario screen adds BlockMultiTouchButton.
engine::GameObject& ButtonBox(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                              engine::Vector2 position, const std::string& caption) {
  engine::GameObject& box = Box(name, parent, size, position);
  box.AddComponent<engine::Image>().color = kControl;
  // The caption is inset by 8 units left and right and 4 above and below, so a 240 by 100 box gets
  // a 224 by 92 caption. BuildSpineDebugScene finds this child by the name "Text", so the name
  // must stay in step with that lookup.
  Text("Text", box, {size.x - 16, size.y - 8}, {}, caption);
  return box;
}

engine::Button& Button(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                       engine::Vector2 position, const std::string& caption) {
  engine::GameObject& box = ButtonBox(name, parent, size, position, caption);
  auto& button = box.AddComponent<engine::Button>();
  button.targetGraphic = box.GetComponent<engine::Image>();
  return button;
}

engine::Dropdown& Dropdown(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                           engine::Vector2 position) {
  engine::GameObject& box = Box(name, parent, size, position);
  auto& image = box.AddComponent<engine::Image>();
  image.color = kControl;
  auto& dropdown = box.AddComponent<engine::Dropdown>();
  dropdown.targetGraphic = image;
  dropdown.captionText = Text("Label", box, {size.x - 24, size.y - 8}, {});
  // Both templates are callbacks that build their objects when called. They capture nothing, so
  // they stay valid after this function has returned.
  dropdown.listTemplate = [](engine::GameObject& owner) -> engine::GameObject& {
    engine::GameObject& list = engine::GameObject::Create("Template", &owner);
    engine::RectTransform& rect = list.transform();
    // The anchors span the owner's top edge and the pivot is the list's bottom edge, so at offset
    // zero the list stands on the control and reaches upwards. A width delta of 0 means as wide as
    // the owner; the height of 560 has room for seven items of 80.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 0};
    rect.sizeDelta = {0, kListHeight};
    rect.anchoredPosition = {0, 0};
    list.AddComponent<engine::Image>().color = kList;
    // Clips the items that scroll beyond the list's own rectangle.
    list.AddComponent<engine::RectMask2D>();
    auto& scroll = list.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    engine::GameObject& content = engine::GameObject::Create("Content", &list);
    StretchChild(content.transform());
    scroll.content = content.transform();
    return list;
  };
  dropdown.itemTemplate = [](engine::GameObject& content) -> engine::GameObject& {
    engine::GameObject& item = engine::GameObject::Create("Item", &content);
    item.transform().sizeDelta = {0, kItemHeight};
    auto& background = item.AddComponent<engine::Image>();
    background.color = kList;
    auto& entry = item.AddComponent<engine::DropdownItem>();
    entry.targetGraphic = background;
    // The zero size is only a start value; stretching the label over the item replaces it.
    engine::Label& text = Text("Text", item, {0, 0}, {});
    StretchChild(text.transform());
    entry.text = text;
    return item;
  };
  return dropdown;
}

engine::Slider& Slider(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                       engine::Vector2 position) {
  engine::GameObject& box = Box(name, parent, size, position);
  box.AddComponent<engine::Image>().color = kList;
  auto& slider = box.AddComponent<engine::Slider>();
  engine::GameObject& fillArea = Box("FillArea", box, {}, {});
  StretchChild(fillArea.transform());
  engine::GameObject& fill = Box("Fill", fillArea, {}, {});
  StretchChild(fill.transform());
  fill.AddComponent<engine::Image>().color = kControl;
  engine::GameObject& handleArea = Box("HandleArea", box, {}, {});
  StretchChild(handleArea.transform());
  // The handle is as wide as the bar is high and 16 units taller: a 520 by 36 slider gets a 36 by
  // 52 handle.
  engine::GameObject& handle = Box("Handle", handleArea, {size.y, size.y + 16}, {});
  // Both anchors share one point at half height, so the handle keeps its own size instead of
  // stretching with its area.
  handle.transform().anchorMin = handle.transform().anchorMax = {0, 0.5f};
  auto& handleImage = handle.AddComponent<engine::Image>();
  handleImage.color = engine::Color(0.85f, 0.87f, 0.95f, 1);
  slider.fillRect = fill.transform();
  slider.handleRect = handle.transform();
  slider.targetGraphic = handleImage;
  return slider;
}

}  // namespace Vantor::DebugWidgets
