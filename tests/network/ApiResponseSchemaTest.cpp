#include <gtest/gtest.h>

#include <string>

#include "data/MasterDataTestTables.h"
#include "engine/json/Json.h"
#include "network/ApiResponseSchema.h"
#include "records/ItemIconUiData.h"

namespace Vantor::Network {
namespace {

namespace R = ApiResponseSchema;
namespace D = ApiResponseSchema::Definition;
using engine::json::Read;
using engine::json::Write;

template <class T>
T ReadOk(const std::string& text) {
  auto r = Read<T>(text);
  EXPECT_TRUE(r) << r.error().Message();
  return r ? std::move(*r) : T{};
}

template <class T>
std::string ReadError(const std::string& text) {
  auto r = Read<T>(text);
  EXPECT_FALSE(r) << text;
  return r ? std::string() : r.error().Message();
}

template <class T>
class EveryResponseRecord : public ::testing::Test {};
using AllRecords = ::testing::Types<
    R::Error,
    D::ScoreDetail,
    D::RankingUser,
    D::Trophy,
    D::Exchange,
    D::BattleEvent,
    D::GachaTrade,
    D::MissionProgress,
    D::EventStage,
    D::Purchase,
    D::GachaEvent,
    D::GachaRarityRate,
    D::GachaCharacterCardRate,
    D::GiftReceivedHistory,
    D::ExplorationStatus,
    D::Deck,
    D::ExpCharacter,
    D::GiftReceivedResult,
    D::LoginBonusReward,
    D::ReceivedReward,
    D::UpdatedMission,
    D::CraftProduct,
    D::FacilityQueue,
    D::StageRecord,
    D::VirtualCurrency,
    D::Item,
    D::CharacterStatus,
    D::DuplicatedCards,
    D::AllItem,
    D::AssetMetadata,
    D::Asset,
    D::Gift,
    D::GachaResult,
    R::RegisterApi,
    R::LoginApi,
    R::ResourceMetadataApi,
    R::HomeApi,
    R::PurchaseIosApi,
    R::PurchaseAndroidApi,
    R::TrayApi,
    R::TrayReceiveApi,
    R::TrayReceiveEachApi,
    R::TrayHistoriesApi,
    R::StaminaRecoverWithGemApi,
    R::StaminaRecoverWithItemApi,
    R::Stages,
    R::ExchangeEventStagesApi,
    R::RankingEventStagesApi,
    R::StageStartApi,
    R::StageFinishApi,
    R::StageFinishForRankingApi,
    R::StageSkipApi,
    R::StageContinueApi,
    R::CharacterBuildUpExpApi,
    R::CharacterSkillUpApi,
    R::CharacterLeaderSkillUpApi,
    R::CharacterRankUpApi,
    R::CraftSyncApi,
    R::CraftSkipWithSyncApi,
    R::FacilityLevelUpWithSyncApi,
    R::MissionsApi,
    R::MissionReceiveApi,
    R::MissionReceiveEachApi,
    R::TrophyMissionReceiveApi,
    R::TrophyMissionReceiveEachApi,
    R::DecksApi,
    R::DeckUpdateNameApi,
    R::DeckUpdateMemberApi,
    R::DeckUpdateItemApi,
    R::DeckSwapMemberApi,
    R::DeckSwapItemApi,
    R::DeckBuildApi,
    R::Explorations,
    R::ExplorationStartApi,
    R::ExplorationSkipApi,
    R::ExplorationFinishApi,
    R::BastionUnreceivedMissionsApi,
    R::BastionLevelUpApi,
    R::StorageLevelUpApi,
    R::StorageDisposeItemApi,
    R::GachasApi,
    R::GachaRateApi,
    R::GachaDrawApi,
    R::GachaTradesApi,
    R::GachaTradeApi,
    R::PurchasesApi,
    R::ProfileBirthMonthApi,
    R::MigrationApi,
    R::MigrationUpdateApi,
    R::MigrationMigrateApi,
    R::ProfileUpdateNicknameApi,
    R::ProfileUpdateTrophyApi,
    R::ProfileUpdateFavoriteCardApi,
    R::TutorialCompleteApi,
    R::ExchangeEventExchangeApi,
    R::ExchangeEventsApi,
    R::RankingEventRankingForTopApi,
    R::RankingEventRankingForMeApi,
    R::RankingEventRankingForBorderApi,
    R::ScenariosApi,
    R::TrophiesApi>;
TYPED_TEST_SUITE(EveryResponseRecord, AllRecords);

// An empty object reads as the defaults, and what is written reads back the same.
TYPED_TEST(EveryResponseRecord, ReadsAnEmptyObjectAndRoundTrips) {
  const TypeParam empty = ReadOk<TypeParam>("{}");
  const std::string text = Write(empty);
  EXPECT_EQ(text, Write(TypeParam{}));
  EXPECT_EQ(Write(ReadOk<TypeParam>(text)), text);
  EXPECT_FALSE(Read<TypeParam>("[]"));
  EXPECT_FALSE(Read<TypeParam>("{"));
}

TEST(ApiResponseSchema, HomeReadsNestedRecordsAndIgnoresUndeclaredKeys) {
  const auto home = ReadOk<R::HomeApi>(R"({
    "now": 1700000000, "future_key": {"a": [1, 2]},
    "all_items": {"vc": {"free_amount": 10, "paid_amount": 5}, "skip_ticket": 3,
                  "items": [{"id": 3301, "count": 4}],
                  "character_card_statuses": [{"id": 1001, "exp": 50, "skill": 1, "leader": 2, "rank": 3,
                                               "limit": 0, "joined_at": 1600000000}]},
    "available_facilities": [{"id": 1, "level": 2, "unlocked_count": 3,
                              "product_queue": [{"craft_id": 301, "frame_number": 0, "order": 1,
                                                 "pushed_at": 1700000001, "finished_at": 1700000300}]}],
    "login_bonuses": [{"bonus_pool_id": 1, "login_bonus_id": 2, "item_id": 3, "reward_type": 2, "origin": 51,
                       "count": 1}],
    "received_mission_ids": [1, 2], "trophy_id": 9
  })");
  EXPECT_EQ(home.now, 1700000000);
  ASSERT_TRUE(home.all_items && home.all_items->vc);
  EXPECT_EQ(home.all_items->vc->free_amount + home.all_items->vc->paid_amount, 15);
  EXPECT_EQ(home.all_items->skip_ticket, 3);
  EXPECT_EQ(home.all_items->items->at(0).count, 4);
  EXPECT_EQ(home.all_items->character_card_statuses->at(0).leader, 2);
  EXPECT_FALSE(home.all_items->gacha_tickets.has_value());
  EXPECT_EQ(home.available_facilities->at(0).product_queue->at(0).finished_at, 1700000300);
  EXPECT_EQ(home.login_bonuses->at(0).origin, 51);
  EXPECT_EQ(*home.received_mission_ids, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(home.trophy_id, 9);
  // Lacking keys keep their defaults.
  EXPECT_EQ(home.gift_count, 0);
  EXPECT_FALSE(home.updated_missions.has_value());
  EXPECT_FALSE(home.read_scenarios.has_value());
}

TEST(ApiResponseSchema, NullableMembersReadNullAsAbsent) {
  const auto ranking = ReadOk<R::RankingEventStagesApi>(
      R"({"available_ranking_event":{"event_id":null,"started_at":1,"finished_at":2},"total_score":40,)"
      R"("current_rank":null,"ranking_event_stage_records":null})");
  EXPECT_FALSE(ranking.current_rank.has_value());
  ASSERT_TRUE(ranking.available_ranking_event.has_value());
  EXPECT_FALSE(ranking.available_ranking_event->event_id.has_value());
  EXPECT_EQ(ranking.available_ranking_event->finished_at, 2);
  EXPECT_FALSE(ranking.ranking_event_stage_records.has_value());
  EXPECT_EQ(ReadOk<R::RankingEventStagesApi>(R"({"current_rank":0})").current_rank, 0);

  const auto tray = ReadOk<R::TrayApi>(
      R"({"gifts":[{"id":1,"msg_args":null,"started_at":5,"finished_at":null},{"id":2,"finished_at":99}]})");
  ASSERT_EQ(tray.gifts->size(), 2u);
  EXPECT_FALSE(tray.gifts->at(0).finished_at.has_value());
  EXPECT_FALSE(tray.gifts->at(0).msg_args.has_value());
  EXPECT_EQ(tray.gifts->at(1).finished_at, 99);

  const auto decks = ReadOk<R::DecksApi>(R"({"decks":[{"id":1,"name":null,"members":[1001,null],"items":[]}]})");
  EXPECT_EQ(*decks.decks->at(0).members, (std::vector<std::optional<int32_t>>{1001, std::nullopt}));
  EXPECT_FALSE(decks.decks->at(0).name.has_value());
}

TEST(ApiResponseSchema, AValueOfTheWrongKindFailsTheReadWithItsPath) {
  EXPECT_EQ(ReadError<R::HomeApi>(R"({"now":null})"), "now: expected integer, got null");
  EXPECT_NE(ReadError<R::HomeApi>(R"({"all_items":{"vc":{"free_amount":null}}})").find("all_items.vc.free_amount"),
            std::string::npos);
  EXPECT_NE(ReadError<R::TutorialCompleteApi>(R"({"tutorial_completed":null})").find("tutorial_completed"),
            std::string::npos);
  EXPECT_NE(ReadError<R::LoginApi>(R"({"asset":{"updated_at":null}})").find("asset.updated_at"), std::string::npos);
  EXPECT_NE(ReadError<R::TrayApi>(R"({"gifts":{"id":1}})").find("gifts"), std::string::npos);
  EXPECT_NE(ReadError<R::StageStartApi>(R"({"current_stamina":2.5})").find("current_stamina"), std::string::npos);
  EXPECT_NE(ReadError<R::ResourceMetadataApi>(R"({"filesize":4294967296})").find("filesize"), std::string::npos);
  ReadError<R::HomeApi>("<html>Bad Gateway</html>");
  ReadError<R::HomeApi>("");
}

TEST(ApiResponseSchema, LongMembersCarry64Bits) {
  const auto login = ReadOk<R::LoginApi>(
      R"({"asset":{"values":[{"key":"chara_1-abc-x","size":5000000000,"updated_at":7}],)"
      R"("updated_at":9007199254740993}})");
  EXPECT_EQ(login.asset->updated_at, 9007199254740993);
  EXPECT_EQ(login.asset->values->at(0).size, 5000000000);
  EXPECT_EQ(*login.asset->values->at(0).key, "chara_1-abc-x");
}

TEST(ApiResponseSchema, ErrorRecordKeepsFreeFormParameters) {
  const auto error = ReadOk<R::Error>(R"({"code":3001,"parameter":{"name":"Ann","count":3,"big":4294967297,)"
                                      R"("rate":2.5,"list":[1],"none":null}})");
  EXPECT_EQ(error.code, 3001);
  ASSERT_TRUE(error.parameter.has_value());
  std::vector<std::string> keys;
  for (const auto& [key, value] : *error.parameter) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"name", "count", "big", "rate", "list", "none"}));
  EXPECT_EQ(error.parameter->at("name").AsString(), "Ann");
  EXPECT_EQ(error.parameter->at("big").AsInt64(), 4294967297);
  EXPECT_TRUE(error.parameter->at("rate").IsDouble());
  EXPECT_TRUE(error.parameter->at("none").IsNull());

  EXPECT_FALSE(ReadOk<R::Error>(R"({"code":2007})").parameter.has_value());
  EXPECT_FALSE(ReadOk<R::Error>(R"({"code":2007,"parameter":null})").parameter.has_value());
  ReadError<R::Error>(R"({"code":"2007"})");
}

TEST(ApiResponseSchema, PurchasesKnowTheBirthInfoOnlyWhenBothPartsArePresent) {
  struct Case {
    const char* body;
    bool has;
  } cases[] = {
      {R"({"birth_year":2000,"birth_month":4})", true},
      {R"({"birth_year":2000,"birth_month":null})", false},
      {R"({"birth_year":null,"birth_month":4})", false},
      {R"({"monthly_billing":0})", false},
      {R"({"birth_year":0,"birth_month":0})", true},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadOk<R::PurchasesApi>(c.body).HasBirthInfo(), c.has) << c.body;
}

TEST(ApiResponseSchema, PurchaseAnswersReadTheirBaseAndTellTheirTransactions) {
  const std::string common = R"("vc":{"free_amount":1,"paid_amount":120},"available_purchases":[{"id":3,)"
                             R"("product_id":"gem_120","purchased_count":1}],"monthly_billing":980,)";
  const auto ios = ReadOk<R::PurchaseIosApi>("{" + common + R"("transaction_ids":["t1","t2"]})");
  const auto android = ReadOk<R::PurchaseAndroidApi>("{" + common + R"("purchase_tokens":["p1"]})");
  const R::PurchaseApiBase& a = ios;
  const R::PurchaseApiBase& b = android;
  EXPECT_EQ(*a.FinishedTranscations(), (std::vector<std::string>{"t1", "t2"}));
  EXPECT_EQ(*b.FinishedTranscations(), (std::vector<std::string>{"p1"}));
  EXPECT_EQ(b.vc->paid_amount, 120);
  EXPECT_EQ(*b.available_purchases->at(0).product_id, "gem_120");
  EXPECT_EQ(a.monthly_billing, 980);
  EXPECT_FALSE(ReadOk<R::PurchaseIosApi>("{}").FinishedTranscations().has_value());
}

TEST(ApiResponseSchema, RankingAnswersShareTheirBase) {
  const std::string body = R"({"ranking_users":[{"nickname":"A","trophy_id":1,"favorite_card_id":1001,)"
                           R"("score":500,"rank":1,"mine":true}],"cached_timestamp":null})";
  const R::RankingEventRankingBase& top = ReadOk<R::RankingEventRankingForTopApi>(body);
  EXPECT_TRUE(top.ranking_users->at(0).mine);
  EXPECT_FALSE(top.cached_timestamp.has_value());
  EXPECT_EQ(ReadOk<R::RankingEventRankingForMeApi>(body).ranking_users->at(0).score, 500);
  EXPECT_EQ(ReadOk<R::RankingEventRankingForBorderApi>(R"({"cached_timestamp":12})").cached_timestamp, 12);
}

TEST(ApiResponseSchema, RecordsBuiltInCodeTakeTheirMembersInOrder) {
  const D::GachaEvent event(42);
  EXPECT_EQ(Write(event), R"({"id":42,"paid_single_once_a_day_drawn":null,"paid_single_one_time_drawn":null,)"
                          R"("paid_consecutive_one_time_drawn":null,"free_consecutive_drawn":null,"gacha_point":0})");
  EXPECT_EQ(Write(D::ExplorationStatus{1, 2, std::vector<std::optional<int32_t>>{1001, std::nullopt}, 99, true}),
            R"({"id":1,"level":2,"members":[1001,null],"finished_at":99,"started":true})");
  EXPECT_EQ(Write(D::Deck{1, "D", std::vector<std::optional<int32_t>>{}, std::nullopt}),
            R"({"id":1,"name":"D","members":[],"items":null})");
  EXPECT_EQ(Write(D::ReceivedReward{1001, 3, 61, 1}), R"({"id":1001,"reward_type":3,"origin":61,"count":1})");
  EXPECT_EQ(Write(D::FacilityQueue{1, 1, std::vector<D::CraftProduct>{}, 2}),
            R"({"id":1,"level":1,"product_queue":[],"unlocked_count":2})");
  EXPECT_EQ(Write(D::GachaResult{1001, true}), R"({"card_id":1001,"first_joined":true})");
}

TEST(ApiResponseSchema, ARewardBecomesTheIconOfWhatItGrants) {
  Vantor::testing::TestTables()
      .With<ItemSettingData>({{.id = 3001, .type = static_cast<int32_t>(ItemType::BattleItem)}})
      .Install();
  struct Case {
    D::ReceivedReward reward;
    ItemType type;
  };
  const Case cases[] = {
      {{3001, static_cast<int32_t>(RewardType::ITEM), static_cast<int32_t>(RewardOriginType::STAGE_FIXED_REWARD), 4},
       ItemType::BattleItem},
      {{22, static_cast<int32_t>(RewardType::GEM), static_cast<int32_t>(RewardOriginType::MISSION_REWARD), 50},
       ItemType::Gem},
      {{1203, static_cast<int32_t>(RewardType::CHARACTER_CARD), static_cast<int32_t>(RewardOriginType::NONE), 1},
       ItemType::CharacterCard},
      {{7, static_cast<int32_t>(RewardType::TROPHY), static_cast<int32_t>(RewardOriginType::DISTRIBUTION), 1},
       ItemType::Trophy},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.reward.ConvertToItemIconUiData(),
              ItemIconUiData(c.type, c.reward.id, c.reward.count, static_cast<RewardOriginType>(c.reward.origin), false,
                             false, std::nullopt))
        << c.reward.id;
  }
}

}  // namespace
}  // namespace Vantor::Network
