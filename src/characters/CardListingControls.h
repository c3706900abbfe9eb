#pragma once

#include <array>
#include <functional>
#include <string>

#include "data/CardParameterData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Graphic.h"
#include "framework/MultiCellScrollList.h"
#include "records/CardTypes.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class MultiCellScrollList;
class SelectableTab;

// What the character screens draw their texts in on their light panels.
inline constexpr engine::Color CharacterTextColor = engine::Color::FromBytes(75, 32, 10);

// The filter tabs, the sort button and the order button that the character list and the favourite
// picker share; the sort button opens the card sort popup.
// A card in a list row: a click and a long press report the card's place in the row.
class PressableCardSubCell : public MultiCellScrollListSubCell {
 public:
  engine::Ref<BlockMultiTouchButton> Button;
  std::function<void(int)> OnClick;
  std::function<void(int)> OnLongPress;

  // Fields are filled after Awake, so the button is wired at Start.
  void Start() override;
};

class CardListingControls : public engine::Component {
 public:
  engine::Ref<BlockMultiTouchButton> SelectSortTypeButton;
  engine::Ref<BlockMultiTouchButton> SwitchOrderButton;
  engine::Ref<engine::Label> _sortTypeText;
  engine::Ref<engine::Label> _orderTypeText;
  engine::Ref<SelectableTab> _filterTypeAllButton;
  engine::Ref<SelectableTab> _filterTypeShortRangeButton;
  engine::Ref<SelectableTab> _filterTypeGuardButton;
  engine::Ref<SelectableTab> _filterTypeLongRangeButton;
  engine::Ref<SelectableTab> _filterTypeAssaultButton;
  engine::Ref<SelectableTab> _filterTypeSupportButton;

  std::function<void(BattleUnitType)> OnChangeFilterType;
  std::function<void(CardSortType)> OnDecideSortType;
  std::function<void()> OnSwitchOrder;

  // Wires the buttons to the callbacks.
  void Init();
  // The order and sort texts and the focused filter tab.
  void ShowCondition(const CardListingConditionData& condition);
  CardSortType ShownSortType() const { return _shownSortType; }

 private:
  std::array<engine::Ref<SelectableTab>*, 6> Tabs();
  CardSortType _shownSortType = CardSortType::Id;
};

// Scene pieces of the character screens.
namespace CharacterWidgets {

// A light panel.
engine::Image& Panel(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                     engine::Vector2 position = {});
// A label in the character screens' text colour.
engine::Label& Text(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                    engine::Vector2 position = {}, float fontSize = 32);
// A button with a label "Text" showing the text key's text (none: empty).
BlockMultiTouchButton& Button(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                              engine::Vector2 position, const std::string& textKey = {});
SelectableTab& Tab(const std::string& name, engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position,
                   const std::string& textKey);
// Every label under root in the character screens' text colour (the card widgets draw theirs light).
void TintLabels(engine::GameObject& root);
// The skill rows draw on dark bases of their own: their labels go back to white.
void KeepSkillRowsLight(engine::GameObject& root);
// Every label under root whose font is too tall for its rectangle's one line gets one that fits.
void FitLabelFonts(engine::GameObject& root);
// A title before each of the six parameter rows under root.
void AddParameterTitles(engine::GameObject& root);
// A vertical scroll grid under parent, width wide, from top below its top edge to bottom above its
// bottom edge, with the cell template that cell builds.
MultiCellScrollList& BuildCardGrid(engine::GameObject& parent, float top, float bottom, float width,
                                   const engine::Prefab& cell);
// A grid row lays its cells out from its own centre rightwards: where a cell's content goes so that
// the row is centred in the grid.
inline engine::Vector2 GridCellOffset(engine::Vector2 cellSize, int columns) {
  return {-cellSize.x * static_cast<float>(columns - 1) / 2, 0};
}
// The controls in a row of width 1000 centred on position: six tabs over the sort and order buttons.
CardListingControls& BuildCardListingControls(engine::GameObject& parent, engine::Vector2 position);

}  // namespace CharacterWidgets

}  // namespace Vantor
