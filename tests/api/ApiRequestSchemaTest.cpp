/*
 * Pins the JSON text of the API request bodies: member names, member order, nulls and escaping.
 * Most cases go through ExpectRoundTrip, which compares the written text with a literal and then
 * reads it back; map bodies, craft commands copied from a log entry and the device records are
 * only written. The DeviceRecords fixture fixes the version, language and device that the device
 * record picks up by itself, and clears the shared state afterwards. A renamed or reordered member
 * in a schema record shows up here as a text difference.
 */
#include <gtest/gtest.h>

#include <string>

#include "api/ApiRequestSchema.h"
#include "engine/json/Json.h"
#include "engine/services/DeviceInfo.h"
#include "engine/testing/EngineFixture.h"
#include "player/UserData.h"

namespace Vantor::Network {
namespace {

namespace Req = ApiRequestSchema;
using engine::json::Read;
using engine::json::Write;

// Writes the record, checks the text, reads it back and checks that it writes the same again.
template <class T>
void ExpectRoundTrip(const T& record, const std::string& expected) {
  const std::string text = Write(record);
  EXPECT_EQ(text, expected);
  auto back = Read<T>(text);
  // ASSERT_TRUE returns from this helper alone, so a failed read is never dereferenced below and
  // the calling test goes on with its next record.
  ASSERT_TRUE(back) << back.error().Message();
  // Comparing text spares the records an equality operator. A member that Read skipped would fall
  // back to its default and show here, provided the record held some other value.
  EXPECT_EQ(Write(*back), expected);
}

TEST(ApiRequestSchema, EveryRecordWritesItsMembersInOrder) {
  using Cmd = Req::Definition::CraftCommand;
  // Both times exceed 2147483647, the largest signed 32-bit value, so a pushed_at narrowed to
  // int32_t would not come out the same.
  const std::vector<Cmd> commands{Cmd(1, 301, 2, 0, 1700000000123), Cmd(2, 301, 2, 1, 4102444800)};
  const std::string commandsJson =
      "[{\"command\":1,\"craft_id\":301,\"frame_number\":2,\"order\":0,\"pushed_at\":1700000000123},"
      "{\"command\":2,\"craft_id\":301,\"frame_number\":2,\"order\":1,\"pushed_at\":4102444800}]";

  // A request without members is still an object, not null.
  ExpectRoundTrip(Req::Null{}, "{}");
  ExpectRoundTrip(Req::ResourceMetadataApi{"en"}, R"({"suffix":"en"})");
  ExpectRoundTrip(Req::TrayReceiveApi{7}, R"({"gift_id":7})");
  ExpectRoundTrip(Req::MissionReceiveApi{11}, R"({"mission_id":11})");
  ExpectRoundTrip(Req::MissionReceiveEachApi{2}, R"({"mission_group":2})");
  ExpectRoundTrip(Req::TrophyMissionReceiveApi{12}, R"({"mission_id":12})");
  // The arguments are positional and differ from each other, so a value written under a
  // neighbour's name changes the text. With equal numbers such a swap would go unnoticed.
  ExpectRoundTrip(Req::StageStartApi{101, 1, 3}, R"({"stage_id":101,"stage_type":1,"deck_id":3})");
  ExpectRoundTrip(Req::StageSkipApi{101, 2, 3, 5},
                  R"({"stage_id":101,"stage_type":2,"deck_id":3,"skip_ticket_count":5})");
  // The vector types are spelled out because these members also take std::nullopt, as the next
  // test shows.
  ExpectRoundTrip(Req::StageFinishApi{"tk", 95, std::vector<bool>{true, false, true}, std::vector<int32_t>{0, 2}},
                  R"({"token":"tk","cleared_time":95,"challenges_achieved":[true,false,true],"used_item_counts":[0,2]})");
  ExpectRoundTrip(Req::StageGiveUpApi{"tk"}, R"({"token":"tk"})");
  ExpectRoundTrip(Req::StageContinueApi{"tk"}, R"({"token":"tk"})");
  // The expected text is one string: adjacent literals are joined by the compiler, and the commas
  // at their ends are part of the JSON.
  ExpectRoundTrip(Req::StageFinishForRankingApi{"tk", 95, std::vector<bool>{false}, std::vector<int32_t>{1}, 99999,
                                                12, 3, 1, "log"},
                  R"({"token":"tk","cleared_time":95,"challenges_achieved":[false],"used_item_counts":[1],)"
                  R"("max_damage":99999,"knocked_out_count":12,"critical_attack_count":3,"leader_skill_count":1,)"
                  R"("battle_log":"log"})");
  ExpectRoundTrip(Req::CraftSyncApi{commands}, "{\"commands\":" + commandsJson + "}");
  ExpectRoundTrip(Req::CraftSkipWithSyncApi{commands, 30, 301, 2},
                  "{\"commands\":" + commandsJson +
                      ",\"expected_required_gem\":30,\"paid_craft_id\":301,\"paid_frame_number\":2}");
  ExpectRoundTrip(Req::ExplorationStartApi{4, 1}, R"({"exploration_id":4,"frame_number":1})");
  ExpectRoundTrip(Req::ExplorationSkipApi{1, 20}, R"({"frame_number":1,"expected_required_gem":20})");
  ExpectRoundTrip(Req::ExplorationFinishApi{1}, R"({"frame_number":1})");
  // Here the commands come after the facility, whereas the craft skip above has them first; the
  // order is fixed per record.
  ExpectRoundTrip(Req::FacilityLevelUpWithSyncApi{2, commands},
                  "{\"facility_id\":2,\"commands\":" + commandsJson + "}");
  ExpectRoundTrip(Req::StorageDisposeItemApi{3301, 4}, R"({"item_id":3301,"disposed_item_count":4})");
  ExpectRoundTrip(Req::GachaRateApi{5}, R"({"gacha_id":5})");
  ExpectRoundTrip(Req::GachaDrawApi{5, 2}, R"({"gacha_id":5,"gacha_type":2})");
  ExpectRoundTrip(Req::GachaTradesApi{5}, R"({"gacha_id":5})");
  ExpectRoundTrip(Req::GachaTradeApi{8}, R"({"trade_id":8})");
  ExpectRoundTrip(Req::ProfileBirthMonthApi{2001, 12}, R"({"birth_year":2001,"birth_month":12})");
  ExpectRoundTrip(Req::ProfileUpdateTrophyApi{9}, R"({"trophy_id":9})");
  ExpectRoundTrip(Req::ProfileUpdateFavoriteCardApi{1002}, R"({"favorite_card_id":1002})");
  ExpectRoundTrip(Req::MigrationMigrateApi{"oid", "CODE-1", "1.2.3"},
                  R"({"open_id":"oid","migration_code":"CODE-1","application_version":"1.2.3"})");
  ExpectRoundTrip(Req::DeckUpdateNameApi{1, "Main"}, R"({"deck_id":1,"deck_name":"Main"})");
  ExpectRoundTrip(Req::DeckUpdateMemberApi{1, 1002, 0}, R"({"deck_id":1,"member_id":1002,"member_index":0})");
  ExpectRoundTrip(Req::DeckUpdateItemApi{1, 2001, 2}, R"({"deck_id":1,"item_id":2001,"item_index":2})");
  ExpectRoundTrip(Req::DeckSwapMemberApi{1, 0, 5}, R"({"deck_id":1,"member_index1":0,"member_index2":5})");
  ExpectRoundTrip(Req::DeckSwapItemApi{1, 1, 2}, R"({"deck_id":1,"item_index1":1,"item_index2":2})");
  // An empty slot is written as null and keeps its place: 1003 stays at index 2. Leaving the null
  // out would move it to index 1.
  ExpectRoundTrip(
      Req::DeckBuildApi{2, "B", std::vector<std::optional<int32_t>>{1001, std::nullopt, 1003},
                        std::vector<std::optional<int32_t>>{std::nullopt, 2001}},
      R"({"deck_id":2,"deck_name":"B","deck_members":[1001,null,1003],"deck_items":[null,2001]})");
  ExpectRoundTrip(Req::ProfileUpdateNicknameApi{"Ann"}, R"({"nickname":"Ann"})");
  ExpectRoundTrip(Req::ExchangeEventExchangeApi{41, 3}, R"({"exchange_id":41,"exchange_count":3})");
  ExpectRoundTrip(Req::ExchangeEventsApi{6}, R"({"event_id":6})");
  ExpectRoundTrip(Req::RankingEventRankingForTopApi{6}, R"({"event_id":6})");
  ExpectRoundTrip(Req::RankingEventRankingForMeApi{6}, R"({"event_id":6})");
  ExpectRoundTrip(Req::RankingEventRankingForBorderApi{6}, R"({"event_id":6})");
}

TEST(ApiRequestSchema, AbsentValuesAreWrittenAsNull) {
  ExpectRoundTrip(Req::DeckUpdateMemberApi{1, std::nullopt, 3}, R"({"deck_id":1,"member_id":null,"member_index":3})");
  ExpectRoundTrip(Req::DeckUpdateItemApi{1, std::nullopt, 0}, R"({"deck_id":1,"item_id":null,"item_index":0})");
  ExpectRoundTrip(Req::StageFinishApi{"tk", 10, std::nullopt, std::nullopt},
                  R"({"token":"tk","cleared_time":10,"challenges_achieved":null,"used_item_counts":null})");
  // A list that was never set and a list with no entries are different on the wire: null here, []
  // in the next line.
  ExpectRoundTrip(Req::CraftSyncApi{}, R"({"commands":null})");
  ExpectRoundTrip(Req::CraftSyncApi{std::vector<Req::Definition::CraftCommand>{}}, R"({"commands":[]})");
  ExpectRoundTrip(Req::ResourceMetadataApi{}, R"({"suffix":null})");
  // A default record writes its number as 0 and its optional members as null; no member is left
  // out of the object.
  ExpectRoundTrip(Req::DeckBuildApi{}, R"({"deck_id":0,"deck_name":null,"deck_members":null,"deck_items":null})");
}

TEST(ApiRequestSchema, NonAsciiTextTravelsAsUtf8) {
  ExpectRoundTrip(Req::ProfileUpdateNicknameApi{"\xE5\x8B\x87\xE8\x80\x85 \"A\\B\""},
                  "{\"nickname\":\"\xE5\x8B\x87\xE8\x80\x85 \\\"A\\\\B\\\"\"}");
  // The hexadecimal escape ends at the q, which is no hex digit; a letter from a to f there would
  // be taken into it. The line feed comes out as the two characters \n.
  ExpectRoundTrip(Req::DeckUpdateNameApi{3, "\xC3\xA9quipe\n"}, "{\"deck_id\":3,\"deck_name\":\"\xC3\xA9quipe\\n\"}");
}

// MapBody has no fixed members, so the order of the Set calls is the order of the text. Sorting by
// name would put large_item_count before small_item_count and orders before products, and both
// checks would fail.
TEST(ApiRequestSchema, MapBodiesKeepTheirInsertionOrder) {
  Req::MapBody exp;
  exp.Set("character_card_id", 1002);
  exp.Set("small_item_count", 3);
  exp.Set("middle_item_count", 0);
  exp.Set("large_item_count", 1);
  EXPECT_EQ(Write(exp),
            R"({"character_card_id":1002,"small_item_count":3,"middle_item_count":0,"large_item_count":1})");

  // Objects nested in an array are written by the same rule, each with its own members in the
  // order they were set.
  engine::json::Value::Object order;
  order.Set("order", "GPA.1");
  order.Set("signature", "c2ln");
  Req::MapBody purchase;
  purchase.Set("products", engine::json::Value::Array{engine::json::Value("gem_100")});
  purchase.Set("orders", engine::json::Value::Array{engine::json::Value(order)});
  EXPECT_EQ(Write(purchase), R"({"products":["gem_100"],"orders":[{"order":"GPA.1","signature":"c2ln"}]})");
}

TEST(ApiRequestSchema, CraftCommandCopiesALogEntryIntoTheWireOrder) {
  // A scoped enum does not convert to a number implicitly, so this also covers the conversion:
  // Finish has to arrive as 2.
  enum class EntryType : int32_t { Start = 1, Finish = 2 };
  // A log entry keeps its members in an order of its own.
  struct Entry {
    // The type is local to this test, so the constructor can know its members only by name.
    // Copying by position would put RecipeId, 305, into command.
    int32_t RecipeId;
    int32_t FrameNumber;
    EntryType CommandType;
    int32_t OrderInSamePushedAt;
    int64_t PushedAt;
  };
  // 5000000000 does not fit even an unsigned 32-bit number, so PushedAt has to stay 64 bits wide
  // on its way through the copy.
  const Req::Definition::CraftCommand command(Entry{305, 4, EntryType::Finish, 2, 5000000000});
  EXPECT_EQ(Write(command), R"({"command":2,"craft_id":305,"frame_number":4,"order":2,"pushed_at":5000000000})");
}

// Gives the device record known inputs. Device details and UserData are reached through static
// access and outlive a single test, so TearDown resets both; otherwise the credentials of the
// login test would still be there for whatever runs next.
class DeviceRecords : public engine::testing::EngineFixture {
 protected:
  void Configure(engine::AppConfig& config) override {
    config.version = "2.4.1";
    config.systemLanguage = engine::SystemLanguage::Japanese;
  }
  void SetUp() override {
    // The base fixture is set up first and torn down last, so the device details are set and reset
    // while it is in place.
    EngineFixture::SetUp();
    engine::services::DeviceInfo::Set("Pixel 9", "Android OS 15 / API-35");
  }
  void TearDown() override {
    engine::services::DeviceInfo::Reset();
    UserData::Instance().OpenId.clear();
    UserData::Instance().Password.clear();
    EngineFixture::TearDown();
  }
};

TEST_F(DeviceRecords, DeviceComesFromThePlatformTheVersionAndTheLanguage) {
  // Only the token is passed in; model, system, version and language come from the fixture, with
  // Japanese written as "ja".
  EXPECT_EQ(Write(Req::Definition::Device(std::string("fcm-token"))),
            R"({"model":"Pixel 9","os_version":"Android OS 15 / API-35","application_version":"2.4.1",)"
            R"("token":"fcm-token","language":"ja"})");
  // Unlike the optional members above, an absent token becomes an empty string, so the body
  // carries "" and not null.
  EXPECT_EQ(*Req::Definition::Device(std::nullopt).token, "");
  EXPECT_EQ(Write(Req::RegisterApi(std::nullopt)),
            R"({"device":{"model":"Pixel 9","os_version":"Android OS 15 / API-35","application_version":"2.4.1",)"
            R"("token":"","language":"ja"}})");
}

TEST_F(DeviceRecords, LoginCarriesTheStoredCredentials) {
  // The two values differ, so the check below would notice if they changed places.
  UserData::Instance().OpenId = "open-1";
  UserData::Instance().Password = "secret";
  const Req::LoginApi login(UserData::Instance(), std::string("t"));
  // The device is nested as an object of its own after the credentials, with the token passed to
  // the login inside it.
  EXPECT_EQ(Write(login), R"({"open_id":"open-1","password":"secret","device":{"model":"Pixel 9",)"
                          R"("os_version":"Android OS 15 / API-35","application_version":"2.4.1","token":"t",)"
                          R"("language":"ja"}})");
}

}  // namespace
}  // namespace Vantor::Network
