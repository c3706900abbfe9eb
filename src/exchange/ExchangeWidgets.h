#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MenuParts.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedText.h"

// What the exchange and bonus card scenes' builders place besides the menu screens' parts.
namespace Vantor::ExchangeWidgets {

// A button in the common button colour whose caption "Text" is the text of a key.
inline BlockMultiTouchButton& Button(engine::GameObject& parent, const std::string& name, const std::string& textKey,
                                     engine::Vector2 position, engine::Vector2 size, float fontSize) {
  engine::Image& image = WidgetParts::ChildImage(name, parent, size, position);
  image.color = BlockMultiTouchButton::CommonButtonOnColor;
  auto& button = image.gameObject().AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = image;
  engine::Label& text = MenuParts::Label("Text", image.gameObject(), {size.x - 16, size.y - 8}, {}, fontSize);
  text.gameObject().AddComponent<LocalizedText>()._textKey = textKey;
  return button;
}

}  // namespace Vantor::ExchangeWidgets
