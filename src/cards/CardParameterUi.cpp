/*
 * Shows a card's parameters in rows, either as one value or as a value before and after a change.
 * CardStatusUi::UpdateView passes the card to its rows and then fills one of two texts below them,
 * depending on whether the unit is a support. A row first blanks both of its displays, then writes
 * a fixed text or lets UpdateComparableValue handle Hp, Atk and Def. The Build functions create
 * the objects and set the refs that these updates write through.
 */
#include "cards/CardParameterUi.h"

#include <string>

#include "cards/CardWidgetTexts.h"
#include "data/LocalizeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedString.h"

namespace Vantor {

using WidgetParts::SetShown;
using WidgetParts::SetText;

void CardParameterUi::UpdateView(ParameterType parameterType, const CardParameterData& currentData,
                                 const CardParameterData* afterData) {
  // A row can be updated again with another type, so both displays are emptied first. A type
  // without a case below then leaves the row blank instead of showing an old value.
  SetText(_fixedText, "");
  SetShown(_diffRoot, false);
  switch (parameterType) {
    case ParameterType::Hp:
    case ParameterType::Atk:
    case ParameterType::Def:
      // Only these three types use afterData. The texts of the others are looked up by card id
      // alone, so afterData has no effect on them.
      UpdateComparableValue(parameterType, currentData, afterData);
      break;
    case ParameterType::MoveSpeed:
      SetText(_fixedText, LocalizeUtil::GetMoveSpeedText(currentData.CardId()));
      break;
    case ParameterType::ActionInterval:
      SetText(_fixedText, LocalizeUtil::GetActionIntervalText(currentData.CardId()));
      break;
    case ParameterType::KnockBackCount:
      SetText(_fixedText, LocalizeUtil::GetKnockBackCountText(currentData.CardId()));
      break;
    default:
      break;
  }
}

void CardParameterUi::UpdateComparableValue(ParameterType parameterType, const CardParameterData& currentData,
                                            const CardParameterData* afterData) {
  const int32_t before = currentData.GetParameter(parameterType);
  if (!afterData) {
    SetText(_fixedText, CardWidgetTexts::NumberText(before));
    return;
  }
  const int32_t after = afterData->GetParameter(parameterType);
  // Picks one of two after labels and one of two arrows. Going from 120 to 150 fills
  // _diffAfterText and shows _diffImage; 120 to 120 fills _noDiffAfterText and shows _noDiffImage.
  // The label not picked is set to empty, as both lie at the same place.
  const bool changes = before != after;
  SetShown(_diffRoot, true);
  SetText(_beforeText, CardWidgetTexts::NumberText(before));
  SetText(_diffAfterText, changes ? CardWidgetTexts::NumberText(after) : "");
  SetText(_noDiffAfterText, changes ? "" : CardWidgetTexts::NumberText(after));
  SetShown(_diffImage, changes);
  SetShown(_noDiffImage, !changes);
}

void CardStatusUi::UpdateView(const CardParameterData& currentData) {
  const std::pair<const engine::Ref<CardParameterUi>*, ParameterType> rows[] = {
      {&_hpUi, ParameterType::Hp},
      {&_atkUi, ParameterType::Atk},
      {&_defUi, ParameterType::Def},
      {&_moveSpeedUi, ParameterType::MoveSpeed},
      {&_actionIntervalUi, ParameterType::ActionInterval},
      {&_knockBackCountUi, ParameterType::KnockBackCount},
  };
  for (const auto& [row, type] : rows) {
    // Only the current card is passed on, and a row whose ref is unset is skipped.
    if (CardParameterUi* ui = row->Get()) ui->UpdateView(type, currentData);
  }
  const bool isSupport = currentData.UnitType() == BattleUnitType::Support;
  SetText(_miscTitleText, LocalizedString::Get(isSupport ? "co_card_support_title" : "co_card_attack_count_title"));
  // Just one of the two texts is visible. The hidden one keeps its former content, which is
  // rewritten before it is shown again.
  SetShown(_supportEffectText, isSupport);
  SetShown(_attackCountTypeText, !isSupport);
  if (isSupport) {
    SetText(_supportEffectText, LocalizeUtil::GetSupportEffectDesc(currentData));
  } else {
    SetText(_attackCountTypeText, LocalizeUtil::GetActionCountTypeText(currentData.CardId()));
  }
}

engine::GameObject& BuildCardParameterUi(engine::GameObject& parent) {
  auto& root = WidgetParts::Child("CardParameterUi", parent, {480, 48});
  auto& ui = root.AddComponent<CardParameterUi>();
  ui._fixedText = WidgetParts::ChildLabel("FixedText", root, {240, 48}, {120, 0});
  // The fixed text spans 0 to 240 from the row's centre and this root spans -60 to 240, so they
  // overlap and share a right edge. UpdateView hides this root whenever it writes the fixed text.
  auto& diff = WidgetParts::Child("DiffRoot", root, {300, 48}, {90, 0});
  ui._diffRoot = diff;
  ui._beforeText = WidgetParts::ChildLabel("BeforeText", diff, {100, 48}, {-100, 0});
  ui._diffImage = WidgetParts::ChildImage("DiffImage", diff, {40, 40});
  ui._diffImage->sprite = WidgetParts::BuiltinSprite("card_param_arrow_up", {40, 40});
  ui._noDiffImage = WidgetParts::ChildImage("NoDiffImage", diff, {40, 40});
  ui._noDiffImage->sprite = WidgetParts::BuiltinSprite("card_param_arrow", {40, 40});
  ui._diffAfterText = WidgetParts::ChildLabel("DiffAfterText", diff, {100, 48}, {100, 0});
  ui._diffAfterText->color = engine::Color(0.37f, 0.96f, 0.75f, 1);
  ui._noDiffAfterText = WidgetParts::ChildLabel("NoDiffAfterText", diff, {100, 48}, {100, 0});
  // Shows only once UpdateView gets one of the comparable stats together with afterData.
  diff.SetActive(false);
  return root;
}

engine::GameObject& BuildCardStatusUi(engine::GameObject& parent) {
  auto& root = WidgetParts::Child("CardStatusUi", parent, {480, 420});
  auto& ui = root.AddComponent<CardStatusUi>();
  // The pairs point at the component's own refs, so the loop below can store each new row in its
  // field.
  const std::pair<engine::Ref<CardParameterUi>*, const char*> rows[] = {
      {&ui._hpUi, "Hp"},
      {&ui._atkUi, "Atk"},
      {&ui._defUi, "Def"},
      {&ui._moveSpeedUi, "MoveSpeed"},
      {&ui._actionIntervalUi, "ActionInterval"},
      {&ui._knockBackCountUi, "KnockBackCount"},
  };
  float y = 180;
  for (const auto& [row, name] : rows) {
    auto& rowObject = BuildCardParameterUi(root);
    // BuildCardParameterUi gives its root the same name each time; renaming tells the rows apart,
    // for example as HpUi.
    rowObject.SetName(std::string(name) + "Ui");
    rowObject.transform().anchoredPosition = {0, y};
    *row = rowObject.GetComponent<CardParameterUi>();
    // The six rows lie at 180, 128, 76, 24, -28 and -80, which leaves y at -132 for the title
    // below. Another row would move the title and both texts down by 52.
    y -= 52;
  }
  ui._miscTitleText = WidgetParts::ChildLabel("MiscTitleText", root, {480, 40}, {0, y});
  ui._supportEffectText = WidgetParts::ChildLabel("SupportEffectText", root, {480, 80}, {0, y - 60});
  // The offsets differ because the heights do: 80 units centred at y - 60 and 40 centred at y - 40
  // both begin at y - 20, right under the title.
  ui._attackCountTypeText = WidgetParts::ChildLabel("AttackCountTypeText", root, {480, 40}, {0, y - 40});
  return root;
}

}  // namespace Vantor
