#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Graphic.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class MultiCellScrollList;
class SelectableTab;

// The pieces of the light-panelled list screens, in the text colour a screen's family uses.
namespace ScreenWidgets {

// A light panel.
engine::Image& Panel(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                     engine::Vector2 position = {});
engine::Label& Text(const std::string& name, engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position,
                    float fontSize, engine::Color textColor);
// A button with a label "Text" showing the text key's text (none: empty).
BlockMultiTouchButton& Button(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                              engine::Vector2 position, const std::string& textKey, engine::Color textColor);
// A button that is a tab, its focus frame along its bottom edge.
SelectableTab& Tab(const std::string& name, engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position,
                   const std::string& textKey, engine::Color textColor);

// A vertical scroll grid under parent on a backdrop, width wide, from top below its top edge to
// bottom above its bottom edge, with the cell template that cell builds.
MultiCellScrollList& Grid(const std::string& name, engine::GameObject& parent, float top, float bottom, float width,
                          const engine::Prefab& cell, engine::Color backdrop);

}  // namespace ScreenWidgets

}  // namespace Vantor
