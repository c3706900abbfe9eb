#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// What the menu screens' builders place, as their scene files would hold it: a dimmed cover that
// takes every press behind a light panel, dark texts, and plain buttons.
namespace MenuParts {

inline constexpr engine::Color kPanelColor{0.95f, 0.94f, 0.90f, 1};
inline constexpr engine::Color kTextColor{0.12f, 0.12f, 0.16f, 1};
inline constexpr engine::Color kButtonColor{0.80f, 0.86f, 0.95f, 1};

// The cover over the whole canvas and the panel of the given size, whose canvas group animates.
engine::GameObject& BuildPopupPanel(engine::GameObject& canvas, engine::Vector2 size, engine::Ref<engine::CanvasGroup>& root);
engine::Label& Label(const std::string& name, engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position,
                     float fontSize = 40, std::string text = {});
// A button with its text (literal, or the text of a key when textKey is set) on a child "Text".
BlockMultiTouchButton& Button(engine::GameObject& parent, const std::string& name, const std::string& text,
                              engine::Vector2 position, engine::Vector2 size = {360, 110}, bool textIsKey = false);
// The "Close" button at the panel's bottom edge.
BlockMultiTouchButton& CloseButton(engine::GameObject& panel, float y);

// Plays the popup show animation on root, and makes the button play the hide animation and then
// run onClosed (once, however often it is pressed).
void BindPopupClose(engine::CanvasGroup* root, BlockMultiTouchButton* closeButton, std::function<void()> onClosed);
// The popup hide animation on root, then then.
void PlayClose(engine::CanvasGroup* root, std::function<void()> then);

}  // namespace MenuParts

}  // namespace Vantor
