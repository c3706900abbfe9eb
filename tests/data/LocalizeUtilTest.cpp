/*
 * Checks the display texts that LocalizeUtil puts together from text keys, placeholder values and
 * master data rows. The fixture installs the small text table above the tests, and a test adds the
 * data tables it needs before asking for a text. A key missing from the table comes back as itself
 * and a placeholder without a value stays visible as ${...}, so an expected string shows both
 * which key was chosen and what was filled in. Several tests depend on that, and adding a text to
 * the table can change their results.
 */
#include "data/LocalizeUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardTestTables.h"
#include "data/MasterDataTestTables.h"
#include "engine/ui/Graphic.h"
#include "text/TestTexts.h"

namespace Vantor {
namespace {

using testing::TestTexts;
using Range = BattleTargetUnitRangeType;
using Unit = BattleUnitType;
using Direct = BattleDirectEffectType;
using Cont = BattleContinuousEffectType;
using Condition = BattleContinuousEffectRequiredConditionType;

// Texts that show which placeholders were filled with what.
const TestTexts::Texts kTexts = {
    {"item_name_21", "Free Gem"},
    {"item_name_3001", "Iron"},
    {"co_gem", "Gems"},
    {"co_skip_ticket", "Skip Ticket"},
    {"co_stamina_item", "Stamina Drink"},
    {"ef_delimiter", " / "},
    {"ef_range_0", "self"},
    {"ef_range_1", "allies"},
    {"ef_unit_type_0", "-all"},
    {"ef_unit_type_2", "-guards"},
    {"ef_affected_unit_type_2", "(guards)"},
    {"ef_opponent_3", "vs long range"},
    {"ef_opponent_from_attack_3", "from long range"},
    {"ef_direct_1", "Heal ${range}${unit_type} by ${percent}%"},
    {"ef_direct_2", "Fuel +${value}"},
    {"ef_direct_3", "Hit ${range}${unit_type} for ${value}"},
    {"ef_direct_101", "Freeze ${range}${unit_type}"},
    {"ef_direct_201", "Summon"},
    {"ef_cont_1",
     "${required_condition}[${range}${affected_unit_type}] atk ${change} ${percent}% ${opponent_unit_type}${duration_1}"},
    {"ef_cont_2", "def ${change} ${percent}% ${opponent_unit_type}"},
    {"ef_cont_3", "speed ${change} ${percent}%"},
    {"ef_cont_102", "freeze ${extra_probability}% ${opponent_unit_type}"},
    {"ef_cont_201", "drain ${percent}% at ${extra_probability}%"},
    {"ef_cont_202", "fuel ${value} at ${extra_probability}%"},
    {"ef_cont_301", "atk ${change} ${percent}% up to ${limit}%"},
    {"ef_change_up", "up"},
    {"ef_change_down", "down"},
    {"ef_change_accelerate", "faster"},
    {"ef_change_decelerate", "slower"},
    {"ef_duration_1", " for ${sec}s"},
    {"ef_required_1", "HP<=${value}%: "},
    {"item_battle_desc", "${effect} (cooldown ${cd_sec}s)"},
    {"item_craft_material_desc_prefix", "Found:"},
    {"item_craft_material_desc_ep_prefix", "Explore"},
    {"item_craft_material_desc_ep", " [${place}]"},
    {"item_craft_material_desc_cr_prefix", "Craft"},
    {"item_craft_material_desc_cr", " <${facility}>"},
    {"item_craft_material_desc_bt", "Battles"},
    {"item_craft_material_desc_mi", "Missions"},
    {"ep_point_4", "Cave"},
    {"co_facility_2", "Forge"},
    {"co_facility_5", "Lab"},
    {"card_name_11", "Aria"},
    {"card_name_30", "Bram"},
    {"chara_name_7", "Cid"},
    {"card_type_2", "Guard"},
    {"stage_name_100", "Bridge"},
    {"ranking_event_3", "Cup"},
    {"mi_default_4", "Win ${value} battles"},
    {"mi_default_4_with_target", "Clear ${target_list} ${value} times"},
    {"mi_default_1_with_target", "Craft ${value} ${target_list} ${facility_string}"},
    {"mi_default_1_facility_single", "at the ${facility}"},
    {"mi_default_1_facility_multiple", "at the ${facility} and more"},
    {"mi_default_8_with_target", "Raise ${target_list} to ${value}"},
    {"ste_effect_1_1", "${target} attack ${change} ${percent}%"},
    {"ste_effect_3_3", "${target} speed ${change} ${percent}%"},
    {"ste_change_up", "up"},
    {"ste_change_down", "down"},
    {"ste_change_accelerate", "faster"},
    {"ste_change_decelerate", "slower"},
    {"ss_challenge_detail_3", "within ${sec}s (${value}, ${chara_name})"},
    {"gift_msg_11", "Reward of ${name}"},
    {"gift_msg_31", "Mission: ${name}"},
    {"gift_msg_51", "Login day ${0}"},
    {"gift_msg_81", "${name}: ${score} points"},
    {"gift_msg_82", "${name}: ${rank}"},
    {"tr_reward_rank", "rank ${rank}"},
    {"tr_reward_rank_range", "ranks ${rank_high}-${rank_low}"},
    {"iap_item_name_9", "${total_gem} gems (${paid_gem}+${free_gem})"},
    {"co_pa_def", "Def"},
    {"co_possessed", "Owned"},
};

// Fills an effect row of any table type that has these fields. The defaults describe an effect on
// range 1 and unit type 2, which the texts above show as "allies" and "guards". The opponent type
// is fixed at 3.
template <class Effect>
Effect Row(int32_t id, BattleEffectCategory category, int32_t type, int32_t value, int32_t range = 1,
           int32_t unitType = 2, int32_t durationMs = 0, int32_t extra = 0) {
  Effect row;
  row.id = id;
  row.effect_category = static_cast<int32_t>(category);
  row.effect_type = type;
  row.effect_value = value;
  row.affected_unit_range = range;
  row.affected_unit_type = unitType;
  row.opponent_unit_type = 3;
  row.continuous_affected_millisec = durationMs;
  row.extra_propability = extra;
  return row;
}

// Installs the texts once the engine fixture is ready. Data tables are left to the individual
// tests.
class LocalizeUtilTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    texts_.emplace(kTexts);
  }
  // Optional so that the texts can be put in place during SetUp, after the base class has
  // finished, and not at construction.
  std::optional<TestTexts> texts_;
};

TEST_F(LocalizeUtilTest, NamesComeFromKeysBuiltFromTheNumber) {
  // Keys missing from the table show themselves, which shows how each key is built.
  using Name = std::function<std::string(int32_t)>;
  const std::vector<std::pair<Name, std::string>> cases = {
      {LocalizeUtil::GetScenarioName, "sc_title_"},     {LocalizeUtil::GetScenarioMessage, "sc_"},
      {LocalizeUtil::GetScenarioSpeakerName, "sc_name_"}, {LocalizeUtil::GetGachaName, "gacha_name_"},
      {LocalizeUtil::GetRarityText, "rarity_name_"},    {LocalizeUtil::GetTrophyName, "trophy_name_"},
      {LocalizeUtil::GetItemName, "item_name_"},        {LocalizeUtil::GetItemFlavor, "item_flavor_"},
      {LocalizeUtil::GetExplorationPlaceName, "ep_point_"}, {LocalizeUtil::GetFacilityName, "co_facility_"},
      {LocalizeUtil::GetStageName, "stage_name_"},      {LocalizeUtil::GetRankingEventName, "ranking_event_"},
      {LocalizeUtil::GetExchangeEventName, "exchange_event_"}, {LocalizeUtil::GetCardName, "card_name_"},
      {LocalizeUtil::GetCardDesc, "card_desc_"},        {LocalizeUtil::GetCharaName, "chara_name_"},
      {LocalizeUtil::GetUnitTypeText, "card_type_"},
  };
  // The number is appended to the prefix unchanged, minus sign included. Neither 1203 nor -7 has a
  // text, so the key itself comes back.
  for (const auto& [name, prefix] : cases) {
    EXPECT_EQ(name(1203), prefix + "1203");
    EXPECT_EQ(name(-7), prefix + "-7");
  }
  EXPECT_EQ(LocalizeUtil::GetItemName(3001), "Iron");
  EXPECT_EQ(LocalizeUtil::GetLevelShortPrefix(), "co_level_short");

  // The card has unit type 2, so the lookup goes from card id to unit type to the key card_type_2,
  // which reads "Guard".
  testing::InstallCardTables({testing::TestCard(30, 1, 2, 500, 100, 50)});
  EXPECT_EQ(LocalizeUtil::GetCardTypeText(30), "Guard");
}

TEST_F(LocalizeUtilTest, SortLabelsFallBackToTheLastKey) {
  EXPECT_EQ(LocalizeUtil::GetCardSortTypeText(CardSortType::Id), "co_id");
  EXPECT_EQ(LocalizeUtil::GetCardSortTypeText(CardSortType::Level), "co_pa_lv");
  EXPECT_EQ(LocalizeUtil::GetCardSortTypeText(CardSortType::Cost), "co_cost");
  // A sort type outside the known ones gets the defence label instead of an empty text or an
  // exception.
  for (int32_t outside : {7, 8, 99, -1}) {
    EXPECT_EQ(LocalizeUtil::GetCardSortTypeText(static_cast<CardSortType>(outside)), "Def") << outside;
  }
  EXPECT_EQ(LocalizeUtil::GetItemSortTypeText(ItemSortType::Rarity), "co_rarity");
  // 2 is PossessedCount itself; 3 and -1 share its label because it is also the fallback.
  for (int32_t outside : {2, 3, -1}) {
    EXPECT_EQ(LocalizeUtil::GetItemSortTypeText(static_cast<ItemSortType>(outside)), "Owned") << outside;
  }
}

TEST_F(LocalizeUtilTest, ItemNamesByKind) {
  struct Case {
    int32_t type;
    int32_t id;
    const char* name;
  };
  // Gems 21 and 22 have names of their own, while gem 5 gets the general "Gems". Types 12 and 13
  // ignore the id and use one fixed text. Type 901 reads the trophy names and 999 the card names.
  // Types 997, 998 and 0 have no name and give an empty text.
  for (const Case& c : {Case{2, 21, "Free Gem"}, Case{2, 22, "item_name_22"}, Case{2, 5, "Gems"},
                        Case{11, 110001, "item_name_110001"}, Case{101, 3001, "Iron"}, Case{105, 3001, "Iron"},
                        Case{201, 3001, "Iron"}, Case{12, 120001, "Skip Ticket"}, Case{13, 1, "Stamina Drink"},
                        Case{901, 4, "trophy_name_4"}, Case{999, 11, "Aria"}, Case{997, 1, ""},
                        Case{998, 2, ""}, Case{0, 3001, ""}}) {
    EXPECT_EQ(LocalizeUtil::GetNameByItemType(static_cast<ItemType>(c.type), c.id), c.name) << c.type << "/" << c.id;
  }
  PurchaseSettingData purchase;
  purchase.id = 9;
  purchase.paid_gem = 100;
  purchase.free_gem = 20;
  purchase.total_gem = 120;
  // The row id picks the text and the three amounts fill it; the total is taken from the row's own
  // field.
  EXPECT_EQ(LocalizeUtil::GetIapShopItemName(purchase), "120 gems (100+20)");
}

TEST_F(LocalizeUtilTest, CardParametersFallIntoBands) {
  std::vector<CharacterCardSettingData> cards;
  // The number of knock-backs is the length of the rate list, so the list is filled with equal
  // rates and only its length varies.
  auto card = [&](int32_t id, int32_t speed, int32_t interval, int32_t knockBacks, int32_t area) {
    CharacterCardSettingData c = testing::TestCard(id, 1, 1, 500, 100, 50, interval, area);
    c.move_speed_per_sec = speed;
    c.knock_back_hp_rate.assign(static_cast<size_t>(knockBacks), 50);
    cards.push_back(c);
  };
  card(1, 120, 2300, 0, 0);
  card(2, 121, 2301, 1, 0);
  card(3, 180, 3300, 2, 5);
  card(4, 181, 3301, 5, 0);
  testing::InstallCardTables(cards);
  // One line per card: speed band, interval band, knock-back count. Upper limits belong to the
  // lower band: speed 120 is still band 0 and 121 is band 1, 180 is band 3 and 181 band 4;
  // intervals do the same at 2300 and 3300 ms. Zero and one knock-back share text 0, and from
  // there the number is one less than the count: 2 gives 1 and 5 gives 4.
  const char* expected[][3] = {{"0", "0", "0"}, {"1", "1", "0"}, {"3", "3", "1"}, {"4", "4", "4"}};
  for (int32_t id = 1; id <= 4; ++id) {
    const auto* e = expected[id - 1];
    EXPECT_EQ(LocalizeUtil::GetMoveSpeedText(id), std::string("card_param_move_speed_") + e[0]) << id;
    EXPECT_EQ(LocalizeUtil::GetActionIntervalText(id), std::string("card_param_action_interval_") + e[1]) << id;
    EXPECT_EQ(LocalizeUtil::GetKnockBackCountText(id), std::string("card_param_kb_count_") + e[2]) << id;
  }
  // Card 1 has area 0 and counts as a single attack; card 3 has area 5 and counts as multi.
  EXPECT_EQ(LocalizeUtil::GetActionCountTypeText(1), "card_param_action_attack_type_single");
  EXPECT_EQ(LocalizeUtil::GetActionCountTypeText(3), "card_param_action_attack_type_multi");
}

TEST_F(LocalizeUtilTest, DirectEffects) {
  // The value is in thousandths but shown in percent: 15 becomes 1.5, and 200 becomes 20 without a
  // trailing ".0".
  EXPECT_EQ(LocalizeUtil::GetDirectEffectDesc(Direct::RecoverHpPerMille, Range::Player, Unit::Guard, 15),
            "Heal allies-guards by 1.5%");
  EXPECT_EQ(LocalizeUtil::GetDirectEffectDesc(Direct::RecoverHpPerMille, Range::Self, Unit::Guard, 200),
            "Heal self by 20%") << "no unit type for an effect on the unit itself";
  // Unlike healing, damage and freeze keep the unit type even when the range is Self.
  EXPECT_EQ(LocalizeUtil::GetDirectEffectDesc(Direct::AddDamage, Range::Self, Unit::All, 300), "Hit self-all for 300");
  EXPECT_EQ(LocalizeUtil::GetDirectEffectDesc(Direct::GainFuel, Range::Self, Unit::All, 4), "Fuel +4");
  EXPECT_EQ(LocalizeUtil::GetDirectEffectDesc(Direct::Freeze, Range::Self, Unit::Guard, 0), "Freeze self-guards");
  // Summoning is deliberately silent: the result is an empty text, and the same goes for an
  // unknown effect type.
  EXPECT_EQ(LocalizeUtil::GetDirectEffectDesc(Direct::SummonSpecialUnit, Range::Self, Unit::All, 1), "");
  EXPECT_EQ(LocalizeUtil::GetDirectEffectDesc(static_cast<Direct>(7), Range::Self, Unit::All, 1), "");
}

TEST_F(LocalizeUtilTest, ContinuousEffects) {
  // Fixes what the cases share: threshold 30, affected units Guard, opponents LongRange and extra
  // probability 25. A case then states only what it varies, and a missing duration leaves that
  // part of the text out.
  auto cont = [](Cont type, int32_t value, std::optional<int32_t> duration = std::nullopt, Range range = Range::Player,
                 std::optional<int32_t> limit = std::nullopt, Condition condition = Condition::None) {
    return LocalizeUtil::GetContinuousEffectDesc(condition, 30, type, range, Unit::Guard, Unit::LongRange, value,
                                                 duration, 25, limit);
  };
  // The sign picks the word and is then dropped, so -20 reads "down 20%". The 1500 ms are shown as
  // 1.5 seconds.
  EXPECT_EQ(cont(Cont::ChangeAtk, -20, 1500), "[allies(guards)] atk down 20% vs long range for 1.5s");
  EXPECT_EQ(cont(Cont::ChangeAtk, 0), "[allies(guards)] atk down 0% vs long range") << "0 is no rise";
  // With range Self the affected unit type disappears from the brackets, and the condition puts
  // its threshold of 30 in front.
  EXPECT_EQ(cont(Cont::ChangeAtk, 5, 2000, Range::Self, std::nullopt, Condition::IsHpPercentLessOrEqual),
            "HP<=30%: [self] atk up 5% vs long range for 2s");
  // Attack and defence word the opponent differently: defence uses the "from" text, since it
  // concerns hits received.
  EXPECT_EQ(cont(Cont::ChangeDef, 10), "def up 10% from long range");
  // Speed has its own pair of words, faster and slower, in place of up and down.
  EXPECT_EQ(cont(Cont::ChangeMoveSpeed, -15), "speed slower 15%");
  EXPECT_EQ(cont(Cont::ChangeMoveSpeed, 15), "speed faster 15%");
  EXPECT_EQ(cont(Cont::FreezeByAttack, 0), "freeze 25% vs long range");
  EXPECT_EQ(cont(Cont::RecoverHpPerMilleByAttack, 15), "drain 1.5% at 25%");
  EXPECT_EQ(cont(Cont::GainFuelByAttack, 2), "fuel 2 at 25%");
  // The limit loses its sign just as the value does; the direction is told once, by the value.
  EXPECT_EQ(cont(Cont::ChangeAtkGraduallyWithAttackHitCount, -3, std::nullopt, Range::Player, -30),
            "atk down 3% up to 30%");
  EXPECT_EQ(cont(Cont::ChangeAtkGraduallyWithAttackHitCount, 3), "atk up 3% up to ${limit}%")
      << "a row without a limit leaves the placeholder rather than failing";
  EXPECT_EQ(cont(static_cast<Cont>(5), 10), "");
  EXPECT_EQ(LocalizeUtil::GetRequiredConditionString(Condition::None, 30), "");
  // This condition has no text in the table, so its key shows. None gives an empty text, not a
  // key.
  EXPECT_EQ(LocalizeUtil::GetRequiredConditionString(Condition::IsHpPercentGreaterOrEqual, 70), "ef_required_2");
}

TEST_F(LocalizeUtilTest, EffectListsJoinTheirRowsDescriptions) {
  using Item = BattleItemEffectSettingData;
  testing::InstallCardTables({testing::TestCard(11, 1, 1, 500, 100, 50)});
  // Support effects are asked for through the card's parameters, here those of card 11.
  const CardParameterData supporter = CardParameterData::CreateWithInitialParameter(11);
  std::vector<ItemSettingData> items(3);
  items[0] = {.id = 41, .rarity = 1, .type = 102, .cooldown_millisec = 1500};
  items[1] = {.id = 42, .rarity = 1, .type = 102, .cooldown_millisec = 2000};
  items[2] = {.id = 43, .rarity = 1, .type = 102, .cooldown_millisec = 1234};
  BattleLeaderSkillEffectSettingData leader;
  // The row id is the only link to the owner: 1101 belongs to card 11, just as 4101 to 4103 belong
  // to item 41.
  leader.id = 1101;
  leader.effect_category = 2;
  leader.effect_type = 1;
  // Values and durations are listed per level, counted from 1. Level 2 therefore reads 10 and 2000
  // ms, while level 3 has a duration but no value.
  leader.effect_value_list = {5, 10};  // no entry for level 3
  leader.affected_unit_range = 1;
  leader.affected_unit_type = 2;
  leader.opponent_unit_type = 3;
  leader.continuous_affected_millisec_list = {1000, 2000, 3000};
  testing::TestTables()
      .With(std::move(items))
      .With<Item>({Row<Item>(4101, BattleEffectCategory::Direct, 1, 15),
                   Row<Item>(4102, BattleEffectCategory::Direct, 201, 1),
                   Row<Item>(4103, BattleEffectCategory::Continuous, 3, 20, 1, 2, 2500)})
      .With<BattlePlayerSupporterEffectSettingData>(
          {Row<BattlePlayerSupporterEffectSettingData>(1101, BattleEffectCategory::Direct, 2, 3)})
      .With<BattleLeaderSkillEffectSettingData>({leader})
      .Install();

  // Three rows give three parts. The middle one is empty although the table has a text for its
  // key, so two delimiters meet.
  EXPECT_EQ(LocalizeUtil::GetBattleItemEffectText(41), "Heal allies-guards by 1.5% /  / speed faster 20%")
      << "an effect without a text keeps its delimiter";
  EXPECT_EQ(LocalizeUtil::GetItemDesc(41), "Heal allies-guards by 1.5% /  / speed faster 20% (cooldown 1.5s)");
  EXPECT_EQ(LocalizeUtil::GetItemDesc(42), " (cooldown 2s)") << "no rows: the empty text";
  // Milliseconds keep up to three decimals: 1234 reads 1.234, and 2000 above reads just 2.
  EXPECT_EQ(LocalizeUtil::GetItemDesc(43), " (cooldown 1.234s)");
  EXPECT_EQ(LocalizeUtil::GetSupportEffectDesc(supporter), "Fuel +3");
  EXPECT_EQ(LocalizeUtil::GetLeaderSkillDesc(11, 2, "; "), "[allies(guards)] atk up 10% vs long range for 2s");
  EXPECT_EQ(LocalizeUtil::GetLeaderSkillDesc(11, 3, "; "), "[allies(guards)] atk down 0% vs long range for 3s")
      << "a missing value counts as 0";
  // Card 12 has no leader skill rows, which gives an empty text, not an error.
  EXPECT_EQ(LocalizeUtil::GetLeaderSkillDesc(12, 1, "; "), "");
}

TEST_F(LocalizeUtilTest, CraftMaterialsListWhereTheyComeFrom) {
  std::vector<ItemSettingData> items(3);
  items[0] = {.id = 3001, .rarity = 1, .type = 101};
  items[1] = {.id = 3002, .rarity = 1, .type = 101};
  items[2] = {.id = 5001, .rarity = 1, .type = 105};
  std::vector<CraftRecipeSettingData> recipes(2);
  recipes[0] = {.id = 1, .produced_item_id = 3001, .facility_id = 5};
  recipes[1] = {.id = 2, .produced_item_id = 3001, .facility_id = 2};
  std::vector<ExploringFixedRewardSettingData> fixed = {{.id = 1, .exploration_id = 4, .item_id = 3001}};
  MissionSettingData mission;
  // The type and value lists match by position, so this mission gives one reward: item 3001.
  mission.id = 1;
  mission.mission_reward_type_list = {static_cast<int32_t>(RewardType::ITEM)};
  mission.mission_reward_value_list = {3001};
  testing::TestTables()
      .With(std::move(items))
      .With(std::move(recipes))
      .With(std::move(fixed))
      .With<MissionSettingData>({mission})
      .Install();
  // The sources appear in the order exploration, craft, missions, each on a line of its own, and a
  // source that does not give the item is left out, as battles are here. Facilities are sorted by
  // id, so 2 (Forge) comes before 5 (Lab) although its recipe is the later row.
  EXPECT_EQ(LocalizeUtil::GetItemDesc(3001), "Found:\nExplore [Cave]\nCraft <Forge> <Lab>\nMissions\n");
  // Without any source only the opening line remains.
  EXPECT_EQ(LocalizeUtil::GetCraftMaterialDescText(3002), "Found:\n");
  // Type 105 is not a craft material, so its description is a plain text looked up by item id.
  EXPECT_EQ(LocalizeUtil::GetItemDesc(5001), "item_desc_5001");

  engine::Label label;
  LocalizeUtil::SetItemDescText(label, 3001);
  // The source list brings its own line breaks, so wrapping is switched off for it and on for
  // other descriptions. Using one label for both shows that wrap is set on each call and not left
  // over from the call before.
  EXPECT_FALSE(label.wrap);
  EXPECT_EQ(label.text, "Found:\nExplore [Cave]\nCraft <Forge> <Lab>\nMissions\n");
  LocalizeUtil::SetItemDescText(label, 5001);
  EXPECT_TRUE(label.wrap);
  EXPECT_EQ(label.text, "item_desc_5001");
}

TEST_F(LocalizeUtilTest, StageEffectsAndChallenges) {
  std::vector<BattleStageEffectSettingData> effects = {
      {.id = 1, .effect_type = 1, .effect_value = -25, .target_type = 1, .target_id = 11},
      {.id = 2, .effect_type = 3, .effect_value = 10, .target_type = 3, .target_id = 2},
      {.id = 3, .effect_type = 9, .effect_value = 10, .target_type = 3, .target_id = 2},
  };
  testing::TestTables().With(std::move(effects)).Install();
  // Target type 1 names a card, so id 11 reads "Aria"; target type 3 names a unit type, so id 2
  // reads "Guard".
  EXPECT_EQ(LocalizeUtil::GetStageEffectText(1), "Aria attack down 25%");
  EXPECT_EQ(LocalizeUtil::GetStageEffectText(2), "Guard speed faster 10%");
  // An unknown effect type gives an empty text. A mere lookup of a missing key would have shown
  // the key.
  EXPECT_EQ(LocalizeUtil::GetStageEffectText(3), "");
  // The one value is offered under three placeholders: as seconds, as a plain number and as a
  // character id, where 7 is "Cid". The text decides which of them it uses.
  EXPECT_EQ(LocalizeUtil::GetBattleChallengeRewardDetail(3, 7), "within 7s (7, Cid)");
}

// Sets just the fields that mission names depend on; the rest keep their defaults.
MissionSettingData MissionRow(int32_t id, int32_t group, int32_t type, std::vector<int32_t> targets, int32_t value) {
  MissionSettingData row;
  row.id = id;
  row.mission_group = group;
  row.mission_type = type;
  row.mission_target_list = std::move(targets);
  row.mission_value = value;
  return row;
}

TEST_F(LocalizeUtilTest, MissionNames) {
  // Item 3001 is made at facility 5 only, item 3002 at 5 and 2. The mission texts below differ by
  // that.
  std::vector<CraftRecipeSettingData> recipes(3);
  recipes[0] = {.id = 1, .produced_item_id = 3001, .facility_id = 5};
  recipes[1] = {.id = 2, .produced_item_id = 3002, .facility_id = 5};
  recipes[2] = {.id = 3, .produced_item_id = 3002, .facility_id = 2};
  TrophyMissionSettingData trophy;
  trophy.id = 700;
  trophy.mission_group = 1;
  trophy.mission_type = 8;
  trophy.mission_target_list = {11, 30};
  trophy.mission_value = 40;
  testing::TestTables()
      .With(std::move(recipes))
      .With<MissionSettingData>({MissionRow(12, 1, 4, {}, 3), MissionRow(13, 2, 4, {}, 5),
                                 MissionRow(14, 1, 4, {100, 101}, 2), MissionRow(15, 1, 1, {3001}, 4),
                                 MissionRow(16, 3, 1, {3002, 3001}, 1)})
      .With<TrophyMissionSettingData>({trophy})
      .Install();
  // The number is put in front only when asked for and the mission is of group 1. Groups 2 and 3
  // leave it out even when the flag is true.
  EXPECT_EQ(LocalizeUtil::GetMissionOrTrophyMissionName(12, true), "No.12:Win 3 battles");
  EXPECT_EQ(LocalizeUtil::GetMissionOrTrophyMissionName(12, false), "Win 3 battles");
  EXPECT_EQ(LocalizeUtil::GetMissionOrTrophyMissionName(13, true), "Win 5 battles") << "daily: never a prefix";
  // A mission with targets uses a different text from one without. The kind of mission decides
  // what the target ids name: stages for type 4, items for type 1, cards for type 8. Names are
  // joined by a bare comma.
  EXPECT_EQ(LocalizeUtil::GetMissionOrTrophyMissionName(14, false), "Clear Bridge,stage_name_101 2 times");
  // One facility gives the "single" text. The next mission can use facilities 2 and 5, so it names
  // Forge, the one with the lower id, and adds "and more".
  EXPECT_EQ(LocalizeUtil::GetMissionOrTrophyMissionName(15, false), "Craft 4 Iron at the Lab");
  EXPECT_EQ(LocalizeUtil::GetMissionOrTrophyMissionName(16, true), "Craft 1 item_name_3002,Iron at the Forge and more");
  EXPECT_EQ(LocalizeUtil::GetMissionOrTrophyMissionName(700, true), "No.700:Raise Aria,Bram to 40")
      << "an id without a mission row is a trophy mission";
  // An id in neither table has no name to offer, so the call throws.
  EXPECT_THROW(LocalizeUtil::GetMissionOrTrophyMissionName(701, true), std::runtime_error);
}

TEST_F(LocalizeUtilTest, GiftMessagesByOrigin) {
  MissionSettingData mission = MissionRow(12, 1, 4, {}, 3);
  // A border is the last rank of its reward group, and the group starts just after the next
  // smaller border of the same event. Event 3 has borders 1, 3 and 10, giving rank 1, ranks 2-3
  // and ranks 4-10. The repeated border 3 must not shorten a group, nor may the border of event 9
  // split one.
  std::vector<RankingEventRewardPoolSettingData> pools = {
      {.id = 1, .ranking_event_id = 3, .ranking_border = 10},
      {.id = 2, .ranking_event_id = 3, .ranking_border = 1},
      {.id = 3, .ranking_event_id = 3, .ranking_border = 3},
      {.id = 4, .ranking_event_id = 9, .ranking_border = 2},
      {.id = 5, .ranking_event_id = 3, .ranking_border = 3},
  };
  testing::TestTables()
      .With<MissionSettingData>({mission})
      .With(std::move(pools))
      .With<RankingEventTotalScoreRewardPoolSettingData>({{.id = 8, .ranking_event_id = 3, .total_score = 5000}})
      .Install();
  struct Case {
    int32_t origin;
    std::optional<std::string> argument;
    const char* message;
  };
  // Origin 51 inserts the argument as text, whatever it says. The others read it as a number:
  // spaces and a plus sign are accepted, but "100x" or a number too large for 32 bits is refused
  // and the placeholders stay. An id without a row does the same, so a gift message never throws
  // as a direct request for the mission name would. For 81 and 82 the argument is the id of a
  // reward row, which leads on to the event.
  const Case cases[] = {
      {51, "3", "Login day 3"},
      {51, std::nullopt, "Login day "},
      {51, "any text", "Login day any text"},
      {11, "100", "Reward of Bridge"},
      {11, " +100 ", "Reward of Bridge"},
      {11, "Bridge", "Reward of ${name}"},
      {11, "100x", "Reward of ${name}"},
      {11, "99999999999", "Reward of ${name}"},
      {11, std::nullopt, "Reward of ${name}"},
      {31, "12", "Mission: Win 3 battles"},
      {31, "404", "Mission: ${name}"},
      {81, "8", "Cup: 5000 points"},
      {82, "2", "Cup: rank 1"},
      {82, "3", "Cup: ranks 2-3"},
      {82, "1", "Cup: ranks 4-10"},
      {82, "4", "ranking_event_9: ranks 1-2"},
      {82, "77", "${name}: ${rank}"},
  };
  // The origin and argument are printed on failure because several cases share one expected
  // message.
  for (const Case& c : cases) {
    EXPECT_EQ(LocalizeUtil::GetGiftTrayMessage(c.origin, c.argument), c.message)
        << c.origin << " " << c.argument.value_or("<none>");
  }
}

}  // namespace
}  // namespace Vantor
