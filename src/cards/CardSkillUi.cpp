/*
 * Fills a card's skill rows and its leader skill text from the setting data. CardSkillUi passes
 * each row the card id, a skill number and whether enough skills are unlocked; the row then looks
 * up its effects and its unlocking rank, and either hides itself or joins the effects into one
 * description. The leader skill has a single text that LocalizeUtil makes whole. The builders
 * create the objects and fill the references that the updates write through.
 */
#include "cards/CardSkillUi.h"

#include <optional>
#include <string>

#include "data/LocalizeUtil.h"
#include "data/SettingDataUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/ToggleableObject.h"
#include "framework/WidgetParts.h"
#include "records/BattleEffectTypes.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

using WidgetParts::SetText;

// A limit list counts only at exactly this length. With any other length, an empty list included,
// the effect is described without a limit.
constexpr std::size_t kLimitListLength = 5;

// Gives 0 for an index before the start or past the end, so a short or empty list needs no check
// by the caller.
int32_t EntryOrZero(const std::vector<int32_t>& list, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : 0;
}

std::string SkillDescription(const RecordList<BattlePlayerSkillEffectSettingData>& rows, int32_t skillLevel) {
  // Levels count from 1 and lists from 0: level 3 reads entry 2. Level 0 gives -1, which
  // EntryOrZero turns into the value 0, while the at() on a limit list throws.
  const int32_t index = skillLevel - 1;
  const std::string delimiter = LocalizedString::Get("ef_delimiter");
  std::string text;
  bool first = true;
  for (const auto& row : rows) {
    std::optional<int32_t> limit;
    if (row.effect_value_limit_list.size() == kLimitListLength)
      limit = row.effect_value_limit_list.at(static_cast<std::size_t>(index));
    // The delimiter goes between descriptions only, so a single effect shows none and three
    // effects show two.
    if (!first) text += delimiter;
    first = false;
    text += LocalizeUtil::GetContinuousEffectDesc(
        static_cast<BattleContinuousEffectRequiredConditionType>(row.required_condition_type),
        row.required_condition_value, static_cast<BattleContinuousEffectType>(row.effect_type),
        static_cast<BattleTargetUnitRangeType>(row.affected_unit_range),
        static_cast<BattleUnitType>(row.affected_unit_type), static_cast<BattleUnitType>(row.opponent_unit_type),
        EntryOrZero(row.effect_value_list, index), std::nullopt, EntryOrZero(row.extra_propability_list, index),
        limit);
  }
  return text;
}

}  // namespace

void CardSkillInfo::UpdateView(int32_t cardId, int32_t skillNumber, int32_t skillLevel, bool isUnlocked) {
  // Hidden first, so that the early return below also clears a row that showed a skill of another
  // card before.
  gameObject().SetActive(false);
  const auto rows = SettingDataUtil::GetBattlePlayerSkillEffectSettingDataList(cardId, skillNumber);
  const std::optional<int32_t> unlockedRank = SettingDataUtil::GetBattleSkillUnlockedRank(cardId, skillNumber);
  // The rank must be present from here on, because the locked text dereferences it without a
  // further test.
  if (rows.empty() || !unlockedRank) return;
  gameObject().SetActive(true);
  // Name and locked text exclude each other: the one that does not apply is set to empty, so
  // nothing stays from an earlier update. The description is written in both states, so a locked
  // skill can still be read.
  SetText(_nameText, isUnlocked ? LocalizedString::ReplaceWithKey("card_sk_name", "number", skillNumber) : "");
  SetText(_descText, SkillDescription(rows, skillLevel));
  if (ToggleableObject* base = _toggleableBaseImage.Get()) base->SetIsOn(isUnlocked);
  SetText(_lockedText, isUnlocked ? "" : LocalizedString::ReplaceWithKey("ce_skill_locked", "rank", *unlockedRank));
}

void CardSkillUi::UpdateView(const CardParameterData& parameterData) {
  for (int n = 1; n <= InfoListSize; ++n) {
    // Skills unlock in order of their number: with an unlocked count of 2, rows 1 and 2 are
    // unlocked and row 3 is locked.
    if (CardSkillInfo* info = _skillInfoList[static_cast<std::size_t>(n - 1)].Get())
      info->UpdateView(parameterData.CardId(), n, parameterData.SkillLevel(), parameterData.UnlockedSkillCount() >= n);
  }
}

void CardLeaderSkillUi::UpdateView(int32_t cardId, int32_t leaderSkillLevel) {
  SetText(_descText, LocalizeUtil::GetLeaderSkillDesc(cardId, leaderSkillLevel, LocalizedString::Get("ef_delimiter")));
}

engine::GameObject& BuildCardSkillInfo(engine::GameObject& parent) {
  auto& root = WidgetParts::Child("CardSkillInfo", parent, {900, 160});
  auto& info = root.AddComponent<CardSkillInfo>();
  auto& base = WidgetParts::Child("BaseImage", root, {900, 160});
  // The first sprite is the one for the on state, which UpdateView selects for an unlocked skill.
  info._toggleableBaseImage =
      WidgetParts::AddToggle(base, WidgetParts::BuiltinSprite("card_skill_base_on", {900, 160}),
                             WidgetParts::BuiltinSprite("card_skill_base_off", {900, 160}), {900, 160});
  info._nameText = WidgetParts::ChildLabel("NameText", root, {400, 40}, {-230, 50});
  info._descText = WidgetParts::ChildLabel("DescText", root, {860, 100}, {0, -20}, 24);
  info._lockedText = WidgetParts::ChildLabel("LockedText", root, {400, 40}, {230, 50});
  return root;
}

engine::GameObject& BuildCardSkillUi(engine::GameObject& parent) {
  auto& root = WidgetParts::Child("CardSkillUi", parent, {900, 500});
  auto& ui = root.AddComponent<CardSkillUi>();
  for (int i = 0; i < CardSkillUi::InfoListSize; ++i) {
    auto& row = BuildCardSkillInfo(root);
    // BuildCardSkillInfo gives each row the same name; the number tells the three siblings apart.
    row.SetName("CardSkillInfo" + std::to_string(i + 1));
    // The rows sit at y 170, 0 and -170. At 160 high they leave gaps of 10 and fill the root's
    // height of 500 exactly.
    row.transform().anchoredPosition = {0, 170.0f - 170.0f * static_cast<float>(i)};
    ui._skillInfoList[static_cast<std::size_t>(i)] = row.GetComponent<CardSkillInfo>();
  }
  return root;
}

engine::GameObject& BuildCardLeaderSkillUi(engine::GameObject& parent) {
  auto& root = WidgetParts::Child("CardLeaderSkillUi", parent, {900, 120});
  auto& ui = root.AddComponent<CardLeaderSkillUi>();
  ui._descText = WidgetParts::ChildLabel("DescText", root, {860, 120}, {}, 24);
  return root;
}

}  // namespace Vantor
