#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Label;
}

namespace Vantor {

class BlockMultiTouchButton;
class GlobalCanvas;
class PopupBase;

// Builds the persistent overlay (canvas, popup layer, mission banner, tutorial highlight,
// blocker, connecting indicator, bar hold layers, and the templates of the bars and the common
// popup) and keeps it across scene loads. The templates of the features' popups are the
// program's to add: the program's overlay is CreateGlobalCanvas (app/Overlay.h).
GlobalCanvas& BuildGlobalCanvas();

// Template pieces for popups. A popup template is a builder (an engine::Prefab) that calls
// BuildPopupFrame<ThePopup>(parent, "ThePopup") and puts its own contents under PopupWindow().
engine::Label& AddPopupLabel(engine::GameObject& parent, const char* name, engine::Vector2 position,
                             engine::Vector2 size);
BlockMultiTouchButton& AddPopupButton(engine::GameObject& parent, const char* name, engine::Vector2 position);
// A popup button in the popups' colours whose caption is the text of textKey (Cancel's colour
// for a cancelling button).
BlockMultiTouchButton& AddCaptionedPopupButton(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                               const char* textKey, bool cancels = false);
// The full-screen root that takes every press behind the window, with its back-key entry.
engine::GameObject& BuildPopupRoot(engine::GameObject& parent, const std::string& name);
// The blur, the window (the animating root) and the OK, Cancel and Close buttons with their labels.
void BuildPopupParts(PopupBase& popup);
engine::GameObject& PopupWindow(const PopupBase& popup);

template <class Popup>
Popup& BuildPopupFrame(engine::GameObject& parent, const std::string& name) {
  Popup& popup = BuildPopupRoot(parent, name).AddComponent<Popup>();
  BuildPopupParts(popup);
  return popup;
}

}  // namespace Vantor
