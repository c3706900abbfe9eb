/*
 * Builds the popup that asks before skip tickets are spent and shows tickets and stamina before
 * and after. The builder makes the frame, restyles its buttons and adds the labels, but writes no
 * numbers. Init must follow to fill in the numbers and to set what OK does. The popup only shows
 * the amounts and takes nothing from the player.
 */
#include "decks/UseSkipTicketConfirmPopup.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvasBuilder.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedText.h"

namespace Vantor {

// Takes the amounts to be spent, not the results, and works out the remainders itself: 12 tickets
// with 3 required shows 12 and 9.
void UseSkipTicketConfirmPopup::Init(int32_t skipTicketCountBefore, int32_t requiredSkipTicketCount,
                                     int32_t staminaBefore, int32_t requiredStamina, std::function<void()> onOk) {
  // The base sets up the OK and cancel form and takes over onOk, which is moved and so empty
  // afterwards.
  PopupBase::Init(PopupType::OkAndCancel, {}, std::move(onOk), {}, std::nullopt, std::nullopt, std::nullopt, false, {});
  WidgetParts::SetText(_skipTicketCountBeforeText, std::to_string(skipTicketCountBefore));
  // The subtraction is done in 64 bits so that it cannot overflow; a shortfall would show as a
  // negative number.
  WidgetParts::SetText(_skipTicketCountAfterText,
                       std::to_string(int64_t{skipTicketCountBefore} - requiredSkipTicketCount));
  WidgetParts::SetText(_staminaBeforeText, std::to_string(staminaBefore));
  WidgetParts::SetText(_staminaAfterText, std::to_string(int64_t{staminaBefore} - requiredStamina));
}

engine::GameObject& BuildUseSkipTicketConfirmPopup(engine::GameObject& parent) {
  constexpr engine::Color kPanel{0.93f, 0.91f, 0.86f, 1};
  constexpr engine::Color kText{0.12f, 0.11f, 0.10f, 1};
  auto& popup = BuildPopupFrame<UseSkipTicketConfirmPopup>(parent, "UseSkipTicketConfirmPopup");
  engine::GameObject& window = PopupWindow(popup);
  window.transform().sizeDelta = {900, 700};
  window.GetComponent<engine::Image>()->color = kPanel;
  // The list holds copies of the references, but they point to the popup's own buttons, so the
  // changes last. Only y is set, which leaves the frame's horizontal placing as it is.
  for (const auto& button : {popup._okButton, popup._cancelButton, popup._closeButton}) {
    button->transform().anchoredPosition.y = -250;
    button->GetComponent<engine::Image>()->color = BlockMultiTouchButton::CommonButtonOnColor;
  }
  for (const auto& text : {popup._okButtonText, popup._cancelButtonText, popup._closeButtonText}) text->color = kText;
  // Captures the window by reference, so every label becomes its child and moves with it.
  const auto text = [&](const std::string& name, engine::Vector2 size, engine::Vector2 position,
                        float fontSize) -> engine::Label& {
    engine::Label& label = WidgetParts::ChildLabel(name, window, size, position, fontSize);
    label.color = kText;
    return label;
  };
  text("TitleText", {820, 80}, {0, 270}, 42).SetText("Skip the battle?");
  // Makes one line of heading, before, arrow and after. The two references are taken by address of
  // the popup's fields, so that assigning them here is what lets Init find the labels.
  const auto row = [&](const char* name, const char* heading, float y, engine::Ref<engine::Label>& before,
                       engine::Ref<engine::Label>& after) {
    text(std::string(name) + "Heading", {300, 70}, {-260, y}, 32).SetText(heading);
    before = text(std::string(name) + "BeforeText", {160, 70}, {0, y}, 36);
    text(std::string(name) + "Arrow", {80, 70}, {120, y}, 36).SetText(">");
    after = text(std::string(name) + "AfterText", {160, 70}, {240, y}, 36);
  };
  // The lines stand 100 apart, between the title at 270 and the buttons at -250.
  row("SkipTicket", "Skip tickets", 120, popup._skipTicketCountBeforeText, popup._skipTicketCountAfterText);
  row("Stamina", "Stamina", 20, popup._staminaBeforeText, popup._staminaAfterText);
  return popup.gameObject();
}

}  // namespace Vantor
