#pragma once

#include <memory>
#include <string>

#include "engine/assets/Picture.h"
#include "engine/assets/Png.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/PopupBase.h"
#include "framework/WidgetParts.h"

// What the gacha scenes' builders place: light panels with dark text, and labelled buttons.
namespace Vantor::GachaWidgets {

inline const engine::Color kBackgroundColor = engine::Color(0.20f, 0.22f, 0.32f, 1);
inline const engine::Color kPanelColor = engine::Color(0.92f, 0.93f, 0.96f, 1);
inline const engine::Color kDarkText = engine::Color(0.12f, 0.13f, 0.18f, 1);
inline const engine::Color kChangedAmountColor = engine::Color(0.80f, 0.15f, 0.15f, 1);
inline const engine::Color kButtonColor = engine::Color(0.99f, 0.83f, 0.35f, 1);

inline engine::GameObject& Panel(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                                 engine::Vector2 position, engine::Color color) {
  engine::Image& image = WidgetParts::ChildImage(name, parent, size, position);
  image.color = color;
  return image.gameObject();
}

// Dark text that does not take presses.
inline engine::Label& Text(const std::string& name, engine::GameObject& parent, const std::string& text,
                           engine::Vector2 size, engine::Vector2 position, float fontSize = 32) {
  engine::Label& label = WidgetParts::ChildLabel(name, parent, size, position, fontSize);
  label.color = kDarkText;
  label.SetText(text);
  return label;
}

// A button with a centred caption named "Text".
inline BlockMultiTouchButton& Button(const std::string& name, engine::GameObject& parent, const std::string& caption,
                                     engine::Vector2 size, engine::Vector2 position, float fontSize = 32) {
  engine::GameObject& object = Panel(name, parent, size, position, kButtonColor);
  auto& button = object.AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = object.GetComponent<engine::Image>();
  Text("Text", object, caption, {size.x - 16, size.y - 8}, {}, fontSize);
  return button;
}

// A sprite of one colour, with its pixels.
inline engine::SpritePtr SolidSprite(const std::string& name, uint8_t red, uint8_t green, uint8_t blue) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->size = {4, 4};
  sprite->picture = std::make_shared<engine::Picture>(name, engine::WriteSolidPng(4, 4, red, green, blue), 4, 4);
  return sprite;
}

// Pins an object to a corner or edge of its parent.
inline void Anchor(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 pivot) {
  object.transform().anchorMin = object.transform().anchorMax = anchor;
  object.transform().pivot = pivot;
}

// The popup's OK, Cancel and Close buttons in the button colour with dark captions.
inline void StylePopupButtons(PopupBase& popup) {
  for (BlockMultiTouchButton* button : {popup._okButton.Get(), popup._cancelButton.Get(), popup._closeButton.Get()})
    if (button)
      if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->color = kButtonColor;
  for (engine::Label* label : {popup._okButtonText.Get(), popup._cancelButtonText.Get(), popup._closeButtonText.Get()})
    if (label) label->color = kDarkText;
}

}  // namespace Vantor::GachaWidgets
