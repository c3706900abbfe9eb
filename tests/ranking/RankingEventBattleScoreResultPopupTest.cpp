/*
 * Shows the score popup with known numbers and checks both its labels and its way out. The fixture
 * installs its own texts, enters a scene called Battle and builds result data in which only the
 * two bonus percentages vary. One test compares label strings, then shows the same popup again
 * with other percentages; the other taps Next and follows the popup until it is gone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/TestScreens.h"
#include "ranking/RankingEventBattleScoreResultPopup.h"
#include "text/TestTexts.h"

namespace Vantor::testing {
namespace {

class RankingScorePopupTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    // Both keys feed expected labels: 301 is the stage id used in Data, and the count template
    // takes its number unchanged, so a count of 1 reads "1 times".
    texts_.emplace(TestTexts::Texts{{"ba_ran_count", "${count} times"}, {"stage_name_301", "Ranking Stage"}});
    RegisterScreen("Battle");
    Loader().TransitionScene("Battle");
    Settle();
  }
  void TearDown() override {
    // Teardown mirrors SetUp: the texts were installed after the base fixture was ready, so they
    // go before it is torn down.
    texts_.reset();
    FrameworkFixture::TearDown();
  }

  static RankingEventBattleScoreResultData Data(int32_t timeBonus, int32_t cardBonus) {
    Network::ApiResponseSchema::Definition::ScoreDetail detail{.stage_clear = 1000,
                                                               .max_damage = 200,
                                                               .knocked_out_count = 300,
                                                               .critical_hit_count = 40,
                                                               .leader_skill_count = 50,
                                                               .item_used_count = 6,
                                                               .time_bonus_percentage = timeBonus,
                                                               .card_bonus_percentage = cardBonus};
    // The positional order is score, stage id, cleared seconds, used items, detail, max damage,
    // knocked out, critical hits, leader skills. 3723 seconds is 1 hour, 2 minutes and 3 seconds,
    // hence "01:02:03". The values differ from each other so that swapped labels are noticed.
    return RankingEventBattleScoreResultData(2345, 301, 3723, 2, detail, 98765, 12, 7, 1);
  }

 private:
  std::optional<TestTexts> texts_;
};

TEST_F(RankingScorePopupTest, ShowsEveryScoreWithItsCountTheClearedTimeAndTheTwoFactors) {
  auto& popup = GlobalCanvas::AddPopupToForefrontInScene<RankingEventBattleScoreResultPopup>(
      BuildRankingEventBattleScoreResultPopup);
  popup.Show(Data(150, 100), {});
  const std::vector<std::pair<engine::Ref<engine::Label>, std::string>> expected = {
      {popup._totalScoreText, "+2345"},         {popup._stageNameText, "Ranking Stage"},
      {popup._stageClearScoreText, "+1000"},    {popup._maxDamageResultText, "98765"},
      {popup._maxDamageScoreText, "+200"},      {popup._defeatedResultText, "12 times"},
      {popup._defeatedScoreText, "+300"},       {popup._criticalHitResultText, "7 times"},
      {popup._criticalHitScoreText, "+40"},     {popup._leaderSkillResultText, "1 times"},
      {popup._leaderSkillScoreText, "+50"},     {popup._usedItemResultText, "2 times"},
      {popup._usedItemScoreText, "+6"},         {popup._clearTimeText, "01:02:03"},
      {popup._clearTimeMultiplierText, "x1.50"}, {popup._bonusCardMultiplierText, "x1.00"},
  };
  for (const auto& [label, text] : expected) {
    // Adds the label's object name to a failure, since the loop would otherwise report the same
    // line for each pair.
    SCOPED_TRACE(label->gameObject().name());
    EXPECT_EQ(label->text, text);
  }
  // The factor is the percentage divided by 100 with two decimals. 7 must be padded to "x0.07",
  // and 1005 shows that factors of ten and more are not cut off.
  for (auto [percentage, text] : {std::pair{125, "x1.25"}, std::pair{115, "x1.15"}, std::pair{7, "x0.07"},
                                  std::pair{0, "x0.00"}, std::pair{1005, "x10.05"}}) {
    popup.Show(Data(percentage, percentage), {});
    EXPECT_EQ(popup._clearTimeMultiplierText->text, text);
    EXPECT_EQ(popup._bonusCardMultiplierText->text, text);
  }
}

TEST_F(RankingScorePopupTest, NextHidesAndDestroysThePopupBeforeGoingOn) {
  auto& popup = GlobalCanvas::AddPopupToForefrontInScene<RankingEventBattleScoreResultPopup>(
      BuildRankingEventBattleScoreResultPopup);
  // The reference tests false once the popup is destroyed, so it can be checked after the raw
  // popup reference is no longer usable.
  engine::Ref<RankingEventBattleScoreResultPopup> ref(popup);
  int next = 0;
  // Starts as true so that the final check also fails if the callback never runs.
  bool aliveAtNext = true;
  popup.Show(Data(100, 100), [&] {
    ++next;
    aliveAtNext = ref && !ref->IsPendingDestroy() && !ref->gameObject().IsPendingDestroy();
  });
  Step(30);
  engine::testing::UiDriver driver([this] { Step(); });
  driver.Tap(popup._nextButton->gameObject());
  EXPECT_EQ(next, 0);  // the hide animation runs first
  Step(30);
  EXPECT_EQ(next, 1);
  EXPECT_FALSE(aliveAtNext);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace Vantor::testing
