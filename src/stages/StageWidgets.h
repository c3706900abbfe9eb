#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Label;
class RecyclingScroller;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class View;

// What the builders of the stage screens place, as their scene files would hold it: light
// panels with dark text, so that every label reads on its background.
namespace StageWidgets {

inline constexpr engine::Color PanelColor{0.93f, 0.91f, 0.86f, 1};
inline constexpr engine::Color SubPanelColor{0.85f, 0.82f, 0.75f, 1};
inline constexpr engine::Color TextColor{0.12f, 0.11f, 0.10f, 1};

engine::Image& Panel(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                     engine::Vector2 position = {}, engine::Color color = PanelColor);
// Dark text, no raycast target.
engine::Label& Text(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                    engine::Vector2 position = {}, float fontSize = 30);
// A button with a text child "Text" showing the text of textKey (none: filled by the view).
BlockMultiTouchButton& Button(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                              engine::Vector2 position, const std::string& textKey = {}, float fontSize = 30);
// The button's text.
engine::Label& ButtonText(BlockMultiTouchButton& button);
// A full-screen background that takes the presses no control takes.
engine::Image& Background(engine::GameObject& canvas, engine::Color color = {0.36f, 0.42f, 0.50f, 1});
// A stretched object of the given height anchored at the top of its parent, below the header.
engine::GameObject& TopBand(const std::string& name, engine::GameObject& parent, float top, float height);

// A vertical list of the given width over the screen's height less top and bottom.
engine::RecyclingScroller& VerticalList(const std::string& name, engine::GameObject& parent, float width, float top,
                                        float bottom);
// The header and navigation bars' anchors, bound to the view.
void AddBars(engine::GameObject& canvas, View& view);

// Where the screens below the header put their content.
inline constexpr float HeaderHeight = 160;
inline constexpr float NavigationHeight = 200;

}  // namespace StageWidgets
}  // namespace Vantor
