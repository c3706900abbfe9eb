/*
 * Tests the building blocks of the card detail view: text formats, sprite lookups, rank stars,
 * rarity icon, parameter rows, status, skills and leader skill. The first fixture supplies only
 * texts, while the derived one adds three cards, and tests that need effects install their rows on
 * top through InstallWithEffects. A test passes a CardParameterData or ids to a widget's
 * UpdateView and compares the resulting strings and active flags. Most tests update the same
 * widget several times, because clearing the previous content is part of what is checked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/CardParameterUi.h"
#include "cards/CardRarityAndRankUi.h"
#include "cards/CardSkillUi.h"
#include "cards/CardSpriteHolders.h"
#include "cards/CardTestTables.h"
#include "cards/CardWidgetTexts.h"
#include "data/BattleEffectSettingData.h"
#include "engine/ui/Graphic.h"
#include "framework/ToggleableObject.h"
#include "framework/WidgetParts.h"
#include "framework/WidgetScene.h"
#include "text/TestTexts.h"

namespace Vantor {
namespace {

using testing::TestCard;
using testing::TestTexts;

// Words in ${...} are filled in by the widgets. The number at the end of keys such as ef_range_1
// is matched by the values that the test rows carry. Keys for speed, interval and knock-back bands
// are left out on purpose of this table's size: tests expect the key itself as the text for them.
const TestTexts::Texts kTexts = {
    {"co_pa_lv_dot", "Lv.${level}"},
    {"co_pa_hp", "HP"},
    {"co_pa_atk", "ATK"},
    {"co_pa_def", "DEF"},
    {"co_card_support_title", "Support"},
    {"co_card_attack_count_title", "Attack"},
    {"card_param_action_attack_type_single", "single target"},
    {"card_param_action_attack_type_multi", "area"},
    {"card_sk_name", "Skill ${number}"},
    {"ce_skill_locked", "Unlocked at rank ${rank}"},
    {"ef_delimiter", " / "},
    {"ef_range_1", "allies"},
    {"ef_affected_unit_type_2", "(guards)"},
    {"ef_opponent_3", "vs long range"},
    {"ef_cont_1", "[${range}${affected_unit_type}] atk ${change} ${percent}% ${opponent_unit_type}${duration_1}"},
    {"ef_cont_102", "freeze ${extra_probability}%"},
    {"ef_cont_301", "atk ${change} ${percent}% up to ${limit}%"},
    {"ef_change_up", "up"},
    {"ef_change_down", "down"},
    {"ef_duration_1", " for ${sec}s"},
    {"ef_direct_2", "Fuel +${value}"},
};

// Makes one effect row of a skill. The id encodes where it belongs: 1112 is card 11, skill 1, row
// 2. Each list holds one entry per skill level, and a test may pass a short or empty list to check
// what happens when a level has no entry.
BattlePlayerSkillEffectSettingData SkillRow(int32_t id, int32_t effectType, std::vector<int32_t> values,
                                            std::vector<int32_t> extra = {}, std::vector<int32_t> limits = {}) {
  BattlePlayerSkillEffectSettingData row;
  row.id = id;
  row.effect_type = effectType;
  row.effect_value_list = std::move(values);
  // These three values are the same for each row and select "allies", "(guards)" and "vs long
  // range" from the texts, provided the effect's template has a place for them.
  row.affected_unit_range = 1;
  row.affected_unit_type = 2;
  row.opponent_unit_type = 3;
  row.extra_propability_list = std::move(extra);
  row.effect_value_limit_list = std::move(limits);
  return row;
}

class CardWidgetsTest : public testing::WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    texts_.emplace(kTexts);
  }
  std::optional<TestTexts> texts_;
};

TEST_F(CardWidgetsTest, TextFormats) {
  EXPECT_EQ(CardWidgetTexts::CostText(7), "<sprite index=0>7");
  EXPECT_EQ(CardWidgetTexts::CostText(0), "<sprite index=0>0");
  EXPECT_EQ(CardWidgetTexts::CostText(std::nullopt), "<sprite index=1>--");
  EXPECT_EQ(CardWidgetTexts::LevelText(42), "Lv.42");
  EXPECT_EQ(CardWidgetTexts::StatText(ParameterType::Hp, 1234), "HP:1234");
  // A negative value keeps its sign and is not clamped to zero.
  EXPECT_EQ(CardWidgetTexts::StatText(ParameterType::Atk, -5), "ATK:-5");
  EXPECT_EQ(CardWidgetTexts::StatText(ParameterType::Def, 0), "DEF:0");
  // Move speed is shown as a band rather than a number, so asking for its stat text is an error.
  EXPECT_THROW(CardWidgetTexts::StatText(ParameterType::MoveSpeed, 1), std::runtime_error);
}

TEST_F(CardWidgetsTest, SpriteHoldersAnswerNoSpriteOutsideTheirLists) {
  const CardSpriteHolders holders = BuildCardSpriteHolders(*canvasObject);
  for (int32_t rarity = 1; rarity <= 4; ++rarity) {
    // Rarities count from 1 and the lists from 0, so rarity 1 reads entry 0.
    EXPECT_EQ(holders.frames->GetSmallFrameSprite(rarity), holders.frames->_smallFrameSpriteList[rarity - 1]);
    EXPECT_EQ(holders.frames->GetLargeFrameSprite(rarity), holders.frames->_largeFrameSpriteList[rarity - 1]);
    // Small and large frames must differ. This also rules out that the two checks above passed
    // merely because both lookups returned null.
    EXPECT_NE(holders.frames->GetSmallFrameSprite(rarity), holders.frames->GetLargeFrameSprite(rarity));
  }
  for (int32_t type = 1; type <= 5; ++type)
    EXPECT_EQ(holders.types->GetIconSprite(type)->name, "common_icon_type_" + std::to_string(type));
  // 0 and 5 are the nearest values outside rarities 1 to 4. For types below, the valid range ends
  // at 5, so 6 is the nearest there.
  for (int32_t outside : {0, 5, -1, 1000}) {
    EXPECT_EQ(holders.frames->GetSmallFrameSprite(outside), nullptr) << outside;
    EXPECT_EQ(holders.frames->GetLargeFrameSprite(outside), nullptr) << outside;
  }
  for (int32_t outside : {0, 6, -1}) EXPECT_EQ(holders.types->GetIconSprite(outside), nullptr) << outside;
}

TEST_F(CardWidgetsTest, RankStarsLightTheFirstRankOnes) {
  auto& rank = *BuildCardRankUi(*canvasObject).GetComponent<CardRankUi>();
  struct Case {
    int32_t rank;
    int lit;
  };
  // The same stars go through rising and falling ranks, so stars lit earlier must go out again, as
  // from 5 to 3. Ranks outside the range are clamped: -2 lights none and 9 lights all five.
  for (Case c : {Case{0, 0}, Case{5, 5}, Case{3, 3}, Case{1, 1}, Case{-2, 0}, Case{9, 5}, Case{0, 0}}) {
    SCOPED_TRACE(c.rank);
    rank.SetRank(c.rank);
    for (int i = 0; i < CardRankUi::StarCount; ++i) {
      const ToggleableObject& star = *rank._toggleableIconArray[static_cast<std::size_t>(i)];
      // Both images are checked for each star, since a star showing its on and off image together
      // would pass a check of only one.
      EXPECT_EQ(star._onImage->activeSelf(), i < c.lit) << i;
      EXPECT_EQ(star._offImage->activeSelf(), i >= c.lit) << i;
    }
  }
}

TEST_F(CardWidgetsTest, TheRarityIconTakesItsSpriteAndSize) {
  auto& icon = *BuildCardRarityIconUi(*canvasObject).GetComponent<CardRarityIconUi>();
  // Slot 2 belongs to rarity 3. A sprite with an unusual size is put there to prove that the icon
  // adopts the sprite's size as well.
  icon._iconSpriteArray[2] = WidgetParts::BuiltinSprite("rarity_three", {90, 30});
  icon.SetRarity(3);
  EXPECT_EQ(icon._rarityIcon->sprite, icon._iconSpriteArray[2]);
  EXPECT_EQ(icon._rarityIcon->transform().sizeDelta, (engine::Vector2{90, 30}));
  for (int32_t outside : {0, 5}) {
    // A rarity without a sprite must clear the image, or the icon would go on showing the previous
    // rarity.
    icon.SetRarity(outside);
    EXPECT_EQ(icon._rarityIcon->sprite, nullptr) << outside;
  }
}

// Adds three cards with distinct roles: 11 is an ordinary attacker whose level can grow, 50 is a
// supporter (unit type 5), and 60 attacks an area because its effective range is 5 instead of 0.
class CardRowsTest : public CardWidgetsTest {
 protected:
  void SetUp() override {
    CardWidgetsTest::SetUp();
    CharacterCardSettingData support = TestCard(50, 2, 5, 400, 80, 40);
    CharacterCardSettingData area = TestCard(60, 2, 3, 400, 80, 40, 2000, 5);
    // Never more than two skills, whatever the rank.
    area.unlocked_skill_count_per_rank = {1, 2, 2, 2, 2};
    std::vector<CharacterCardSettingData> cards = {TestCard(11, 1, 1, 500, 100, 50), support, area};
    testing::InstallCardTables(cards);
  }
  // Card tables are installed whole; effect rows are added by the tests that need them.
  static void InstallWithEffects(std::vector<BattlePlayerSkillEffectSettingData> skills,
                                 std::vector<BattleLeaderSkillEffectSettingData> leaders = {},
                                 std::vector<BattlePlayerSupporterEffectSettingData> supporters = {}) {
    // Reads the card, rarity and level tables that SetUp installed and installs copies of them
    // together with the effect rows. Without this the cards would be missing from the new set of
    // tables. It therefore has to run after InstallCardTables.
    const auto cards = MasterData::Instance().CharacterCard();
    const auto rarities = MasterData::Instance().Rarity();
    const auto levels = MasterData::Instance().ExpTable();
    testing::TestTables()
        .With(std::vector<CharacterCardSettingData>(cards->Array().begin(), cards->Array().end()))
        .With(std::vector<RaritySettingData>(rarities->Array().begin(), rarities->Array().end()))
        .With(std::vector<ExpTableSettingData>(levels->Array().begin(), levels->Array().end()))
        .With(std::move(skills))
        .With(std::move(leaders))
        .With(std::move(supporters))
        .Install();
  }
};

TEST_F(CardRowsTest, AComparisonShowsTheValueBeforeAndAfter) {
  auto& row = *BuildCardParameterUi(*canvasObject).GetComponent<CardParameterUi>();
  const CardParameterData before(11, 0, 1, 1, 1);
  // Card 11 needs 100 experience a level, so 500 experience put it at level 6, against level 1
  // before.
  const CardParameterData grown(11, 500, 1, 1, 1);
  // These assertions secure the premises of the test: HP differs between the two levels, while DEF
  // at level 1 is equal for ranks 1 and 2. If the test tables changed, the test would stop here
  // rather than mislead.
  ASSERT_NE(before.Hp(), grown.Hp());
  ASSERT_EQ(before.Def(), CardParameterData(11, 0, 2, 1, 1).Def());

  // The last argument is a pointer to the state to compare with. When the values differ, both are
  // shown around the change image, and the fixed text is blank.
  row.UpdateView(ParameterType::Hp, before, &grown);
  EXPECT_TRUE(row._diffRoot->activeSelf());
  EXPECT_EQ(row._fixedText->text, "");
  EXPECT_EQ(row._beforeText->text, std::to_string(before.Hp()));
  EXPECT_EQ(row._diffAfterText->text, std::to_string(grown.Hp()));
  EXPECT_EQ(row._noDiffAfterText->text, "");
  EXPECT_TRUE(row._diffImage->gameObject().activeSelf());
  EXPECT_FALSE(row._noDiffImage->gameObject().activeSelf());

  const CardParameterData rankedUp(11, 0, 2, 1, 1);
  // The ranks differ but the value does not, so the row picks the no-change text and image and
  // must also clear the text left by the HP comparison.
  row.UpdateView(ParameterType::Def, before, &rankedUp);
  EXPECT_TRUE(row._diffRoot->activeSelf());
  EXPECT_EQ(row._beforeText->text, std::to_string(before.Def()));
  EXPECT_EQ(row._diffAfterText->text, "");
  EXPECT_EQ(row._noDiffAfterText->text, std::to_string(before.Def())) << "the value once, in the no-change text";
  EXPECT_FALSE(row._diffImage->gameObject().activeSelf());
  EXPECT_TRUE(row._noDiffImage->gameObject().activeSelf());

  // Leaving out the second card selects the plain display with the fixed text.
  row.UpdateView(ParameterType::Atk, grown);
  EXPECT_FALSE(row._diffRoot->activeSelf()) << "no comparison hides what the last one showed";
  EXPECT_EQ(row._fixedText->text, std::to_string(grown.Atk()));
}

TEST_F(CardRowsTest, BandedParametersShowTheirTextAndNoComparison) {
  auto& row = *BuildCardParameterUi(*canvasObject).GetComponent<CardParameterUi>();
  const CardParameterData card(11, 0, 1, 1, 1);
  const CardParameterData after(11, 500, 1, 1, 1);
  struct Case {
    ParameterType type;
    const char* text;
  };
  // Speed 150 and interval 2000 fall in the second and first band; no knock-back rates.
  for (Case c : {Case{ParameterType::MoveSpeed, "card_param_move_speed_2"},
                 Case{ParameterType::ActionInterval, "card_param_action_interval_0"},
                 Case{ParameterType::KnockBackCount, "card_param_kb_count_0"},
                 Case{static_cast<ParameterType>(9), ""}}) {
    SCOPED_TRACE(c.text);
    // Each round first shows an HP comparison, so that the banded update has something to hide. A
    // row that only left the comparison untouched would fail.
    row.UpdateView(ParameterType::Hp, card, &after);
    row.UpdateView(c.type, card, &after);
    EXPECT_EQ(row._fixedText->text, c.text);
    EXPECT_FALSE(row._diffRoot->activeSelf());
  }
}

TEST_F(CardRowsTest, TheStatusShowsTheSupportEffectOfSupportersAndTheAttackCountOfOthers) {
  // Row 5001 is the first supporter effect of card 50. Category 1 with type 2 selects the text
  // ef_direct_2, and the value 3 completes it to "Fuel +3".
  InstallWithEffects({}, {}, {[] {
                       BattlePlayerSupporterEffectSettingData row;
                       row.id = 5001;
                       row.effect_category = 1;
                       row.effect_type = 2;
                       row.effect_value = 3;
                       return row;
                     }()});
  auto& status = *BuildCardStatusUi(*canvasObject).GetComponent<CardStatusUi>();
  const CardParameterData support(50, 0, 1, 1, 1);
  status.UpdateView(support);
  EXPECT_EQ(status._hpUi->_fixedText->text, std::to_string(support.Hp()));
  EXPECT_EQ(status._defUi->_fixedText->text, std::to_string(support.Def()));
  EXPECT_EQ(status._moveSpeedUi->_fixedText->text, "card_param_move_speed_2");
  EXPECT_EQ(status._knockBackCountUi->_fixedText->text, "card_param_kb_count_0");
  EXPECT_EQ(status._miscTitleText->text, "Support");
  EXPECT_EQ(status._supportEffectText->text, "Fuel +3");
  EXPECT_TRUE(status._supportEffectText->gameObject().activeSelf());
  EXPECT_FALSE(status._attackCountTypeText->gameObject().activeSelf());

  // Switching from the supporter to an attacker on the same widget must swap the title and hide
  // the support text. Card 60 has an effective range of 5 and reads "area"; card 11 has 0 and
  // reads "single target".
  status.UpdateView(CardParameterData(60, 0, 1, 1, 1));
  EXPECT_EQ(status._miscTitleText->text, "Attack");
  EXPECT_EQ(status._attackCountTypeText->text, "area");
  EXPECT_TRUE(status._attackCountTypeText->gameObject().activeSelf());
  EXPECT_FALSE(status._supportEffectText->gameObject().activeSelf());
  status.UpdateView(CardParameterData(11, 0, 1, 1, 1));
  EXPECT_EQ(status._attackCountTypeText->text, "single target");
}

TEST_F(CardRowsTest, SkillRowsShowUnlockedSkillsAndTheRankThatUnlocksTheOthers) {
  // Card 11 unlocks skills at ranks 1, 3 and 5; each has one or two effect rows.
  InstallWithEffects({SkillRow(1111, 1, {5, 10, 15}),
                      SkillRow(1112, 102, {0, 0}, {20, 30}),
                      SkillRow(1121, 1, {-5, -6, -7}),
                      SkillRow(1131, 301, {2, 3, 4, 5, 6}, {}, {10, 20, 30, 40, 50}),
                      SkillRow(1132, 301, {2, 3}, {}, {10, 20, 30, 40})});
  auto& skills = *BuildCardSkillUi(*canvasObject).GetComponent<CardSkillUi>();
  // Rank 3 with skill level 2. The unlocked counts per rank are 1, 1, 2, 2, 3, so two skills are
  // open and the third needs rank 5.
  skills.UpdateView(CardParameterData(11, 0, 3, 1, 2));
  const CardSkillInfo& first = *skills._skillInfoList[0];
  const CardSkillInfo& second = *skills._skillInfoList[1];
  const CardSkillInfo& third = *skills._skillInfoList[2];
  ASSERT_TRUE(first.gameObject().activeSelf());
  EXPECT_EQ(first._nameText->text, "Skill 1");
  // Level 2 reads the second entry of each list: 10 from {5, 10, 15} and 30 from {20, 30}.
  EXPECT_EQ(first._descText->text, "[allies(guards)] atk up 10% vs long range / freeze 30%")
      << "every row at the skill level, joined by the delimiter";
  EXPECT_EQ(first._lockedText->text, "");
  EXPECT_TRUE(first._toggleableBaseImage->_onImage->activeSelf());
  EXPECT_EQ(second._nameText->text, "Skill 2");
  // The sign chooses the word and the number is shown without it, so -6 becomes "down 6%".
  EXPECT_EQ(second._descText->text, "[allies(guards)] atk down 6% vs long range");

  ASSERT_TRUE(third.gameObject().activeSelf());
  EXPECT_EQ(third._nameText->text, "") << "a locked skill has no name";
  // Both rows read the value 3 at level 2. The first has five limits and takes 20, while the
  // second has only four, so its placeholder stays in the text unreplaced.
  EXPECT_EQ(third._descText->text, "atk up 3% up to 20% / atk up 3% up to ${limit}%")
      << "its effects at the card's skill level; a limit list short of five levels gives no limit";
  EXPECT_EQ(third._lockedText->text, "Unlocked at rank 5");
  EXPECT_FALSE(third._toggleableBaseImage->_onImage->activeSelf());
  EXPECT_TRUE(third._toggleableBaseImage->_offImage->activeSelf());

  // Skill level 5 asks for a fifth entry, but the value list has three and the probability list
  // two, so both fall back to 0. Zero is not counted as a rise, which is why the text says "down
  // 0%". At rank 1 the second skill is locked as well.
  skills.UpdateView(CardParameterData(11, 0, 1, 1, 5));
  EXPECT_EQ(first._descText->text, "[allies(guards)] atk down 0% vs long range / freeze 0%")
      << "missing values are 0";
  EXPECT_EQ(second._lockedText->text, "Unlocked at rank 3");

  CardSkillInfo& row = *skills._skillInfoList[2];
  // Row 1131 has exactly five limits, so level 6 would be index 5, one past the end. Unlike a
  // short value list, this case throws.
  EXPECT_THROW(row.UpdateView(11, 3, 6, false), std::out_of_range)
      << "a skill level past the five levels of a limit list is refused, never read past its end";
}

TEST_F(CardRowsTest, ASkillThatNoRankUnlocksOrThatHasNoEffectsIsNotShown) {
  // Card 60 gets rows for skills 1 and 3 but none for skill 2, and card 11 only for skill 1. Thus
  // each reason for hiding a row occurs on its own.
  InstallWithEffects({SkillRow(6011, 1, {5}), SkillRow(6031, 1, {5}), SkillRow(1111, 1, {5})});
  auto& skills = *BuildCardSkillUi(*canvasObject).GetComponent<CardSkillUi>();
  // Even at rank 5 card 60 has only two skills unlocked, so the third has no rank that could be
  // named in a locked text.
  skills.UpdateView(CardParameterData(60, 0, 5, 1, 1));
  EXPECT_TRUE(skills._skillInfoList[0]->gameObject().activeSelf());
  EXPECT_FALSE(skills._skillInfoList[1]->gameObject().activeSelf()) << "unlocked, but without effect rows";
  EXPECT_FALSE(skills._skillInfoList[2]->gameObject().activeSelf()) << "effect rows, but no rank reaches three skills";

  skills.UpdateView(CardParameterData(11, 0, 5, 1, 1));
  EXPECT_TRUE(skills._skillInfoList[0]->gameObject().activeSelf());
  EXPECT_FALSE(skills._skillInfoList[1]->gameObject().activeSelf());
  EXPECT_FALSE(skills._skillInfoList[2]->gameObject().activeSelf()) << "a row shown before hides again";
}

TEST_F(CardRowsTest, TheLeaderSkillTextJoinsItsEffectsAtTheLevel) {
  BattleLeaderSkillEffectSettingData first;
  first.id = 1101;
  // The category picks the family of texts and the type the number in it: category 2 with type 1
  // reads ef_cont_1, and category 1 with type 2 below reads ef_direct_2.
  first.effect_category = 2;
  first.effect_type = 1;
  first.effect_value_list = {5, 10};
  first.affected_unit_range = 1;
  first.affected_unit_type = 2;
  first.opponent_unit_type = 3;
  // Durations are stored in milliseconds and shown in seconds, so level 2 turns 2500 into "2.5s".
  first.continuous_affected_millisec_list = {1000, 2500};
  BattleLeaderSkillEffectSettingData second;
  second.id = 1102;
  second.effect_category = 1;
  second.effect_type = 2;
  second.effect_value_list = {1, 2};
  InstallWithEffects({}, {first, second});
  auto& leader = *BuildCardLeaderSkillUi(*canvasObject).GetComponent<CardLeaderSkillUi>();
  // Level 2 takes the second entry from each list, giving 10 percent for the first row and 2 for
  // the second, joined in id order by the delimiter.
  leader.UpdateView(11, 2);
  EXPECT_EQ(leader._descText->text, "[allies(guards)] atk up 10% vs long range for 2.5s / Fuel +2");
  // Card 50 has no leader rows, so the text must become empty instead of keeping that of card 11.
  leader.UpdateView(50, 1);
  EXPECT_EQ(leader._descText->text, "");
}

}  // namespace
}  // namespace Vantor
