/*
 * Builds the age input scene: a popup panel with two dropdowns, a send button and a cancel button,
 * whose parts are handed to the view's fields. The dropdowns get functions that build their list
 * and items, but no options; the view fills those in its Init. Clicks are not wired here either:
 * the view takes the cancel button and the presenter the send button.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/DropdownItemModifier.h"
#include "framework/DropdownPositionAdjuster.h"
#include "framework/MenuParts.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "shop/AgeInputModel.h"
#include "shop/AgeInputView.h"

namespace Vantor {
namespace {

constexpr engine::Color kFieldColor{1, 1, 1, 1};
constexpr engine::Color kListColor{0.88f, 0.91f, 0.97f, 1};
constexpr float kItemHeight = 80;
constexpr float kListHeight = 560;

// A dropdown whose list opens below it, centred on the selected option, and whose items report
// their label to the view (which colours the selected one).
engine::Dropdown& BuildDropdown(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                                engine::Vector2 position, engine::Ref<AgeInputView> view, bool year) {
  engine::GameObject& box = WidgetParts::Child(name, parent, size, position);
  auto& image = box.AddComponent<engine::Image>();
  image.color = kFieldColor;
  auto& dropdown = box.AddComponent<engine::Dropdown>();
  dropdown.targetGraphic = image;
  // The caption is inset by 12 at the sides and 4 above and below: a 320 by 90 box gets a 296 by
  // 82 label.
  dropdown.captionText = MenuParts::Label("Label", box, {size.x - 24, size.y - 8}, {}, 40);
  engine::Ref<engine::Dropdown> self(&dropdown);
  dropdown.listTemplate = [self](engine::GameObject& owner) -> engine::GameObject& {
    engine::GameObject& list = engine::GameObject::Create("Template", &owner);
    engine::RectTransform& rect = list.transform();
    // Both anchors lie on the box's bottom edge and the pivot is the list's top centre, so the
    // list hangs down from the box. With a width delta of 0 it is as wide as the box.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 1};
    // With items 80 high, 560 shows seven of them; the others are reached by scrolling, and the
    // mask cuts off what lies outside.
    rect.sizeDelta = {0, kListHeight};
    rect.anchoredPosition = {0, 0};
    list.AddComponent<engine::Image>().color = kListColor;
    list.AddComponent<engine::RectMask2D>();
    auto& scroll = list.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    engine::GameObject& content = engine::GameObject::Create("Content", &list);
    content.transform().Stretch();
    scroll.content = content.transform();
    // The adjuster gets the dropdown itself, as the list object made here holds no link to it.
    list.AddComponent<DropdownPositionAdjuster>()._dropdown = self;
    return list;
  };
  // The view and the year flag are captured by value, because this function outlives the call of
  // BuildDropdown.
  dropdown.itemTemplate = [view, year](engine::GameObject& content) -> engine::GameObject& {
    engine::GameObject& item = engine::GameObject::Create("Item", &content);
    item.transform().sizeDelta = {0, kItemHeight};
    auto& background = item.AddComponent<engine::Image>();
    background.color = kListColor;
    auto& entry = item.AddComponent<engine::DropdownItem>();
    entry.targetGraphic = background;
    engine::Label& text = MenuParts::Label("Text", item, {}, {}, 38);
    text.transform().Stretch();
    entry.text = text;
    auto& modifier = item.AddComponent<DropdownItemModifier>();
    modifier._itemText = text;
    // The colour is chosen when the item starts, by the view, which knows the dropdown's current
    // selection. The year flag picks the dropdown to compare with, so passing the wrong one would
    // mark items against the other list.
    modifier._onStart.AddListener([view, year](engine::Label& label) {
      if (!view) return;
      if (year) view->OnStartYearDropdownItem(label);
      else view->OnStartMonthDropdownItem(label);
    });
    return item;
  };
  return dropdown;
}

}  // namespace

void BuildAgeInputScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::AgeInput);
  root.AddComponent<AgeInputModel>();
  // The view is added before the panel is built, since the popup root, the dropdowns and the
  // buttons are all stored in its fields.
  AgeInputView& view = root.AddComponent<AgeInputView>();
  root.AddComponent<AgeInputPresenter>();

  engine::GameObject& panel = MenuParts::BuildPopupPanel(canvas, {900, 820}, view._popupRoot);
  MenuParts::Label("TitleText", panel, {820, 70}, {0, 340}, 44, "Your birth month");
  MenuParts::Label("NoticeText", panel, {820, 110}, {0, 240}, 30,
                   "Purchases have monthly limits by age. Please enter the year and month of your birth.");
  MenuParts::Label("YearCaption", panel, {320, 50}, {-170, 135}, 30, "Year");
  MenuParts::Label("MonthCaption", panel, {220, 50}, {190, 135}, 30, "Month");
  // Year and month share the x position and width of their captions: the year spans -330 to -10
  // and the month 80 to 300.
  view._yearDropdown = BuildDropdown("YearDropdown", panel, {320, 90}, {-170, 70}, engine::Ref<AgeInputView>(&view), true);
  view._monthDropdown = BuildDropdown("MonthDropdown", panel, {220, 90}, {190, 70}, engine::Ref<AgeInputView>(&view), false);
  view.SendAgeButton = MenuParts::Button(panel, "SendAgeButton", "Send", {0, -170}, {360, 110});
  BlockMultiTouchButton& cancel = MenuParts::Button(panel, "CancelButton", "es_cancel", {0, -310}, {320, 110}, true);
  cancel._seType = ButtonSeType::Cancel;
  // The view's Init skips the click handler when this field is empty, and the button would then do
  // nothing on a click.
  view._cancelButton = cancel;
}

}  // namespace Vantor
