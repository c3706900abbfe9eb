/*
 * Checks the rules behind the battle's result display: the order of rewards, their conversion to
 * icons, the summing of rewards for a skip, and the experience gauge. The reward tests compare
 * whole icon lists, so order counts as much as content. For the gauge, Legs first turns a start
 * rate, a number of level-ups and an end rate into timed stretches, and CreateSequence then plays
 * them. The sequence tests step frames and look at the gauge between those stretches.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/root/BattleRewardItems.h"
#include "battle/root/BattleSkipAnimationModel.h"
#include "battle/scene/BattleExpGauge.h"
#include "data/ItemSettingData.h"
#include "data/MasterDataTestTables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/WidgetScene.h"

namespace Vantor::testing {
namespace {

using Origin = RewardOriginType;
using ReceivedReward = Network::ApiResponseSchema::Definition::ReceivedReward;
using BattleExpGauge::Leg;

// Type and count are fixed, so the sorting tests vary only the id, which identifies an entry, and
// the origin, which ranks it.
ItemIconUiData Reward(int32_t id, Origin origin) {
  return ItemIconUiData(ItemType::CraftMaterial, id, 1, origin, false, false, std::nullopt);
}

std::vector<int32_t> Ids(const std::vector<ItemIconUiData>& list) {
  std::vector<int32_t> ids;
  for (const auto& item : list) ids.push_back(item.Id());
  return ids;
}

TEST(BattleRewardOrderTest, FixedComesFirstThenChallengesThenEverythingElseInServerOrder) {
  EXPECT_EQ(Ids(BattleUtil::SortRewardItemList(
                {Reward(1, Origin::STAGE_RANDOM_REWARD), Reward(2, Origin::STAGE_CHALLENGE2_REWARD),
                 Reward(3, Origin::STAGE_FIXED_REWARD)})),
            (std::vector<int32_t>{3, 2, 1}));
  // Every rank, shuffled; rank 7 holds the random reward and any other origin in list order.
  const std::vector<ItemIconUiData> all = {
      Reward(70, Origin::STAGE_RANDOM_REWARD),      Reward(60, Origin::STAGE_EXCHANGE_EVENT_BONUS),
      Reward(71, Origin::MISSION_REWARD),           Reward(40, Origin::STAGE_CHALLENGE3_REWARD),
      Reward(50, Origin::RANKING_EVENT_TOTAL_SCORE_REWARD), Reward(11, Origin::STAGE_FIXED_REWARD),
      Reward(72, Origin::NONE),                     Reward(20, Origin::STAGE_CHALLENGE1_REWARD),
      Reward(12, Origin::STAGE_FIXED_REWARD),       Reward(30, Origin::STAGE_CHALLENGE2_REWARD),
      Reward(73, Origin::STAGE_RANDOM_REWARD),
  };
  // The tens digit of an id is its expected rank and the last digit its place within that rank. 70
  // to 73 mix random, mission and no origin and must keep their list order, so the sort has to be
  // stable and must not favour random rewards over the others in rank 7.
  EXPECT_EQ(Ids(BattleUtil::SortRewardItemList(all)),
            (std::vector<int32_t>{11, 12, 20, 30, 40, 50, 60, 70, 71, 72, 73}));
  EXPECT_TRUE(BattleUtil::SortRewardItemList({}).empty());
}

class BattleRewardIconTest : public ::testing::Test {
 protected:
  // A reward of type ITEM says nothing about the kind of item; the conversion finds it by id in
  // this table, 501 as a craft material and 601 as a battle item.
  void SetUp() override {
    TestTables()
        .With(std::vector<ItemSettingData>{{.id = 501, .rarity = 1, .type = static_cast<int32_t>(ItemType::CraftMaterial)},
                                           {.id = 601, .rarity = 2, .type = static_cast<int32_t>(ItemType::BattleItem)}})
        .Install();
  }
  // The response struct holds type and origin as plain integers, hence the casts.
  static ReceivedReward Received(int32_t id, RewardType type, Origin origin, int32_t count) {
    return ReceivedReward{id, static_cast<int32_t>(type), static_cast<int32_t>(origin), count};
  }
};

TEST_F(BattleRewardIconTest, AReceivedRewardBecomesTheIconOfItsKindOriginAndCount) {
  EXPECT_EQ(Received(601, RewardType::ITEM, Origin::STAGE_CHALLENGE1_REWARD, 3).ConvertToItemIconUiData(),
            ItemIconUiData(ItemType::BattleItem, 601, 3, Origin::STAGE_CHALLENGE1_REWARD, false, false, std::nullopt));
  // Id 21 has no row in the item table, so a gem must get its kind from the reward type alone.
  EXPECT_EQ(Received(21, RewardType::GEM, Origin::STAGE_FIXED_REWARD, 50).ConvertToItemIconUiData().ItemType(),
            ItemType::Gem);
  EXPECT_THROW((ReceivedReward{1, 9, 11, 1}.ConvertToItemIconUiData()), std::exception);
}

TEST_F(BattleRewardIconTest, TheSkipSumsOneItemOfOneOriginAndKeepsTwoOriginsApart) {
  // Rewards merge only when id, type and origin all match: 2 + 5 gives 7 for the random 501, 1 + 1
  // gives 2 for 601, and the fixed 501 stays apart with 4. Groups keep the order of first
  // appearance, so a random reward may stand before a fixed one here, unlike in the sorted list.
  const auto grouped = BattleSkipAnimationModel::GroupRewards({
      Received(501, RewardType::ITEM, Origin::STAGE_RANDOM_REWARD, 2),
      Received(601, RewardType::ITEM, Origin::STAGE_FIXED_REWARD, 1),
      Received(501, RewardType::ITEM, Origin::STAGE_RANDOM_REWARD, 5),
      Received(501, RewardType::ITEM, Origin::STAGE_FIXED_REWARD, 4),
      Received(601, RewardType::ITEM, Origin::STAGE_FIXED_REWARD, 1),
  });
  const auto icon = [](int32_t id, int32_t count, Origin origin, ItemType type = ItemType::CraftMaterial) {
    return ItemIconUiData(type, id, count, origin, false, false, std::nullopt);
  };
  EXPECT_EQ(grouped, (std::vector<ItemIconUiData>{icon(501, 7, Origin::STAGE_RANDOM_REWARD),
                                                  icon(601, 2, Origin::STAGE_FIXED_REWARD, ItemType::BattleItem),
                                                  icon(501, 4, Origin::STAGE_FIXED_REWARD)}));
  // The same id as a gem and as an item are two things.
  EXPECT_EQ(BattleSkipAnimationModel::GroupRewards({Received(501, RewardType::ITEM, Origin::NONE, 1),
                                                    Received(501, RewardType::GEM, Origin::NONE, 1)})
                .size(),
            2u);
  // A sum beyond the counter's range shows its largest value, not a wrapped one.
  EXPECT_EQ(BattleSkipAnimationModel::GroupRewards({Received(501, RewardType::ITEM, Origin::NONE, INT32_MAX),
                                                    Received(501, RewardType::ITEM, Origin::NONE, 1)})
                .at(0)
                .Count(),
            INT32_MAX);
}

TEST_F(BattleRewardIconTest, ASkipWhoseAfterSnapshotLacksADeckCardFailsToOpen) {
  BattleSkipAnimationModel model;
  // Both snapshots have two slots, so their lengths agree, but card 11 is present only before and
  // card 12 only after. The mismatch has to be found slot by slot.
  EXPECT_THROW(model.InitInfo(1, {CardExpData(11, 0), std::nullopt}, {std::nullopt, CardExpData(12, 0)}, {}),
               std::runtime_error);
}

// A leg holds its start, its end, its seconds and whether a level-up precedes it. N level-ups give
// N + 1 legs, and the seconds are the distance divided by the speed: from 0.25 with three
// level-ups to 0.5 takes 0.75 / 0.5 = 1.5 s, then 2 s, 2 s and 1 s. An unchanged gauge still
// yields one leg, of 0 s.
TEST(BattleExpGaugeLegsTest, LevelUpsFillToTheEndOnceEachAtHalfAGaugeASecond) {
  struct Case {
    const char* name;
    float start;
    int levelUps;
    float after;
    std::vector<Leg> legs;
  };
  const Case cases[] = {
      {"no change", 0.4f, 0, 0.4f, {{0.4f, 0.4f, 0, false}}},
      {"within the level", 0.25f, 0, 0.75f, {{0.25f, 0.75f, 1, false}}},
      {"one level", 0.5f, 1, 0.25f, {{0.5f, 1, 1, false}, {0, 0.25f, 0.5f, true}}},
      {"three levels",
       0.25f,
       3,
       0.5f,
       {{0.25f, 1, 1.5f, false}, {0, 1, 2, true}, {0, 1, 2, true}, {0, 0.5f, 1, true}}},
      {"a level down counts as none", 0.5f, -1, 0.75f, {{0.5f, 0.75f, 0.5f, false}}},
  };
  for (const Case& c : cases) {
    // Names the failing row, since the loop shares one expectation among all cases.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BattleExpGauge::Legs(c.start, c.levelUps, c.after, 0.5f), c.legs);
  }
}

class BattleExpGaugeSequenceTest : public WidgetFixture {};

TEST_F(BattleExpGaugeSequenceTest, ThreeLevelUpsRaiseTheLevelOncePerFlashAndEndAtTheRateAfter) {
  // The two eases may shape the flash differently, but levels, fill and the final state must reach
  // the same points.
  for (auto ease : {BattleExpGauge::FlashEase::Whole, BattleExpGauge::FlashEase::EachFade}) {
    SCOPED_TRACE(static_cast<int>(ease));
    auto& gauge = Panel("Gauge", {300, 20}).AddComponent<engine::Image>();
    gauge.type = engine::Image::Type::Filled;
    gauge.fillAmount = 0.25f;
    auto& effect = Panel("Effect", {300, 20}).AddComponent<engine::CanvasGroup>();
    effect.alpha = 0;
    // Declared inside the loop so that each ease starts from level 10; the callback holds a
    // reference to it, so the sequence has to be over before the iteration ends.
    int level = 10;
    BattleExpGauge::CreateSequence(gauge, &effect, BattleExpGauge::Legs(0.25f, 3, 0.5f, 0.5f), ease,
                                   [&] { ++level; }, gauge.gameObject());
    Step(1, 0);  // the sequence starts
    Step(89);     // 1.48 s: the first leg is about to reach the end
    EXPECT_LT(gauge.fillAmount, 1);
    // The level may rise only once the first leg is full, not when the sequence starts.
    EXPECT_EQ(level, 10);
    Step(3);
    EXPECT_LT(gauge.fillAmount, 0.2f);  // refilling from empty
    Step(30);   // 0.55 s into the second leg: its flash is held
    EXPECT_EQ(level, 11);
    EXPECT_EQ(effect.alpha, 1);
    // The steps add up to 89 + 3 + 30 + 300 = 422 frames, about 7.03 s, enough to pass the 6.71 s.
    // The legs alone last 6.5 s, so stopping there could catch the last flash still fading.
    Step(300);  // two more legs; the last flash outlasts its 1 s leg, 6.71 s in all
    EXPECT_EQ(level, 13);
    EXPECT_FLOAT_EQ(gauge.fillAmount, 0.5f);
    EXPECT_EQ(effect.alpha, 0);
    // Both panels go, followed by one more step, so that the next ease does not run beside
    // leftovers of this one.
    engine::Destroy(gauge.gameObject());
    engine::Destroy(effect.gameObject());
    Step();
  }
}

TEST_F(BattleExpGaugeSequenceTest, AnUnchangedGaugeFillsInNoTimeAndTheSequenceDiesWithItsWidget) {
  auto& gauge = Panel("Gauge", {300, 20}).AddComponent<engine::Image>();
  gauge.fillAmount = 0.4f;
  int levelUps = 0;
  // The effect is optional: a null one plays the gauge without a flash.
  auto sequence = BattleExpGauge::CreateSequence(gauge, nullptr, BattleExpGauge::Legs(0.4f, 0, 0.4f, 0.5f),
                                                 BattleExpGauge::FlashEase::Whole, [&] { ++levelUps; },
                                                 gauge.gameObject());
  // The single leg lasts 0 s, so the sequence has no length, yet it must still finish by itself
  // and leave the fill as it was.
  EXPECT_EQ(sequence->Duration(), 0);
  Step(2);
  EXPECT_FALSE(sequence->IsActive());
  EXPECT_FLOAT_EQ(gauge.fillAmount, 0.4f);

  auto& widget = Panel("Widget", {300, 20});
  auto& other = Panel("OtherGauge", {300, 20}, {}, &widget).AddComponent<engine::Image>();
  // The last argument is the object the sequence lives with. Here it is the parent widget and not
  // the gauge, so destroying the parent has to end the sequence.
  auto running = BattleExpGauge::CreateSequence(other, nullptr, BattleExpGauge::Legs(0, 2, 0.5f, 0.5f),
                                                BattleExpGauge::FlashEase::Whole, [&] { ++levelUps; }, widget);
  // The first leg takes 1 / 0.5 = 2 s, so after 30 frames, or 0.5 s, no level-up has happened yet.
  Step(30);
  engine::Destroy(widget);
  // Another 5 s would carry a surviving sequence past its level-ups at 2 s and 4 s, so a count of
  // 0 shows that it stopped with the widget.
  Step(300);
  EXPECT_FALSE(running->IsActive());
  EXPECT_EQ(levelUps, 0);
}

}  // namespace
}  // namespace Vantor::testing
