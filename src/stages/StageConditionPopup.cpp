/*
 * Shows a stage's entry conditions and effects in a popup, either for reading or to confirm entry
 * with a given deck. OpenStageConditionPopup builds the widgets and then calls Init, which picks
 * the mode and fills a fixed set of rows. When card ids are supplied, each condition is judged
 * against them; a failed one marks its row, shows the warning and, in confirmation mode, disables
 * OK. The rows and results follow the order of the stage's condition ids.
 */
#include "stages/StageConditionPopup.h"

#include <algorithm>
#include <string>

#include "data/BattleStageSettingData.h"
#include "data/CardUtil.h"
#include "data/LocalizeUtil.h"
#include "data/RequireRecord.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/GlobalCanvasBuilder.h"
#include "framework/WidgetParts.h"
#include "stages/StageWidgets.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

// Turns the required value into display text; the type decides whether it is read as a card, a
// character, a unit type or a rarity.
std::string TargetText(int32_t requiredType, int32_t requiredValue) {
  switch (static_cast<StageRequiredConditionTargetType>(requiredType)) {
    case StageRequiredConditionTargetType::CardId:
      return LocalizeUtil::GetCardName(requiredValue);
    case StageRequiredConditionTargetType::CharacterId:
      return LocalizeUtil::GetCharaName(requiredValue);
    case StageRequiredConditionTargetType::UnitType:
      return LocalizeUtil::GetUnitTypeText(requiredValue);
    case StageRequiredConditionTargetType::RarityGreaterThanOrEqual:
      return LocalizeUtil::GetRarityText(requiredValue);
  }
  // Reached for a number that matches none of the cases, as the value comes from data and the cast
  // does not check it.
  return "";
}

const BattleStageRequiredConditionSettingData& Condition(int32_t id) {
  return RequireRecord<BattleStageRequiredConditionSettingData>(id);
}

}  // namespace

void StageRequiredConditionTextUi::Init(int32_t requiredType, int32_t conditionType, int32_t requiredValue,
                                        std::optional<bool> isSatisfied) {
  // isSatisfied has three states: true shows one icon, false the other, and nullopt neither,
  // because an empty optional equals neither value.
  WidgetParts::SetShown(_satisfiedIcon, isSatisfied == true);
  WidgetParts::SetShown(_notSatisfiedIcon, isSatisfied == false);
  if (engine::Label* text = _text.Get()) {
    // The key joins both type numbers, so required type 2 with condition type 1 gives
    // src_condition_2_1. Each pair in the data needs its own text.
    const std::string key = "src_condition_" + std::to_string(requiredType) + "_" + std::to_string(conditionType);
    text->SetText(LocalizedString::ReplaceWithKey(key, "target", TargetText(requiredType, requiredValue)));
    // Only a definite failure is coloured; an unjudged condition keeps the default colour.
    text->color = isSatisfied == false ? UnsatisfiedColor : DefaultColor;
  }
}

std::vector<bool> StageConditionPopup::EvaluateConditions(int32_t stageId, std::span<const int32_t> targetCardIdList) {
  std::vector<bool> satisfied;
  // Adds one result per id in the same order, so result i belongs to condition i. Init relies on
  // this when it indexes the results.
  for (int32_t id : RequireRecord<BattleStageSettingData>(stageId).required_condition_ids) {
    const auto& condition = Condition(id);
    satisfied.push_back(CardUtil::IsSatisfiedStageRequiredCondition(
        static_cast<StageRequiredConditionTargetType>(condition.target_type),
        static_cast<StageRequiredConditionType>(condition.condition_type), condition.target_id, targetCardIdList));
  }
  return satisfied;
}

void StageConditionPopup::Init(int32_t stageId, std::function<void()> onOkCallback,
                               std::optional<std::vector<int32_t>> targetCardIdList) {
  const BattleStageSettingData& stage = RequireRecord<BattleStageSettingData>(stageId);
  // Has to be worked out before onOkCallback is moved away below. Both arguments are needed: a
  // callback without cards, or cards without a callback, gives the close-only popup.
  const bool confirmation = onOkCallback && targetCardIdList;
  if (confirmation) {
    PopupBase::Init(PopupType::OkAndCancel, {}, std::move(onOkCallback), {}, LocalizedString::Get("src_ok"),
                    std::nullopt, std::nullopt, false, {});
  } else {
    PopupBase::Init(PopupType::CloseOnly, {}, {}, {}, std::nullopt, std::nullopt, std::nullopt, false, {});
  }
  WidgetParts::SetText(_titleText, LocalizedString::Get(confirmation ? "src_title_confirm" : "src_title_info"));

  const std::vector<int32_t>& conditions = stage.required_condition_ids;
  WidgetParts::SetShown(_noConditionText, conditions.empty());
  std::optional<std::vector<bool>> satisfied;
  // Depends on the cards alone, so a close-only popup that was given cards still shows which
  // conditions are met.
  if (targetCardIdList) satisfied = EvaluateConditions(stageId, *targetCardIdList);
  for (std::size_t i = 0; i < _conditionRows.size(); ++i) {
    StageRequiredConditionTextUi* row = _conditionRows[i].Get();
    if (!row) continue;
    // Spare rows are switched off: with one condition and three rows, the last two disappear.
    // Setting the state both ways also brings back a row that was hidden before.
    row->gameObject().SetActive(i < conditions.size());
    if (i >= conditions.size()) continue;
    const auto& condition = Condition(conditions[i]);
    // Without cards the row gets nullopt and shows just the condition's text.
    row->Init(condition.target_type, condition.condition_type, condition.target_id,
              satisfied ? std::optional<bool>((*satisfied)[i]) : std::nullopt);
  }
  // Looks at all the results, including those of conditions beyond the available rows. With no
  // conditions the list is empty and nothing counts as unsatisfied.
  const bool anyUnsatisfied = satisfied && std::find(satisfied->begin(), satisfied->end(), false) != satisfied->end();
  WidgetParts::SetShown(_notSatisfiedText, anyUnsatisfied);
  // Without a confirmation the OK button is not in use, so its state is left alone.
  if (confirmation && _okButton) _okButton->SetEnabledAsCommonButton(!anyUnsatisfied);

  const std::vector<int32_t>& effects = stage.effect_ids;
  WidgetParts::SetShown(_noEffectText, effects.empty());
  // Effects use the same scheme as the conditions: surplus lines are hidden, and effects past the
  // last line are not shown.
  for (std::size_t i = 0; i < _effectTexts.size(); ++i) {
    engine::Label* line = _effectTexts[i].Get();
    if (!line) continue;
    line->gameObject().SetActive(i < effects.size());
    if (i < effects.size()) line->SetText(LocalizeUtil::GetStageEffectText(effects[i]));
  }
}

StageConditionPopup& OpenStageConditionPopup(int32_t stageId, std::function<void()> onOkCallback,
                                             std::optional<std::vector<int32_t>> targetCardIdList) {
  // The popup is built and added before Init runs, because Init writes into the widgets the
  // builder creates.
  auto& popup = GlobalCanvas::AddPopupToForefrontInScene<StageConditionPopup>(BuildStageConditionPopup);
  popup.Init(stageId, std::move(onOkCallback), std::move(targetCardIdList));
  return popup;
}

engine::GameObject& BuildStageConditionPopup(engine::GameObject& parent) {
  using namespace StageWidgets;
  // These two counts fix how many conditions and effects can be displayed; raising them also needs
  // more height in the window.
  constexpr int kConditionRows = 3;
  constexpr int kEffectLines = 3;
  // The frame supplies the buttons and their texts, which are dereferenced below and so must exist
  // first.
  StageConditionPopup& popup = BuildPopupFrame<StageConditionPopup>(parent, "StageConditionPopup");
  engine::GameObject& window = PopupWindow(popup);
  window.transform().sizeDelta = {940, 1180};
  window.GetComponent<engine::Image>()->color = PanelColor;
  // All three buttons get the same height, since the popup type decides which of them are used.
  for (const auto& button : {popup._okButton, popup._cancelButton, popup._closeButton}) {
    button->transform().anchoredPosition.y = -490;
    button->GetComponent<engine::Image>()->color = BlockMultiTouchButton::CommonButtonOnColor;
  }
  for (const auto& text : {popup._okButtonText, popup._cancelButtonText, popup._closeButtonText})
    text->color = TextColor;
  popup._titleText = Text("TitleText", window, {860, 80}, {0, 520}, 42);
  Text("ConditionHeader", window, {860, 60}, {0, 430}, 34).SetText("Entry conditions");
  // Kept as a game object because Init only shows or hides it. It shares the first condition row's
  // position, which works because it appears only when there are no conditions.
  popup._noConditionText = Text("NoConditionText", window, {860, 60}, {0, 350}).gameObject();
  popup._noConditionText->GetComponent<engine::Label>()->SetText("None");
  for (int i = 0; i < kConditionRows; ++i) {
    // Rows go down in steps of 90, at y 350, 260 and 170; with a height of 80 they stay 10 apart.
    engine::GameObject& rowObject =
        WidgetParts::Child("ConditionRow" + std::to_string(i), window, {860, 80}, {0, 350.0f - 90 * i});
    auto& row = rowObject.AddComponent<StageRequiredConditionTextUi>();
    row._text = Text("Text", rowObject, {740, 70}, {50, 0});
    // Both icons occupy the same spot, and the row's Init shows at most one of them.
    row._satisfiedIcon = Panel("SatisfiedIcon", rowObject, {50, 50}, {-390, 0}, {0.2f, 0.7f, 0.3f, 1}).gameObject();
    row._notSatisfiedIcon = Panel("NotSatisfiedIcon", rowObject, {50, 50}, {-390, 0}, {0.85f, 0.1f, 0.1f, 1}).gameObject();
    popup._conditionRows.push_back(row);
  }
  // At y 70 the warning fits between the last condition row, which ends at 130, and the effects
  // header.
  engine::Label& notSatisfied = Text("NotSatisfiedText", window, {860, 60}, {0, 70});
  notSatisfied.SetText("The deck does not meet the conditions.");
  notSatisfied.color = StageRequiredConditionTextUi::UnsatisfiedColor;
  popup._notSatisfiedText = notSatisfied.gameObject();
  Text("EffectHeader", window, {860, 60}, {0, -20}, 34).SetText("Stage effects");
  popup._noEffectText = Text("NoEffectText", window, {860, 60}, {0, -100}).gameObject();
  popup._noEffectText->GetComponent<engine::Label>()->SetText("None");
  // Lines lie at y -100, -190 and -280, the first one in the place of the text shown when there
  // are no effects.
  for (int i = 0; i < kEffectLines; ++i)
    popup._effectTexts.push_back(Text("EffectText" + std::to_string(i), window, {860, 80}, {0, -100.0f - 90 * i}));
  return popup.gameObject();
}

}  // namespace Vantor
