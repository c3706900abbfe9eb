/*
 * Checks which rewards an exploration slot shows and which are still locked. The fixture installs
 * small tables, fixes the server time and swaps the icons' detail callback for one that records
 * the item id, so the tests read the shown icons by tapping them. The summary has room for five
 * icons: fixed rewards come first and random ones take what is left. The popup opened from it adds
 * the locked rewards of the next level and a line on the random draws. A running slot uses the
 * level stored with it, an idle one the bastion's current level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MasterDataTestTables.h"
#include "engine/ui/Graphic.h"
#include "exploration/ExplorationModel.h"
#include "exploration/ExplorationView.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/ScreenFixture.h"
#include "items/ItemIconUi.h"
#include "network/ServerTime.h"
#include "player/UserData.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
using Record = ExplorationModel::ExplorationStatusRecord;
constexpr int64_t Now = 1'800'000'000;

ItemSettingData Item(int32_t id) {
  ItemSettingData row;
  row.id = id;
  row.rarity = 1;
  row.type = static_cast<int32_t>(ItemType::CraftMaterial);
  return row;
}

// The place and its reward pool share one id, so pool 2 belongs to place 2. randomLevels has one
// entry for each draw: the level at which that draw opens.
ExplorablePointSettingData Place(int32_t id, std::vector<int32_t> randomLevels) {
  ExplorablePointSettingData row;
  row.id = id;
  row.required_sec = 600;
  row.explorable_unlocked_level = 1;
  row.random_reward_unlocked_levels = std::move(randomLevels);
  row.random_reward_pool_id = id;
  return row;
}

ExploringFixedRewardSettingData Fixed(int32_t id, int32_t place, int32_t level, int32_t item) {
  return {.id = id, .exploration_id = place, .unlocked_level = level, .item_id = item, .item_count = 2};
}

// Count and rate are 1 throughout, so neither can decide the order of the icons.
ExploringRandomRewardPoolSettingData Random(int32_t id, int32_t pool, int32_t level, int32_t item) {
  return {.id = id, .pool_id = pool, .item_id = item, .count = 1, .unlocked_level = level, .rate = 1};
}

BastionLevelSettingData Level(int32_t id) {
  BastionLevelSettingData row;
  row.id = id;
  row.explorable_count = 5;
  return row;
}

// The finish lies 300 seconds after the fixed time whether or not the slot is started, so the
// started flag alone tells a running slot from an idle one. Now + 300 still fits 32 bits.
Record Slot(int32_t place, int32_t level, bool started) {
  return {.id = place, .level = level, .members = std::vector<std::optional<int32_t>>(),
          .finished_at = static_cast<int32_t>(Now + 300), .started = started};
}

// Place 1: fixed rewards at levels 1, 1, 3 and 5, random items 5 and 6 at level 1 and 7 and 8
// at 2, draws [1, 1, 3, 3, 6]. Place 2: three fixed, four random. Place 3: five fixed, four random.
class ExplorationRewardTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    std::vector<ItemSettingData> items;
    // Ids 1 to 30 cover the rewards below, the highest of which is 29.
    for (int32_t id = 1; id <= 30; ++id) items.push_back(Item(id));
    std::vector<ExploringFixedRewardSettingData> fixed{Fixed(1, 1, 1, 1), Fixed(2, 1, 1, 2), Fixed(3, 1, 3, 3),
                                                       Fixed(4, 1, 5, 4)};
    for (int32_t i = 0; i < 3; ++i) fixed.push_back(Fixed(10 + i, 2, 1, 11 + i));
    for (int32_t i = 0; i < 5; ++i) fixed.push_back(Fixed(20 + i, 3, 1, 21 + i));
    std::vector<ExploringRandomRewardPoolSettingData> random{Random(1, 1, 1, 5), Random(2, 1, 1, 6),
                                                             Random(3, 1, 2, 7), Random(4, 1, 2, 8)};
    // i / 2 is whole-number division, so pool 2 gives items 15 and 16 at level 1 and 17 and 18 at
    // level 2, while pool 3 gives 26 to 29 at level 1. Row ids start at 10 and 20 to stay clear of
    // each other and of place 1's rows 1 to 4.
    for (int32_t i = 0; i < 4; ++i) {
      random.push_back(Random(10 + i, 2, 1 + i / 2, 15 + i));
      random.push_back(Random(20 + i, 3, 1, 26 + i));
    }
    TestTables()
        .With(std::move(items))
        .With(std::vector{Place(1, {1, 1, 3, 3, 6}), Place(2, {1}), Place(3, {1})})
        .With(std::move(fixed))
        .With(std::move(random))
        .With(std::vector{Level(1), Level(2), Level(3), Level(4), Level(5), Level(6)})
        .Install();
    ServerTime::Instance().SetServerTime(Now);
    // Marks the tutorial as already shown, so that it does not come up over the screen the tests
    // tap.
    UserData::Instance().ShownAdditionalTutorialList.push_back(AdditionalTutorial::Type::Exploration);
  }

  // The bastion level is set before the screen opens, because an idle slot takes its level from
  // there.
  ExplorationView& Open(int32_t bastionLevel, std::vector<Record> slots) {
    UserData::Instance().SetBastionLevel(bastionLevel);
    OpenScreen<ExplorationModel>(SceneName::Exploration,
                                 [slots](ExplorationModel& model) { model.UpdateListFromServerData(slots); });
    ExplorationView& view = *UiDriver::FindAll<ExplorationView>().front();
    // The recording callback goes to the view and to its reward part, which has a callback of its
    // own. UpdateView runs after both are set, so that the icons are filled again with the new
    // callback in place.
    view.ShowItemDetail = [this](ItemType, int32_t id) { tapped_.push_back(id); };
    view.RewardUi->ShowItemDetail = view.ShowItemDetail;
    view.RewardUi->UpdateView(view.GetCurrentSelectedPlaceStatus());
    return view;
  }
  // The item ids of the shown icons, read by tapping each.
  std::vector<int32_t> TapAll(const std::vector<ItemIconUi*>& icons) {
    // Starts afresh, so the result has this call's taps alone. It is returned as a copy, which a
    // later call does not change.
    tapped_.clear();
    // Hidden icons are passed over, so unused places in the summary give no id.
    for (ItemIconUi* icon : icons)
      if (icon->gameObject().activeInHierarchy()) {
        ui.Tap(icon->gameObject());
        ui.WaitIdle();
      }
    return tapped_;
  }
  static std::vector<ItemIconUi*> Of(const std::vector<engine::Ref<ItemIconUi>>& list) {
    std::vector<ItemIconUi*> out;
    for (const auto& icon : list) out.push_back(icon.Get());
    return out;
  }
  static std::vector<bool> Locked(engine::GameObject& root) {
    std::vector<bool> out;
    for (ItemIconUi* icon : UiDriver::FindAll<ItemIconUi>(root)) out.push_back(icon->_lockedRoot->activeSelf());
    return out;
  }
  ExplorationRewardDetailPopup& OpenDetail(ExplorationView& view) {
    ui.Tap(view.RewardUi->_rewardDetailButton->gameObject());
    ui.WaitIdle();
    auto popups = UiDriver::FindAll<ExplorationRewardDetailPopup>();
    // A reference must be returned, so finding none or several popups ends in a throw.
    if (popups.size() != 1) throw std::runtime_error("no reward detail popup");
    return *popups.front();
  }

  std::vector<int32_t> tapped_;
};

TEST_F(ExplorationRewardTest, AtLevelTwoTheSummaryShowsTheOpenRowsAndThePopupAddsOnlyTheNextLevel) {
  ExplorationView& view = Open(2, {Slot(1, 2, false)});
  EXPECT_EQ(TapAll(Of(view.RewardUi->_fixedRewardIconUiList)), (std::vector<int32_t>{1, 2}));
  // Two fixed rewards leave three of the five places. Items 7 and 8 opened at level 2 and items 5
  // and 6 at level 1, which gives 8, 7, 6, 5, and item 5 is cut off.
  EXPECT_EQ(TapAll(Of(view.RewardUi->_randomRewardIconUiList)), (std::vector<int32_t>{8, 7, 6}))
      << "the latest unlocked first, larger ids first within a level, five icons in all";
  EXPECT_TRUE(ScreenLooksRight("exploration-rewards"));

  ExplorationRewardDetailPopup& popup = OpenDetail(view);
  EXPECT_EQ(TapAll(UiDriver::FindAll<ItemIconUi>(*popup._fixedListRoot)), (std::vector<int32_t>{1, 2, 3}))
      << "level 3 is the next level; level 5 waits";
  EXPECT_EQ(Locked(*popup._fixedListRoot), (std::vector<bool>{false, false, true}));
  // Item 5, for which the summary had no room, is back here, and the order runs from the smallest
  // id up.
  EXPECT_EQ(TapAll(UiDriver::FindAll<ItemIconUi>(*popup._randomListRoot)), (std::vector<int32_t>{5, 6, 7, 8}));
  // The expected text comes from the same function the popup offers, so this checks the levels
  // passed to it; the next test checks the wording.
  EXPECT_EQ(popup._randomDrawnTimesText->GetParsedText(),
            ExplorationRewardDetailPopup::RandomDrawnTimesText({1, 1, 3, 3, 6}, 2));
  EXPECT_TRUE(ScreenLooksRight("exploration-reward-detail"));
}

TEST_F(ExplorationRewardTest, TheDrawsCountThoseOpenNowAndNameWhatTheNextLevelAdds) {
  const std::vector<int32_t> levels{1, 1, 3, 3, 6};
  // At level 3 the entries 1, 1, 3 and 3 are open, which makes 4, and the nearest level above is 6
  // with one entry. At level 6 nothing is left to open, so the part in brackets goes. At level 2
  // the nearest is 3 with two entries, and the later 6 is not mentioned.
  EXPECT_EQ(ExplorationRewardDetailPopup::RandomDrawnTimesText(levels, 3), "Random rewards: 4 (+1 at level 6)");
  EXPECT_EQ(ExplorationRewardDetailPopup::RandomDrawnTimesText(levels, 6), "Random rewards: 5");
  EXPECT_EQ(ExplorationRewardDetailPopup::RandomDrawnTimesText(levels, 2), "Random rewards: 2 (+2 at level 3)");
}

TEST_F(ExplorationRewardTest, ThreeFixedLeaveRoomForTheTwoRandomItemsUnlockedLast) {
  ExplorationView& view = Open(2, {Slot(2, 2, false)});
  EXPECT_EQ(TapAll(Of(view.RewardUi->_fixedRewardIconUiList)), (std::vector<int32_t>{11, 12, 13}));
  // Items 15 and 16 from level 1 give way to 17 and 18 from level 2.
  EXPECT_EQ(TapAll(Of(view.RewardUi->_randomRewardIconUiList)), (std::vector<int32_t>{18, 17}));
}

TEST_F(ExplorationRewardTest, FiveFixedLeaveNoRoomForRandomItems) {
  ExplorationView& view = Open(2, {Slot(3, 2, false)});
  EXPECT_EQ(TapAll(Of(view.RewardUi->_fixedRewardIconUiList)), (std::vector<int32_t>{21, 22, 23, 24, 25}));
  // Items 26 to 29 are open from level 1, so it is the lack of room that hides them.
  EXPECT_TRUE(TapAll(Of(view.RewardUi->_randomRewardIconUiList)).empty());
}

TEST_F(ExplorationRewardTest, ARunningExplorationKeepsTheLevelOfItsStartAfterALevelUp) {
  // Both records carry level 1 while the bastion is at 5; they differ in the started flag alone.
  ExplorationView& view = Open(5, {Slot(1, 1, true), Slot(1, 1, false)});
  // Items 3 and 4 need levels 3 and 5, which the running slot's level 1 does not reach.
  EXPECT_EQ(TapAll(Of(view.RewardUi->_fixedRewardIconUiList)), (std::vector<int32_t>{1, 2}));
  ui.Tap(view._explorationSlotUiList[1]->_selectButton->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(TapAll(Of(view.RewardUi->_fixedRewardIconUiList)), (std::vector<int32_t>{1, 2, 3, 4}))
      << "an idle slot takes the current level";
}

}  // namespace
}  // namespace Vantor::testing
