/*
 * Builds the exchange dialogue in code: a canvas with the popup panel, and a root object with
 * model, view and presenter. The widgets are stored in the view's fields and get their clicks and
 * numbers later, from the view and the presenter. From top to bottom the panel holds the reward,
 * the required items, the count controls and the two closing buttons.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "exchange/ExchangeItemModel.h"
#include "exchange/ExchangeItemView.h"
#include "exchange/ExchangeWidgets.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MenuParts.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "text/LocalizedText.h"

namespace Vantor {
namespace {

using WidgetParts::Child;

// Makes one line of the form "icon, held, arrow, left after the exchange". Both counts start
// without a number; the view writes the held count when it is set up and the other one whenever
// the chosen count changes.
ExchangeRequiredItemSlot RequiredItemRow(engine::GameObject& parent, const std::string& name, float y) {
  engine::GameObject& row = Child(name, parent, {800, 80}, {0, y});
  row.AddComponent<engine::Image>().color = engine::Color::White();
  ExchangeRequiredItemSlot slot;
  // Kept so that the view can hide the whole line when the reward needs fewer items.
  slot.root = row;
  engine::Image& icon = WidgetParts::ChildImage("Icon", row, {64, 64}, {-330, 0});
  icon.raycastTarget = false;
  slot.icon = icon;
  slot.possessedCountText = MenuParts::Label("PossessedCountText", row, {220, 60}, {-150, 0}, 36);
  MenuParts::Label("Arrow", row, {80, 60}, {20, 0}, 36, "->");
  slot.afterCountText = MenuParts::Label("AfterCountText", row, {220, 60}, {190, 0}, 36);
  return slot;
}

}  // namespace

void BuildExchangeItemScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::ExchangeItem);
  root.AddComponent<ExchangeItemModel>();
  auto& view = root.AddComponent<ExchangeItemView>();
  root.AddComponent<ExchangeItemPresenter>();

  // Also fills _popupRoot, which the view's show and hide animations play on.
  engine::GameObject& panel = MenuParts::BuildPopupPanel(canvas, {900, 1160}, view._popupRoot);
  // The title never changes, so it takes its text from a key and needs no field in the view.
  MenuParts::Label("TitleText", panel, {800, 70}, {0, 510}, 44).gameObject().AddComponent<LocalizedText>()._textKey =
      "exc_cm_title";
  engine::GameObject& icon = BuildItemIconUi(panel);
  icon.transform().anchoredPosition = {-300, 340};
  view._itemIconUi = icon.GetComponent<ItemIconUi>();
  engine::Label& description = MenuParts::Label("DescriptionText", panel, {540, 160}, {90, 340}, 32);
  description.alignment = engine::Label::Alignment::Left;
  view._descriptionText = description;

  view._requiredItem0 = RequiredItemRow(panel, "RequiredItem0", 190);
  // The lines are 80 high and 95 apart, which leaves a gap of 15. The view treats this second one
  // as optional and hides it if the reward has a single required item.
  view._requiredItem1 = RequiredItemRow(panel, "RequiredItem1Root", 95);

  // Shared height of the step buttons and the count; Reset and Max sit 140 lower, at -200.
  const float y = -60;
  view.Minus10Button = MenuParts::Button(panel, "Minus10Button", "-10", {-340, y}, {140, 100});
  view.Minus1Button = MenuParts::Button(panel, "Minus1Button", "-1", {-190, y}, {140, 100});
  view._countText = MenuParts::Label("CountText", panel, {150, 100}, {0, y}, 56);
  view.Plus1Button = MenuParts::Button(panel, "Plus1Button", "+1", {190, y}, {140, 100});
  view.Plus10Button = MenuParts::Button(panel, "Plus10Button", "+10", {340, y}, {140, 100});
  // Labelled with the count it returns to, ExchangeItemModel::ExchangeCountMin.
  view.ResetCountButton = MenuParts::Button(panel, "ResetCountButton", "1", {-110, y - 140}, {200, 100});
  view.MaximizeCountButton = MenuParts::Button(panel, "MaximizeCountButton", "MAX", {110, y - 140}, {200, 100});

  // The view binds this button itself in Init, whereas the exchange and count buttons are bound by
  // the presenter.
  view._cancelButton = MenuParts::Button(panel, "CancelButton", "es_cancel", {-180, -450}, {320, 110}, true);
  view._cancelButton->_seType = ButtonSeType::Cancel;
  view.ExchangeButton = ExchangeWidgets::Button(panel, "ExchangeButton", "exc_btn", {180, -450}, {320, 110}, 38);
}

}  // namespace Vantor
