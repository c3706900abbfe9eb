/*
 * Checks the selection functions behind an item icon: from an item's kind and id, or from a count,
 * a reward origin or a level, they pick the frame, picture, text and badges, and no widget is
 * built. The frame and ticket tests read master data, so they call InstallIconTables before the
 * first lookup; the picture, count and badge tests need no records. Cases are mostly rows of a
 * local table run through one loop, with the enum number streamed into the message so that a
 * failing row can be found. Only the unlock level needs the engine fixture and a text table.
 */
#include "items/ItemIconSelection.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cards/CardTestTables.h"
#include "data/GachaSettingData.h"
#include "data/ItemSettingData.h"
#include "data/MasterDataTestTables.h"
#include "data/MissionSettingData.h"
#include "engine/testing/EngineFixture.h"
#include "text/TestTexts.h"

namespace Vantor {
namespace {

using namespace ItemIconSelection;

// The record keeps its type as a plain integer, hence the cast. Designated initializers must
// follow the order in which the fields are declared, so a reordering of ItemSettingData breaks
// this line.
ItemSettingData Item(int32_t id, ItemType type, int32_t rarity) {
  return {.id = id, .rarity = rarity, .type = static_cast<int32_t>(type)};
}

GachaEventSettingData Gacha(int32_t id, int32_t ticketId) {
  GachaEventSettingData gacha;
  gacha.id = id;
  gacha.gacha_ticket_id = ticketId;
  return gacha;
}

// The records are chosen so that a wrong rule gives a different answer. Gem 22 has rarity 3 but
// must get the gem frame, trophy 2 has general rarity 1 but must get frame 4, and two gachas name
// ticket 110001 with the higher id listed first. Skip ticket 120001 and stamina item 130001 have
// no record here, so their frame has to come from the kind alone.
void InstallIconTables() {
  testing::TestTables()
      .With<ItemSettingData>({Item(21, ItemType::Gem, 1), Item(22, ItemType::Gem, 3),
                              Item(3001, ItemType::CraftMaterial, 3), Item(4001, ItemType::BattleItem, 2),
                              Item(3301, ItemType::BuildupItem, 1), Item(3401, ItemType::SkillUpItem, 4),
                              Item(5001, ItemType::KeyItem, 2), Item(7001, ItemType::EventItem, 1),
                              Item(110001, ItemType::GachaTicket, 2)})
      .With<TrophySettingData>({{.id = 1, .type = 1, .general_rarity = 2}, {.id = 2, .type = 2, .general_rarity = 1}})
      .With<CharacterCardSettingData>({testing::TestCard(11, 3, 1, 500, 100, 50)})
      .With<GachaEventSettingData>({Gacha(5, 0), Gacha(8, 110001), Gacha(3, 110001), Gacha(9, 110002)})
      .Install();
}

TEST(ItemIconTablesTest, FrameByKindAndRarity) {
  InstallIconTables();
  struct Case {
    ItemType type;
    int32_t id;
    Frame frame;
  };
  // Rows that give only a kind leave the rarity at its default. The loop compares the rarity for
  // them too, so SelectFrame must not pass on a record's rarity with a Gem or Other frame: gem 22
  // would fail if its 3 leaked through.
  const Case cases[] = {
      {ItemType::Gem, 21, {FrameKind::Gem}},
      {ItemType::Gem, 22, {FrameKind::Gem}},  // paid gems, whatever their record says
      {ItemType::CraftMaterial, 3001, {FrameKind::ItemRarity, 3}},
      {ItemType::BattleItem, 4001, {FrameKind::ItemRarity, 2}},
      {ItemType::BuildupItem, 3301, {FrameKind::ItemRarity, 1}},
      {ItemType::SkillUpItem, 3401, {FrameKind::ItemRarity, 4}},
      {ItemType::KeyItem, 5001, {FrameKind::ItemRarity, 2}},
      {ItemType::EventItem, 7001, {FrameKind::ItemRarity, 1}},
      {ItemType::Trophy, 1, {FrameKind::ItemRarity, 2}},
      {ItemType::Trophy, 2, {FrameKind::ItemRarity, 4}},  // special: the fourth frame, not its rarity
      {ItemType::CharacterCard, 11, {FrameKind::CardRarity, 3}},
      {ItemType::GachaTicket, 110001, {FrameKind::Other}},
      {ItemType::SkipTicket, 120001, {FrameKind::Other}},
      {ItemType::StaminaItem, 130001, {FrameKind::Other}},
      {ItemType::StoryUnlocked, 4, {FrameKind::Other}},
      {ItemType::CraftFacilityUnlocked, 2, {FrameKind::Other}},
  };
  for (const Case& c : cases) {
    const Frame frame = SelectFrame(c.type, c.id);
    // Kind and rarity are compared apart, so a failure tells which half is wrong.
    EXPECT_EQ(frame.kind, c.frame.kind) << static_cast<int>(c.type) << "/" << c.id;
    EXPECT_EQ(frame.rarity, c.frame.rarity) << static_cast<int>(c.type) << "/" << c.id;
  }
}

TEST(ItemIconTablesTest, AMissingRecordOfARarityFramedKindIsABrokenArchive) {
  InstallIconTables();
  // Id 9999 is in none of the installed tables. The three kinds look in three different tables
  // (items, trophies, cards), so each lookup needs its own check that a missing record throws
  // instead of falling back to some frame.
  EXPECT_THROW(SelectFrame(ItemType::CraftMaterial, 9999), std::runtime_error);
  EXPECT_THROW(SelectFrame(ItemType::Trophy, 9999), std::runtime_error);
  EXPECT_THROW(SelectFrame(ItemType::CharacterCard, 9999), std::runtime_error);
}

// The picture kind follows from the item type alone, so no id is passed and no table is installed.
// Six types have a picture kind of their own; the other eight share ItemIcon.
TEST(ItemIconTablesTest, PictureByKind) {
  struct Case {
    ItemType type;
    Picture picture;
  };
  // Each entry spells out Case because a braced list in a range-based for must deduce one element
  // type.
  for (Case c : {Case{ItemType::Gem, Picture::GemIcon}, Case{ItemType::GachaTicket, Picture::GachaTicketIcon},
                 Case{ItemType::Trophy, Picture::TrophyIcon}, Case{ItemType::StoryUnlocked, Picture::StoryUnlockedIcon},
                 Case{ItemType::CraftFacilityUnlocked, Picture::FacilityUnlockedIcon},
                 Case{ItemType::CharacterCard, Picture::CardIcon}, Case{ItemType::SkipTicket, Picture::ItemIcon},
                 Case{ItemType::StaminaItem, Picture::ItemIcon}, Case{ItemType::CraftMaterial, Picture::ItemIcon},
                 Case{ItemType::BattleItem, Picture::ItemIcon}, Case{ItemType::BuildupItem, Picture::ItemIcon},
                 Case{ItemType::SkillUpItem, Picture::ItemIcon}, Case{ItemType::KeyItem, Picture::ItemIcon},
                 Case{ItemType::EventItem, Picture::ItemIcon}}) {
    EXPECT_EQ(SelectPicture(c.type), c.picture) << static_cast<int>(c.type);
  }
}

TEST(ItemIconTablesTest, ATicketsPictureIsThatOfTheFirstGachaNamingIt) {
  InstallIconTables();
  // The table order is 5, 8, 3, 9. Gacha 5 names ticket 0 and is passed over, 8 matches and ends
  // the search, and 3 is not reached although it names the same ticket. Sorting the table by id
  // would change the answer to 3.
  EXPECT_EQ(FindGachaIdOfTicket(110001), 8) << "table order, not the lowest id";
  EXPECT_EQ(FindGachaIdOfTicket(110002), 9);
  EXPECT_EQ(FindGachaIdOfTicket(110003), std::nullopt);
  // Installing an empty set takes the earlier tables away. The lookup must then answer with no
  // value, just as for an unknown ticket, and not throw.
  testing::TestTables().Install();
  EXPECT_EQ(FindGachaIdOfTicket(110001), std::nullopt) << "no gacha table";
}

TEST(ItemIconTablesTest, CountByKind) {
  // Unlocks and trophies show no count; the second loop holds the types that do, character cards
  // among them. A new type has to be added to one of the two lists by hand to be covered.
  for (ItemType type : {ItemType::StoryUnlocked, ItemType::CraftFacilityUnlocked, ItemType::Trophy})
    EXPECT_FALSE(ShowsCount(type)) << static_cast<int>(type);
  for (ItemType type : {ItemType::Gem, ItemType::GachaTicket, ItemType::SkipTicket, ItemType::StaminaItem,
                        ItemType::CraftMaterial, ItemType::BattleItem, ItemType::BuildupItem, ItemType::SkillUpItem,
                        ItemType::KeyItem, ItemType::EventItem, ItemType::CharacterCard})
    EXPECT_TRUE(ShowsCount(type)) << static_cast<int>(type);

  struct Case {
    std::optional<int32_t> count;
    bool forceInvisible;
    const char* text;
  };
  // Only a missing count or the force flag gives an empty text. Zero and negative counts are
  // printed as they are, and 1000000 gets no separators.
  for (Case c : {Case{12, false, "12"}, Case{0, false, "0"}, Case{-3, false, "-3"}, Case{1000000, false, "1000000"},
                 Case{12, true, ""}, Case{std::nullopt, false, ""}, Case{std::nullopt, true, ""}}) {
    // The value_or(-1) serves the failure message only: a missing count is printed there as -1.
    EXPECT_EQ(CountText(c.count, c.forceInvisible), c.text) << c.count.value_or(-1) << " " << c.forceInvisible;
  }
}

TEST(ItemIconTablesTest, OriginBadges) {
  using O = RewardOriginType;
  const OriginBadges none;
  const OriginBadges fixed{.infoBase = true, .fixedRewardRoot = true};
  struct Case {
    O origin;
    OriginBadges badges;
  };
  // Each challenge reward sets the info base plus its own icon, while the event bonus and the
  // total score set one base of their own without the info base. The last row casts 999, a number
  // with no row of its own above, and expects no badge rather than an error.
  const Case cases[] = {
      {O::STAGE_FIXED_REWARD, fixed},
      {O::EXPLORATION_FIXED_REWARD, fixed},
      {O::STAGE_CHALLENGE1_REWARD, {.infoBase = true, .challengeRewardIcon1 = true}},
      {O::STAGE_CHALLENGE2_REWARD, {.infoBase = true, .challengeRewardIcon2 = true}},
      {O::STAGE_CHALLENGE3_REWARD, {.infoBase = true, .challengeRewardIcon3 = true}},
      {O::STAGE_EXCHANGE_EVENT_BONUS, {.bonusBase = true}},
      {O::RANKING_EVENT_TOTAL_SCORE_REWARD, {.rankingEventTotalScoreBase = true}},
      {O::NONE, none},
      {O::DEBUG, none},
      {O::APP_STORE, none},
      {O::GOOGLE_PLAY, none},
      {O::PURCHASE_PACKAGE, none},
      {O::STAGE_RANDOM_REWARD, none},
      {O::EXPLORATION_RANDOM_REWARD, none},
      {O::MISSION_REWARD, none},
      {O::DAILY_LOGIN_BONUS, none},
      {O::SPECIAL_LOGIN_BONUS, none},
      {O::TUTORIAL_COMPLETED, none},
      {O::EXCHANGE_EVENT_REWARD, none},
      {O::RANKING_EVENT_RANKING_REWARD, none},
      {O::DISTRIBUTION, none},
      {O::PERSONAL_GIFT, none},
      {static_cast<O>(999), none},
  };
  // The whole struct is compared, so a badge set in addition to the right ones fails as well.
  for (const Case& c : cases) EXPECT_EQ(SelectOriginBadges(c.origin), c.badges) << static_cast<int>(c.origin);
}

class ItemIconLockTest : public engine::testing::EngineFixture {};

TEST_F(ItemIconLockTest, TheUnlockLevelTakesTheLevelPrefix) {
  // The prefix is looked up under this text key, so the table has to stay alive for all the calls
  // below. Level 0 is a real level and gives "Lv.0"; only a missing level gives an empty text.
  testing::TestTexts texts({{"co_level_short", "Lv."}});
  EXPECT_EQ(UnlockedLevelText(12), "Lv.12");
  EXPECT_EQ(UnlockedLevelText(0), "Lv.0");
  EXPECT_EQ(UnlockedLevelText(std::nullopt), "");
}

}  // namespace
}  // namespace Vantor
