/*
 * Fills and builds two confirmation popups that show gem amounts before and after a draw. The
 * build functions create the frame, body and amount rows, and store each label in the popup's
 * fields with empty text. Init later writes the numbers into those same labels, so a popup must be
 * built before its Init can show anything. The after-labels are built in the "changed" colour, and
 * only the popup for both gem kinds turns it back for an amount that stays the same.
 */
#include "gacha/GachaConfirmPopups.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/GlobalCanvasBuilder.h"
#include "gacha/GachaWidgets.h"
#include "data/LocalizeUtil.h"
#include "text/LocalizedString.h"
#include "util/Constant.h"

namespace Vantor {
namespace {

// Does nothing when the label reference is empty, so a popup lacking one of the labels still shows
// the others.
void SetAmount(const engine::Ref<engine::Label>& label, int32_t amount) {
  if (engine::Label* l = label.Get()) l->SetText(std::to_string(amount));
}

// One row: a caption, the amount before, an arrow and the amount after, whose colour marks a change.
void AddAmountRow(engine::GameObject& window, const char* name, const std::string& caption, float y,
                  engine::Ref<engine::Label>& before, engine::Ref<engine::Label>& after) {
  engine::GameObject& row = GachaWidgets::Panel(name, window, {760, 90}, {0, y}, GachaWidgets::kPanelColor);
  GachaWidgets::Text("Caption", row, caption, {260, 80}, {-240, 0}, 34).alignment = engine::Label::Alignment::Left;
  before = GachaWidgets::Text("BeforeText", row, "", {160, 80}, {20, 0}, 38);
  GachaWidgets::Text("Arrow", row, "->", {80, 80}, {130, 0}, 34);
  engine::Label& afterLabel = GachaWidgets::Text("AfterText", row, "", {160, 80}, {250, 0}, 38);
  // Every row starts out marked as changed; an Init that finds equal amounts has to undo this
  // itself.
  afterLabel.color = GachaWidgets::kChangedAmountColor;
  // The two reference parameters are the popup's own fields, and this binding is what lets Init
  // reach the labels later.
  after = afterLabel;
}

engine::Label& AddBody(engine::GameObject& window) {
  engine::Label& body = GachaWidgets::Text("BodyText", window, "", {800, 140}, {0, 200}, 38);
  return body;
}

}  // namespace

void GachaUseTotalGemConfirmPopup::Init(const ConsumedGemDataWithTotalGem& gems, Action onOk) {
  // onOk is moved into the base here, so it must not be used after this line.
  PopupBase::Init(PopupType::OkAndCancel, {}, std::move(onOk), {}, std::nullopt, std::nullopt, std::nullopt, false, {});
  WidgetParts::SetText(_bodyText,
                       LocalizedString::ReplaceWithKey("gt_confirm_gem_count_body", "count", gems.RequiredTotalGem));
  SetAmount(_freeGemBeforeText, gems.BeforeFreeGem);
  SetAmount(_freeGemAfterText, gems.AfterFreeGem);
  SetAmount(_paidGemBeforeText, gems.BeforePaidGem);
  SetAmount(_paidGemAfterText, gems.AfterPaidGem);
  // Copies the colour from the before-label instead of naming one, so the pair matches whatever
  // style that label has.
  auto sameColour = [](const engine::Ref<engine::Label>& before, const engine::Ref<engine::Label>& after) {
    if (before && after) after->color = before->color;
  };
  // With free gems 0 to 0 and paid gems 500 to 200, the free pair takes one colour and the paid
  // after-label keeps its mark.
  if (gems.AfterFreeGem == gems.BeforeFreeGem) sameColour(_freeGemBeforeText, _freeGemAfterText);
  if (gems.AfterPaidGem == gems.BeforePaidGem) sameColour(_paidGemBeforeText, _paidGemAfterText);
}

void GachaUsePaidGemConfirmPopup::Init(int32_t requiredGem, int32_t paidGemBefore, Action onOk) {
  PopupBase::Init(PopupType::OkAndCancel, {}, std::move(onOk), {}, std::nullopt, std::nullopt, std::nullopt, false, {});
  WidgetParts::SetText(_bodyText, LocalizedString::ReplaceWithKey("gt_confirm_gem_count_body", "count", requiredGem));
  SetAmount(_paidGemBeforeText, paidGemBefore);
  // The remainder is worked out here, while the other popup receives it ready-made: 1000 before
  // with 300 required shows 700.
  SetAmount(_paidGemAfterText, paidGemBefore - requiredGem);
}

engine::GameObject& BuildGachaUseTotalGemConfirmPopup(engine::GameObject& parent) {
  auto& popup = BuildPopupFrame<GachaUseTotalGemConfirmPopup>(parent, "GachaUseTotalGemConfirmPopup");
  GachaWidgets::StylePopupButtons(popup);
  engine::GameObject& window = PopupWindow(popup);
  popup._bodyText = AddBody(window);
  // The rows are 90 high and their centres 110 apart (40 and -70), which leaves a gap of 20.
  AddAmountRow(window, "FreeGemRow", LocalizeUtil::GetItemName(Constant::ItemId::FreeGem), 40, popup._freeGemBeforeText, popup._freeGemAfterText);
  AddAmountRow(window, "PaidGemRow", LocalizeUtil::GetItemName(Constant::ItemId::PaidGem), -70, popup._paidGemBeforeText, popup._paidGemAfterText);
  return popup.gameObject();
}

engine::GameObject& BuildGachaUsePaidGemConfirmPopup(engine::GameObject& parent) {
  auto& popup = BuildPopupFrame<GachaUsePaidGemConfirmPopup>(parent, "GachaUsePaidGemConfirmPopup");
  GachaWidgets::StylePopupButtons(popup);
  engine::GameObject& window = PopupWindow(popup);
  popup._bodyText = AddBody(window);
  AddAmountRow(window, "PaidGemRow", LocalizeUtil::GetItemName(Constant::ItemId::PaidGem), -10, popup._paidGemBeforeText, popup._paidGemAfterText);
  return popup.gameObject();
}

}  // namespace Vantor
