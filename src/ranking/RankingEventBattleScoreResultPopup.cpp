/*
 * Builds the score popup in code and fills it with one battle's result.
 * BuildRankingEventBattleScoreResultPopup creates the window and stores references to its labels
 * and button in the component; the texts stay unset until Show is called on it. Show then writes
 * the results, points and multipliers, connects the Next button and starts the opening animation.
 */
#include "ranking/RankingEventBattleScoreResultPopup.h"

#include <cstdint>
#include <string>

#include "data/LocalizeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvasBuilder.h"
#include "framework/WidgetParts.h"
#include "text/DateUtil.h"
#include "text/LocalizedString.h"
#include "util/Format.h"

namespace Vantor {

namespace {

using WidgetParts::SetText;

// The sign is fixed text: 1200 gives "+1200" and 0 gives "+0".
std::string Plus(int32_t score) {
  std::string text = "+";
  text += std::to_string(score);
  return text;
}

// The words around the number come from the localized text, whose "count" placeholder is replaced.
std::string Count(int32_t count) { return LocalizedString::ReplaceWithKey("ba_ran_count", "count", count); }

// A percentage as its factor: 150 is "x1.50". The double nearest to the hundredth reads back
// as that decimal, so no binary digit shows.
std::string Multiplier(int32_t percentage) { return Format::Composite("x{0:0.00}", percentage / 100.0); }

}  // namespace

void RankingEventBattleScoreResultPopup::Show(const RankingEventBattleScoreResultData& data,
                                              std::function<void()> onClickNextButton) {
  // The click arrives long after Show has returned, so the callback holds a reference that can be
  // tested instead of a bare this. If the popup is gone by then, the click does nothing and
  // onClickNextButton does not run.
  engine::Ref<RankingEventBattleScoreResultPopup> self(this);
  if (_nextButton) {
    _nextButton->SetOnPointerClickCallback([self, onClickNextButton](engine::PointerEventData&) {
      if (self) DestroyPopupThen(self->gameObject(), self->_popupRoot.Get(), onClickNextButton);
    });
  }
  // Refers into the caller's data, which is fine only because it is used up within this call; the
  // click callback does not capture it.
  const auto& detail = data.ScoreDetail;
  SetText(_totalScoreText, Plus(data.Score));
  SetText(_stageNameText, LocalizeUtil::GetStageName(data.StageId));
  SetText(_stageClearScoreText, Plus(detail.stage_clear));
  SetText(_maxDamageResultText, std::to_string(data.MaxDamage));
  SetText(_maxDamageScoreText, Plus(detail.max_damage));
  SetText(_defeatedResultText, Count(data.KnockedOutCount));
  SetText(_defeatedScoreText, Plus(detail.knocked_out_count));
  SetText(_criticalHitResultText, Count(data.CriticalAttackHitCount));
  SetText(_criticalHitScoreText, Plus(detail.critical_hit_count));
  SetText(_leaderSkillResultText, Count(data.LeaderSkillCount));
  SetText(_leaderSkillScoreText, Plus(detail.leader_skill_count));
  SetText(_usedItemResultText, Count(data.UsedItemCount));
  SetText(_usedItemScoreText, Plus(detail.item_used_count));
  SetText(_clearTimeText, DateUtil::TimeToString(data.ClearedSec));
  // The bonuses are percentages shown as factors, unlike the points above, which carry a plus
  // sign.
  SetText(_clearTimeMultiplierText, Multiplier(detail.time_bonus_percentage));
  SetText(_bonusCardMultiplierText, Multiplier(detail.card_bonus_percentage));
  // Started last, so the window opens with its texts already in place.
  if (_popupRoot) AnimationUtil::PlayPopupShowAnimation(*_popupRoot);
}

engine::GameObject& BuildRankingEventBattleScoreResultPopup(engine::GameObject& parent) {
  engine::GameObject& root = BuildPopupRoot(parent, "RankingEventBattleScoreResultPopup");
  auto& popup = root.AddComponent<RankingEventBattleScoreResultPopup>();
  engine::GameObject& window = engine::GameObject::Create("Window", &root);
  window.transform().sizeDelta = {960, 1500};
  window.AddComponent<engine::Image>();
  popup._popupRoot = window.AddComponent<engine::CanvasGroup>();
  popup._totalScoreText = AddPopupLabel(window, "TotalScoreText", {0, 620}, {800, 90});
  popup._stageNameText = AddPopupLabel(window, "StageNameText", {0, 520}, {800, 70});
  // Describes one line of the breakdown. The pointers lead to the popup's own members, so the loop
  // below can store each new label where Show looks for it.
  struct Row {
    const char* result;
    const char* score;
    engine::Ref<engine::Label>* resultField;
    engine::Ref<engine::Label>* scoreField;
  };
  // The order here is the order on screen. The stage-clear line has points but no measured result,
  // hence its null name and field; a score field is required in every row.
  const Row rows[] = {
      {nullptr, "StageClearScoreText", nullptr, &popup._stageClearScoreText},
      {"MaxDamageResultText", "MaxDamageScoreText", &popup._maxDamageResultText, &popup._maxDamageScoreText},
      {"DefeatedResultText", "DefeatedScoreText", &popup._defeatedResultText, &popup._defeatedScoreText},
      {"CriticalHitResultText", "CriticalHitScoreText", &popup._criticalHitResultText, &popup._criticalHitScoreText},
      {"LeaderSkillResultText", "LeaderSkillScoreText", &popup._leaderSkillResultText, &popup._leaderSkillScoreText},
      {"UsedItemResultText", "UsedItemScoreText", &popup._usedItemResultText, &popup._usedItemScoreText},
  };
  // Shared by the loop and the lines after it. The six rows land at 400, 290, 180, 70, -40 and
  // -150, and y leaves the loop at -260.
  float y = 400;
  for (const Row& row : rows) {
    // Results go in the column at x -150 and points in the one at x 250.
    if (row.resultField) *row.resultField = AddPopupLabel(window, row.result, {-150, y}, {400, 70});
    *row.scoreField = AddPopupLabel(window, row.score, {250, y}, {300, 70});
    y -= 110;
  }
  // Placed at the y left by the loop, -260, with the card bonus one step further at -370. A row
  // added to the table moves both by another 110, towards the Next button, which stays fixed at
  // -620.
  popup._clearTimeText = AddPopupLabel(window, "ClearTimeText", {-150, y}, {400, 70});
  popup._clearTimeMultiplierText = AddPopupLabel(window, "ClearTimeMultiplierText", {250, y}, {300, 70});
  popup._bonusCardMultiplierText = AddPopupLabel(window, "BonusCardMultiplierText", {250, y - 110}, {300, 70});
  popup._nextButton = AddPopupButton(window, "NextButton", {0, -620});
  return root;
}

}  // namespace Vantor
