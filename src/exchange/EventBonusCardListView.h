#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/ui/RecyclingScroller.h"
#include "framework/View.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class ItemIconUi;

// A bonus pool's five values, skill1_bonus first.
template <class Pool>
std::array<int32_t, 5> BonusValues(const Pool& pool) {
  return {pool.skill1_bonus, pool.skill2_bonus, pool.skill3_bonus, pool.skill4_bonus, pool.skill5_bonus};
}

// The card of a bonus card row: its icon (no count, origin, gray-out or lock) and its name.
void SetBonusCard(ItemIconUi* icon, engine::Label* nameText, int32_t cardId);
// The pool's values into as many texts as the layout has, at most five, each in format ("{0}"
// for the value); none leaves the texts empty.
void SetBonusTexts(const std::vector<engine::Ref<engine::Label>>& texts, const std::array<int32_t, 5>* values,
                   const std::string& format);

// The list of one event's bonus cards, shared by the exchange and the ranking event: a title,
// a recycling list of card rows and a back button, in a popup.
class EventBonusCardListView : public View, public engine::IRecyclingScrollerDelegate {
 public:
  engine::Ref<engine::Label> _titleText;
  engine::Ref<BlockMultiTouchButton> _backButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<engine::RecyclingScroller> _scroller;
  engine::Ref<engine::ScrollerCellView> _cellTemplate;

  std::function<void()> OnClose;

  void Init() override;
  void ReloadList();

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::ScrollerCellView& GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;

 protected:
  virtual int CellCount() const = 0;
  virtual void FillCell(engine::ScrollerCellView& cell, int dataIndex) = 0;
};

namespace EventBonusCardListParts {

// The popup of a bonus card list under the scene's canvas, its fields filled into view; cell
// builds the row template under the list.
void BuildList(engine::GameObject& canvas, EventBonusCardListView& view, const engine::Prefab& cell);
// A row's card icon and name, at the row's left and top.
void BuildCard(engine::GameObject& row, engine::Ref<ItemIconUi>& icon, engine::Ref<engine::Label>& name, float height);
// Five bonus texts side by side from x on.
std::vector<engine::Ref<engine::Label>> BuildBonusTexts(engine::GameObject& parent, float x, float y);

inline constexpr float kRowWidth = 940;

}  // namespace EventBonusCardListParts

}  // namespace Vantor
