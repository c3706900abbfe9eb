/*
 * Holds what both pickers use at run time and while their scenes are built. OpenPopup runs a popup
 * from its show animation to its close, ShowListingTexts and ShowMarks bring labels and marks up
 * to date, and ShownSubCell finds a visible cell by its data index. The building functions mostly
 * pass on to ScreenWidgets with the pickers' colours. No state is kept here except the closing
 * flag, which lives in the close button's handler.
 */
#include "decks/DeckPickerWidgets.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/Template.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/ScreenWidgets.h"
#include "framework/SelectableTab.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedString.h"
#include "text/LocalizedText.h"

namespace Vantor::DeckPickerWidgets {

void OpenPopup(const engine::Ref<engine::CanvasGroup>& root, const engine::Ref<BlockMultiTouchButton>& closeButton,
               std::function<void()> onShown, std::function<void()> onClose) {
  // A missing group must not hold up the caller, who waits for onShown to continue, so it is then
  // called directly, before the close button is wired.
  if (engine::CanvasGroup* group = root.Get()) AnimationUtil::PlayPopupShowAnimation(*group, std::move(onShown));
  else if (onShown) onShown();
  BlockMultiTouchButton* close = closeButton.Get();
  if (!close) return;
  // Shared because std::function may copy the handler, and all copies must see the same flag. It
  // is never set back, so the button stays inert after the first press until OpenPopup wires it
  // again.
  auto closing = std::make_shared<bool>(false);
  close->SetOnPointerClickCallback([root, closing, onClose = std::move(onClose)](engine::PointerEventData&) {
    if (*closing) return;
    *closing = true;
    // The group is looked up at the press, not at opening. If it is gone by then, onClose still
    // runs, just without an animation.
    if (engine::CanvasGroup* group = root.Get()) AnimationUtil::PlayPopupHideAnimation(*group, onClose);
    else if (onClose) onClose();
  });
}

void ShowListingTexts(const engine::Ref<engine::Label>& sortTypeText, const engine::Ref<engine::Label>& orderTypeText,
                      const std::string& sortText, bool isAscending) {
  WidgetParts::SetText(orderTypeText, LocalizedString::Get(isAscending ? "co_order_a" : "co_order_d"));
  WidgetParts::SetText(sortTypeText, sortText);
}

void ShowMarks(const engine::Ref<engine::GameObject>& removeMark, const engine::Ref<engine::GameObject>& existsMark,
               int32_t status) {
  // Both marks are set on each call, so a reused cell loses the mark of the row it showed before.
  // Status 0 hides both.
  WidgetParts::SetShown(removeMark, status == 1);
  WidgetParts::SetShown(existsMark, status == 2);
}

MultiCellScrollListSubCell* ShownSubCell(const MultiCellScrollList* grid, int dataIndex) {
  if (!grid) return nullptr;
  // Searches the rows the scroller currently has active, so an index scrolled out of view gives
  // null even though it is in the list.
  for (engine::ScrollerCellView* view : grid->Scroller().ActiveCellViews()) {
    auto* row = dynamic_cast<MultiCellScrollListParentCell*>(view);
    if (!row) continue;
    for (int i = 0; i < row->SubCellCount(); ++i) {
      MultiCellScrollListSubCell& cell = row->GetSubCell(i);
      // The index alone is not enough: a hidden cell may still carry a matching one, and the
      // caller wants a cell the player can see.
      if (cell.SubCellIndex == dataIndex && cell.gameObject().activeSelf()) return &cell;
    }
  }
  return nullptr;
}

engine::Image& Panel(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                     engine::Vector2 position) {
  return ScreenWidgets::Panel(name, parent, size, position);
}

engine::Label& Text(const std::string& name, engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position,
                    float fontSize) {
  return ScreenWidgets::Text(name, parent, size, position, fontSize, TextColor);
}

BlockMultiTouchButton& Button(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                              engine::Vector2 position, const std::string& textKey) {
  return ScreenWidgets::Button(name, parent, size, position, textKey, TextColor);
}

SelectableTab& Tab(const std::string& name, engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position,
                   const std::string& textKey) {
  return ScreenWidgets::Tab(name, parent, size, position, textKey, TextColor);
}

MultiCellScrollList& Grid(const std::string& name, engine::GameObject& parent, float top, float bottom, float width,
                          const engine::Prefab& cell) {
  return ScreenWidgets::Grid(name, parent, top, bottom, width, cell, engine::Color::FromBytes(236, 226, 206));
}

engine::GameObject& Mark(const std::string& name, engine::GameObject& cell, engine::Vector2 size,
                         engine::Vector2 position, engine::Color color, const std::string& textKey, float fontSize) {
  engine::Image& band = WidgetParts::ChildImage(name, cell, size, position);
  band.color = color;
  // Lets touches pass through the band to the select button beneath it, so a marked card can still
  // be tapped.
  band.raycastTarget = false;
  // The label is inset by 4 at the sides and 2 above and below: a 144 by 48 band gets a 136 by 44
  // label.
  engine::Label& text = WidgetParts::ChildLabel("Text", band.gameObject(), {size.x - 8, size.y - 4}, {}, fontSize);
  text.color = engine::Color::White();
  text.gameObject().AddComponent<LocalizedText>()._textKey = textKey;
  // Starts hidden, so a new cell shows no mark before ShowMarks has been given its status.
  band.gameObject().SetActive(false);
  return band.gameObject();
}

}  // namespace Vantor::DeckPickerWidgets
