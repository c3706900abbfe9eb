/*
 * Plays the scenarios that come with the sample game, with its own tables and texts instead of
 * rows made by a test. One test goes through all five and compares the rows shown with those the
 * table gives, the other stops in the middle of a message and compares the screen with reference
 * pictures. Both rely on the fixture to open the scenario, wait and tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LocalizeUtil.h"
#include "data/MasterData.h"
#include "scenario/ScenarioTestSupport.h"

namespace Vantor {
namespace {

class SampleScenario : public testing::ScenarioFixture {
 protected:
  // The sample game's rows of a scenario, in table order.
  static std::vector<int32_t> RowsOf(int32_t scenarioId) {
    std::vector<int32_t> ids;
    bool inside = false;
    for (const ScenarioMessageSettingData& row : MasterData::Instance().ScenarioMessage()->Array()) {
      // A row with scenario 0 belongs to the one named last, so the flag changes only at rows that
      // name a scenario. For scenarios 1, 0, 0, 2 and the id 1, the first three rows are taken.
      if (row.scenario_id != 0) inside = row.scenario_id == scenarioId;
      if (inside) ids.push_back(row.id);
    }
    return ids;
  }
};

TEST_F(SampleScenario, EveryScenarioOfTheSampleGamePlaysThrough) {
  for (int32_t id = 1; id <= 5; ++id) {
    const std::vector<int32_t> expected = RowsOf(id);
    ASSERT_GE(expected.size(), 3u) << "scenario " << id;
    Open(id);
    std::vector<int32_t> shown;
    // Stops after at most one row more than expected. A scenario that runs on too far thus ends
    // the loop and fails the comparison below.
    while (IsOpen() && shown.size() <= expected.size()) {
      WaitUntilRevealed();
      shown.push_back(CurrentId());
      EXPECT_EQ(Controller().Message(), LocalizeUtil::GetScenarioMessage(CurrentId()));
      EXPECT_EQ(Controller().SpeakerText(), LocalizeUtil::GetScenarioSpeakerName(Model().CurrentMessage()->Setting.speaker_name_id));
      TapStage();
      // The last tap closes the scene, so the transition must be over before IsOpen is asked
      // again.
      ui.WaitIdle();
    }
    ui.WaitForScene("Screen");
    EXPECT_EQ(shown, expected) << "scenario " << id;
  }
  EXPECT_TRUE(reportedExceptions().empty()) << reportedExceptions().front();
}

TEST_F(SampleScenario, TheOpeningShowsItsBackgroundCharactersAndAHalfTypedMessage) {
  Open(1);
  // Row 1004: Mira stays, Tobin comes in and speaks.
  while (CurrentId() != 1004) Advance();
  // At least 25 characters, and the next check makes sure that the typing is not yet over, so that
  // the picture shows a partly typed message.
  ui.WaitUntil([] { return !View().IsPlayingSequence() && Controller().VisibleCharacterCount() >= 25; }, "typing");
  ASSERT_FALSE(Controller().HasFinished());
  ASSERT_EQ(View().CharacterList().size(), 2u);
  EXPECT_TRUE(View()._backgroundImage->sprite) << "the built-in background of row 1001";
  // The character who stayed comes first in the list and the newcomer second, so the lit speaker
  // is at index 1.
  EXPECT_EQ(View().CharacterList()[1].Character->color, engine::Color::White()) << "the speaker is lit";
  EXPECT_EQ(View().CharacterList()[0].Character->color, ScenarioView::ShadedColor);
  EXPECT_EQ(BgmName(), "bgm_02");
  EXPECT_TRUE(ScreenLooksRight("Scenario"));
  EXPECT_TRUE(ScreenLooksRight("Scenario_1440x2560", 1440, 2560));
}

}  // namespace
}  // namespace Vantor
