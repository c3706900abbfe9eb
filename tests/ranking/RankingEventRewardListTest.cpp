/*
 * Tests the reward list of a ranking event, first as data and then as a screen. The static
 * builders turn replaced table rows into rank bands and score rewards, which are compared without
 * opening a scene. The screen tests open the scene for an event id, switch between the rank and
 * score tabs, and read the cells that are active at that moment. They also cover reward details,
 * an event without rewards and entry from the stage list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LocalizeUtil.h"
#include "data/RankingSettingData.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Graphic.h"
#include "framework/SceneName.h"
#include "framework/SelectableTab.h"
#include "items/ItemIconUi.h"
#include "missions/TrophyDetailPopup.h"
#include "ranking/RankingEventRewardListModel.h"
#include "ranking/RankingEventRewardListView.h"
#include "ranking/RankingEventStageSelectModel.h"
#include "ranking/RankingEventStageSelectView.h"
#include "RankingTestSupport.h"
#include "text/LocalizedString.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
using Model = RankingEventRewardListModel;
using Category = RankingEventRewardListScene::TabCategory;

// A rank cell reduced to its bounds and item ids. The defaulted equality compares the members in
// turn, so whole vectors of bands can be checked in one expectation.
struct Band {
  int32_t high;
  int32_t low;
  std::vector<int32_t> itemIds;
  bool operator==(const Band&) const = default;
};
// GoogleTest finds this operator through the type's namespace and prints readable bands on a
// mismatch, for example "2-3 [102 107 ]".
std::ostream& operator<<(std::ostream& out, const Band& band) {
  out << band.high << "-" << band.low << " [";
  for (int32_t id : band.itemIds) out << id << " ";
  return out << "]";
}
std::vector<Band> BandsOf(const std::vector<Model::RankRewardCellData>& cells) {
  std::vector<Band> bands;
  for (const auto& cell : cells) {
    Band band{cell.RankHigh, cell.RankLow, {}};
    for (const auto& item : cell.RewardItemDataList) band.itemIds.push_back(item.ItemId);
    bands.push_back(band);
  }
  return bands;
}

class RankingEventRewardListTest : public RankingScreenTest {
 protected:
  // Event 1 is the default because the sample data has rewards for it; event 9 is used below as
  // one without any.
  Model& Open(int32_t eventId = 1) {
    return OpenChildScreen<Model>(SceneName::RankingEventRewardList, [eventId](Model& model) { model.InitInfo(eventId); });
  }
  static RankingEventRewardListView& View() {
    return *UiDriver::Get("RankingEventRewardList/RankingEventRewardList").GetComponent<RankingEventRewardListView>();
  }
  template <class Cell>
  static std::vector<Cell*> Cells() {
    // Cells under a hidden list are skipped, so a tab that is not shown yields no cells. Sorting
    // by data index makes cells[0] the first entry of the list, independent of the order in which
    // objects are found.
    std::vector<Cell*> cells;
    for (Cell* cell : UiDriver::FindAll<Cell>())
      if (cell->gameObject().activeInHierarchy()) cells.push_back(cell);
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->dataIndex < b->dataIndex; });
    return cells;
  }
  // Takes the parents into account: an object that is itself active but sits under an inactive one
  // does not count as shown.
  static bool Shown(const engine::GameObject& object) { return object.activeInHierarchy(); }
  // Reads only the frame's own active flag, which tells the selected tab from the other one.
  static bool Focused(const engine::Ref<SelectableTab>& tab) { return tab->_frame->gameObject().activeSelf(); }
};

TEST_F(RankingEventRewardListTest, RankBandsRunFromOneToEachBorderWithTheirRowsById) {
  // The columns are id, event id, border, item id, item type and count. Each band starts one past
  // the previous border, so borders 1, 3, 10 and 100 give 1-1, 2-3, 4-10 and 11-100. The two rows
  // with border 3 share one band, with item 102 before 107 because row id 2 precedes 7. The row of
  // event 2 forms its own band 1-50.
  ReplaceTable(std::vector<RankingEventRewardPoolSettingData>{{7, 1, 3, 107, 2, 1},
                                                              {2, 1, 3, 102, 2, 1},
                                                              {5, 1, 1, 105, 2, 1},
                                                              {9, 1, 10, 109, 2, 1},
                                                              {1, 1, 100, 101, 2, 1},
                                                              {3, 2, 50, 103, 2, 1}});
  EXPECT_EQ(BandsOf(Model::BuildRankRewards(1)),
            (std::vector<Band>{{1, 1, {105}}, {2, 3, {102, 107}}, {4, 10, {109}}, {11, 100, {101}}}));
  EXPECT_EQ(BandsOf(Model::BuildRankRewards(2)), (std::vector<Band>{{1, 50, {103}}}));
  EXPECT_TRUE(Model::BuildRankRewards(9).empty());
}

TEST_F(RankingEventRewardListTest, ScoreRewardsGoByScoreKeepingTableOrderForEqualScores) {
  // The third column is the score needed. Sorting moves 5000 behind both 1000 rows, and items 22
  // and 23 keep their table order, so the sort has to be stable. Event 2's row is left out.
  ReplaceTable(std::vector<RankingEventTotalScoreRewardPoolSettingData>{
      {1, 1, 5000, 21, 2, 5}, {2, 1, 1000, 22, 2, 6}, {3, 1, 1000, 23, 2, 7}, {4, 2, 10, 24, 2, 8}});
  std::vector<std::pair<int32_t, int32_t>> got;
  for (const auto& cell : Model::BuildScoreRewards(1)) got.emplace_back(cell.Score, cell.RewardItemData.ItemId);
  EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{1000, 22}, {1000, 23}, {5000, 21}}));
  // Copies the item out, since the vector returned by the builder is gone at the end of this
  // statement.
  const auto one = Model::BuildScoreRewards(1).front().RewardItemData;
  EXPECT_EQ(one, ItemDataWithType(static_cast<ItemType>(2), 22, 6));
  EXPECT_TRUE(Model::BuildScoreRewards(9).empty());
}

TEST_F(RankingEventRewardListTest, TheRankTabListsTheBandsWithAnIconPerReward) {
  Open();
  EXPECT_EQ(View()._titleText->text,
            LocalizedString::ReplaceWithKey("rar_title", "name", LocalizeUtil::GetRankingEventName(1)));
  EXPECT_TRUE(Focused(View().ChangeCategoryRankButton));
  EXPECT_FALSE(Focused(View().ChangeCategoryScoreButton));
  EXPECT_TRUE(Shown(View()._rankRewardUi->gameObject()));
  EXPECT_FALSE(Shown(View()._scoreRewardUi->gameObject()));
  const auto cells = Cells<RankRewardCell>();
  // Guards the direct indexing below, which reaches up to cells[3].
  ASSERT_GE(cells.size(), 4u);
  // A band whose two bounds are equal is written as a single rank, the others as a range.
  EXPECT_EQ(cells[0]->_rankText->text, "Rank 1");
  EXPECT_EQ(cells[1]->_rankText->text, "Ranks 2 - 3");
  EXPECT_EQ(cells[3]->_rankText->text, "Ranks 11 - 100");
  // A cell has four icon slots. The first band has two rewards, so the two left over must be
  // switched off.
  std::vector<bool> slots;
  for (const auto& icon : cells[0]->_rewardIcons) slots.push_back(icon->gameObject().activeSelf());
  EXPECT_EQ(slots, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(cells[0]->_rewardIcons[0]->_countText->text, "1000");
  EXPECT_TRUE(ScreenLooksRight("RankingEventRewardList"));
  // The same state is checked again at two taller portrait sizes.
  EXPECT_TRUE(ScreenLooksRight("RankingEventRewardList_1440x2560", 1440, 2560));
  EXPECT_TRUE(ScreenLooksRight("RankingEventRewardList_1080x2400", 1080, 2400));
}

TEST_F(RankingEventRewardListTest, TheScoreTabShowsOnlyTheScoreListAndTheCurrentTabChangesNothing) {
  Open();
  Tap(View().ChangeCategoryScoreButton->Button);
  // The model's category is checked along with the tab frames and lists, so model and view cannot
  // drift apart unnoticed.
  EXPECT_EQ(dynamic_cast<Model*>(SceneLoader::CurrentSceneModel())->CurrentTabCategory(), Category::Score);
  EXPECT_FALSE(Focused(View().ChangeCategoryRankButton));
  EXPECT_TRUE(Focused(View().ChangeCategoryScoreButton));
  EXPECT_FALSE(Shown(View()._rankRewardUi->gameObject()));
  EXPECT_TRUE(Shown(View()._scoreRewardUi->gameObject()));
  const auto cells = Cells<ScoreRewardCell>();
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[0]->_scoreText->text, "10000 points");
  EXPECT_EQ(cells[0]->_rewardNameText->text, LocalizeUtil::GetNameByItemType(static_cast<ItemType>(2), 21) + "x50");
  EXPECT_EQ(cells[0]->_rewardIcon->_countText->text, "") << "the name carries the count";
  EXPECT_TRUE(ScreenLooksRight("RankingEventRewardList-score"));

  // Tapping the tab that is already selected must leave its list in place.
  Tap(View().ChangeCategoryScoreButton->Button);
  EXPECT_TRUE(Shown(View()._scoreRewardUi->gameObject()));
  Tap(View().ChangeCategoryRankButton->Button);
  EXPECT_TRUE(Shown(View()._rankRewardUi->gameObject()));
  // Switching back has to bring back the full rank list, not just its container.
  EXPECT_EQ(Cells<RankRewardCell>().size(), 5u);
}

TEST_F(RankingEventRewardListTest, ATapOrALongPressOnARewardOpensItsDetail) {
  Open();
  Tap(View().ChangeCategoryScoreButton->Button);
  // at() throws if there are fewer than four score rows, so a short list fails the test instead of
  // reading past the end.
  ui.Tap(Cells<ScoreRewardCell>().at(3)->_rewardIcon->gameObject());  // trophy 5
  ui.WaitIdle();
  const auto details = UiDriver::FindAll<TrophyDetailPopup>();
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(details[0]->_requirementsText->text, LocalizedString::Get("trophy_requirements_5"));
  Tap(details[0]->_closeButton);
  // Lets the closed popup finish going away before the next press on the list below.
  Step(30);

  // Held for 0.6 seconds, an item reward opens the detail scene on top of the reward list, which
  // stays on the stack. The trophy above opened a popup instead.
  ui.LongPress(Cells<ScoreRewardCell>().at(0)->_rewardIcon->gameObject(), 0.6);
  ui.WaitForScene(SceneName::ItemDetail);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", SceneName::RankingEventRewardList, SceneName::ItemDetail}));
}

TEST_F(RankingEventRewardListTest, AnEventWithoutRewardsShowsEmptyListsAndCloseCloses) {
  // Both tabs must cope with an empty list, and the close button must still work from there.
  Open(9);
  EXPECT_TRUE(Cells<RankRewardCell>().empty());
  Tap(View().ChangeCategoryScoreButton->Button);
  EXPECT_TRUE(Cells<ScoreRewardCell>().empty());
  Tap(View()._closeButton);
  ui.WaitForScene("Screen");
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
}

TEST_F(RankingEventRewardListTest, TheStageListOpensTheRewardsOfItsEvent) {
  const RankingEventData event(1, 7000, 4);
  OpenScreen<RankingEventStageSelectModel>(SceneName::RankingEventStageSelect,
                                           [event](RankingEventStageSelectModel& list) { list.InitInfo(event); });
  auto& list = *UiDriver::Get("RankingEventStageSelect/RankingEventStageSelect").GetComponent<RankingEventStageSelectView>();
  // The event id is not passed here: the stage list has to hand on the one from its own event.
  // Five rank cells match what event 1 shows when opened directly.
  Tap(list.RewardListButton);
  ui.WaitForScene(SceneName::RankingEventRewardList);
  EXPECT_EQ(Cells<RankRewardCell>().size(), 5u);
}

}  // namespace
}  // namespace Vantor::testing
