/*
 * Pins the complete catalogue of server calls: the number, HTTP method and path of each. One test
 * goes from a hand-written list to the registry, the other walks the registry itself and checks
 * its numbering. Together they make an added, removed, renumbered or redirected call fail until
 * the expectations here are changed on purpose.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "network/ApiInfo.h"

namespace Vantor {
namespace {

// The number is held beside the enumerator, not derived from it, so that a shifted enumerator can
// be noticed.
struct CatalogueRow {
  int value;
  ApiType type;
  ApiMethod method;
  const char* path;
};

// A new call needs a row in this list, and the total of 70 in the next test has to rise with it.
TEST(ApiCatalogue, EveryCallHasItsValueMethodAndPath) {
  // Rows are in order of their number, starting at 0, which makes a missing one easy to spot.
  // Paths are written out in full because they do not always follow from the enumerator:
  // PurchaseIOS maps to purchase/ios, and ProfileBirthMonth has no verb in either form.
  const CatalogueRow rows[] = {
      {0, ApiType::Register, ApiMethod::POST, "register"},
      {1, ApiType::Login, ApiMethod::POST, "login"},
      {2, ApiType::TutorialComplete, ApiMethod::POST, "tutorial/complete"},
      {3, ApiType::Home, ApiMethod::GET, "home"},
      {4, ApiType::StaminaRecoverWithGem, ApiMethod::POST, "stamina/recover_with_gem"},
      {5, ApiType::StaminaRecoverWithItem, ApiMethod::POST, "stamina/recover_with_item"},
      {6, ApiType::BastionLevelUp, ApiMethod::POST, "bastion/level_up"},
      {7, ApiType::BastionUnreceivedMissions, ApiMethod::GET, "bastion/unreceived_missions"},
      {8, ApiType::StorageLevelUp, ApiMethod::POST, "storage/level_up"},
      {9, ApiType::StorageDisposeItem, ApiMethod::POST, "storage/dispose_item"},
      {10, ApiType::Scenarios, ApiMethod::GET, "scenarios"},
      {11, ApiType::Explorations, ApiMethod::GET, "explorations"},
      {12, ApiType::ExplorationStart, ApiMethod::POST, "exploration/start"},
      {13, ApiType::ExplorationFinish, ApiMethod::POST, "exploration/finish"},
      {14, ApiType::ExplorationSkip, ApiMethod::POST, "exploration/skip"},
      {15, ApiType::Stages, ApiMethod::GET, "stages"},
      {16, ApiType::ExchangeEventStages, ApiMethod::GET, "exchange_event_stages"},
      {17, ApiType::RankingEventStages, ApiMethod::GET, "ranking_event_stages"},
      {18, ApiType::StageStart, ApiMethod::POST, "stage/start"},
      {19, ApiType::StageFinish, ApiMethod::POST, "stage/finish"},
      {20, ApiType::StageSkip, ApiMethod::POST, "stage/skip"},
      {21, ApiType::StageContinue, ApiMethod::POST, "stage/continue"},
      {22, ApiType::StageGiveUp, ApiMethod::POST, "stage/give_up"},
      {23, ApiType::StageFinishForRanking, ApiMethod::POST, "stage/finish_for_ranking"},
      {24, ApiType::ExchangeEvents, ApiMethod::GET, "exchange_events"},
      {25, ApiType::ExchangeEventExchange, ApiMethod::POST, "exchange_event/exchange"},
      {26, ApiType::RankingEventRankingForTop, ApiMethod::GET, "ranking_event/ranking_for_top"},
      {27, ApiType::RankingEventRankingForMe, ApiMethod::GET, "ranking_event/ranking_for_me"},
      {28, ApiType::RankingEventRankingForBorder, ApiMethod::GET, "ranking_event/ranking_for_border"},
      {29, ApiType::Tray, ApiMethod::GET, "tray"},
      {30, ApiType::TrayReceive, ApiMethod::POST, "tray/receive"},
      {31, ApiType::TrayReceiveEach, ApiMethod::POST, "tray/receive_each"},
      {32, ApiType::TrayHistories, ApiMethod::GET, "tray/histories"},
      {33, ApiType::Missions, ApiMethod::GET, "missions"},
      {34, ApiType::MissionReceive, ApiMethod::POST, "mission/receive"},
      {35, ApiType::MissionReceiveEach, ApiMethod::POST, "mission/receive_each"},
      {36, ApiType::TrophyMissionReceive, ApiMethod::POST, "trophy_mission/receive"},
      {37, ApiType::TrophyMissionReceiveEach, ApiMethod::POST, "trophy_mission/receive_each"},
      {38, ApiType::Decks, ApiMethod::GET, "decks"},
      {39, ApiType::DeckBuild, ApiMethod::POST, "deck/build"},
      {40, ApiType::DeckUpdateName, ApiMethod::POST, "deck/update_name"},
      {41, ApiType::DeckUpdateMember, ApiMethod::POST, "deck/update_member"},
      {42, ApiType::DeckUpdateItem, ApiMethod::POST, "deck/update_item"},
      {43, ApiType::DeckSwapMember, ApiMethod::POST, "deck/swap_member"},
      {44, ApiType::DeckSwapItem, ApiMethod::POST, "deck/swap_item"},
      {45, ApiType::Gachas, ApiMethod::GET, "gachas"},
      {46, ApiType::GachaRate, ApiMethod::GET, "gacha/rate"},
      {47, ApiType::GachaDraw, ApiMethod::POST, "gacha/draw"},
      {48, ApiType::GachaTrades, ApiMethod::GET, "gacha/trades"},
      {49, ApiType::GachaTrade, ApiMethod::POST, "gacha/trade"},
      {50, ApiType::CraftSync, ApiMethod::POST, "craft/sync"},
      {51, ApiType::CraftSkipWithSync, ApiMethod::POST, "craft/skip_with_sync"},
      {52, ApiType::FacilityLevelUpWithSync, ApiMethod::POST, "facility/level_up_with_sync"},
      {53, ApiType::CharacterBuildUpExp, ApiMethod::POST, "character/build_up_exp"},
      {54, ApiType::CharacterSkillUp, ApiMethod::POST, "character/skill_up"},
      {55, ApiType::CharacterLeaderSkillUp, ApiMethod::POST, "character/leader_skill_up"},
      {56, ApiType::CharacterRankUp, ApiMethod::POST, "character/rank_up"},
      {57, ApiType::ResourceMetadata, ApiMethod::GET, "resource/metadata"},
      {58, ApiType::ProfileUpdateNickname, ApiMethod::POST, "profile/update_nickname"},
      {59, ApiType::ProfileBirthMonth, ApiMethod::POST, "profile/birth_month"},
      {60, ApiType::ProfileUpdateTrophy, ApiMethod::POST, "profile/update_trophy"},
      {61, ApiType::ProfileUpdateFavoriteCard, ApiMethod::POST, "profile/update_favorite_card"},
      {62, ApiType::Purchases, ApiMethod::GET, "purchases"},
      {63, ApiType::PurchaseIOS, ApiMethod::POST, "purchase/ios"},
      {64, ApiType::PurchaseAndroid, ApiMethod::POST, "purchase/android"},
      {65, ApiType::Migration, ApiMethod::GET, "migration"},
      {66, ApiType::MigrationUpdate, ApiMethod::POST, "migration/update"},
      {67, ApiType::MigrationMigrate, ApiMethod::POST, "migration/migrate"},
      {68, ApiType::MigrationCancel, ApiMethod::POST, "migration/cancel"},
      {69, ApiType::Trophies, ApiMethod::GET, "trophies"},
  };
  // Equal sizes, together with every row being found below, mean the registry holds no call that
  // the list lacks. A mismatch ends the test here, before the rows are compared one by one.
  ASSERT_EQ(ApiInfo::Registry.size(), std::size(rows));
  std::set<std::string> paths;
  for (const auto& row : rows) {
    // Adds the path to any failure inside the loop, since the checks themselves do not say which
    // row they belong to.
    SCOPED_TRACE(row.path);
    // Catches renumbering. If an enumerator without an explicit value were put in before Home,
    // Home would become 4 and this would fail for it and for the later ones that shift with it.
    EXPECT_EQ(static_cast<int>(row.type), row.value);
    // Looking up with at throws for a type that has no entry, so an absent call fails the test and
    // is not quietly created.
    const ApiInfo& info = ApiInfo::Registry.at(row.type);
    EXPECT_EQ(info.Method, row.method);
    EXPECT_EQ(info.ServerPath, row.path);
    // Paths are relative. The base addresses end in a slash, so a path that started with one would
    // give a doubled slash when the two are joined.
    EXPECT_NE(info.ServerPath.front(), '/');
    paths.insert(info.ServerPath);
  }
  // The set drops repeats, so its size equals the number of rows only if no two calls share a
  // path. Two calls both using login would leave 69 entries.
  EXPECT_EQ(paths.size(), std::size(rows));
}

TEST(ApiCatalogue, ValuesRunWithoutGapsAndNoCallIsHead) {
  // The walk expects the registry to hand out its entries in ascending order of their number. If
  // call 12 were absent, the counter would stand at 12 when 13 arrived, and the comparison would
  // fail from there on.
  int expected = 0;
  for (const auto& [type, info] : ApiInfo::Registry) {
    EXPECT_EQ(static_cast<int>(type), expected++);
    // HEAD is a value of ApiMethod, yet no entry of the catalogue may use it.
    EXPECT_NE(info.Method, ApiMethod::HEAD);
  }
  // The counter is raised after each comparison, so after the last call, number 69, it stands at
  // 70, the number of entries visited.
  EXPECT_EQ(expected, 70);
  // The first number past the end has no enumerator, so the cast makes a type the registry cannot
  // know, and the lookup must throw instead of returning some default entry.
  EXPECT_THROW(ApiInfo::Registry.at(static_cast<ApiType>(70)), std::out_of_range);
}

}  // namespace
}  // namespace Vantor
