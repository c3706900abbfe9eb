/*
 * Checks the popup that lists a stage's conditions and effects, opened from a stage row or
 * directly, with or without an action and a deck's cards. Cards decide whether conditions are
 * evaluated; the confirming form with OK and Cancel needs an action as well, and otherwise the
 * popup has just Close. Tests compare the visible rows as plain values and count in started how
 * often the action ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/BattleStageSettingData.h"
#include "data/LocalizeUtil.h"
#include "framework/SceneName.h"
#include "stages/StageConditionPopup.h"
#include "stages/StageSelectListCellBase.h"
#include "stages/StageSelectModel.h"
#include "stages/StageSelectView.h"
#include "StageScreenSupport.h"
#include "text/LocalizedString.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

// Sample conditions: 1 requires character 11, 2 rejects unit type 3, 3 requires rarity 3 or
// more. Card 11001 is character 11, unit type 1, rarity 1; 252001 unit type 3; 21002 rarity 3.
class StageConditionPopupTest : public StageScreenFixture {
 protected:
  // Overwrites both lists of one stage, so an empty argument removes what the sample has; other
  // rows go back unchanged.
  static void SetConditions(int32_t stageId, std::vector<int32_t> conditions, std::vector<int32_t> effects) {
    auto stages = SampleRows<BattleStageSettingData>();
    for (BattleStageSettingData& stage : stages) {
      if (stage.id != stageId) continue;
      stage.required_condition_ids = conditions;
      stage.effect_ids = effects;
    }
    ReplaceTable(stages);
  }
  // Without an action an empty function is passed, and nullopt for the cards means no deck to
  // judge, not an empty deck. The returned reference is of use only until the popup is closed.
  StageConditionPopup& Open(int32_t stageId, bool withAction, std::optional<std::vector<int32_t>> cards) {
    std::function<void()> action;
    if (withAction) action = [this] { ++started; };
    StageConditionPopup& popup = OpenStageConditionPopup(stageId, action, std::move(cards));
    ui.WaitIdle();
    return popup;
  }
  // Null once the popup has closed, which the tests use to see that a button closed it.
  static StageConditionPopup* Popup() {
    auto popups = UiDriver::FindAll<StageConditionPopup>();
    return popups.empty() ? nullptr : popups.front();
  }
  // One visible condition row. All three flags false means not evaluated; a failed condition is
  // red with the not-satisfied icon.
  struct Line {
    std::string text;
    bool red;
    bool satisfiedIcon;
    bool notSatisfiedIcon;
    bool operator==(const Line&) const = default;
  };
  // Hidden rows are skipped, so the result holds no more lines than the popup has rows, even for a
  // stage with more conditions.
  static std::vector<Line> Lines(const StageConditionPopup& popup) {
    std::vector<Line> lines;
    for (const auto& row : popup._conditionRows)
      if (Shown(row))
        lines.push_back({Text(row->_text), row->_text->color == StageRequiredConditionTextUi::UnsatisfiedColor,
                         Shown(row->_satisfiedIcon), Shown(row->_notSatisfiedIcon)});
    return lines;
  }
  // Builds the expected text from the same localised strings, so the tests do not depend on the
  // wording.
  static std::string Condition(const char* key, const std::string& target) {
    return LocalizedString::ReplaceWithKey(key, "target", target);
  }

  int started = 0;
};

TEST_F(StageConditionPopupTest, FromAListRowNothingIsEvaluatedAndOnlyCloseShows) {
  // The next test shows stage 1000 without conditions or effects, so both are put in before the
  // list is opened; otherwise its row would have no condition button.
  SetConditions(1000, {1, 2}, {1});
  OpenScreen<StageSelectModel>(SceneName::StageSelect);
  auto& view = *dynamic_cast<StageSelectView*>(SceneLoader::CurrentSceneView());
  auto* row = dynamic_cast<StageSelectListCellBase*>(view._stageScroller->ActiveCellViews().at(0));
  ASSERT_TRUE(Shown(row->_stageConditionButton));
  Tap(row->_stageConditionButton);
  StageConditionPopup* popup = Popup();
  ASSERT_TRUE(popup);
  EXPECT_EQ(Text(popup->_titleText), LocalizedString::Get("src_title_info"));
  EXPECT_EQ(Lines(*popup), (std::vector<Line>{{Condition("src_condition_2_1", LocalizeUtil::GetCharaName(11)), false, false, false},
                                              {Condition("src_condition_3_2", LocalizeUtil::GetUnitTypeText(3)), false, false, false}}));
  EXPECT_FALSE(Shown(popup->_notSatisfiedText));
  EXPECT_FALSE(Shown(popup->_noConditionText));
  EXPECT_TRUE(Shown(popup->_closeButton));
  EXPECT_FALSE(Shown(popup->_okButton));
  EXPECT_FALSE(Shown(popup->_cancelButton));
  EXPECT_EQ(Text(popup->_effectTexts[0]), LocalizeUtil::GetStageEffectText(1));
  EXPECT_FALSE(Shown(popup->_effectTexts[1]));
  EXPECT_TRUE(ScreenLooksRight("StageConditionPopup-info"));
  Tap(popup->_closeButton);
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(StageConditionPopupTest, AStageWithoutConditionsOrEffectsHasNoConditionButton) {
  OpenScreen<StageSelectModel>(SceneName::StageSelect);
  auto& view = *dynamic_cast<StageSelectView*>(SceneLoader::CurrentSceneView());
  auto* row = dynamic_cast<StageSelectListCellBase*>(view._stageScroller->ActiveCellViews().at(0));
  EXPECT_FALSE(Shown(row->_stageConditionButton));
  // Opened directly, the popup still works for such a stage and says for each part that there is
  // none.
  StageConditionPopup& popup = Open(1000, false, std::nullopt);
  EXPECT_TRUE(Shown(popup._noConditionText));
  EXPECT_TRUE(Shown(popup._noEffectText));
  EXPECT_TRUE(Lines(popup).empty());
}

TEST_F(StageConditionPopupTest, ADeckWithARejectedCardCannotStart) {
  // Card 252001 has the rejected unit type 3, and one such card fails the condition although 11001
  // is fine.
  StageConditionPopup& popup = Open(2003, true, std::vector<int32_t>{252001, 11001});
  EXPECT_EQ(Text(popup._titleText), LocalizedString::Get("src_title_confirm"));
  EXPECT_EQ(Text(popup._okButtonText), LocalizedString::Get("src_ok"));
  EXPECT_EQ(Lines(popup),
            (std::vector<Line>{{Condition("src_condition_3_2", LocalizeUtil::GetUnitTypeText(3)), true, false, true}}));
  EXPECT_TRUE(Shown(popup._notSatisfiedText));
  EXPECT_FALSE(popup._okButton->enabled());
  EXPECT_TRUE(ScreenLooksRight("StageConditionPopup"));
  ui.TapAt(UiDriver::CenterOf(popup._okButton->gameObject()));
  ui.WaitIdle();
  ASSERT_NE(Popup(), nullptr) << "the disabled OK does nothing";
  Tap(popup._cancelButton);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(started, 0);
}

TEST_F(StageConditionPopupTest, TheDecksConditionButtonEvaluatesWithOnlyClose) {
  StageConditionPopup& popup = Open(2003, false, std::vector<int32_t>{252001});
  EXPECT_EQ(Text(popup._titleText), LocalizedString::Get("src_title_info"));
  EXPECT_EQ(Lines(popup),
            (std::vector<Line>{{Condition("src_condition_3_2", LocalizeUtil::GetUnitTypeText(3)), true, false, true}}));
  EXPECT_TRUE(Shown(popup._notSatisfiedText));
  EXPECT_TRUE(Shown(popup._closeButton));
  EXPECT_FALSE(Shown(popup._okButton));
  Tap(popup._closeButton);
  EXPECT_EQ(started, 0);
}

// Mend: only the conditions the popup had rows for were evaluated, so a deck missing the fourth
// could start.
TEST_F(StageConditionPopupTest, AnUnmetConditionBeyondTheRowsStillStopsTheStart) {
  // Card 11001 meets the first three conditions, which fill the three rows, and with rarity 1
  // fails the fourth. So every visible row is satisfied while OK stays disabled, and the reason
  // shows in the not-satisfied text and in EvaluateConditions.
  SetConditions(1000, {1, 1, 1, 3}, {});
  StageConditionPopup& popup = Open(1000, true, std::vector<int32_t>{11001});
  ASSERT_EQ(popup._conditionRows.size(), 3u);
  for (const Line& line : Lines(popup)) EXPECT_TRUE(line.satisfiedIcon) << line.text;
  EXPECT_TRUE(Shown(popup._notSatisfiedText));
  EXPECT_FALSE(popup._okButton->enabled());
  EXPECT_EQ(StageConditionPopup::EvaluateConditions(1000, std::vector<int32_t>{11001}),
            (std::vector<bool>{true, true, true, false}));
  Tap(popup._cancelButton);

  // Adding 21002 with rarity 3 meets the last condition though 11001 stays in the deck: the
  // requirement needs one fitting card, not a whole deck of them.
  StageConditionPopup& met = Open(1000, true, std::vector<int32_t>{11001, 21002});
  EXPECT_FALSE(Shown(met._notSatisfiedText));
  EXPECT_TRUE(met._okButton->enabled());
  Tap(met._okButton);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(started, 1) << "OK starts after closing";
}

TEST_F(StageConditionPopupTest, AnActionWithoutCardsIsInformationOnly) {
  StageConditionPopup& popup = Open(2003, true, std::nullopt);
  EXPECT_EQ(Text(popup._titleText), LocalizedString::Get("src_title_info"));
  // With no deck to judge there is nothing to confirm, so the action is not offered and started
  // stays 0.
  EXPECT_FALSE(Shown(popup._okButton));
  Tap(popup._closeButton);
  EXPECT_EQ(started, 0);
}

}  // namespace
}  // namespace Vantor::testing
