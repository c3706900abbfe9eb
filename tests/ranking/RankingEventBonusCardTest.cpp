/*
 * Opens the bonus card screen for an event at a fixed time and compares the model's list with the
 * rows on screen. Open hands the event id to the model and waits until the UI is idle, after which
 * View and Rows read the live scene. The tests cover which cards are listed, their order, the
 * bonus texts, the way back and the moment before the cards start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/testing/UiDriver.h"
#include "framework/SceneName.h"
#include "items/ItemIconUi.h"
#include "ranking/RankingEventBonusCardModel.h"
#include "ranking/RankingEventBonusCardView.h"
#include "stages/StageScreenSupport.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

// The sample ranking event 1's cards 71001 and 61001 count from 1767225600.
class RankingEventBonusCardTest : public StageScreenFixture {
 protected:
  static RankingEventBonusCardView& View() {
    return *UiDriver::Get("RankingEventBonusCard/RankingEventBonusCard").GetComponent<RankingEventBonusCardView>();
  }
  // Keeps the active cells of the row type and sorts them by data index, so rows[i] matches the
  // i-th model entry whatever order the scroller holds its cells in.
  static std::vector<RankingEventBonusCardListCell*> Rows() {
    std::vector<RankingEventBonusCardListCell*> rows;
    for (engine::ScrollerCellView* cell : View()._scroller->ActiveCellViews())
      if (auto* row = dynamic_cast<RankingEventBonusCardListCell*>(cell)) rows.push_back(row);
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->dataIndex < b->dataIndex; });
    return rows;
  }
  static std::vector<std::string> Texts(const std::vector<engine::Ref<engine::Label>>& labels) {
    std::vector<std::string> out;
    for (const auto& label : labels) out.push_back(Text(label));
    return out;
  }
  RankingEventBonusCardModel& Open(int32_t eventId) {
    // The event id is captured by value, so the initializer does not depend on this function's
    // parameter.
    auto& model = OpenChildScreen<RankingEventBonusCardModel>(
        SceneName::RankingEventBonusCard, [eventId](RankingEventBonusCardModel& list) { list.InitInfo(eventId); });
    ui.WaitIdle();
    return model;
  }
};

TEST_F(RankingEventBonusCardTest, TheEventsCardsListedFromTheirStartInTableOrderWithBonusesInPercent) {
  SetNow(1767300000);
  // With the clock at 1767300000, id 4 starts exactly now and is listed, while id 2 starts one
  // second later and is not. Id 3 belongs to event 2. The remaining ids stay in table order, 4, 1,
  // 5, which differs from both id order and start order.
  ReplaceTable(std::vector<RankingEventBonusCardPoolSettingData>{
      {.id = 4, .ranking_event_id = 1, .started_at = 1767300000, .card_id = 61001, .bonus_pool_id = 2},
      {.id = 2, .ranking_event_id = 1, .started_at = 1767300001, .card_id = 71001, .bonus_pool_id = 1},
      {.id = 3, .ranking_event_id = 2, .started_at = 0, .card_id = 71001, .bonus_pool_id = 1},
      {.id = 1, .ranking_event_id = 1, .started_at = 0, .card_id = 41001, .bonus_pool_id = 1},
      {.id = 5, .ranking_event_id = 1, .started_at = 0, .card_id = 21002, .bonus_pool_id = 99},
  });
  RankingEventBonusCardModel& model = Open(1);
  std::vector<int32_t> ids;
  for (const auto& cell : model.CellDataList()) ids.push_back(cell.SettingData.id);
  EXPECT_EQ(ids, (std::vector<int32_t>{4, 1, 5}));
  EXPECT_EQ(Text(View()._titleText), "Tower Trial: bonus cards");
  auto rows = Rows();
  // Stops the test here on a wrong count, because the checks below index the rows directly.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(Text(rows[1]->_cardNameText), "[Charging Rider] Dara");
  EXPECT_EQ(Texts(rows[0]->_bonusTextList), (std::vector<std::string>{"+10%", "+15%", "+20%", "+30%", "+50%"}));
  EXPECT_EQ(Texts(rows[1]->_bonusTextList), (std::vector<std::string>{"+20%", "+30%", "+40%", "+60%", "+100%"}));
  // Id 5 refers to pool 99, yet the card keeps its row: its five bonus labels are blank rather
  // than "+0%".
  EXPECT_EQ(Texts(rows[2]->_bonusTextList), (std::vector<std::string>(5, ""))) << "no pool, no bonus";
  EXPECT_TRUE(ScreenLooksRight("RankingEventBonusCard"));

  // Going back must leave just the scene underneath on the stack, with the card list removed.
  ui.Tap(View()._backButton->gameObject());
  WaitForSceneReal("Screen");
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
}

TEST_F(RankingEventBonusCardTest, BeforeItsCardsStartTheListIsEmpty) {
  // One second before the sample cards' start at 1767225600, so the model's list and the rows are
  // both empty.
  SetNow(1767225599);
  EXPECT_TRUE(Open(1).CellDataList().empty());
  EXPECT_TRUE(Rows().empty());
}

}  // namespace
}  // namespace Vantor::testing
