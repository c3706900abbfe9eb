/*
 * Builds the common parts of menu popups and runs their opening and closing. BuildPopupPanel hands
 * out the panel's canvas group, which BindPopupClose animates on opening and PlayClose on closing,
 * before the caller's callback runs.
 */
#include "framework/MenuParts.h"

#include <memory>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedText.h"

namespace Vantor::MenuParts {

engine::GameObject& BuildPopupPanel(engine::GameObject& canvas, engine::Vector2 size, engine::Ref<engine::CanvasGroup>& root) {
  engine::GameObject& cover = WidgetParts::Child("Cover", canvas);
  cover.transform().Stretch();
  cover.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.5f);
  // The panel is a sibling of the cover, so animating its group leaves the cover as it is.
  engine::GameObject& panel = WidgetParts::Child("PopupRoot", canvas, size);
  panel.AddComponent<engine::Image>().color = kPanelColor;
  root = panel.AddComponent<engine::CanvasGroup>();
  return panel;
}

engine::Label& Label(const std::string& name, engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position,
                     float fontSize, std::string text) {
  engine::Label& label = WidgetParts::ChildLabel(name, parent, size, position, fontSize);
  label.color = kTextColor;
  label.text = std::move(text);
  return label;
}

BlockMultiTouchButton& Button(engine::GameObject& parent, const std::string& name, const std::string& text,
                              engine::Vector2 position, engine::Vector2 size, bool textIsKey) {
  engine::GameObject& object = WidgetParts::Child(name, parent, size, position);
  engine::Image& image = object.AddComponent<engine::Image>();
  image.color = kButtonColor;
  auto& button = object.AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = image;
  // The label is inset by 10 at each side and 5 above and below: a 320 by 110 button gets a 300 by
  // 100 label. A key is never shown as text; the label starts empty instead.
  engine::Label& label = Label("Text", object, {size.x - 20, size.y - 10}, {}, 38, textIsKey ? std::string() : text);
  if (textIsKey) label.gameObject().AddComponent<LocalizedText>()._textKey = text;
  return button;
}

BlockMultiTouchButton& CloseButton(engine::GameObject& panel, float y) {
  BlockMultiTouchButton& close = Button(panel, "CloseButton", "es_close", {0, y}, {320, 110}, true);
  close._seType = ButtonSeType::Cancel;
  return close;
}

// Without a root there is nothing to animate, and the callback runs before this returns.
void PlayClose(engine::CanvasGroup* root, std::function<void()> then) {
  if (!root) {
    if (then) then();
    return;
  }
  AnimationUtil::PlayPopupHideAnimation(*root, std::move(then));
}

void BindPopupClose(engine::CanvasGroup* root, BlockMultiTouchButton* closeButton, std::function<void()> onClosed) {
  if (root) AnimationUtil::PlayPopupShowAnimation(*root);
  if (!closeButton) return;
  engine::Ref<engine::CanvasGroup> rootRef(root);
  // Shared, because the callback is not mutable and could not change a flag captured by value.
  auto closing = std::make_shared<bool>(false);
  closeButton->SetOnPointerClickCallback([rootRef, closing, onClosed = std::move(onClosed)](engine::PointerEventData&) {
    // Presses are ignored during an animation, including the opening one. The flag is never reset,
    // so onClosed is started at most once per binding, even with no root.
    if (*closing || (rootRef && AnimationUtil::IsAnimating(*rootRef))) return;
    *closing = true;
    PlayClose(rootRef.Get(), onClosed);
  });
}

}  // namespace Vantor::MenuParts
