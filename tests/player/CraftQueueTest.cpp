/*
 * Pushes recipes into the boxes of one facility, picks finished products and asks for crafting
 * summaries, checking box numbers, ranks, finish times and item counts. The fixture installs two
 * recipes and two facility levels, gives the player five wood and rebuilds the facility from a
 * server-style queue. Tests that need another starting state call Rebuild again, then work on the
 * facility looked up from the shared UserData. Time is passed in as an argument, so no clock is
 * involved.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "data/MasterDataTestTables.h"
#include "player/PlayerStateSupport.h"
#include "player/UserCraftData.h"
#include "player/UserData.h"

namespace Vantor {
namespace {

namespace Def = Network::ApiResponseSchema::Definition;
using testing::TestTables;

constexpr int32_t kWood = 1104;   // material of both recipes
constexpr int32_t kPlank = 2201;  // product of the short recipe
constexpr int64_t kNow = 1'700'000'000;

// Each craft of either recipe yields two planks, which is why one pick raises the plank count by
// 2.
CraftRecipeSettingData Recipe(int32_t id, int32_t seconds, int32_t woodCount) {
  return {.id = id,
          .produced_item_id = kPlank,
          .produced_count = 2,
          .facility_id = 1,
          .required_item_count1 = woodCount,
          .required_item_id1 = kWood,
          .required_sec = seconds};
}

// Facility 1 with three boxes; recipe 30 takes 60 s and two wood, recipe 31 takes 100 s and one.
class CraftQueueTest : public testing::PlayerStateFixture {
 protected:
  void SetUp() override {
    PlayerStateFixture::SetUp();
    TestTables()
        .With<CraftRecipeSettingData>({Recipe(30, 60, 2), Recipe(31, 100, 1)})
        .With<FacilityLevelSettingData>({{.id = 1, .facility_id = 1, .facility_level = 2},
                                         {.id = 2, .facility_id = 2, .facility_level = 3}})
        .Install();
    User().TutorialData.IsTutorialCompleted = true;
    // Five wood pay for the longest sequence of pushes here: 5 - 2 - 1 - 1 leaves 1.
    User().ItemData.SetCount(kWood, 5);
    Rebuild({});
  }
  static UserData& User() { return UserData::Instance(); }
  // Queue entries list recipe, box number, rank within the push second, push time and finish time.
  // With three boxes unlocked, those without an entry exist as empty ones.
  static void Rebuild(std::vector<Def::CraftProduct> queue, int32_t level = 1) {
    User().CraftData.UpdateFromServer(std::vector<Def::FacilityQueue>{
        {.id = 1, .level = level, .product_queue = std::move(queue), .unlocked_count = 3}});
  }
  // Looked up anew at each use, so no test keeps a reference across a Rebuild. The facility has to
  // exist, since the result is dereferenced unchecked.
  static UserCraftFacilityData& Facility() { return *User().CraftData.GetFacilityData(1); }
  // Gives the box numbers in list order, which is the queue order followed by the empty boxes and
  // need not be ascending.
  static std::vector<int32_t> Numbers() {
    std::vector<int32_t> numbers;
    for (const CraftFrameData& frame : Facility().CraftFrameList()) numbers.push_back(frame.FrameNumber);
    return numbers;
  }
};

TEST_F(CraftQueueTest, PushesQueueBehindEachOtherAndRankWithinTheirSecond) {
  auto [notice, first] = Facility().EnqueueRecipe(30, kNow, {});
  EXPECT_EQ(notice, CraftNoticeType::None);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->FrameNumber, 0);
  EXPECT_EQ(first->PushedAt, kNow);
  EXPECT_EQ(first->OrderInSamePushedAt, 0);
  EXPECT_EQ(first->FinishedAt, kNow + 60);
  EXPECT_EQ(User().ItemData.GetCount(kWood), 3);

  auto [_, second] = Facility().EnqueueRecipe(31, kNow, {});
  ASSERT_TRUE(second);
  EXPECT_EQ(second->FrameNumber, 1);
  // The same push second as the first recipe, so the rank goes up by one to keep the two in order.
  EXPECT_EQ(second->OrderInSamePushedAt, 1);
  // Crafting is one after another: the second starts when the first ends at kNow + 60 and takes
  // its 100 seconds from there.
  EXPECT_EQ(second->FinishedAt, kNow + 60 + 100);
  EXPECT_EQ(Facility().CraftFrameList()[1].CraftRecipeId, 31);

  // Later, with both finished long ago and not yet picked: crafting starts now.
  auto [__, third] = Facility().EnqueueRecipe(31, kNow + 1000, {});
  ASSERT_TRUE(third);
  // No other frame was pushed in this second, so the rank starts from 0 again.
  EXPECT_EQ(third->OrderInSamePushedAt, 0);
  // The last queued finish, kNow + 160, is already past, so the 100 seconds run from the push
  // time, kNow + 1000.
  EXPECT_EQ(third->FinishedAt, kNow + 1100);
  EXPECT_EQ(User().ItemData.GetCount(kWood), 1);
}

TEST_F(CraftQueueTest, ARefusedPushChangesNothing) {
  // Recipe 30 needs two wood, one is left.
  User().ItemData.SetCount(kWood, 1);
  auto [notice, frame] = Facility().EnqueueRecipe(30, kNow, {});
  EXPECT_EQ(notice, CraftNoticeType::RequiredItemNotEnough);
  EXPECT_FALSE(frame);
  EXPECT_EQ(User().ItemData.GetCount(kWood), 1);
  EXPECT_TRUE(Facility().CraftFrameList()[0].IsEmpty());

  // Two boxes full and the third still playing its pick animation: no box is free.
  Rebuild({{30, 0, 0, 100, 160}, {30, 1, 0, 160, 220}});
  const std::vector<CraftFrameData> animating{CraftFrameData(2, 31, kNow, kNow, 0)};
  // Enough wood again, so the only reason left to refuse is the missing box.
  User().ItemData.SetCount(kWood, 5);
  // The two names are already declared by the structured binding above, so std::tie assigns the
  // new result to them.
  std::tie(notice, frame) = Facility().EnqueueRecipe(31, kNow, animating);
  EXPECT_EQ(notice, CraftNoticeType::NoEmptyFrameExists);
  EXPECT_FALSE(frame);
  EXPECT_EQ(User().ItemData.GetCount(kWood), 5);
}

TEST_F(CraftQueueTest, AFramePickedInTheSameSecondStillCountsForTheOrder) {
  Rebuild({{30, 0, 0, 100, 160}});
  const std::vector<CraftFrameData> animating{CraftFrameData(1, 30, kNow, kNow - 1, 4)};
  auto [notice, frame] = Facility().EnqueueRecipe(31, kNow, animating);
  ASSERT_TRUE(frame);
  // Box 1 is still animating, so box 2 takes the recipe.
  EXPECT_EQ(frame->FrameNumber, 2);
  // The animating frame holds rank 4 for this second although it has left the queue; the next push
  // must take 5 or two frames would share a rank.
  EXPECT_EQ(frame->OrderInSamePushedAt, 5);
  // The animating frame's finish time does not hold the queue back.
  EXPECT_EQ(frame->FinishedAt, kNow + 100);
}

TEST_F(CraftQueueTest, APickTakesTheProductAndPutsAnEmptyBoxLast) {
  Rebuild({{30, 2, 0, 100, 160}, {31, 0, 0, 100, 260}});
  // Filled boxes come first in queue order; box 1 is empty and so stands last despite its lower
  // number.
  EXPECT_EQ(Numbers(), (std::vector<int32_t>{2, 0, 1}));
  // The argument is the box number, not the position in the list: box 2 is first here.
  const std::optional<CraftFrameData> picked = Facility().RemoveFinishedRecipeAndAddItem(2);
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->CraftRecipeId, 30);
  EXPECT_EQ(picked->FinishedAt, 160);
  EXPECT_EQ(User().ItemData.GetCount(kPlank), 2);
  // The picked box is emptied and moved behind box 1, which was already empty, so the remaining
  // recipe moves to the front.
  EXPECT_EQ(Numbers(), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_TRUE(Facility().CraftFrameList()[2].IsEmpty());

  // An empty box or a number the facility lacks: nothing.
  EXPECT_FALSE(Facility().RemoveFinishedRecipeAndAddItem(1));
  EXPECT_FALSE(Facility().RemoveFinishedRecipeAndAddItem(7));
  EXPECT_EQ(User().ItemData.GetCount(kPlank), 2);
  EXPECT_EQ(Numbers(), (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(CraftQueueTest, APickOntoACountAtTheLimitKeepsTheLimit) {
  // The server's count fills its 32 bits; the product does not wrap it negative.
  User().ItemData.UpdateFromServer(std::vector<Def::Item>{{.id = kPlank, .count = INT32_MAX}});
  Rebuild({{30, 0, 0, 100, 160}});
  // INT32_MAX plus the two planks saturates. The pick itself still succeeds and the surplus is
  // dropped.
  ASSERT_TRUE(Facility().RemoveFinishedRecipeAndAddItem(0));
  EXPECT_EQ(User().ItemData.GetCount(kPlank), INT32_MAX);
}

TEST_F(CraftQueueTest, TheSummaryNamesTheRecipeCraftingNowAndThoseFinishedBeforeIt) {
  // The three frames run back to back: 100 to 160, 160 to 260 and 260 to 320.
  Rebuild({{30, 0, 0, 100, 160}, {31, 1, 0, 100, 260}, {30, 2, 1, 100, 320}});
  struct Case {
    int64_t now;
    std::optional<int32_t> current;
    std::optional<int64_t> finishAt;
    std::vector<int32_t> completed;
  };
  // A frame is completed once its finish time is at or before now, and the first one after that is
  // current. At 300, 160 and 260 have passed, so 30 and 31 are completed and the frame ending at
  // 320 is current. At 320 nothing is left to craft.
  const Case cases[] = {
      {100, 30, 160, {}},
      {160, 31, 260, {30}},  // a frame finishing this very second has finished
      {300, 30, 320, {30, 31}},
      {320, std::nullopt, std::nullopt, {30, 31, 30}},
  };
  for (const Case& c : cases) {
    const CraftingInfo info = Facility().CalcCraftingInfo(c.now);
    EXPECT_EQ(info.CurrentCraftingRecipeId, c.current) << c.now;
    EXPECT_EQ(info.CurrentCraftingRecipeFinishAt, c.finishAt) << c.now;
    EXPECT_EQ(info.CompletedRecipeIds, c.completed) << c.now;
    EXPECT_EQ(Facility().IsCrafting(static_cast<int32_t>(c.now)), c.current.has_value()) << c.now;
  }
  // The order counts from zero, so 1 is the second frame.
  EXPECT_EQ(Facility().GetFinishedAtByOrder(1), 260);

  Rebuild({});
  EXPECT_FALSE(Facility().IsCrafting(100));
  EXPECT_TRUE(Facility().CalcCraftingInfo(100).CompletedRecipeIds.empty());
}

TEST_F(CraftQueueTest, TheLevelIsMaxWhenTheMasterDataHasNoNextStep) {
  // At level 1 the table still has the step to level 2 for this facility.
  EXPECT_FALSE(Facility().IsLevelMax());
  Rebuild({}, 2);
  // Facility 2 has a step to level 3; facility 1 has none.
  EXPECT_TRUE(Facility().IsLevelMax());
}

}  // namespace
}  // namespace Vantor
