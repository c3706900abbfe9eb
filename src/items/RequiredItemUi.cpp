/*
 * Shows one required material as an icon with an owned and required count below it. UpdateView
 * redraws both, and Button passes on the icon's own button, or null without an icon.
 */
#include "items/RequiredItemUi.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "util/Format.h"

namespace Vantor {

void RequiredItemUi::UpdateView(int32_t itemId, int32_t possessedCount, int32_t requiredCount,
                                engine::Color defaultTextColor) {
  // The icon gets no count, because the label below carries the numbers; an unknown item id throws
  // here, before the label changes.
  if (ItemIconUi* icon = _itemIconUi.Get()) icon->Init(itemId, std::nullopt, false, false, RewardOriginType::NONE);
  engine::Label* text = _requiredCountText.Get();
  if (!text) return;
  text->SetText(Format::Composite("{0}/{1}", possessedCount, requiredCount));
  // Owning exactly enough counts as enough: 5/5 keeps the default colour, 4/5 turns red. Setting
  // it on each update also undoes an earlier red.
  text->color = possessedCount >= requiredCount ? defaultTextColor : ShortColor;
}

BlockMultiTouchButton* RequiredItemUi::Button() const {
  const ItemIconUi* icon = _itemIconUi.Get();
  return icon ? icon->Button.Get() : nullptr;
}

engine::GameObject& BuildRequiredItemUi(engine::GameObject& parent) {
  auto& root = WidgetParts::Child("RequiredItemUi", parent, {160, 210});
  auto& ui = root.AddComponent<RequiredItemUi>();
  auto& icon = BuildItemIconUi(root);
  icon.transform().anchoredPosition = {0, 25};
  ui._itemIconUi = icon.GetComponent<ItemIconUi>();
  ui._requiredCountText = WidgetParts::ChildLabel("RequiredCountText", root, {160, 40}, {0, -85});
  return root;
}

}  // namespace Vantor
