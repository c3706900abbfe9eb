#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Graphic.h"
#include "framework/MultiCellScrollList.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class SelectableTab;

// What the two deck pickers share: their popup's opening and closing, their listing texts and
// the pieces their scenes are built of.
namespace DeckPickerWidgets {

inline constexpr engine::Color TextColor = engine::Color::FromBytes(60, 40, 24);

// The show animation on root with its end reported; the close button plays the hide animation
// and then onClose, once however often it is pressed.
void OpenPopup(const engine::Ref<engine::CanvasGroup>& root, const engine::Ref<BlockMultiTouchButton>& closeButton,
               std::function<void()> onShown, std::function<void()> onClose);
// "co_order_a" or "co_order_d" and the sort type's text.
void ShowListingTexts(const engine::Ref<engine::Label>& sortTypeText, const engine::Ref<engine::Label>& orderTypeText,
                      const std::string& sortText, bool isAscending);
// A cell's marks: the remove look on the edited slot's entry, the in-deck mark on another slot's.
void ShowMarks(const engine::Ref<engine::GameObject>& removeMark, const engine::Ref<engine::GameObject>& existsMark,
               int32_t status);
// The shown cell of the grid that shows the row dataIndex, or null.
MultiCellScrollListSubCell* ShownSubCell(const MultiCellScrollList* grid, int dataIndex);

// Scene pieces.
engine::Image& Panel(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                     engine::Vector2 position = {});
engine::Label& Text(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                    engine::Vector2 position = {}, float fontSize = 32);
// A button with a label "Text" showing the key's text (none: empty).
BlockMultiTouchButton& Button(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                              engine::Vector2 position, const std::string& textKey = {});
SelectableTab& Tab(const std::string& name, engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position,
                   const std::string& textKey);
// A vertical grid under parent, width wide, from top below its top edge to bottom above its
// bottom edge, with the cell template cell builds.
MultiCellScrollList& Grid(const std::string& name, engine::GameObject& parent, float top, float bottom, float width,
                          const engine::Prefab& cell);
// A mark over a cell: a coloured band with a text key.
engine::GameObject& Mark(const std::string& name, engine::GameObject& cell, engine::Vector2 size,
                         engine::Vector2 position, engine::Color color, const std::string& textKey, float fontSize);

}  // namespace DeckPickerWidgets

}  // namespace Vantor
